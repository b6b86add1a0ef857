/*
 * Shows the automatic charge order chosen for cancelling, as read from the held reply named by
 * inputCommand. On confirm it sends request 102, carrying that order's fields back as read.
 * setData keeps the reply in dto_, which the confirm step reuses, so confirm must follow setData.
 */
#include "features/autopay/BankpaymentChargeDeactivationFinalizeViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentChargeEntry.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/BankpaymentChargeDeactivationFinalaizeDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

using Entry = BankpaymentChargeEntry;

BankpaymentChargeDeactivationFinalizeViewController::BankpaymentChargeDeactivationFinalizeViewController(
    QObject* parent)
    : FeatureConfirmViewController(parent) {}

BankpaymentChargeDeactivationFinalizeViewController::~BankpaymentChargeDeactivationFinalizeViewController() =
    default;

QString BankpaymentChargeDeactivationFinalizeViewController::helpText() {
    return AutopayTexts::bankpaymentChargeDeactivationFinalizeHelp();
}

void BankpaymentChargeDeactivationFinalizeViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(
        224, 262, 15, QStringLiteral("back_bankpayment_charge_deactivation_finalaize.png")));
    setStrHelpMessage(helpText());
    // Every row shares one column and size; 0 is passed for numeric rows and 1 for names, the same
    // values setData uses when switching to the unlimited text.
    auto row = [this](int y, qint64 alignment) {
        return createFrameLabel(18, y, 102, 17, 17, Qt::black, alignment);
    };
    lblAccountNo_ = row(74, 0);
    lblOperator_ = row(98, 1);
    lblSimType_ = row(122, 1);
    lblChargeType_ = row(146, 1);
    lblMobileNo_ = row(170, 0);
    lblChargeAmount_ = row(194, 0);
    lblExpireDate_ = row(218, 0);
    lblMaxAmount_ = row(242, 0);
    createBackSendRow(33, 273, 0, 1);
}

bool BankpaymentChargeDeactivationFinalizeViewController::setData() {
    dto_ =
        BankpaymentChargeDeactivationFinalaizeDAO::getBankpaymentChargeDeactivationFinalaize(inputCommand());
    // A sim card type of 1 marks a permanent line, whose charge amount row stays empty.
    const bool permanent = dto_.simCardType == QLatin1String("1");
    // Leading zeros are stripped from the account before its digits are turned Persian.
    lblAccountNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(dto_.accountNumber)));
    lblOperator_->setText(Utility::getChargeBuyCompanyName(dto_.mobileOpratorCode));
    lblSimType_->setText(Entry::simTypeName(dto_.simCardType));
    lblChargeType_->setText(Entry::chargeTypeName(dto_.simCardType, dto_.typeCharge));
    lblMobileNo_->setText(Utility::englishToPersianDigit(dto_.mobilelNumber));
    lblChargeAmount_->setText(permanent ? QString() : Entry::groupedAmount(dto_.chargeAmount));
    // An expiry of six zeros shows as unlimited.
    if (dto_.expirationDate == QLatin1String("000000")) {
        lblExpireDate_->setText(Entry::unlimitedText());
        lblExpireDate_->setTextAlignment(1);
    } else {
        lblExpireDate_->setText(Utility::dateStringAddDash(dto_.expirationDate, true));
        lblExpireDate_->setTextAlignment(0);
    }
    // A missing maximum shows as unlimited; a present one is grouped like the charge amount.
    if (!dto_.maxChargeAmount) {
        lblMaxAmount_->setText(Entry::unlimitedText());
        lblMaxAmount_->setTextAlignment(1);
    } else {
        lblMaxAmount_->setText(Entry::groupedAmount(*dto_.maxChargeAmount));
        lblMaxAmount_->setTextAlignment(0);
    }
    return dto_.readWhole;
}

void BankpaymentChargeDeactivationFinalizeViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 0) back();
    // The two tags are checked separately; only 0 and 1 do anything.
    if (sender->tag() == 1) withDrawalTransferConfirm();
}

void BankpaymentChargeDeactivationFinalizeViewController::withDrawalTransferConfirm() {
    // Stops when checkRecordReadWhole fails, before any request is built.
    if (!checkRecordReadWhole()) return;
    Request request;
    request.cmd = 102;
    request.bytes = GenerateMessage::getBankpaymentChargeDeactivationFinalaize(
        dto_.accountType, dto_.accountNumber, userPass(), dto_.transactionNum, dto_.mobileOpratorCode,
        dto_.simCardType, dto_.typeCharge, dto_.mobilelNumber, dto_.chargeAmount);
    Progress(request);
}
