/*
 * Shows one archived charge-PIN purchase. viewDidLoad lays out the background, the back button and
 * eleven labels. setData, which needs archiveID() set, reads the record from ChargeBuyRecieptDAO,
 * keeps a copy in record_ and fills each label, turning digits Persian. back() wipes the PIN from
 * both the label and the kept copy before handing over to the base class.
 */
#include "features/topup/ChargeBuyRecieptViewController.h"

#include "features/topup/TopupReceiptSupport.h"
#include "features/topup/TopupTexts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/ChargeBuyRecieptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ChargeBuyRecieptViewController::ChargeBuyRecieptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

ChargeBuyRecieptViewController::~ChargeBuyRecieptViewController() = default;

QString ChargeBuyRecieptViewController::helpText() {
    return TopupTexts::chargeBuyRecieptHelp();
}

void ChargeBuyRecieptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(214, 267, 14, QStringLiteral("back_chargreciept.png")));
    setStrHelpMessage(helpText());
    createReceiptBackButton(279, 1);
    // Every label shares x 22 and width 125; only y and the alignment vary, with 1 for the
    // account-name and operator rows and 0 for the rest.
    auto label = [this](int y, qint64 alignment) { return topup::receiptLabel(this, 22, y, 125, alignment); };
    lblAccount_ = label(65, 1);
    lblAccountNo_ = label(85, 0);
    lblOperator_ = label(105, 1);
    lblSerialNo_ = label(125, 0);
    lblAmount_ = label(143, 0);
    lblPass_ = label(161, 0);
    lblActivationCode_ = label(179, 0);
    lblAidNo_ = label(197, 0);
    lblFollowNo_ = label(215, 0);
    lblActionDate_ = label(233, 0);
    lblRecieveDate_ = label(253, 0);
}

void ChargeBuyRecieptViewController::setData() {
    record_ = ChargeBuyRecieptDAO::getChargeBuyReciept(archiveID());
    const ChargeBuyRecieptDTO& r = record_;
    // An account type with no name gives an empty label instead of failing.
    lblAccount_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.accountNumber)));
    // The operator's name and, below, its dialling pattern both come from the same operator code.
    lblOperator_->setText(Utility::getChargeBuyCompanyName(r.mobileOpratorCode));
    lblSerialNo_->setText(Utility::englishToPersianDigit(r.serialNumber));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(r.amount, true));
    lblPass_->setText(Utility::englishToPersianDigit(r.chargeCode));
    // The letters PIN stand where the user types the PIN.
    lblActivationCode_->setText(
        Utility::englishToPersianDigit(Utility::getChargeBuyEnableCode(r.mobileOpratorCode)));
    lblAidNo_->setText(Utility::englishToPersianDigit(r.assistancePhoneNumber));
    lblFollowNo_->setText(Utility::englishToPersianDigit(r.detectionNumber));
    // Both stamps go through the base class's receiveStamp, pairing each date with its time.
    lblActionDate_->setText(receiveStamp(r.actionDate, r.actionTime));
    lblRecieveDate_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // Runs last, after every label is filled, handing the record's readWhole flag and the App
    // alert kind to the base class.
    alertUnlessReadWhole(r.readWhole, UnreadAlert::App);
}

void ChargeBuyRecieptViewController::back() {
    // The PIN stays in the archive only.
    lblPass_->setText(QString());
    // Clearing the kept copy as well keeps record() from returning the PIN after the user leaves.
    record_.chargeCode.clear();
    FeatureReceiptViewController::back();
}
