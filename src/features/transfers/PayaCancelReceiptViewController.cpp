/*
 * Shows the receipt of a cancelled Paya transfer. viewDidLoad lays out the background, a back
 * button, five white value labels and an IBAN row. setData then loads the archived reply for
 * archiveID() into record_ and writes its fields into those labels, so it needs viewDidLoad to
 * have built labels_ and lblIban_ first.
 */
#include "features/transfers/PayaCancelReceiptViewController.h"

#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/PayaCancelReceiptDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

PayaCancelReceiptViewController::PayaCancelReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

PayaCancelReceiptViewController::~PayaCancelReceiptViewController() = default;

void PayaCancelReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(226, 200, 13, QStringLiteral("back_del_paya_recipt.png")));
    setStrHelpMessage(TransfersTexts::payaCancelReceiptHelp());
    createReceiptBackButton(236, 1);
    const QColor white(Qt::white);
    // The rows follow the order of setData's texts list: account type, account, amount, sent
    // stamp, receive stamp. The IBAN row at y 133 fills the gap between 115 and 151.
    for (int y : {97, 115, 151, 169, 187}) labels_.append(createFrameLabel(12, y, 150, 18, 16, white, 0));
    lblIban_ = TransfersSupport::ibanRow(this, 133);
}

void PayaCancelReceiptViewController::setData() {
    record_ = PayaCancelReceiptDAO::getPayaCancelReceipt(archiveID());
    const PayaCancelReceiptDTO& r = record_;
    const QStringList texts = {
        Utility::getAccountName(r.accountType).value_or(QString()),
        Utility::englishToPersianDigit(Utility::removeLeftZero(r.accountNumber)),
        Utility::commaSeparaetdCurrency(r.amount, true),
        receiveStamp(r.date, r.time),
        receiveStamp(r.ReceiveDate, r.ReceiveTime),
    };
    // texts.value(i) gives an empty string past the end of the list, so any label without a
    // matching text is blanked rather than read out of range.
    for (int i = 0; i < labels_.size(); ++i) labels_.at(i)->setText(texts.value(i));
    TransfersSupport::showIban(lblIban_, r.iBan, false);
    // This is called after every field is filled, so whatever was read is on screen before any
    // alert from alertUnlessReadWhole.
    alertUnlessReadWhole(r.readWhole, SharedTexts::confirmTitle());
}
