/*
 * Second step of a special cheque edit: it shows the cheque from the held reply and lets the user
 * change its date and amount before the final request. setData fills the labels and fields from
 * the reply record and keeps that record in dto_. sendConfirm later reads the account, series and
 * serial from dto_, and only the date and amount come from the fields. sendConfirm validates with
 * the static checkValidation and then hands request 134 to Progress.
 */
#include "features/cheques/SpecialChequeEditConfirmViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "replies/SpecialChequeEditConfirmDAO.h"
#include "util/Utility.h"

SpecialChequeEditConfirmViewController::SpecialChequeEditConfirmViewController(QObject* parent)
    : ChequeSecondStepViewController(parent) {}

SpecialChequeEditConfirmViewController::~SpecialChequeEditConfirmViewController() = default;

void SpecialChequeEditConfirmViewController::viewDidLoad() {
    ChequeSecondStepViewController::viewDidLoad();
    addPanel(214, 155, QStringLiteral("back_specialchequeedit_confirm.png"));
    setStrHelpMessage(ChequeTexts::specialChequeEditConfirmHelp());
    // Series and serial are labels, not fields, so they cannot be edited on this step.
    lblSeri_ = addValueRow(30);
    lblSerial_ = addValueRow(52);
    entry_.date = addRowField(74);
    entry_.amount = addRowField(96);
    entry_.amount->setFont(QFont(QStringLiteral("Helvetica"), 18));
    addBackSendRow(124);
    entry_.declareRules(this);
}

bool SpecialChequeEditConfirmViewController::setData() {
    // emptyValues runs before the record is read, so values left from an earlier visit are cleared
    // first.
    emptyValues();
    dto_ = SpecialChequeEditConfirmDAO::getSpecialChequeEditConfirm(inputCommand());
    // Leading zeros are dropped only for display; dto_.seri keeps them for validation and the
    // final request.
    lblSeri_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(dto_.seri)));
    lblSerial_->setText(Utility::englishToPersianDigit(dto_.serial));
    // yy/MM/dd, without the century, as the user types a date.
    entry_.date->setText(Utility::dateStringAddDashSixDig(dto_.chequeDate, true));
    entry_.amount->setText(Utility::commaSeparaetdCurrency(dto_.amount, true));
    // The caller learns whether the whole reply record could be read.
    return dto_.readWhole;
}

QString SpecialChequeEditConfirmViewController::checkValidation(const QString& seri,
                                                                const QString& serialShown,
                                                                const QString& chequeDate,
                                                                const QString& amount, const QString& today) {
    // The series as received: four digits, a leading 0 included.
    if (seri.size() < 4) return ChequeTexts::badSeries();
    // Only presence is checked, because the serial is shown from the reply rather than typed.
    if (serialShown.isEmpty()) return ChequeTexts::badSerial();
    if (chequeDate.isEmpty()) return ChequeTexts::noDate();
    if (!Utility::validDate(chequeDate)) return ChequeTexts::badDate();
    // Full Persian dates: 991229 (1399) is earlier than 040101 (1404).
    if (Utility::isfDateLessThanSDate(today, chequeDate)) return ChequeTexts::dateAfterToday();
    if (amount.isEmpty()) return ChequeTexts::noAmount();
    // What the request carries: an amount of 15 digits at most.
    if (amount.size() > ChequeEntry::kAmountDigits) return ChequeTexts::noAmount();
    return QString();
}

void SpecialChequeEditConfirmViewController::sendConfirm() {
    const QString date = ChequeEntry::dateDigits(entry_.date);
    const QString amount = ChequeEntry::amountDigits(entry_.amount);
    const QString problem =
        checkValidation(dto_.seri, lblSerial_->text(), date, amount, Utility::getPersianDate());
    // This is called on both outcomes, so a passing check clears an earlier error flag.
    setValidationError(!problem.isEmpty());
    if (!passesCheck(problem)) return;
    Progress({134, QString(),
              GenerateMessage::getSpecialChequeEditFinalize(dto_.accountType, dto_.accountNumber, userPass(),
                                                            dto_.seri, dto_.serial, date, amount)});
}
