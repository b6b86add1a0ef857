/*
 * Shows the charge-inquiry receipt: setData loads the stored reply for archiveID into record_ and
 * fills two fixed slots with the last two purchases it lists, plus the time the reply was
 * received. viewDidLoad must run first, because it builds the three labels of each slot and the
 * receive-date label that setData writes to. back wipes the PINs from the labels and from record_
 * before closing.
 */
#include "features/topup/ChargeInquiryRecieptViewController.h"

#include "features/topup/TopupReceiptSupport.h"
#include "features/topup/TopupTexts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/ChargeInquiryRecieptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ChargeInquiryRecieptViewController::ChargeInquiryRecieptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

ChargeInquiryRecieptViewController::~ChargeInquiryRecieptViewController() = default;

QString ChargeInquiryRecieptViewController::helpText() {
    return TopupTexts::chargeInquiryRecieptHelp();
}

void ChargeInquiryRecieptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(226, 202, 14, QStringLiteral("back_chargeinquiryrecipt.png")));
    setStrHelpMessage(helpText());
    createReceiptBackButton(243, 1);
    // Slot 0 rows are at 110, 127 and 145, and slot 1 rows at 163, 181 and 198. Each slot puts
    // date and operator above serial, and serial above PIN.
    const int slotTops[] = {110, 163};
    const int serialTops[] = {127, 181};
    const int pinTops[] = {145, 198};
    for (int slot = 0; slot < 2; ++slot) {
        lblDateCompany_.append(topup::receiptLabel(this, 13, slotTops[slot], 150, 2));
        lblSerialNo_.append(topup::receiptLabel(this, 13, serialTops[slot], 150, 0));
        lblPIN_.append(topup::receiptLabel(this, 13, pinTops[slot], 150, 0));
    }
    lblRecieveDate_ = topup::receiptLabel(this, 13, 216, 150, 0);
}

int ChargeInquiryRecieptViewController::firstRecordShown(int count) {
    // For example, 5 purchases give 3, so records 3 and 4 fill slots 0 and 1. A count of 2 gives
    // 0. A count of 1 gives 0 and fills only slot 0. A count of 0 shows nothing.
    return count > 2 ? count - 2 : 0;
}

void ChargeInquiryRecieptViewController::setData() {
    record_ = ChargeInquiryRecieptDAO::getChargeInquiryReciept(archiveID());
    const ChargeInquiryRecieptDTO& r = record_;
    for (int slot = 0; slot < 2; ++slot) {
        // All slots are emptied first, so a reply with fewer purchases leaves no text behind from
        // an earlier one.
        lblDateCompany_.at(slot)->setText(QString());
        lblSerialNo_.at(slot)->setText(QString());
        lblPIN_.at(slot)->setText(QString());
    }
    // The parser keeps the four lists as long as the count of purchases read.
    const int n = r.chargeInquiryRecieptLenght;
    for (int rec = firstRecordShown(n), slot = 0; rec < n && slot < 2; ++rec, ++slot) {
        lblSerialNo_.at(slot)->setText(Utility::englishToPersianDigit(r.SerialNumber.value(rec)));
        lblPIN_.at(slot)->setText(Utility::englishToPersianDigit(r.PinNumber.value(rec)));
        const QString company =
            Utility::getChargeBuyCompanyName(Utility::getChargeCompanyCode(r.MobileOpratorCode.value(rec)));
        lblDateCompany_.at(slot)->setText(
            QStringLiteral("%1-%2").arg(Utility::dateStringAddDash(r.ActionDate.value(rec), true), company));
    }
    lblRecieveDate_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    alertUnlessReadWhole(r.readWhole, UnreadAlert::App);
}

void ChargeInquiryRecieptViewController::back() {
    for (Label* pin : lblPIN_) pin->setText(QString());
    record_.PinNumber.clear();
    FeatureReceiptViewController::back();
}
