/*
 * Runs the shared first step of cancelling or editing an automatic charge: the customer picks an
 * account, and the send button builds the request through the subclass's requestCode and
 * buildRequest. The subclass also supplies the background picture and help text used in
 * viewDidLoad.
 */
#include "features/autopay/BankpaymentChargeAccountStepViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

BankpaymentChargeAccountStepViewController::BankpaymentChargeAccountStepViewController(QObject* parent)
    : FeatureViewController(parent) {}

BankpaymentChargeAccountStepViewController::~BankpaymentChargeAccountStepViewController() = default;

void BankpaymentChargeAccountStepViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(205, 120, backgroundName());
    setStrHelpMessage(helpText());
    createBackSendRow(32, 190, 1, 2);
    createPickerButton(134, 150, 3);
    lblAccountNumber_ = createFrameLabel(28, 149, 100, 22, 17, Qt::black, 0);
}

void BankpaymentChargeAccountStepViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    takeAccountPick(lblAccountNumber_);
}

void BankpaymentChargeAccountStepViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            sendAccount();
            break;
        case 3:
            getAccountList(96, false, QString());
            break;
        default:
            break;
    }
}

void BankpaymentChargeAccountStepViewController::sendAccount() {
    // An empty label stops the send with the choose-account message.
    if (!passesCheck(lblAccountNumber_->text().isEmpty() ? SharedTexts::chooseAccount() : QString())) return;
    const QString account = Utility::persianToEnglishDigit(lblAccountNumber_->text());
    Request request;
    request.cmd = requestCode();
    // The request's head pads the account to its ten digits.
    request.bytes = buildRequest(std::max(0, lblAccountNumber_->tag()), account);
    Progress(request);
}

void BankpaymentChargeAccountStepViewController::back() {
    // Clears the account and its type so the next visit starts with none chosen.
    lblAccountNumber_->setText(QString());
    lblAccountNumber_->setTag(0);
    FeatureViewController::back();
}
