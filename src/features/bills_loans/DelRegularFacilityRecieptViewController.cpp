/*
 * Shows the receipt of a cancelled standing payment. viewDidLoad lays out one back button and
 * seven white labels. setData fills them from the archived reply that
 * DelRegularFacilityConfirmDAO::getDelReciept reads by archiveID(). The first date reuses the
 * confirmation screen's slash format. A reply not read whole raises the alert only after the
 * labels are filled.
 */
#include "features/bills_loans/DelRegularFacilityRecieptViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "features/bills_loans/DelRegularFacilityPaymentConfirmVIewControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/DelRegularFacilityConfirmDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {
// Drops leading zeros, then shows Persian digits: '000123' is shown as ۱۲۳.
QString digits(const QString& text) {
    return Utility::englishToPersianDigit(Utility::removeLeftZero(text));
}
}  // namespace

DelRegularFacilityRecieptViewController::DelRegularFacilityRecieptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

DelRegularFacilityRecieptViewController::~DelRegularFacilityRecieptViewController() = default;

void DelRegularFacilityRecieptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(214, 240, 18, QStringLiteral("back_delRegularFacility_reciept.png")));
    setStrHelpMessage(BillsLoansTexts::delRegularFacilityRecieptHelp());
    Button* back =
        ImageUtil::createVerticalButtons(80, 260, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                         {QStringLiteral("button_back_down.png")})
            .at(0);
    // The only button. Tag 1 is handled by FeatureReceiptViewController::btnClicked.
    back->setTag(1);
    back->addTarget(this, &FeatureReceiptViewController::btnClicked);
    view()->addSubview(back);
    const QColor white(Qt::white);
    // Rows step 22 units from 90 to 222. Only the owner's name is wider (188) and uses a smaller
    // font.
    lblAccountNo_ = createFrameLabel(25, 90, 131, 17, 17, white, 0);
    lblContractNo_ = createFrameLabel(25, 112, 131, 17, 17, white, 0);
    lblTransactionNo_ = createFrameLabel(25, 134, 131, 17, 17, white, 0);
    lblOwnerName_ = createFrameLabel(25, 156, 188, 17, 16, white, 1);
    lblAmount_ = createFrameLabel(25, 178, 131, 17, 17, white, 0);
    lblFirstDate_ = createFrameLabel(25, 200, 131, 17, 17, white, 0);
    lblReceiveTime_ = createFrameLabel(25, 222, 131, 17, 17, white, 0);
}

void DelRegularFacilityRecieptViewController::setData() {
    const RegularFacilityPaymentRecieptDTO r = DelRegularFacilityConfirmDAO::getDelReciept(archiveID());
    lblAccountNo_->setText(digits(r.accountNumber));
    lblContractNo_->setText(digits(r.facilityIdentifier));
    lblTransactionNo_->setText(digits(r.facilityPaymentNo));
    lblOwnerName_->setText(r.ownerName);
    // Leading zeros go before comma grouping, so '0000150000' is grouped as 150000.
    lblAmount_->setText(Utility::commaSeparaetdCurrency(Utility::removeLeftZero(r.facilityAmount), true));
    lblFirstDate_->setText(DelRegularFacilityPaymentConfirmVIewControl::shownFirstDate(r.firstDate));
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // Raised last, so the alert appears over labels already filled with whatever part was read.
    alertUnlessReadWhole(r.readWhole, SharedTexts::confirmTitle());
}
