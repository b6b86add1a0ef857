/*
 * The form for a bounced-cheque report request (90). It takes the account from the picker, then
 * the cheque series and a serial typed in two parts. Validation reuses the cheque inquiry rules.
 * When they pass, Progress sends the message built by GenerateMessage with the account padded to
 * width 10 and the series padded to width 6.
 */
#include "features/cheques/BouncedChequeReportViewController.h"

#include "features/cheques/ChequeInquiryViewController.h"
#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "util/Utility.h"

BouncedChequeReportViewController::BouncedChequeReportViewController(QObject* parent)
    : ChequeFormViewController(parent) {}

BouncedChequeReportViewController::~BouncedChequeReportViewController() = default;

void BouncedChequeReportViewController::viewDidLoad() {
    ChequeFormViewController::viewDidLoad();
    addPanel(210, 138, QStringLiteral("back_bounced_cheque_cost_report.png"));
    setStrHelpMessage(ChequeTexts::bouncedChequeReportHelp());
    // The account row's picker button carries tag 3, the tag btnClicked hands to the account
    // picker.
    lblAccount_ = addAccountRow(30, 3);
    entry_.series = addRowField(54);
    addSerialRow(78);
    // The back button gets tag 0 and send gets tag 1, the tags accountFormButton tells apart.
    addBackSendRow(108, 0, 1);
    // Called only after series and the serial row have been created above.
    entry_.declareRules(this);
    // Tab walks the serial as it is typed: its first part, then the second.
    setTabOrder({entry_.series, entry_.serialFirstPart, entry_.serialSecPart});
}

void BouncedChequeReportViewController::viewWillAppear(bool animated) {
    ChequeFormViewController::viewWillAppear(animated);
    // Coming back with a pick fills the account row. Coming back without one empties it.
    takeAccountPickOrEmpty(lblAccount_);
}

void BouncedChequeReportViewController::btnClicked(Button* sender) {
    // accountFormButton handles back, send and the picker. A press of send runs the lambda, which
    // starts the report.
    accountFormButton(sender, [this] { bouncedChequeReport(); });
}

QString BouncedChequeReportViewController::checkValidation(const QString& account, const QString& chequeSeri,
                                                           const QString& chequeSerial,
                                                           const QString& serialSecPart) {
    // This form shares the cheque inquiry form's rules, so changing those rules changes what this
    // form accepts too.
    return ChequeInquiryViewController::checkValidation(account, chequeSeri, chequeSerial, serialSecPart);
}

void BouncedChequeReportViewController::bouncedChequeReport() {
    // Persian digits are turned into Latin ones before the checks and the padding, so the lengths
    // are counted on Latin digits.
    const QString account = Utility::persianToEnglishDigit(lblAccount_->text());
    const QString series = Utility::persianToEnglishDigit(entry_.series->text());
    const QString serial = entry_.serialDigits();
    // An empty message passes. Any other message stops here and nothing is sent.
    if (!passesFormCheck(checkValidation(account, series, serial, entry_.serialSecPart->text()))) return;
    // The account type comes from the account row. The serial goes into the request exactly as
    // serialDigits() built it, with no padding.
    Progress({90, QString(),
              GenerateMessage::getBouncedChequeReport(rowAccountType(lblAccount_), padded(account, 10),
                                                      userPass(), padded(series, 6), serial)});
}
