/*
 * Shows a stored transfer receipt in eleven white labels. viewDidLoad lays the labels out row by
 * row. setData loads the record by its archive id, formats each value and fills the labels in the
 * same order. It then warns when the record was not read whole.
 */
#include "features/transfers/TransferReceiptViewController.h"

#include "features/transfers/TransfersTexts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/TransferReceiptDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

TransferReceiptViewController::TransferReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

TransferReceiptViewController::~TransferReceiptViewController() = default;

void TransferReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(226, 262, 13, QStringLiteral("back_transferreciept.png")));
    setStrHelpMessage(TransfersTexts::transferReceiptHelp());
    createReceiptBackButton(272, 1);
    const QColor white(Qt::white);
    const int rows[] = {64, 80, 96, 113, 129, 146, 166, 184, 202, 222, 242};
    for (int y : rows) {
        // Only the owner's row at y 146 differs: it is 185 wide instead of 150 and takes alignment
        // 2.
        const bool owner = y == 146;
        labels_.append(createFrameLabel(12, y, owner ? 185 : 150, 18, 17, white, owner ? 2 : 0));
    }
}

void TransferReceiptViewController::setData() {
    record_ = TransferReceiptDAO::getTransferReciept(archiveID());
    const TransferReceiptDTO& r = record_;
    const auto fa = [](const QString& s) { return Utility::englishToPersianDigit(s); };
    // Leading zeros are dropped once, so the shown destination and the card-name lookup use the
    // same digits.
    const QString destination = Utility::removeLeftZero(r.destinationAccountNumber);
    const QStringList texts = {
        Utility::getAccountName(r.sourceAccountType).value_or(QString()),
        fa(Utility::removeLeftZero(r.sourceAccountNumber)),
        fa(r.payerID),
        (r.destinationAccountType >= 1 && r.destinationAccountType <= 5)
            ? Utility::getAccountName(r.destinationAccountType).value_or(QString())
            : Utility::getCardBinName(destination),
        fa(destination),
        r.destinationAccountName,
        Utility::commaSeparaetdCurrency(r.amount, true),
        fa(r.transactionNumber),
        Utility::commaSeparaetdCurrency(r.comissionFee, true),
        receiveStamp(r.actionDate, r.actionTime),
        receiveStamp(r.reciveDate, r.reciveTime),
    };
    // texts and labels_ both hold eleven entries; value(i) would give an empty string rather than
    // fail if they ever differed.
    for (int i = 0; i < labels_.size(); ++i) labels_.at(i)->setText(texts.value(i));
    alertUnlessReadWhole(r.readWhole, SharedTexts::confirmTitle());
}
