/*
 * Shows the receipt of an IBAN lookup. viewDidLoad builds the background, the back button and the
 * white value labels once, including seven labels for the IBAN. setData then loads the record for
 * archiveID(), fills the labels and raises an alert when the record was not read whole.
 */
#include "features/transfers/GetIBANRecieptViewController.h"

#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "platform/ui/Label.h"
#include "replies/GetIBANRecieptDAO.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

GetIBANRecieptViewController::GetIBANRecieptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

GetIBANRecieptViewController::~GetIBANRecieptViewController() = default;

void GetIBANRecieptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    addBackground(229, 237, QStringLiteral("back_getibanreciept"));
    setStrHelpMessage(TransfersTexts::getIBANRecieptHelp());
    createReceiptBackButton(253, 1);
    const QColor white(Qt::white);
    lblAccountType_ = createFrameLabel(10, 65, 130, 18, 17, white, 1);
    lblAccountNO_ = createFrameLabel(10, 85, 132, 18, 17, white, 0);
    lblAccountOwnerName_ = createFrameLabel(10, 105, 130, 18, 14, white, 2);
    // The first four IBAN labels form the row at y 140 and the last three the row at 162. The
    // seventh is 19 wide, where the others are 38.
    const int xs[] = {37, 82, 128, 175, 66, 112, 157};
    for (int i = 0; i < 7; ++i)
        // White, as every value on the receipt's dark panel.
        lblSheba_.append(createFrameLabel(xs[i], i < 4 ? 140 : 162, i == 6 ? 19 : 38, 18, 17, white, 1));
    lblReceieDateTime_ = createFrameLabel(10, 225, 120, 20, 17, white, 1);
}

void GetIBANRecieptViewController::setData() {
    record_ = GetIBANRecieptDAO::getIBANReciept(archiveID());
    const GetIBANRecieptDTO& r = record_;
    // value_or leaves the label empty for an unknown account type.
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNO_->setText(Utility::englishToPersianDigit(r.accountNumber));
    lblAccountOwnerName_->setText(r.ownerName);
    TransfersSupport::showIban(lblSheba_, r.ibanNumber, true);
    lblReceieDateTime_->setText(receiveStamp(r.receiveDate, r.receiveTime));
    // The labels are filled before this check, so a partial record still shows what was read.
    alertUnlessReadWhole(r.readWhole, SharedTexts::confirmTitle());
}
