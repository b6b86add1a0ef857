/*
 * First step of a special cheque edit: the series and two-part serial are typed, checked by the
 * static checkValidation and sent as request 132. It shares its layout, rules and button flow with
 * the deletion form. Its validation, however, accepts any non-empty series of up to four digits
 * and does not test the first serial part's own length.
 */
#include "features/cheques/SpecialChequeEditViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "util/Utility.h"

SpecialChequeEditViewController::SpecialChequeEditViewController(QObject* parent)
    : ChequeFormViewController(parent) {
    // These are set before viewDidLoad because entry_.declareRules applies them to the fields
    // there.
    entry_.rules.seriesWidth = 4;
    entry_.rules.serialBackJump = true;
}

SpecialChequeEditViewController::~SpecialChequeEditViewController() = default;

void SpecialChequeEditViewController::viewWillAppear(bool animated) {
    ChequeFormViewController::viewWillAppear(animated);
    emptyUnlessKept();
}

void SpecialChequeEditViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 1) {
        dismissKeyboard();
        chequeEdit();
    } else if (sender->tag() == 0) {
        back();
    }
}

void SpecialChequeEditViewController::viewDidLoad() {
    ChequeFormViewController::viewDidLoad();
    addPanel(210, 112, QStringLiteral("back_specialchequeedit.png"));
    setStrHelpMessage(ChequeTexts::specialChequeEditHelp());
    entry_.series = addRowField(30);
    addSerialRow(54);
    // Back gets tag 0 and send gets tag 1, the two tags btnClicked tests.
    addBackSendRow(84, 0, 1);
    entry_.declareRules(this);
    // Tab walks the serial as it is typed: its first part, then the second.
    setTabOrder({entry_.series, entry_.serialFirstPart, entry_.serialSecPart});
}

QString SpecialChequeEditViewController::checkValidation(const QString& chequeSeri,
                                                         const QString& chequeSerial,
                                                         const QString& serialFirstPart,
                                                         const QString& serialSecPart) {
    // The first part is checked only through the joined serial that serialFits receives.
    Q_UNUSED(serialFirstPart);
    // The serial is looked at before an empty series on this form.
    if (chequeSeri.size() > 4) return ChequeTexts::badSeries();
    if (chequeSerial.isEmpty() || serialSecPart.size() < 2) return ChequeTexts::badSerial();
    // For example, an empty series with an empty serial reports a bad serial, while an empty
    // series with a full serial reports a bad series.
    if (chequeSeri.isEmpty()) return ChequeTexts::badSeries();
    // What the request carries: a serial of 8 digits at most.
    if (!ChequeEntry::serialFits(chequeSerial, serialSecPart)) return ChequeTexts::badSerial();
    return QString();
}

void SpecialChequeEditViewController::chequeEdit() {
    // Persian digits typed into the series become Latin digits before validation and sending.
    const QString series = Utility::persianToEnglishDigit(entry_.series->text());
    const QString serial = entry_.serialDigits();
    if (!passesFormCheck(
            checkValidation(series, serial, entry_.serialFirstPart->text(), entry_.serialSecPart->text())))
        return;
    // The builder pads the series to 4 and the serial to 8.
    Progress({132, QString(),
              GenerateMessage::getSpecialChequeEditInitialize(0, QStringLiteral("0000000000"), userPass(),
                                                              series, serial)});
}
