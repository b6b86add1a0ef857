#include "features/topup/ChargeAmountsViewController.h"

#include "features/topup/ChargeAmountsService.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ChargeAmountsViewController::ChargeAmountsViewController(QObject* parent) : FeatureViewController(parent) {}

ChargeAmountsViewController::~ChargeAmountsViewController() = default;

QString ChargeAmountsViewController::helpText() {
    return QStringLiteral("مبلغ شارژ مورد نياز خود را انتخاب نماييد. مبالغ به ريال است");
}

void ChargeAmountsViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    setStrHelpMessage(helpText());
    chargeAmount_.clear();
}

void ChargeAmountsViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    clearSubViews();
    createButtons();
    Globals::setKeepFormOnReturn(false);
}

void ChargeAmountsViewController::clearSubViews() {
    for (const QPointer<View>& v : subViews_)
        if (v) v->dispose();
    subViews_.clear();
}

void ChargeAmountsViewController::addSubView(View* view) {
    subViews_.append(view);
}

QList<Button*> ChargeAmountsViewController::amountButtons() const {
    QList<Button*> out;
    for (const QPointer<View>& v : subViews_) {
        auto* b = qobject_cast<Button*>(v.data());
        if (b && b->tag() != 0) out.append(b);
    }
    return out;
}

void ChargeAmountsViewController::createButtons() {
    const QStringList amounts = ChargeAmountsService::getChargeAmounts(CMD_, CompanyCode_);
    QStringList up, down;
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        up << QStringLiteral("buttonnumbers_up.png");
        down << QStringLiteral("buttonnumbers_down.png");
    }
    const QList<Button*> column = ImageUtil::createHorizontalButtons(int(amounts.size()), 150, 25, up, down);
    for (int i = 0; i < column.size(); ++i) {
        Button* b = column.at(i);
        b->setTag(i + 1);
        b->setTitle(Utility::commaSeparaetdCurrency(amounts.at(i), true), Button::Normal);
        b->setTitleColor(Qt::white, Button::Normal);
        b->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(b);
        addSubView(b);
    }
    Button* back =
        ImageUtil::createVerticalButtons(75, 270, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                         {QStringLiteral("button_back_down.png")})
            .at(0);
    back->setTag(0);
    back->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(back);
    addSubView(back);
}

void ChargeAmountsViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() != 0)
        chargeAmount_ = sender->titleForState(Button::Normal);
    else
        Globals::setKeepFormOnReturn(true);  // left without a pick: the form keeps its fields
    back();
}
