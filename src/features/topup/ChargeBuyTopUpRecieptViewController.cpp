/*
 * Shows one archived direct top-up. viewDidLoad places the background, the back button and seven
 * labels. setData reads the record for archiveID() from ChargeBuyTopUpRecieptDAO, keeps it in
 * record_ and fills the labels, turning digits Persian. The operator row joins the operator's name
 * with the suffix chargeType builds from the profile id.
 */
#include "features/topup/ChargeBuyTopUpRecieptViewController.h"

#include "features/topup/TopupReceiptSupport.h"
#include "features/topup/TopupTexts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/ChargeBuyTopUpRecieptDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ChargeBuyTopUpRecieptViewController::ChargeBuyTopUpRecieptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

ChargeBuyTopUpRecieptViewController::~ChargeBuyTopUpRecieptViewController() = default;

QString ChargeBuyTopUpRecieptViewController::helpText() {
    return TopupTexts::chargeBuyTopUpRecieptHelp();
}

QString ChargeBuyTopUpRecieptViewController::chargeType(const QString& profileID) {
    // For example, "43" gives "- GPRS", so the operator row reads as the name, a space, then "-
    // GPRS".
    QString name;
    if (profileID == QLatin1String("20"))
        name = SharedTexts::normalCharge();
    else if (profileID == QLatin1String("43"))
        name = QStringLiteral("GPRS");
    else if (profileID == QLatin1String("19"))
        name = SharedTexts::wonderfulCharge();
    else
        return QString();
    return QStringLiteral("- %1").arg(name);
}

void ChargeBuyTopUpRecieptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(230, 247, 14, QStringLiteral("back_chargtopup_reciept.png")));
    setStrHelpMessage(helpText());
    createReceiptBackButton(267, 1);
    // Only the account name sits at x 155 beside the account number; every other row starts at x
    // 13 with width 135.
    lblAccount_ = topup::receiptLabel(this, 155, 73, 75, 1);
    lblAccountNo_ = topup::receiptLabel(this, 13, 73, 135, 0);
    lblOperator_ = topup::receiptLabel(this, 13, 90, 135, 1);
    lblMobileNo_ = topup::receiptLabel(this, 13, 108, 135, 0);
    lblFollowNo_ = topup::receiptLabel(this, 13, 126, 135, 0);
    lblActionDate_ = topup::receiptLabel(this, 13, 144, 135, 0);
    lblRecieveDate_ = topup::receiptLabel(this, 13, 162, 135, 0);
}

void ChargeBuyTopUpRecieptViewController::setData() {
    record_ = ChargeBuyTopUpRecieptDAO::getChargeBuyReciept(archiveID());
    const ChargeBuyTopUpRecieptDTO& r = record_;
    // An account type with no name gives an empty label.
    lblAccount_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.accountNumber)));
    // An unknown profile gives an empty suffix, which leaves the name followed by a single space.
    lblOperator_->setText(QStringLiteral("%1 %2").arg(Utility::getChargeBuyCompanyName(r.mobileOpratorCode),
                                                      chargeType(r.profileID)));
    lblMobileNo_->setText(Utility::englishToPersianDigit(r.mobilelNumber));
    lblFollowNo_->setText(Utility::englishToPersianDigit(r.detectionNumber));
    // Both stamps go through the base class's receiveStamp, pairing each date with its time.
    lblActionDate_->setText(receiveStamp(r.actionDate, r.actionTime));
    lblRecieveDate_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // Runs last, after every label is filled, handing the record's readWhole flag and the App
    // alert kind to the base class.
    alertUnlessReadWhole(r.readWhole, UnreadAlert::App);
}
