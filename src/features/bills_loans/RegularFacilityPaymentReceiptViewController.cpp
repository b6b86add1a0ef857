/*
 * Shows the receipt of a standing loan payment read from the archive by archiveID(). viewDidLoad
 * lays out the background, one back button with tag 1 and nine white labels. setData reads the
 * receipt record and fills them, trimming leading zeros from numbers and converting digits to
 * Persian, then warns through alertUnlessReadWhole when the record was not read whole. Nothing is
 * sent from this screen.
 */
#include "features/bills_loans/RegularFacilityPaymentReceiptViewController.h"

#include "features/bills_loans/BillsLoansTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/RegularFacilityPaymentRecieptDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {
// Leading zeros go first, then the digits turn Persian, e.g. "000123" shows as "۱۲۳".
QString digits(const QString& text) {
    return Utility::englishToPersianDigit(Utility::removeLeftZero(text));
}
}  // namespace

RegularFacilityPaymentReceiptViewController::RegularFacilityPaymentReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

RegularFacilityPaymentReceiptViewController::~RegularFacilityPaymentReceiptViewController() = default;

void RegularFacilityPaymentReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(214, 265, 18, QStringLiteral("sort_ payment_reciept 2.png")));
    setStrHelpMessage(BillsLoansTexts::regularFacilityPaymentReceiptHelp());
    // One image pair yields one button, which at(0) takes.
    Button* back =
        ImageUtil::createVerticalButtons(80, 279, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                         {QStringLiteral("button_back_down.png")})
            .at(0);
    // Tag 1 is what the base class's btnClicked receives from this button.
    back->setTag(1);
    back->addTarget(this, &FeatureReceiptViewController::btnClicked);
    view()->addSubview(back);
    const QColor white(Qt::white);
    lblAccountType_ = createFrameLabel(25, 76, 131, 17, 17, white, 1);
    lblAccountNo_ = createFrameLabel(25, 97, 131, 17, 17, white, 0);
    lblContractNo_ = createFrameLabel(25, 118, 131, 17, 17, white, 0);
    // The owner-name label is wider (188) than the others to hold a name, and its fifth argument
    // is 16 instead of 17.
    lblOwnerName_ = createFrameLabel(25, 139, 188, 17, 16, white, 1);
    lblTransactionNo_ = createFrameLabel(25, 160, 131, 17, 17, white, 0);
    lblAmount_ = createFrameLabel(25, 181, 131, 17, 17, white, 0);
    lblFirstDate_ = createFrameLabel(25, 202, 131, 17, 17, white, 0);
    lblSecDate_ = createFrameLabel(25, 223, 131, 17, 17, white, 0);
    lblReceiveTime_ = createFrameLabel(25, 244, 131, 17, 17, white, 0);
}

void RegularFacilityPaymentReceiptViewController::setData() {
    // A local copy is enough: nothing on this screen reads the record after setData.
    const RegularFacilityPaymentRecieptDTO r =
        RegularFacilityPaymentRecieptDAO::getRegularFacilityPaymentReciept(archiveID());
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNo_->setText(digits(r.accountNumber));
    lblContractNo_->setText(digits(r.facilityIdentifier));
    lblOwnerName_->setText(r.ownerName);
    lblTransactionNo_->setText(digits(r.facilityPaymentNo));
    // Zeros are stripped before grouping so the separators fall on the real digits, e.g.
    // "0001500000" is grouped as 1500000.
    lblAmount_->setText(Utility::commaSeparaetdCurrency(Utility::removeLeftZero(r.facilityAmount), true));
    lblFirstDate_->setText(Utility::dateStringAddDash(r.firstDate, true));
    lblSecDate_->setText(Utility::dateStringAddDash(r.secDate, true));
    // receiveStamp joins the receive date and time into the one label.
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // The shared confirm title heads the alert.
    alertUnlessReadWhole(r.readWhole, SharedTexts::confirmTitle());
}
