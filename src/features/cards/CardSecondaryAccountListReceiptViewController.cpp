/*
 * Shows one archived linked-accounts reply for a card. viewDidLoad lays out the background, the
 * help, the back button, one label for the card, eight for the accounts and one for the receive
 * stamp. setData then loads the record for archiveID() and fills those labels. setData reads the
 * labels, so viewDidLoad must run first: before it, lblCardNO_ is null and the account list is
 * empty, so its at() calls would go out of range.
 */
#include "features/cards/CardSecondaryAccountListReceiptViewController.h"

#include "features/cards/CardSecondaryAccountFormViewController.h"
#include "features/cards/CardsTexts.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/CardSecondaryAccountListReceiptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

CardSecondaryAccountListReceiptViewController::CardSecondaryAccountListReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

CardSecondaryAccountListReceiptViewController::~CardSecondaryAccountListReceiptViewController() = default;

void CardSecondaryAccountListReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(
        226, 262, 13, QStringLiteral("back_cardSecondaryAccountListReceipt.png")));
    setStrHelpMessage(CardsTexts::cardSecondaryAccountListReceiptHelp());
    createReceiptBackButton(272, 1);
    const QColor white(Qt::white);
    lblCardNO_ = createFrameLabel(16, 68, 150, 18, 17, white, 1);
    for (int i = 0; i < kShownAccounts; ++i)
        lblSecondaryAccount_.append(createFrameLabel(16, 87 + 19 * i, 125, 18, 17, white, 0));
    lblReceiveDate_ = createFrameLabel(16, 242, 150, 18, 17, white, 0);
}

void CardSecondaryAccountListReceiptViewController::setData() {
    // Cleared first so that a reply with fewer accounts than the one shown before leaves no old
    // numbers behind.
    for (Label* label : lblSecondaryAccount_) label->setText(QString());
    record_ = CardSecondaryAccountListReceiptDAO::getCardSecondaryAccountListReciept(archiveID());
    const CardSecondaryAccountListReceiptDTO& r = record_;
    // The card's ten digits as the bank sent them: a card whose digits after
    // the prefix begin with zeros keeps them.
    const QString ten = padField(FieldWidth::Account, r.accountNumber);
    lblCardNO_->setText(
        Utility::englishToPersianDigit(CardSecondaryAccountFormViewController::cardPrefix() + ten));
    // Capped at the eight labels: eleven accounts show the first eight, and three leave labels 3
    // to 7 blank from the clearing above.
    const int shown = qMin(int(r.seccondaryAccount.size()), kShownAccounts);
    for (int i = 0; i < shown; ++i)
        lblSecondaryAccount_.at(i)->setText(Utility::englishToPersianDigit(r.seccondaryAccount.at(i)));
    lblReceiveDate_->setText(receiveStamp(r.ReceiveDate, r.ReceiveTime));
    alertUnlessReadWhole(r.readWhole);
}
