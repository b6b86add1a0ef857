/*
 * The first step of a chequebook request. The user cannot type the account. It comes only from
 * request 12's picker into a disabled digit field, and send builds request 92 from that field. An
 * empty field stops the send with a prompt to choose an account. A return after a validation error
 * keeps the account that was chosen.
 */
#include "features/cheques/ChequeBookRequestViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"

ChequeBookRequestViewController::ChequeBookRequestViewController(QObject* parent)
    : FeatureViewController(parent) {}

ChequeBookRequestViewController::~ChequeBookRequestViewController() = default;

void ChequeBookRequestViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(205, 120, QStringLiteral("back_chequebook.png"));
    setStrHelpMessage(ChequeTexts::chequeBookRequestHelp());
    // The panel covers grid (17, 100) to (222, 220); the account row's caption sits at 40.
    createPickerButton(24, 141, 3);
    txtAccountNumber_ = createDigitField(46, 140, 84, 20);
    // Filled by the picker only.
    txtAccountNumber_->setEnabled(false);
    txtAccountNumber_->setTag(-1);
    // A limit of 10 digits, the same width the request takes through fieldDigits.
    setEntryRule(txtAccountNumber_, {EntryRule::Kind::Digits, 10});
    // The back button gets tag 1 and send gets tag 2, matching btnClicked's cases.
    createBackSendRow(33, 180, 1, 2);
}

void ChequeBookRequestViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // A request that could not be built leaves the chosen account in place.
    TakeBackRule rule;
    rule.keepOnValidationError = true;
    takeAccountPick(txtAccountNumber_, rule);
}

void ChequeBookRequestViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 3:
            // The picker is opened for request 12 with false, so the pick fills the single account
            // field.
            getAccountList(12, false, QString());
            break;
        case 2:
            // Focus leaves the field before the send, so the keyboard is not left open over the
            // progress step.
            dismissKeyboard();
            getChequeBook();
            break;
        case 1:
            back();
            break;
        default:
            break;
    }
}

void ChequeBookRequestViewController::dismissKeyboard() {
    txtAccountNumber_->resignFirstResponder();
}

void ChequeBookRequestViewController::getChequeBook() {
    // An empty field produces the chooseAccount message and no request. A filled one hands
    // passesCheck an empty message, which passes.
    if (!passesCheck(txtAccountNumber_->text().isEmpty() ? SharedTexts::chooseAccount() : QString())) return;
    // The account type is taken from the field, and the number goes in as 10 digits.
    Progress({92, QString(),
              GenerateMessage::getChequebookIssuanceRequest(fieldAccountType(txtAccountNumber_),
                                                            fieldDigits(txtAccountNumber_, 10), userPass())});
}
