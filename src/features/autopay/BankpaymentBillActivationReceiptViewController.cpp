/*
 * Shows the receipt of an activated automatic bill payment, read from the archive by
 * `archiveID()`. `viewDidLoad` lays the background, the back button and nine value rows (0 to 8)
 * through the shared receipt-row helpers. `setData` then fills each row from the archived reply.
 * It must run after `viewDidLoad`, since it writes to those labels. Every field is still shown
 * even when the reply was not read whole; the alert comes last.
 */
#include "features/autopay/BankpaymentBillActivationReceiptViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentBillReceiptRows.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/BankpaymentBillActivationReceiptDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

using namespace BankpaymentBillReceiptRows;

BankpaymentBillActivationReceiptViewController::BankpaymentBillActivationReceiptViewController(
    QObject* parent)
    : FeatureReceiptViewController(parent) {}

BankpaymentBillActivationReceiptViewController::~BankpaymentBillActivationReceiptViewController() = default;

void BankpaymentBillActivationReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(214, 245, 0, QStringLiteral("back_bankpayment_bill_activation_receipt")));
    setStrHelpMessage(AutopayTexts::bankpaymentBillActivationReceiptHelp());
    createReceiptBackButton(kBackTop, 1);
    lblReqNo_ = valueLabel(this, 0);
    lblAccountNo_ = valueLabel(this, 1);
    lblBillId_ = valueLabel(this, 2);
    lblBillType_ = billTypeRow(this, 3, imgBillType_);
    lblCompanyName_ = valueLabel(this, 4);
    // The payment time is the one row drawn in the smaller 13-point font, so its longer titles fit
    // the 125-unit label.
    lblPaymentTime_ = valueLabel(this, 5, 13);
    lblExpireDate_ = valueLabel(this, 6);
    lblAmountLimitted_ = valueLabel(this, 7);
    lblCommisionFee_ = valueLabel(this, 8);
}

void BankpaymentBillActivationReceiptViewController::setData() {
    const BankpaymentBillActivationReceiptDTO r =
        BankpaymentBillActivationReceiptDAO::getBankpaymentBillActivationReceipt(archiveID());
    // Request, account and bill numbers lose their leading zeros and turn Persian, so "000123"
    // shows as "123" in Persian digits.
    lblReqNo_->setText(digitsWithoutZeros(r.requestNo));
    lblAccountNo_->setText(digitsWithoutZeros(r.accountNumber));
    lblBillId_->setText(digitsWithoutZeros(r.billId));
    showBillType(r.billType, lblBillType_, imgBillType_);
    lblCompanyName_->setText(Utility::englishToPersianDigit(r.companyName));
    lblPaymentTime_->setText(r.paymentTime);
    // yy/MM/dd: the formatted date without its century digits.
    showOrUnlimited(lblExpireDate_, r.expirationDate == QLatin1String("000000"),
                    Utility::dateStringAddDash(r.expirationDate, true).mid(2));
    // A missing maximum becomes an empty string, as does one that is empty once leading zeros are
    // stripped; either shows as unlimited. "0150000" shows as a comma-grouped "150000".
    const QString limit = Utility::removeLeftZero(r.maxAmount.value_or(QString()));
    showOrUnlimited(lblAmountLimitted_, limit.isEmpty(), Utility::commaSeparaetdCurrency(limit, true));
    // A fee with nothing left after stripping leading zeros shows the shared zero-amount text
    // instead of an empty label.
    const QString fee = Utility::removeLeftZero(r.commisionFee);
    lblCommisionFee_->setText(fee.isEmpty() ? SharedTexts::zeroAmount()
                                            : Utility::commaSeparaetdCurrency(fee, true));
    // The alert comes after every label is filled, so even a partly read reply is still shown in
    // full.
    alertUnlessReadWhole(r.readWhole);
}
