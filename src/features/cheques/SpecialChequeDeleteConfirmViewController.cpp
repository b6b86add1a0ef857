/*
 * Second step of a special cheque's deletion. setData parses the held reply from inputCommand()
 * into dto_ and shows the cheque. sendConfirm sends request 138 from dto_ alone, so a send always
 * uses the last parsed reply.
 */
#include "features/cheques/SpecialChequeDeleteConfirmViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Label.h"
#include "replies/SpecialChequeDeleteConfirmDAO.h"
#include "util/Utility.h"

SpecialChequeDeleteConfirmViewController::SpecialChequeDeleteConfirmViewController(QObject* parent)
    : ChequeSecondStepViewController(parent) {}

SpecialChequeDeleteConfirmViewController::~SpecialChequeDeleteConfirmViewController() = default;

void SpecialChequeDeleteConfirmViewController::viewDidLoad() {
    ChequeSecondStepViewController::viewDidLoad();
    addPanel(214, 212, QStringLiteral("back_specialchequedelete_confirm.png"));
    setStrHelpMessage(ChequeTexts::specialChequeDeleteConfirmHelp());
    lblSeri_ = addValueRow(30);
    lblSerial_ = addValueRow(52);
    lblChequeDate_ = addValueRow(74);
    lblAmount_ = addValueRow(96);
    lblName_ = addValueRow(134, 1, true);
    lblNationalCode_ = addValueRow(156);
    addBackSendRow(182);
}

bool SpecialChequeDeleteConfirmViewController::setData() {
    emptyValues();
    dto_ = SpecialChequeDeleteConfirmDAO::getSpecialChequeDeleteConfirm(inputCommand());
    // Only the series loses its leading zeros; the serial and national code show every digit.
    lblSeri_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(dto_.seri)));
    lblSerial_->setText(Utility::englishToPersianDigit(dto_.serial));
    // The date goes through the six-digit dash formatter, unlike the other second steps here.
    lblChequeDate_->setText(Utility::dateStringAddDashSixDig(dto_.chequeDate, true));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(dto_.amount, true));
    lblName_->setText(Utility::getUnicodeConvertName(dto_.name));
    lblNationalCode_->setText(Utility::englishToPersianDigit(dto_.nationalCode));
    // A cut-short reply still fills the labels; the flag only reports it.
    return dto_.readWhole;
}

void SpecialChequeDeleteConfirmViewController::sendConfirm() {
    // The request carries the reply's account, series, serial, date and amount unchanged.
    Progress({138, QString(),
              GenerateMessage::getSpecialChequeDeleteFinalize(dto_.accountType, dto_.accountNumber,
                                                              userPass(), dto_.seri, dto_.serial,
                                                              dto_.chequeDate, dto_.amount)});
}
