#include "features/topup/ChargeTypeViewController.h"

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "uikit/ImageUtil.h"

ChargeTypeViewController::ChargeTypeViewController(QObject* parent) : FeatureViewController(parent) {}

ChargeTypeViewController::~ChargeTypeViewController() = default;

QString ChargeTypeViewController::helpText() {
    return QStringLiteral(
        "در این قسمت شما می توانید نوع شارژ برخط مورد نظر خود که شامل شارژ برخط عادی، شگفت انگیز و جی پی آر "
        "اس است را انتخاب نمایید.");
}

void ChargeTypeViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    setStrHelpMessage(helpText());
    chargeType_.clear();
    backFromChargeType_ = false;
}

void ChargeTypeViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    createButtons();
    backFromChargeType_ = false;
    Globals::setKeepFormOnReturn(false);
}

QList<View*> ChargeTypeViewController::subViews() const {
    QList<View*> out;
    for (const QPointer<View>& v : subViews_)
        if (v) out.append(v.data());
    return out;
}

void ChargeTypeViewController::createButtons() {
    // The mode may change between showings: the column is built anew.
    for (const QPointer<View>& v : subViews_)
        if (v) v->dispose();
    subViews_.clear();
    QStringList images = {QStringLiteral("button_chargebuy_normal_up.png"),
                          QStringLiteral("button_chargebuy_Wizard_up.png"),
                          QStringLiteral("button_chargebuy_gprs_up.png")};
    if (ActivityMode_ == QLatin1String("BANKPAYMENTCHARGETYPE")) images.removeLast();
    // The pressed picture of each type is its normal one.
    const QList<Button*> column =
        ImageUtil::createHorizontalButtons(int(images.size()), 150, 25, images, images);
    for (int i = 0; i < column.size(); ++i) {
        column.at(i)->setTag(i + 1);
        column.at(i)->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(column.at(i));
        subViews_.append(column.at(i));
    }
    Button* back =
        ImageUtil::createVerticalButtons(75, 270, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                         {QStringLiteral("button_back_down.png")})
            .at(0);
    back->setTag(0);
    back->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(back);
    subViews_.append(back);
}

void ChargeTypeViewController::btnClicked(Button* sender) {
    backFromChargeType_ = true;
    switch (sender ? sender->tag() : -100) {
        case 1:
            chargeType_ = QStringLiteral("20");
            break;
        case 2:
            chargeType_ = QStringLiteral("19");
            break;
        case 3:
            chargeType_ = QStringLiteral("43");
            break;
        default:
            break;
    }
    back();
}
