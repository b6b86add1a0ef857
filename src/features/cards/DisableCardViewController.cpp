/*
 * Shows one card, handed in by the caller, in a read-only label, and on send builds request 16
 * from it with the user's password and the card's account type. viewDidLoad builds the background,
 * the back/send row (tags 1 and 2) and the label. viewWillAppear copies CardNumber_ into the label
 * on every appearance, so setCardNumber must come before the screen shows. cardForRequest turns
 * the label text into the form the message builder takes.
 */
#include "features/cards/DisableCardViewController.h"

#include <QColor>

#include "features/cards/CardsTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "util/Utility.h"

namespace {
// The one prefix cardForRequest strips from, and for type 5 puts back on, a bank card number.
const QString kCardPrefix = QStringLiteral("601947");
}  // namespace

DisableCardViewController::DisableCardViewController(QObject* parent) : FeatureViewController(parent) {}

DisableCardViewController::~DisableCardViewController() = default;

void DisableCardViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(190, 220, QStringLiteral("back_disabel_card.png"));
    setStrHelpMessage(CardsTexts::disableCardHelp());
    createBackSendRow(33, 243, 1, 2);
    lblCard_ = createFrameLabel(40, 105, 160, 25, 16, QColor(0x02, 0x35, 0x62), 1);
}

void DisableCardViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    lblCard_->setText(CardNumber_);
    // The flag is reset on every appearance; the label is refilled from CardNumber_ whatever its
    // value.
    Globals::setKeepFormOnReturn(false);
}

void DisableCardViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            // The form has no field: nothing to dismiss.
            DisableTaveshCard();
            break;
        default:
            break;
    }
}

QString DisableCardViewController::cardForRequest(const QString& shownCard, int accType) {
    const QString number = Utility::persianToEnglishDigit(shownCard);
    // Any type other than 3 or 5 goes as its Latin digits, unchanged.
    if (accType != 3 && accType != 5) return number;
    // Only a prefix in front of more than ten digits is one: ten digits that
    // happen to begin with it, or contain it further on, are the card's own.
    const bool prefixed = number.size() > 10 && number.startsWith(kCardPrefix);
    // E.g. "6019470012345678" (16 digits) is prefixed, so own is "0012345678"; "601947123" (9
    // digits) is not, and is kept whole.
    QString own = prefixed ? number.mid(kCardPrefix.size()) : number;
    // Only a short remainder is padded: "60194712345" leaves "12345", which padField makes up to
    // the account width with leading zeros.
    if (own.size() < 10) own = padField(FieldWidth::Account, own);
    // Type 5 gets the prefix back in front of the ten digits; type 3, or an unprefixed type 5,
    // sends the digits alone.
    return accType == 5 && prefixed ? kCardPrefix + own : own;
}

void DisableCardViewController::DisableTaveshCard() {
    // The card is read from the label rather than from CardNumber_, so the number sent is the one
    // on screen.
    Progress({16, GenerateMessage::getDisableTaveshCard(cardForRequest(lblCard_->text(), accType_), userPass(),
                                                        accType_),
              QByteArray()});
}
