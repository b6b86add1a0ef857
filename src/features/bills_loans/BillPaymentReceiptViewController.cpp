/*
 * Shows the bill payment receipt. viewDidLoad places the background, the back button and a column
 * of white labels 20 points apart from y 67 to 227, with an image beside the bill type. setData
 * loads the stored reply for archiveID through BillPaymentReceiptDAO and fills each label. It
 * shows digits in Persian and the amount with commas, then alerts if the record was not read
 * whole.
 */
#include "features/bills_loans/BillPaymentReceiptViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/BillPaymentReceiptDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

BillPaymentReceiptViewController::BillPaymentReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

BillPaymentReceiptViewController::~BillPaymentReceiptViewController() = default;

void BillPaymentReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    addBackground(214, 245, QStringLiteral("back_billpayment_reciept.png"));
    setStrHelpMessage(BillsLoansTexts::billPaymentReceiptHelp());
    createReceiptBackButton(257, 1);
    const QColor white(Qt::white);
    lblAccount_ = createFrameLabel(22, 67, 125, 18, 17, white, 1);
    lblAccountNo_ = createFrameLabel(22, 87, 125, 18, 17, white, 0);
    lblBillIdentity_ = createFrameLabel(22, 107, 125, 18, 17, white, 0);
    lblPaymentIdentity_ = createFrameLabel(22, 127, 125, 18, 17, white, 0);
    lblAmount_ = createFrameLabel(22, 147, 125, 18, 17, white, 0);
    lblBillType_ = createFrameLabel(22, 167, 100, 18, 17, white, 2);
    // The image starts where the 100-wide type label ends (22 + 100 = 122).
    imgBillType_ = ImageUtil::createImageViewWithRect(122, 167, 20, 18);
    view()->addSubview(imgBillType_);
    lblFollowCode_ = createFrameLabel(22, 187, 125, 18, 17, white, 0);
    lblDateRTurn_ = createFrameLabel(22, 207, 125, 18, 17, white, 0);
    lblDateReceive_ = createFrameLabel(22, 227, 125, 18, 17, white, 0);
}

void BillPaymentReceiptViewController::setData() {
    const BillPaymentReceiptDTO r = BillPaymentReceiptDAO::getBillPaymentReciept(archiveID());
    // An unknown account type leaves the label empty instead of failing.
    lblAccount_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNo_->setText(Utility::englishToPersianDigit(r.accountNumber));
    lblBillIdentity_->setText(Utility::englishToPersianDigit(r.billIdentity));
    lblPaymentIdentity_->setText(Utility::englishToPersianDigit(r.paymentIdentity));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(r.amount, true));
    // The list holds the name, then the picture; value() gives an empty string for a missing
    // entry, so a short list leaves the label blank and shows no image.
    const QStringList type = Utility::getBillTypeName(r.billType, false);
    lblBillType_->setText(type.value(0));
    imgBillType_->setImage(type.value(1).isEmpty() ? Image() : Image::named(type.value(1)));
    lblFollowCode_->setText(Utility::englishToPersianDigit(r.billRefrenc));
    // A reply cut before the bank's time shows no stamp rather than a lone "-".
    lblDateRTurn_->setText(r.actionDate.isEmpty() ? QString() : receiveStamp(r.actionDate, r.actionTime));
    lblDateReceive_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // Called after every label is filled, so a partial record still shows what it has.
    alertUnlessReadWhole(r.readWhole, SharedTexts::confirmTitle());
}
