/*
 * Asks for the data of one cheque leaf. viewDidLoad lays out the account row, the series field,
 * the two-part serial row and the back/send buttons, then lets entry_ declare its input rules;
 * viewWillAppear takes over any account picked meanwhile. A button press is handed to
 * accountFormButton together with a callback that runs chequeInquiry. That method validates with
 * checkValidation and sends request 18 through Progress only if passesFormCheck accepts the
 * answer.
 */
#include "features/cheques/ChequeInquiryViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

ChequeInquiryViewController::ChequeInquiryViewController(QObject* parent) : ChequeFormViewController(parent) {
}

ChequeInquiryViewController::~ChequeInquiryViewController() = default;

void ChequeInquiryViewController::viewDidLoad() {
    ChequeFormViewController::viewDidLoad();
    addPanel(210, 138, QStringLiteral("back_cheque_inquiry.png"));
    setStrHelpMessage(ChequeTexts::chequeInquiryHelp());
    lblAccount_ = addAccountRow(30, 3);
    entry_.series = addRowField(54);
    addSerialRow(78);
    addBackSendRow(108, 0, 1);
    entry_.declareRules(this);
    // Tab walks the serial as it is typed: its first part, then the second.
    setTabOrder({entry_.series, entry_.serialFirstPart, entry_.serialSecPart});
}

void ChequeInquiryViewController::viewWillAppear(bool animated) {
    ChequeFormViewController::viewWillAppear(animated);
    takeAccountPickOrEmpty(lblAccount_);
}

void ChequeInquiryViewController::btnClicked(Button* sender) {
    accountFormButton(sender, [this] { chequeInquiry(); });
}

// The checks run in this order and the first failure's text is returned, an empty string meaning
// all passed. So an empty account reports noAccount even when the series is also empty, and a
// one-character second serial part fails as badSerial before any length test.
QString ChequeInquiryViewController::checkValidation(const QString& account, const QString& chequeSeri,
                                                     const QString& chequeSerial,
                                                     const QString& serialSecPart) {
    if (account.isEmpty()) return SharedTexts::noAccount();
    if (chequeSeri.isEmpty()) return ChequeTexts::badSeries();
    if (chequeSerial.isEmpty() || serialSecPart.size() < 2) return ChequeTexts::badSerial();
    // What the request carries: a series of 6 and a serial of 8 digits at most.
    if (chequeSeri.size() > 6) return ChequeTexts::badSeries();
    if (!ChequeEntry::serialFits(chequeSerial, serialSecPart)) return ChequeTexts::badSerial();
    return QString();
}

void ChequeInquiryViewController::chequeInquiry() {
    // The serial goes in whole as entry_.serialDigits(), and its second part's text goes in again
    // alone so its length can be tested.
    if (!passesFormCheck(checkValidation(lblAccount_->text(), entry_.series->text(), entry_.serialDigits(),
                                         entry_.serialSecPart->text())))
        return;
    // The builder pads the series to 6 digits.
    Progress({18, QString(),
              GenerateMessage::getChequeInquiry(
                  rowAccountType(lblAccount_), userPass(), rowAccount(lblAccount_),
                  Utility::persianToEnglishDigit(entry_.series->text()), entry_.serialDigits())});
}
