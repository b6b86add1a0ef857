/*
 * Fills the loan instalment receipt. viewDidLoad draws the background and back button and makes
 * the column of labels. setData loads the stored receipt for archiveID() and writes each field
 * into its label, numbers in Persian digits and amounts in "," groups. setData writes into the
 * labels viewDidLoad made, so it needs viewDidLoad to have run. When the stored reply was not read
 * whole, the user is alerted after the labels are filled.
 */
#include "features/bills_loans/FacilityPaymentRecieptViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/FacilityPaymentRecieptDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {
// Used for the account, contract and transaction numbers: removeLeftZero first, then Persian
// digits.
QString digits(const QString& text) {
    return Utility::englishToPersianDigit(Utility::removeLeftZero(text));
}
// removeLeftZero runs before grouping; only the instalment line uses this helper.
QString amount(const QString& text) {
    return Utility::commaSeparaetdCurrency(Utility::removeLeftZero(text), true);
}
}  // namespace

FacilityPaymentRecieptViewController::FacilityPaymentRecieptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

FacilityPaymentRecieptViewController::~FacilityPaymentRecieptViewController() = default;

void FacilityPaymentRecieptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(214, 265, 12, QStringLiteral("back_facility_payment_reciept.png")));
    setStrHelpMessage(BillsLoansTexts::facilityPaymentRecieptHelp());
    createReceiptBackButton(279, 1);
    const QColor white(Qt::white);
    // The rows step 19 grid points from 60 to 250, one row per field. The account type sits beside
    // the account number on the first row.
    lblAccountType_ = createFrameLabel(153, 60, 68, 17, 16, white, 1);
    lblAccountNo_ = createFrameLabel(18, 60, 131, 17, 17, white, 0);
    lblContractNo_ = createFrameLabel(18, 79, 131, 17, 17, white, 0);
    lblOwnerName_ = createFrameLabel(18, 98, 199, 17, 17, white, 1);
    lblTransactionNo_ = createFrameLabel(18, 117, 131, 17, 17, white, 0);
    lblInstallmentAmount_ = createFrameLabel(18, 136, 131, 17, 17, white, 0);
    lblReceiveAmount_ = createFrameLabel(18, 155, 131, 17, 17, white, 0);
    lblMainAmount_ = createFrameLabel(18, 174, 131, 17, 17, white, 0);
    lblGainAmount_ = createFrameLabel(18, 193, 131, 17, 17, white, 0);
    lblFineAmount_ = createFrameLabel(18, 212, 131, 17, 17, white, 0);
    lblOtherAmount_ = createFrameLabel(18, 231, 131, 17, 17, white, 0);
    lblTurnTime_ = createFrameLabel(18, 250, 131, 17, 17, white, 0);
}

void FacilityPaymentRecieptViewController::setData() {
    // The receipt is read from the store by this screen's archive ID, not from a live reply.
    const FacilityPaymentRecieptDTO r = FacilityPaymentRecieptDAO::getChargeConfirmReciept(archiveID());
    // getAccountName gives an empty optional for a type it does not know, and the label is left
    // blank.
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNo_->setText(digits(r.accountNumber));
    lblContractNo_->setText(digits(r.facilityIdentifier));
    lblOwnerName_->setText(r.ownerName);
    lblTransactionNo_->setText(digits(r.transactionNumber));
    // The instalment line shows repaymentCount through the amount helper. The amounts below are
    // grouped without removeLeftZero.
    lblInstallmentAmount_->setText(amount(r.repaymentCount));
    lblReceiveAmount_->setText(Utility::commaSeparaetdCurrency(r.facilityAmount, true));
    lblMainAmount_->setText(Utility::commaSeparaetdCurrency(r.realAmount, true));
    lblGainAmount_->setText(Utility::commaSeparaetdCurrency(r.gainAmount, true));
    lblFineAmount_->setText(Utility::commaSeparaetdCurrency(r.fineAmount, true));
    lblOtherAmount_->setText(Utility::commaSeparaetdCurrency(r.otherAmount, true));
    // A reply cut before the bank's time shows no stamp rather than a lone "-".
    lblTurnTime_->setText(r.actionDate.isEmpty() ? QString() : receiveStamp(r.actionDate, r.actionTime));
    // Comes after every label is set, so the alert appears over a screen that shows whatever part
    // of the reply was read.
    alertUnlessReadWhole(r.readWhole, SharedTexts::confirmTitle());
}
