/*
 * Requests the IBAN of an account: the user types up to ten digits or picks an own account, and
 * send builds a command 34 request. Button tags drive btnClicked: 1 goes back, 2 sends and 3 opens
 * the account picker.
 */
#include "features/transfers/GetIBANViewController.h"

#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"

GetIBANViewController::GetIBANViewController(QObject* parent) : FeatureViewController(parent) {}

GetIBANViewController::~GetIBANViewController() = default;

void GetIBANViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(205, 120, QStringLiteral("back_getiban.png"));
    setStrHelpMessage(TransfersTexts::getIBANHelp());
    createBackSendRow(32, 190, 1, 2);
    createPickerButton(165, 150, 3);
    txtAccountNumber_ = createDigitField(28, 149, 112, 22);
    TransfersSupport::showAsWell(txtAccountNumber_);
    setEntryRule(txtAccountNumber_, {EntryRule::Kind::Digits, 10});
}

void GetIBANViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // This runs on every showing after the base class, so an account chosen in the picker reaches
    // the field on return.
    takeAccountPick(txtAccountNumber_);
}

void GetIBANViewController::dismissKeyboard() {
    if (txtAccountNumber_) txtAccountNumber_->resignFirstResponder();
}

void GetIBANViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            // The keyboard is closed before the field is read and the request is sent.
            dismissKeyboard();
            getIBAN();
            break;
        case 3:
            getAccountList(34, false, QString());
            break;
        default:
            break;
    }
}

void GetIBANViewController::getIBAN() {
    // An account longer than ten digits would make the request's head longer
    // than the account it stands for.
    const QString account = txtAccountNumber_->text();
    // passesCheck gets the choose-account text for an empty field or one longer than ten
    // characters, and an empty text otherwise. A false result stops the send.
    if (!passesCheck(account.isEmpty() || account.size() > 10 ? SharedTexts::chooseAccount() : QString()))
        return;
    Request request;
    request.cmd = 34;
    request.text = GenerateMessage::getIBAN(fieldDigits(txtAccountNumber_, 10), userPass(),
                                            fieldAccountType(txtAccountNumber_));
    // The request carries the ten-digit account form, the user's credentials and the account type
    // read from the same field.
    Progress(request);
}
