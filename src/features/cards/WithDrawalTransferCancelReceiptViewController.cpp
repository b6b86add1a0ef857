/*
 * Loads the archived cancellation receipt (reply 87) by archiveID() and shows its order number,
 * amount and receive stamp in three labels. viewDidLoad creates the labels at fixed heights.
 * setData pairs them by index with the texts it builds, then calls alertUnlessReadWhole with the
 * record's readWhole flag.
 */
#include "features/cards/WithDrawalTransferCancelReceiptViewController.h"

#include "features/cards/CardsTexts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/WithDrawalTransferCancelReceiptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

WithDrawalTransferCancelReceiptViewController::WithDrawalTransferCancelReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

WithDrawalTransferCancelReceiptViewController::~WithDrawalTransferCancelReceiptViewController() = default;

void WithDrawalTransferCancelReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(226, 160, 25, QStringLiteral("otp_receipte_back.png")));
    setStrHelpMessage(CardsTexts::cancelReceiptHelp());
    createReceiptBackButton(225, 1);
    const QColor white(Qt::white);
    // Three rows 26 pixels apart; their order must match the order of texts in setData.
    for (int y : {138, 164, 190}) labels_.append(createFrameLabel(12, y, 147, 22, 17, white, 0));
}

void WithDrawalTransferCancelReceiptViewController::setData() {
    dto_ = WithDrawalTransferCancelReceiptDAO::getWithDrawalTransferCancelReceipt(archiveID());
    const WithDrawalTransferCancelReceiptDTO& r = dto_;
    // The parser already gives the number without its leading zeros, in Persian digits.
    const QStringList texts = {
        Utility::englishToPersianDigit(r.TrancactionNo),
        Utility::commaSeparaetdCurrency(r.amount, true),
        receiveStamp(r.ReceiveDate, r.ReceiveTime),
    };
    // texts.value(i) gives an empty string past the end, so a label without a text is blanked
    // rather than read out of range.
    for (int i = 0; i < labels_.size(); ++i) labels_.at(i)->setText(texts.value(i));
    alertUnlessReadWhole(r.readWhole);
}
