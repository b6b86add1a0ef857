/*
 * Shows the receipt of a confirmed Paya transfer. viewDidLoad lays out ten white value labels plus
 * the IBAN row. setData loads the archived reply for archiveID() into record_, turns its fields
 * into display strings, writes them to the labels in row order, and then shows the IBAN.
 */
#include "features/transfers/PayaReceiptViewController.h"

#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/PayaReceiptDAO.h"
#include "shell/SharedTexts.h"
#include "store/BankDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

PayaReceiptViewController::PayaReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

PayaReceiptViewController::~PayaReceiptViewController() = default;

void PayaReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(226, 262, 13, QStringLiteral("back_paya_recipt.png")));
    setStrHelpMessage(TransfersTexts::payaReceiptHelp());
    createReceiptBackButton(272, 1);
    const QColor white(Qt::white);
    const int rows[] = {62, 80, 98, 134, 152, 170, 188, 206, 224, 242};
    // Values on the left; the background prints each row's caption on the right.
    for (int y : rows)
        labels_.append(createFrameLabel(12, y, y == 134 || y == 152 ? 120 : 150, 18, 16, white, 0));
    lblIban_ = TransfersSupport::ibanRow(this, 116);
}

void PayaReceiptViewController::setData() {
    record_ = PayaReceiptDAO::getPayaReceipt(archiveID());
    const PayaReceiptDTO& r = record_;
    // fa converts English digits into Persian ones for display.
    const auto fa = [](const QString& s) { return Utility::englishToPersianDigit(s); };
    const QStringList texts = {
        Utility::getAccountName(r.accountType).value_or(QString()),
        fa(Utility::removeLeftZero(r.accountNumber)),
        fa(r.payerID.value_or(QString())),
        r.ownerName,
        BankDAO().getBankNameByCode(TransfersSupport::bankCodeChars(r.iban)),
        Utility::dateStringAddDashSixDig(r.date, true),
        SharedTexts::has(),
        Utility::commaSeparaetdCurrency(r.amount, true),
        fa(r.transNumber),
        receiveStamp(r.ReceiveDate, r.ReceiveTime),
    };
    // texts.value(i) returns an empty string for any index the list lacks, so a missing text
    // blanks its label.
    for (int i = 0; i < labels_.size(); ++i) labels_.at(i)->setText(texts.value(i));
    TransfersSupport::showIban(lblIban_, r.iban, false);
    alertUnlessReadWhole(r.readWhole, SharedTexts::confirmTitle());
}
