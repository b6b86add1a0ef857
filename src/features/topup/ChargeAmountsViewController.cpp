/*
 * Screen that lists the amounts on offer for an operation and operator as buttons and records the
 * one the user picks. viewWillAppear rebuilds the buttons from ChargeAmountsService, using CMD_
 * and CompanyCode_, each time the screen shows. btnClicked stores a picked amount in chargeAmount_
 * and then goes back.
 */
#include "features/topup/ChargeAmountsViewController.h"

#include "features/topup/ChargeAmountsService.h"
#include "features/topup/TopupFormSupport.h"
#include "features/topup/TopupTexts.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ChargeAmountsViewController::ChargeAmountsViewController(QObject* parent) : FeatureViewController(parent) {}

ChargeAmountsViewController::~ChargeAmountsViewController() = default;

QString ChargeAmountsViewController::helpText() {
    return TopupTexts::chargeAmountsHelp();
}

void ChargeAmountsViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    setStrHelpMessage(helpText());
    chargeAmount_.clear();
}

void ChargeAmountsViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // Old buttons are disposed of first so that repeated showings do not stack columns; the keep
    // flag is then reset until the user leaves.
    clearSubViews();
    createButtons();
    Globals::setKeepFormOnReturn(false);
}

void ChargeAmountsViewController::clearSubViews() {
    topup::disposeBuilt(subViews_);
}

void ChargeAmountsViewController::addSubView(View* view) {
    subViews_.append(view);
}

QList<Button*> ChargeAmountsViewController::amountButtons() const {
    QList<Button*> out;
    for (const QPointer<View>& v : subViews_) {
        auto* b = qobject_cast<Button*>(v.data());
        // Tag 0 is the back button, so only amount buttons are returned.
        if (b && b->tag() != 0) out.append(b);
    }
    return out;
}

void ChargeAmountsViewController::createButtons() {
    const QStringList amounts = ChargeAmountsService::getChargeAmounts(CMD_, CompanyCode_);
    QStringList up, down;
    // One image pair is added per amount, so an empty list gives no amount buttons, only back.
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        up << QStringLiteral("buttonnumbers_up.png");
        down << QStringLiteral("buttonnumbers_down.png");
    }
    const QList<Button*> column = topup::addChoiceColumn(this, up, down, subViews_);
    for (int i = 0; i < column.size(); ++i) {
        column.at(i)->setTitle(Utility::commaSeparaetdCurrency(amounts.at(i), true), Button::Normal);
        column.at(i)->setTitleColor(Qt::white, Button::Normal);
    }
    topup::addChooserBack(this, subViews_);
}

void ChargeAmountsViewController::btnClicked(Button* sender) {
    if (!sender) return;
    // chargeAmount_ gets the button's title, which is the formatted amount set in createButtons,
    // not the raw string from the service.
    if (sender->tag() != 0)
        chargeAmount_ = sender->titleForState(Button::Normal);
    else
        Globals::setKeepFormOnReturn(true);  // left without a pick: the form keeps its fields
    back();
}
