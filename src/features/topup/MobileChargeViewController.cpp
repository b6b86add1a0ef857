/*
 * Runs the top-up menu, whose three buttons open a fresh charge-buy panel, send an inquiry request
 * at once, or go back. chargeBuy lets any previous panel go once it is idle and presents a new one
 * over the menu's bounds. A purchase therefore never starts from an earlier panel's forms.
 */
#include "features/topup/MobileChargeViewController.h"

#include "features/topup/ChargeBuyPanelViewController.h"
#include "features/topup/TopupTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

MobileChargeViewController::MobileChargeViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

MobileChargeViewController::~MobileChargeViewController() = default;

QString MobileChargeViewController::helpText() {
    return TopupTexts::mobileChargeHelp();
}

void MobileChargeViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    createButtons();
    setStrHelpMessage(helpText());
}

void MobileChargeViewController::createButtons() {
    createMenuColumn({QStringLiteral("t_list_chargebuy_up.png"),
                      QStringLiteral("t_list_chargeinquiry_up.png"), QStringLiteral("list_back_up.png")},
                     {QStringLiteral("t_list_chargebuy_down.png"),
                      QStringLiteral("t_list_chargeinquiry_down.png"), QStringLiteral("list_back_down.png")});
}

void MobileChargeViewController::btnClicked(Button* sender) {
    // Tags 1 to 3 are buy, inquiry and back. A null sender falls to the default case and does
    // nothing.
    switch (sender ? sender->tag() : 0) {
        case 1:
            chargeBuy();
            break;
        case 2:
            chargeInquiry();
            break;
        case 3:
            back();
            break;
        default:
            break;
    }
}

// Null before the first purchase, and again once the panel is destroyed.
ChargeBuyPanelViewController* MobileChargeViewController::chargeBuyPanelViewController() const {
    return chargeBuyPanelViewController_.data();
}

void MobileChargeViewController::chargeBuy() {
    // The previous panel goes with its forms and their choosers.
    if (chargeBuyPanelViewController_) chargeBuyPanelViewController_->releaseWhenIdle();
    // The new panel replaces the pointer at once, so the getter returns only the latest panel.
    chargeBuyPanelViewController_ = new ChargeBuyPanelViewController(this);
    chargeBuyPanelViewController_->view()->setFrame(view()->bounds());
    presentModalViewController(chargeBuyPanelViewController_.data(), true);
}

void MobileChargeViewController::chargeInquiry() {
    // No account (fourteen zeros) and no operator. The command 34 only gives
    // the sender a two-digit code to read; the bank sees operation 42.
    Request request;
    request.cmd = 34;
    request.text =
        GenerateMessage::getChargeBuyInquiry(0, QStringLiteral("00000000000000"), userPass(), QString());
    // The request goes straight to Progress with no form check, since nothing on this menu is
    // typed.
    Progress(request);
}
