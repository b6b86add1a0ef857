/*
 * Lays out the cheque-confirmation form: an account row with its picker, the series, a two-part
 * serial, the date and the amount. Send checks the inputs, then sends request 12. Each showing
 * either takes a pick from the account picker or empties the form, unless it is asked to keep it.
 */
#include "features/cheques/ChequeConfirmViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

ChequeConfirmViewController::ChequeConfirmViewController(QObject* parent)
    : ChequeFormViewController(parent) {}

ChequeConfirmViewController::~ChequeConfirmViewController() = default;

void ChequeConfirmViewController::viewDidLoad() {
    ChequeFormViewController::viewDidLoad();
    addPanel(210, 182, QStringLiteral("back_cheque_confirm.png"));
    setStrHelpMessage(ChequeTexts::chequeConfirmHelp());
    // Picker tag 3 is the tag accountFormButton maps to the account list.
    lblAccount_ = addAccountRow(30, 3);
    // Fields are tagged 100 up in creation order: series 100, the serial parts 101 and 102, date
    // 103, amount 104.
    entry_.series = addRowField(54);
    addSerialRow(78);
    entry_.date = addRowField(102);
    entry_.amount = addRowField(126);
    // Back is tag 0 and send is tag 1, matching accountFormButton.
    addBackSendRow(154, 0, 1);
    // This must come after every field exists, because the rules are attached to the field
    // pointers.
    entry_.declareRules(this);
    // Tab walks the serial as it is typed: its first part, then the second.
    setTabOrder({entry_.series, entry_.serialFirstPart, entry_.serialSecPart, entry_.date, entry_.amount});
}

void ChequeConfirmViewController::viewWillAppear(bool animated) {
    ChequeFormViewController::viewWillAppear(animated);
    takeAccountPickOrEmpty(lblAccount_);
}

void ChequeConfirmViewController::btnClicked(Button* sender) {
    accountFormButton(sender, [this] { chequeConfirm(); });
}

// Checks for emptiness run first, then length limits. Example: series "1234567" passes the empty
// check but fails the limit of 6. Serial parts "123456" and "7" fail at once, because the second
// part needs 2 digits.
QString ChequeConfirmViewController::checkValidation(const QString& account, const QString& chequeSeri,
                                                     const QString& chequeSerial,
                                                     const QString& serialSecPart, const QString& chequeDate,
                                                     const QString& chequeAmount) {
    if (account.isEmpty()) return SharedTexts::noAccount();
    if (chequeSeri.isEmpty()) return ChequeTexts::badSeries();
    if (chequeSerial.isEmpty() || serialSecPart.size() < 2) return ChequeTexts::badSerial();
    if (chequeDate.isEmpty() || !Utility::validDate(chequeDate)) return ChequeTexts::badDate();
    if (chequeAmount.isEmpty()) return SharedTexts::badAmount();
    // What the request carries: a series of 6, a serial of 8, an amount of 15 digits at most.
    if (chequeSeri.size() > 6) return ChequeTexts::badSeries();
    if (!ChequeEntry::serialFits(chequeSerial, serialSecPart)) return ChequeTexts::badSerial();
    if (chequeAmount.size() > ChequeEntry::kAmountDigits) return SharedTexts::badAmount();
    return QString();
}

void ChequeConfirmViewController::chequeConfirm() {
    // Every input is turned into Latin digits before the checks and the message, which expect
    // them.
    const QString account = Utility::persianToEnglishDigit(lblAccount_->text());
    const QString series = Utility::persianToEnglishDigit(entry_.series->text());
    const QString serial = entry_.serialDigits();
    const QString amount = ChequeEntry::amountDigits(entry_.amount);
    const QString date = ChequeEntry::dateDigits(entry_.date);
    // A non-empty message stops the send here.
    if (!passesFormCheck(
            checkValidation(account, series, serial, entry_.serialSecPart->text(), date, amount)))
        return;
    // Account and series are zero-padded to 10 and 6 digits, so series "123" goes out as "000123".
    // The serial, amount and date go as read. With no pick, the account type is 0.
    Progress({12, QString(),
              GenerateMessage::getChequeConfirm(rowAccountType(lblAccount_), userPass(), padded(account, 10),
                                                padded(series, 6), serial, amount, date)});
}
