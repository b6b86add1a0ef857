/*
 * Runs the charge-type chooser: each showing rebuilds its column of type buttons (two or three, by
 * mode) and a back button. A press stores the pressed type's code in chargeType_, sets
 * backFromChargeType_ and closes the chooser. The opener reads both fields.
 */
#include "features/topup/ChargeTypeViewController.h"

#include "features/topup/TopupFormSupport.h"
#include "features/topup/TopupTexts.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"

ChargeTypeViewController::ChargeTypeViewController(QObject* parent) : FeatureViewController(parent) {}

ChargeTypeViewController::~ChargeTypeViewController() = default;

QString ChargeTypeViewController::helpText() {
    return TopupTexts::chargeTypeHelp();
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
    // Reset at each showing, so the opener sees true only after this showing has been left.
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
    topup::disposeBuilt(subViews_);
    QStringList images = {QStringLiteral("button_chargebuy_normal_up.png"),
                          QStringLiteral("button_chargebuy_Wizard_up.png"),
                          QStringLiteral("button_chargebuy_gprs_up.png")};
    // Dropping the last image leaves only tags 1 and 2, so "43" cannot be picked in this mode.
    if (ActivityMode_ == QLatin1String("BANKPAYMENTCHARGETYPE")) images.removeLast();
    // The pressed picture of each type is its normal one.
    topup::addChoiceColumn(this, images, images, subViews_);
    topup::addChooserBack(this, subViews_);
}

void ChargeTypeViewController::btnClicked(Button* sender) {
    // Set for every button, including back, whose tag 0 leaves chargeType_ as it was.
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
