/*
 * The form for a bounced cheque's fund supply (request 88). It has the debtor account and the
 * supplier account, each from its own picker, plus the series, a two-part serial and an amount.
 * checkValidation returns the first failing rule's message. bouncedCheque gathers the values in
 * Latin digits, stops on any message, and otherwise sends both accounts padded to width 10, each
 * with its own account type.
 */
#include "features/cheques/BouncedChequeViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

BouncedChequeViewController::BouncedChequeViewController(QObject* parent)
    : ChequeFormViewController(parent) {}

BouncedChequeViewController::~BouncedChequeViewController() = default;

void BouncedChequeViewController::viewDidLoad() {
    ChequeFormViewController::viewDidLoad();
    addPanel(210, 182, QStringLiteral("back_bounced_cheque_cost.png"));
    setStrHelpMessage(ChequeTexts::bouncedChequeHelp());
    lblAccount_ = addAccountRow(30, 3);
    entry_.series = addRowField(54);
    addSerialRow(78);
    // The supplier row's picker carries tag 4, the tag btnClicked sends to request 88's list.
    lblSupplierAccount_ = addAccountRow(102, 4);
    entry_.amount = addRowField(126);
    addBackSendRow(154, 0, 1);
    // Called after every entry_ field, the amount included, has been assigned.
    entry_.declareRules(this);
    // Tab walks the serial as it is typed: its first part, then the second.
    setTabOrder({entry_.series, entry_.serialFirstPart, entry_.serialSecPart, entry_.amount});
}

void BouncedChequeViewController::viewWillAppear(bool animated) {
    ChequeFormViewController::viewWillAppear(animated);
    // Both rows are handed over, and the picker that was opened decides which one a pick fills or
    // an empty return clears.
    takeAccountPickOrEmpty(lblAccount_, lblSupplierAccount_);
}

void BouncedChequeViewController::btnClicked(Button* sender) {
    // accountFormButton returns true for the tags it handled. Only an unhandled tag reaches the
    // supplier check.
    if (accountFormButton(sender, [this] { bouncedCheque(); })) return;
    // The supplier's account is picked from request 88's list.
    if (sender && sender->tag() == 4) getAccountList(88, true, QString());
}

QString BouncedChequeViewController::checkValidation(const QString& account, const QString& chequeSeri,
                                                     const QString& chequeSerial,
                                                     const QString& serialSecPart,
                                                     const QString& supplierAccount,
                                                     const QString& chequeAmount) {
    // All emptiness checks run first, in screen order, and the length limits come after. So with
    // the series empty and the amount too long, the message is about the series. A second serial
    // part shorter than 2 characters fails as a bad serial even when the first part is filled.
    if (account.isEmpty()) return SharedTexts::noAccount();
    if (chequeSeri.isEmpty()) return ChequeTexts::badSeries();
    if (chequeSerial.isEmpty() || serialSecPart.size() < 2) return ChequeTexts::badSerial();
    if (supplierAccount.isEmpty()) return SharedTexts::noAccount();
    if (chequeAmount.isEmpty()) return SharedTexts::badAmount();
    // What the request carries: a series of 6, a serial of 8, an amount of 15 digits at most.
    if (chequeSeri.size() > 6) return ChequeTexts::badSeries();
    if (!ChequeEntry::serialFits(chequeSerial, serialSecPart)) return ChequeTexts::badSerial();
    // For example, a 16-digit amount gets past every earlier check and fails here with badAmount,
    // since the limit is 15.
    if (chequeAmount.size() > ChequeEntry::kAmountDigits) return SharedTexts::badAmount();
    return QString();
}

void BouncedChequeViewController::bouncedCheque() {
    const QString account = Utility::persianToEnglishDigit(lblAccount_->text());
    const QString series = Utility::persianToEnglishDigit(entry_.series->text());
    const QString serial = entry_.serialDigits();
    // The amount is read through ChequeEntry::amountDigits and not through the plain digit
    // conversion used for the other fields.
    const QString amount = ChequeEntry::amountDigits(entry_.amount);
    const QString supplier = Utility::persianToEnglishDigit(lblSupplierAccount_->text());
    if (!passesFormCheck(
            checkValidation(account, series, serial, entry_.serialSecPart->text(), supplier, amount)))
        return;
    // Each account travels with the type of its own row. The supplier's type follows its padded
    // number, in the order getBouncedCheque takes them.
    Progress({88, QString(),
              GenerateMessage::getBouncedCheque(rowAccountType(lblAccount_), padded(account, 10), userPass(),
                                                padded(supplier, 10), rowAccountType(lblSupplierAccount_),
                                                padded(series, 6), serial, amount)});
}
