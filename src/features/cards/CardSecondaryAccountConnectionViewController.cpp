/*
 * First step of linking an account to a card: card number, account to link and fee account, sent
 * as request 64. viewDidLoad adds three fields through addField, each with its own picker; the
 * fee-account field is disabled, so only its picker fills it. viewWillAppear takes back a pick
 * from the account list: command 62 fills the card, and command 64 fills the account or, with
 * destination set, the fee account. checkCardNumber returns the first failing rule, and
 * getSecondaryAccountConnectivity sends only when it is empty.
 */
#include "features/cards/CardSecondaryAccountConnectionViewController.h"

#include "features/cards/CardsTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"

CardSecondaryAccountConnectionViewController::CardSecondaryAccountConnectionViewController(QObject* parent)
    : CardSecondaryAccountFormViewController(parent) {}

CardSecondaryAccountConnectionViewController::~CardSecondaryAccountConnectionViewController() = default;

void CardSecondaryAccountConnectionViewController::viewDidLoad() {
    CardSecondaryAccountFormViewController::viewDidLoad();
    addBackground(205, 160, QStringLiteral("back_connection_secondary_account 2.jpg"));
    setStrHelpMessage(CardsTexts::cardSecondaryAccountConnectionHelp());
    // Tags 1 and 2 go to back and send in btnClicked.
    createBackSendRow(32, 212, 1, 2);
    // Tags 3, 4 and 5 open the card, account and fee-account pickers.
    createPickerButton(144, 117, 3);
    createPickerButton(144, 148, 4);
    createPickerButton(144, 178, 5);
    // The card field ends where its picker button begins.
    txtCardNumber_ = addField(22, 115, 120, 19, CardsTexts::cardTitle());
    // Both account fields are limited to kAccountLength (10) digits.
    txtAccountNumber_ = addField(22, 145, 115, kAccountLength, CardsTexts::accountTitle());
    txtAccountNumberCommision_ = addField(22, 175, 115, kAccountLength, CardsTexts::feeAccountTitle());
    // Filled only by its picker.
    txtAccountNumberCommision_->setEnabled(false);
}

void CardSecondaryAccountConnectionViewController::viewWillAppear(bool animated) {
    CardSecondaryAccountFormViewController::viewWillAppear(animated);
    // The lambda maps a returned pick's command and destination flag to the field it fills; any
    // other command gives null, so nothing is filled.
    takeAccountPickOrKeep(
        [this](int cmd, bool destination) -> TextField* {
            if (cmd == 62) return txtCardNumber_;
            if (cmd == 64) return destination ? txtAccountNumberCommision_ : txtAccountNumber_;
            return nullptr;
        },
        // The fee account stays until the form is left with back or sent.
        {txtCardNumber_, txtAccountNumber_}, {}, takeBackRule());
}

void CardSecondaryAccountConnectionViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            dismissKeyboard();
            getSecondaryAccountConnectivity();
            break;
        case 3:
            // Command 62 lists cards; 64 lists accounts, and the true flag marks the pick for the
            // fee account on return.
            getAccountList(62, false, QString());
            break;
        case 4:
            getAccountList(64, false, QString());
            break;
        case 5:
            getAccountList(64, true, QString());
            break;
        default:
            break;
    }
}

QString CardSecondaryAccountConnectionViewController::checkCardNumber() const {
    // Rules in order: a valid card, both accounts present, then neither account longer than ten
    // digits.
    const QString card = checkCard(txtCardNumber_->text());
    if (!card.isEmpty()) return card;
    if (txtAccountNumber_->text().isEmpty()) return SharedTexts::noAccount();
    if (txtAccountNumberCommision_->text().isEmpty()) return CardsTexts::noFeeAccount();
    // A picked account is held to the ten digits the request carries, as a typed one is.
    if (const QString m = checkHeadAccount(txtAccountNumber_, SharedTexts::noAccount()); !m.isEmpty())
        return m;
    return checkHeadAccount(txtAccountNumberCommision_, CardsTexts::noFeeAccount());
}

void CardSecondaryAccountConnectionViewController::getSecondaryAccountConnectivity() {
    // A failed check stops here; the fields keep their text because takeBackRule keeps them after
    // a validation error.
    if (!passesFormCheck(checkCardNumber())) return;
    // The head carries the account to link; the trailing field the fee account.
    Progress({64, QString(),
              GenerateMessage::getSecondaryAccountConnectivity(fieldDigits(txtCardNumber_, 19), 0,
                                                               fieldDigits(txtAccountNumber_, 10), userPass(),
                                                               fieldDigits(txtAccountNumberCommision_, 10))});
}
