/*
 * Shows the archived receipt of an account linked to a card. setData reads the record for
 * archiveID() into record_, fills six labels, and raises the alert of alertUnlessReadWhole when
 * the record was not read whole. The fee is formatted by the confirmation screen's shownFee, so
 * both screens show it the same way. viewDidLoad lays out the background, a back button with tag 1
 * and six white labels.
 */
#include "features/cards/CardSecondaryAccountConnectionReceiptViewController.h"

#include "features/cards/CardSecondaryAccountConnectionConfirmViewController.h"
#include "features/cards/CardSecondaryAccountFormViewController.h"
#include "features/cards/CardsTexts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/CardSecondaryAccountConnectionReceiptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {
// E.g. "0001234567" shows as "۱۲۳۴۵۶۷".
QString persianWithoutZeros(const QString& digits) {
    return Utility::englishToPersianDigit(Utility::removeLeftZero(digits));
}
}  // namespace

CardSecondaryAccountConnectionReceiptViewController::CardSecondaryAccountConnectionReceiptViewController(
    QObject* parent)
    : FeatureReceiptViewController(parent) {}

CardSecondaryAccountConnectionReceiptViewController::~CardSecondaryAccountConnectionReceiptViewController() =
    default;

void CardSecondaryAccountConnectionReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(214, 240, 14, QStringLiteral("back_etesal 2.jpg")));
    setStrHelpMessage(CardsTexts::cardSecondaryAccountConnectionReceiptHelp());
    // The back button sits below the labels with tag 1.
    createReceiptBackButton(255, 1);
    const QColor white(Qt::white);
    lblpan_ = createFrameLabel(20, 90, 131, 22, 17, white, 0);
    lblAccount_ = createFrameLabel(20, 116, 131, 22, 17, white, 0);
    lblTransactionNo_ = createFrameLabel(20, 142, 131, 22, 17, white, 0);
    lblCommisionFee_ = createFrameLabel(20, 168, 131, 22, 17, white, 0);
    lblAccountCom_ = createFrameLabel(20, 193, 131, 22, 17, white, 0);
    lblReceiveDate_ = createFrameLabel(20, 218, 131, 22, 17, white, 0);
}

void CardSecondaryAccountConnectionReceiptViewController::setData() {
    record_ =
        CardSecondaryAccountConnectionReceiptDAO::getCardSecondaryAccountConnectivityReciept(archiveID());
    const CardSecondaryAccountConnectionReceiptDTO& r = record_;
    lblAccount_->setText(persianWithoutZeros(r.accountNumber));
    lblAccountCom_->setText(persianWithoutZeros(r.accountNumberCom));
    // The card's ten digits as the bank sent them: zeros after the prefix
    // belong to the card number.
    lblpan_->setText(
        Utility::englishToPersianDigit(CardSecondaryAccountFormViewController::cardPrefix() + r.pin));
    // The transaction number loses its leading zeros like the accounts.
    lblTransactionNo_->setText(persianWithoutZeros(r.transNo));
    // A zero fee shows as 0 rather than as a blank label.
    lblCommisionFee_->setText(CardSecondaryAccountConnectionConfirmViewController::shownFee(r.commisionFee));
    // receiveStamp joins the receive date and time into one label.
    lblReceiveDate_->setText(receiveStamp(r.ReceiveDate, r.ReceiveTime));
    alertUnlessReadWhole(r.readWhole);
}
