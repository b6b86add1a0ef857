/*
 * Shows the held reply to a card's secondary-account link request and, when confirmed, sends
 * request 66. setData loads the record for inputCommand() into dto_ and shows both accounts
 * without leading zeros. It shows the card as the bank prefix followed by the digits the reply
 * carries, and the fee through shownFee, then returns readWhole. The confirm request reads the
 * card number back from its label, while account type, account, fee and fee account come straight
 * from dto_.
 */
#include "features/cards/CardSecondaryAccountConnectionConfirmViewController.h"

#include "features/cards/CardSecondaryAccountFormViewController.h"
#include "features/cards/CardsTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "replies/CardSecondaryAccountConnectionConfirmDAO.h"
#include "util/Utility.h"

CardSecondaryAccountConnectionConfirmViewController::CardSecondaryAccountConnectionConfirmViewController(
    QObject* parent)
    : FeatureConfirmViewController(parent) {}

CardSecondaryAccountConnectionConfirmViewController::~CardSecondaryAccountConnectionConfirmViewController() =
    default;

void CardSecondaryAccountConnectionConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    addBackground(205, 170, QStringLiteral("back_etesal_confirm.jpg"));
    setStrHelpMessage(CardsTexts::cardSecondaryAccountConnectionConfirmHelp());
    const QColor black(Qt::black);
    lblPin_ = createFrameLabel(24, 110, 120, 22, 17, black, 0);
    lblAccNo_ = createFrameLabel(24, 136, 120, 22, 17, black, 0);
    lblCommisionFee_ = createFrameLabel(24, 162, 120, 22, 17, black, 0);
    lblAccNoCom_ = createFrameLabel(24, 188, 120, 22, 17, black, 0);
    // Tags 0 and 1 match btnClicked's back and send cases.
    createBackSendRow(33, 220, 0, 1);
}

QString CardSecondaryAccountConnectionConfirmViewController::shownFee(const QString& fee) {
    // E.g. "000150000" becomes "150000"; an all-zero fee strips to empty, and the next line puts
    // "0" back; an empty fee stays empty.
    QString digits = Utility::removeLeftZero(fee);
    if (digits.isEmpty() && !fee.isEmpty()) digits = QStringLiteral("0");
    return Utility::commaSeparaetdCurrency(digits, true);
}

bool CardSecondaryAccountConnectionConfirmViewController::setData() {
    dto_ = CardSecondaryAccountConnectionConfirmDAO::getCardSecondaryAccountConnectionConfirm(inputCommand());
    lblAccNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(dto_.accNum)));
    lblAccNoCom_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(dto_.accNumCom)));
    // The prefix is prepended to the reply's card digits with no zeros stripped, since those zeros
    // belong to the card number.
    lblPin_->setText(
        Utility::englishToPersianDigit(CardSecondaryAccountFormViewController::cardPrefix() + dto_.pin));
    lblCommisionFee_->setText(shownFee(dto_.CommisionFee));
    // The base class gets the flag, and getSecondaryAccountConnectivityConfirm checks it again
    // before sending.
    return dto_.readWhole;
}

void CardSecondaryAccountConnectionConfirmViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            getSecondaryAccountConnectivityConfirm();
            break;
        default:
            break;
    }
}

void CardSecondaryAccountConnectionConfirmViewController::getSecondaryAccountConnectivityConfirm() {
    // Nothing is sent when the held record was not read whole.
    if (!checkRecordReadWhole()) return;
    // Persian digits back to Latin, so the full card number including its prefix goes in the
    // request.
    const QString card = Utility::persianToEnglishDigit(lblPin_->text());
    // The fee and the fee account go back exactly as the bank sent them.
    Progress({66, QString(),
              GenerateMessage::getSecondaryAccountConnectivityConfirm(
                  card, dto_.accType, dto_.accNum, userPass(), dto_.CommisionFee, dto_.accNumCom)});
}
