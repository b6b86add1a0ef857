/*
 * Special cheque report form: the series and two-part serial are typed, converted to Latin digits,
 * checked by the static checkValidation and sent as request 118. It follows the same layout and
 * button flow as the edit and deletion forms. However, it sets no entry rules in its constructor
 * and allows a series of up to six digits.
 */
#include "features/cheques/SpecialChequeReportViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "util/Utility.h"

SpecialChequeReportViewController::SpecialChequeReportViewController(QObject* parent)
    : ChequeFormViewController(parent) {}

SpecialChequeReportViewController::~SpecialChequeReportViewController() = default;

void SpecialChequeReportViewController::viewWillAppear(bool animated) {
    ChequeFormViewController::viewWillAppear(animated);
    emptyUnlessKept();
}

void SpecialChequeReportViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 1) {
        dismissKeyboard();
        chequeReport();
    } else if (sender->tag() == 0) {
        back();
    }
}

void SpecialChequeReportViewController::viewDidLoad() {
    ChequeFormViewController::viewDidLoad();
    addPanel(210, 112, QStringLiteral("back_specialchequereport.png"));
    setStrHelpMessage(ChequeTexts::specialChequeReportHelp());
    entry_.series = addRowField(30);
    addSerialRow(54);
    // Back gets tag 0 and send gets tag 1, the two tags btnClicked tests.
    addBackSendRow(84, 0, 1);
    entry_.declareRules(this);
    // Tab walks the serial as it is typed: its first part, then the second.
    setTabOrder({entry_.series, entry_.serialFirstPart, entry_.serialSecPart});
}

QString SpecialChequeReportViewController::checkValidation(const QString& chequeSeri,
                                                           const QString& chequeSerial,
                                                           const QString& serialFirstPart,
                                                           const QString& serialSecPart) {
    // The first part is checked only through the joined serial that serialFits receives.
    Q_UNUSED(serialFirstPart);
    if (chequeSeri.isEmpty()) return ChequeTexts::badSeries();
    if (chequeSerial.isEmpty() || serialSecPart.size() < 2) return ChequeTexts::badSerial();
    // What the request carries: a series of 6 and a serial of 8 digits at most.
    if (chequeSeri.size() > 6) return ChequeTexts::badSeries();
    if (!ChequeEntry::serialFits(chequeSerial, serialSecPart)) return ChequeTexts::badSerial();
    return QString();
}

void SpecialChequeReportViewController::chequeReport() {
    // Persian digits typed into the series become Latin digits before validation and sending.
    const QString series = Utility::persianToEnglishDigit(entry_.series->text());
    const QString serial = entry_.serialDigits();
    if (!passesFormCheck(
            checkValidation(series, serial, entry_.serialFirstPart->text(), entry_.serialSecPart->text())))
        return;
    // The builder pads the series to 6 and the serial to 8.
    Progress({118, QString(),
              GenerateMessage::getSpecialChequeReport(0, QStringLiteral("0000000000"), userPass(), series,
                                                      serial)});
}
