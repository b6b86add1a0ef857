/*
 * Second step of a special cheque's confirmation and assignment. setData parses the held reply
 * from inputCommand() into dto_ and shows it. sendConfirm sends request 112 from dto_ alone,
 * passing back the reply's fields, mobile and permission flag among them, unchanged.
 */
#include "features/cheques/SpecialChequeConfirmConfirmViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Label.h"
#include "replies/SpecialChequeConfirmConfirmDAO.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

SpecialChequeConfirmConfirmViewController::SpecialChequeConfirmConfirmViewController(QObject* parent)
    : ChequeSecondStepViewController(parent) {}

SpecialChequeConfirmConfirmViewController::~SpecialChequeConfirmConfirmViewController() = default;

void SpecialChequeConfirmConfirmViewController::viewDidLoad() {
    ChequeSecondStepViewController::viewDidLoad();
    addPanel(214, 256, QStringLiteral("back_specialchequeConfirmconfirm.png"));
    setStrHelpMessage(ChequeTexts::sendIfRight());
    lblAccNo_ = addValueRow(30);
    lblSeri_ = addValueRow(52);
    lblSerial_ = addValueRow(74);
    lblChequeDate_ = addValueRow(96);
    lblAmount_ = addValueRow(118);
    lblNationalCode_ = addValueRow(140);
    lblName_ = addValueRow(178, 1, true);
    // The permission row takes its text only in setData, and only when the reply was read whole.
    lblClosedPermission_ = addValueRow(200, 2);
    addBackSendRow(228);
}

bool SpecialChequeConfirmConfirmViewController::setData() {
    emptyValues();
    // The reply is read through the DAO's getSpecialChequeConfirmReceipt, fed the held input
    // command.
    dto_ = SpecialChequeConfirmConfirmDAO::getSpecialChequeConfirmReceipt(inputCommand());
    const auto noZeros = [](const QString& s) {
        return Utility::englishToPersianDigit(Utility::removeLeftZero(s));
    };
    lblAccNo_->setText(noZeros(dto_.accountNo));
    lblSeri_->setText(noZeros(dto_.seri));
    lblSerial_->setText(noZeros(dto_.serial));
    lblChequeDate_->setText(Utility::dateStringAddDash(dto_.chequeDate, true));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(dto_.amount, true));
    lblNationalCode_->setText(noZeros(dto_.nationalCode));
    lblName_->setText(Utility::getUnicodeConvertName(dto_.name));
    // The flag is read near the reply's end: a reply cut short shows no answer.
    if (dto_.readWhole)
        lblClosedPermission_->setText(dto_.closedPermission != 0 ? SharedTexts::has()
                                                                 : ChequeTexts::hasNot());
    // The labels stay filled even when this is false; only the permission row is left empty.
    return dto_.readWhole;
}

void SpecialChequeConfirmConfirmViewController::sendConfirm() {
    // The cheque date goes back in the reply's own form, not as it is shown with dashes.
    Progress({112, QString(),
              GenerateMessage::getSpecialChequeConfirmFinalize(
                  dto_.accountType, userPass(), dto_.accountNo, dto_.seri, dto_.serial, dto_.amount,
                  dto_.chequeDate, dto_.nationalCode, dto_.mobile, dto_.closedPermission)});
}
