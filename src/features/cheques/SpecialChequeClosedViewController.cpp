/*
 * First step of a special cheque's amount reservation. The user types a series, a two-part serial
 * and an amount. chequeClosed converts them to Latin digits, checks them with checkValidation and,
 * only if that returns no message, sends request 114. checkValidation is static and depends only
 * on its arguments.
 */
#include "features/cheques/SpecialChequeClosedViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

SpecialChequeClosedViewController::SpecialChequeClosedViewController(QObject* parent)
    : ChequeFormViewController(parent) {}

SpecialChequeClosedViewController::~SpecialChequeClosedViewController() = default;

void SpecialChequeClosedViewController::viewWillAppear(bool animated) {
    ChequeFormViewController::viewWillAppear(animated);
    emptyUnlessKept();
}

void SpecialChequeClosedViewController::btnClicked(Button* sender) {
    // A null sender is ignored; tags other than 0 and 1 do nothing.
    if (!sender) return;
    if (sender->tag() == 1) {
        // The keyboard is closed before the fields are read and checked.
        dismissKeyboard();
        chequeClosed();
    } else if (sender->tag() == 0) {
        back();
    }
}

void SpecialChequeClosedViewController::viewDidLoad() {
    ChequeFormViewController::viewDidLoad();
    addPanel(210, 138, QStringLiteral("back_specialchequeclosed.png"));
    setStrHelpMessage(ChequeTexts::specialChequeClosedHelp());
    entry_.series = addRowField(30);
    addSerialRow(54);
    entry_.amount = addRowField(78);
    addBackSendRow(108, 0, 1);
    entry_.declareRules(this);
    // Tab walks the serial as it is typed: its first part, then the second.
    setTabOrder({entry_.series, entry_.serialFirstPart, entry_.serialSecPart, entry_.amount});
}

QString SpecialChequeClosedViewController::checkValidation(const QString& chequeSeri,
                                                           const QString& chequeSerial,
                                                           const QString& serialFirstPart,
                                                           const QString& serialSecPart,
                                                           const QString& amount) {
    // Only the joined serial and its second part take part in the checks.
    Q_UNUSED(serialFirstPart);
    // The amount is looked at first on this form.
    if (amount.isEmpty()) return SharedTexts::badAmount();
    if (chequeSeri.isEmpty()) return ChequeTexts::badSeries();
    // The second part needs at least two characters: "7" fails here even when the joined serial is
    // not empty.
    if (chequeSerial.isEmpty() || serialSecPart.size() < 2) return ChequeTexts::badSerial();
    // What the request carries: an amount of 15, a series of 6 and a serial of 8 digits at most.
    if (amount.size() > ChequeEntry::kAmountDigits) return SharedTexts::badAmount();
    if (chequeSeri.size() > 6) return ChequeTexts::badSeries();
    if (!ChequeEntry::serialFits(chequeSerial, serialSecPart)) return ChequeTexts::badSerial();
    return QString();
}

void SpecialChequeClosedViewController::chequeClosed() {
    // Persian digits become Latin before validation, so the lengths checked are those of the
    // digits sent.
    const QString series = Utility::persianToEnglishDigit(entry_.series->text());
    const QString serial = entry_.serialDigits();
    const QString amount = ChequeEntry::amountDigits(entry_.amount);
    if (!passesFormCheck(checkValidation(series, serial, entry_.serialFirstPart->text(),
                                         entry_.serialSecPart->text(), amount)))
        return;
    // The builder pads the series to 6 and the serial to 8.
    Progress({114, QString(),
              GenerateMessage::getSpecialChequeClosedInitialize(0, QStringLiteral("0000000000"), userPass(),
                                                                series, serial, amount)});
}
