/*
 * Shows the held reply of a special cheque's amount reservation for checking, then sends the final
 * request built from it. viewDidLoad lays the panel out once. setData parses inputCommand() into
 * dto_ and fills the labels. sendConfirm builds request 116 from dto_ alone, so setData must run
 * before any send, and the values sent are the ones parsed for display.
 */
#include "features/cheques/SpecialChequeClosedConfirmViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Label.h"
#include "replies/SpecialChequeClosedConfirmDAO.h"
#include "util/Utility.h"

SpecialChequeClosedConfirmViewController::SpecialChequeClosedConfirmViewController(QObject* parent)
    : ChequeSecondStepViewController(parent) {}

SpecialChequeClosedConfirmViewController::~SpecialChequeClosedConfirmViewController() = default;

void SpecialChequeClosedConfirmViewController::viewDidLoad() {
    ChequeSecondStepViewController::viewDidLoad();
    addPanel(214, 270, QStringLiteral("back_specialchequeclosedconfirm.png"));
    setStrHelpMessage(ChequeTexts::sendIfRight());
    lblTransactionNo_ = addValueRow(30);
    lblSeri_ = addValueRow(52);
    // The serial's two parts share one row, as typed.
    const int w = panel().wellWidth() - 4;
    lblSerialFirst_ =
        createFrameLabel(panel().wellLeft() + 2, panel().rowTop(74), w - 34, 20, 17, QColor(Qt::black), 0);
    lblSerialSec_ = createFrameLabel(panel().wellLeft() + 2 + w - 30, panel().rowTop(74), 30, 20, 17,
                                     QColor(Qt::black), 0);
    lblChequeDate_ = addValueRow(96);
    lblAmount_ = addValueRow(118);
    lblExpName_ = addValueRow(156, 1, true);
    lblBnfName_ = addValueRow(194, 1, true);
    lblNationalCode_ = addValueRow(216);
    addBackSendRow(242);
}

// The result is the parse's readWhole flag, so a caller can tell a reply that was cut short; the
// labels are filled either way.
bool SpecialChequeClosedConfirmViewController::setData() {
    emptyValues();
    lblSerialFirst_->setText(QString());
    lblSerialSec_->setText(QString());
    dto_ = SpecialChequeClosedConfirmDAO::getpecialChequeClosedConfirm(inputCommand());
    const auto noZeros = [](const QString& s) {
        return Utility::englishToPersianDigit(Utility::removeLeftZero(s));
    };
    lblSeri_->setText(noZeros(dto_.seri));
    // The halves keep their leading zeros, unlike the series: a serial "00123456" shows as
    // "001234" and "56" once converted to Persian digits.
    lblSerialFirst_->setText(Utility::englishToPersianDigit(dto_.serial.left(6)));
    lblSerialSec_->setText(Utility::englishToPersianDigit(dto_.serial.mid(6)));
    lblTransactionNo_->setText(noZeros(dto_.transferNo));
    lblChequeDate_->setText(Utility::dateStringAddDash(dto_.chequeDate, true));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(dto_.amount, true));
    lblNationalCode_->setText(noZeros(dto_.nationalCode));
    lblExpName_->setText(Utility::getUnicodeConvertName(dto_.expName));
    lblBnfName_->setText(Utility::getUnicodeConvertName(dto_.bnfName));
    return dto_.readWhole;
}

void SpecialChequeClosedConfirmViewController::sendConfirm() {
    // Besides the cheque itself, the request carries the account and the commission fee taken from
    // the reply.
    Progress({116, QString(),
              GenerateMessage::getSpecialChequeClosedFinalize(dto_.accountType, dto_.accountNumber,
                                                              userPass(), dto_.seri, dto_.serial, dto_.amount,
                                                              dto_.comissionFee)});
}
