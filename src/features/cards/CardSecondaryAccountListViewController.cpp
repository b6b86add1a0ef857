/*
 * A form that sends the linked-accounts request for one card. The card is typed, or chosen with
 * the card picker that button 3 opens, and viewWillAppear passes the card field to takeAccountPick
 * on each appearance. Send runs the form check before building request 62 and handing it to
 * Progress.
 */
#include "features/cards/CardSecondaryAccountListViewController.h"

#include "features/cards/CardsTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

CardSecondaryAccountListViewController::CardSecondaryAccountListViewController(QObject* parent)
    : CardSecondaryAccountFormViewController(parent) {}

CardSecondaryAccountListViewController::~CardSecondaryAccountListViewController() = default;

void CardSecondaryAccountListViewController::viewDidLoad() {
    CardSecondaryAccountFormViewController::viewDidLoad();
    addBackground(205, 120, QStringLiteral("back_card_secondary_account_list.png"));
    setStrHelpMessage(CardsTexts::cardSecondaryAccountListHelp());
    createBackSendRow(32, 195, 1, 2);
    createPickerButton(165, 150, 3);
    // No length limit: a card too long is refused by the check.
    txtCardNumber_ = addField(28, 149, 130, -1, CardsTexts::cardTitle());
}

void CardSecondaryAccountListViewController::viewWillAppear(bool animated) {
    CardSecondaryAccountFormViewController::viewWillAppear(animated);
    takeAccountPick(txtCardNumber_, takeBackRule());
}

void CardSecondaryAccountListViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            dismissKeyboard();
            getSecondaryAccountList();
            break;
        case 3:
            getAccountList(62, false, QString());
            break;
        default:
            break;
    }
}

QString CardSecondaryAccountListViewController::checkCardNumber() const {
    return checkCard(txtCardNumber_->text());
}

void CardSecondaryAccountListViewController::getSecondaryAccountList() {
    // checkCardNumber returns an empty string when the card passes and a message otherwise; a
    // message stops the send here.
    if (!passesFormCheck(checkCardNumber())) return;
    // Request 62 carries the card field's digits, read with a limit of 19, together with the
    // user's password.
    Progress({62, QString(),
              GenerateMessage::getSecondaryAccountList(fieldDigits(txtCardNumber_, 19), 0,
                                                       QStringLiteral("0"), userPass())});
}
