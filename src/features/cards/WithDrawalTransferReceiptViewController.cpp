/*
 * Loads the archived issuing receipt (reply 83) by archiveID() and shows account, card, order
 * number, amount, commission and three date-time stamps in eight labels. viewDidLoad creates the
 * labels 23 pixels apart. setData builds the texts in the same order, fills the labels by index
 * and calls alertUnlessReadWhole with the record's readWhole flag.
 */
#include "features/cards/WithDrawalTransferReceiptViewController.h"

#include "features/cards/CardsTexts.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/WithDrawalTransferReceiptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

WithDrawalTransferReceiptViewController::WithDrawalTransferReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

WithDrawalTransferReceiptViewController::~WithDrawalTransferReceiptViewController() = default;

void WithDrawalTransferReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(226, 262, 13, QStringLiteral("otp_card_reciept.jpg")));
    setStrHelpMessage(CardsTexts::orderReceiptHelp());
    createReceiptBackButton(272, 1);
    const QColor white(Qt::white);
    for (int y : {75, 98, 121, 144, 167, 190, 213, 236})
        labels_.append(createFrameLabel(15, y, 137, 20, 17, white, 0));
}

void WithDrawalTransferReceiptViewController::setData() {
    dto_ = WithDrawalTransferReceiptDAO::getWithDrawalTransferReceipt(archiveID());
    const WithDrawalTransferReceiptDTO& r = dto_;
    // The cancellation form wants all sixteen digits: the number is shown as typed there.
    const QString orderNumber =
        r.transferNo.isEmpty() ? QString() : padField(FieldWidth::CardlessRequest, r.transferNo);
    // The parser drops the card digits' leading zeros; the card needs all ten behind its prefix.
    const QString pan = r.pan.isEmpty() ? QString() : padField(FieldWidth::Account, r.pan);
    const QStringList texts = {
        Utility::englishToPersianDigit(Utility::removeLeftZero(r.accountNo)),
        Utility::englishToPersianDigit(QStringLiteral("601947") + pan),
        Utility::englishToPersianDigit(orderNumber),
        Utility::commaSeparaetdCurrency(r.amount, true),
        Utility::commaSeparaetdCurrency(Utility::removeLeftZero(r.commisionFee), true),
        receiveStamp(r.createDate, r.createTime),
        receiveStamp(r.expireDate, r.expireTime),
        receiveStamp(r.receiveDate, r.receiveTime),
    };
    // texts.value(i) gives an empty string past the end, so any label beyond the list is blanked.
    for (int i = 0; i < labels_.size(); ++i) labels_.at(i)->setText(texts.value(i));
    alertUnlessReadWhole(r.readWhole);
}
