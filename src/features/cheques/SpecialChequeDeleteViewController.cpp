/*
 * Collects a special cheque's series and two-part serial and sends the first deletion request. The
 * constructor sets the entry rules, viewDidLoad lays out the fields and applies those rules, and
 * the send button runs chequeDelete. chequeDelete converts the digits, validates them with the
 * static checkValidation, and only then hands request 136 to Progress.
 */
#include "features/cheques/SpecialChequeDeleteViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "util/Utility.h"

SpecialChequeDeleteViewController::SpecialChequeDeleteViewController(QObject* parent)
    : ChequeFormViewController(parent) {
    // These are set before viewDidLoad because entry_.declareRules applies them to the fields
    // there.
    entry_.rules.seriesWidth = 4;
    entry_.rules.serialBackJump = true;
}

SpecialChequeDeleteViewController::~SpecialChequeDeleteViewController() = default;

void SpecialChequeDeleteViewController::viewWillAppear(bool animated) {
    ChequeFormViewController::viewWillAppear(animated);
    emptyUnlessKept();
}

void SpecialChequeDeleteViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 1) {
        dismissKeyboard();
        chequeDelete();
    } else if (sender->tag() == 0) {
        back();
    }
}

void SpecialChequeDeleteViewController::viewDidLoad() {
    ChequeFormViewController::viewDidLoad();
    addPanel(210, 112, QStringLiteral("back_specialchequedelete.png"));
    setStrHelpMessage(ChequeTexts::specialChequeDeleteHelp());
    entry_.series = addRowField(30);
    addSerialRow(54);
    // Back gets tag 0 and send gets tag 1, the two tags btnClicked tests.
    addBackSendRow(84, 0, 1);
    entry_.declareRules(this);
    // Tab walks the serial as it is typed: its first part, then the second.
    setTabOrder({entry_.series, entry_.serialFirstPart, entry_.serialSecPart});
}

QString SpecialChequeDeleteViewController::checkValidation(const QString& chequeSeri,
                                                           const QString& chequeSerial,
                                                           const QString& serialFirstPart,
                                                           const QString& serialSecPart) {
    // Deletion names the cheque whole: series 4, serial 6 + 2.
    if (chequeSeri.size() < 4) return ChequeTexts::badSeries();
    // Both serial parts must be full, for example a first part of 123456 and a second part of 78.
    if (chequeSerial.isEmpty() || serialSecPart.size() < 2 || serialFirstPart.size() < 6)
        return ChequeTexts::badSerial();
    // What the request carries: a series of 4 and a serial of 8 digits at most.
    if (chequeSeri.size() > 4) return ChequeTexts::badSeries();
    // A first part longer than the entry allows fails as a bad serial, and so does a joined serial
    // that serialFits rejects with its second part.
    if (serialFirstPart.size() > ChequeEntry::kSerialFirstDigits ||
        !ChequeEntry::serialFits(chequeSerial, serialSecPart))
        return ChequeTexts::badSerial();
    return QString();
}

void SpecialChequeDeleteViewController::chequeDelete() {
    // Persian digits typed into the series become Latin digits before validation and sending.
    const QString series = Utility::persianToEnglishDigit(entry_.series->text());
    const QString serial = entry_.serialDigits();
    if (!passesFormCheck(
            checkValidation(series, serial, entry_.serialFirstPart->text(), entry_.serialSecPart->text())))
        return;
    // Request 136 names no account: the first two builder arguments are 0 and ten zeros, followed
    // by the user's password, the series and the serial.
    Progress({136, QString(),
              GenerateMessage::getSpecialChequeDeleteInitialize(0, QStringLiteral("0000000000"), userPass(),
                                                                series, serial)});
}
