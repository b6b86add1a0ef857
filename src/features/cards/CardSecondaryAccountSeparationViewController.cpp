#include "features/cards/CardSecondaryAccountSeparationViewController.h"

#include "features/cards/CardsTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

CardSecondaryAccountSeparationViewController::CardSecondaryAccountSeparationViewController(QObject* parent)
    : CardSecondaryAccountFormViewController(parent) {}

CardSecondaryAccountSeparationViewController::~CardSecondaryAccountSeparationViewController() = default;

void CardSecondaryAccountSeparationViewController::viewDidLoad() {
    CardSecondaryAccountFormViewController::viewDidLoad();
    addBackground(205, 120, QStringLiteral("backـseparation_secondary_account.png"));
    setStrHelpMessage(CardsTexts::cardSecondaryAccountSeparationHelp());
    createBackSendRow(32, 195, 1, 2);
    createPickerButton(168, 136, 3);
    createPickerButton(168, 166, 4);
    // A card too long is refused by the check; an account has ten digits.
    txtCardNumber_ = addField(30, 136, 130, -1, CardsTexts::cardTitle());
    txtAccountNumber_ = addField(30, 165, 130, kAccountLength, CardsTexts::accountTitle());
}

void CardSecondaryAccountSeparationViewController::viewWillAppear(bool animated) {
    CardSecondaryAccountFormViewController::viewWillAppear(animated);
    TakeBackRule rule = takeBackRule();
    // The kind-4 picker's "nothing stored" notice keeps what was typed too.
    rule.keepOnFavoritesMessage = true;
    takeAccountPickOrKeep(
        [this](int cmd, bool) -> TextField* { return cmd == 62 ? txtCardNumber_ : nullptr; },
        {txtCardNumber_, txtAccountNumber_},
        [this] {
            const std::optional<FeatureRegistry::FavoritesPick> pick = takeFavoritesPick();
            if (!pick) return false;
            if (!pick->number.isEmpty())
                txtAccountNumber_->setText(Utility::englishToPersianDigit(pick->number));
            return true;
        },
        rule);
}

void CardSecondaryAccountSeparationViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            dismissKeyboard();
            getSecondaryAccountSeparation();
            break;
        case 3:
            getAccountList(62, false, QString());
            break;
        case 4:
            secondaryAccountPicker();
            break;
        default:
            break;
    }
}

void CardSecondaryAccountSeparationViewController::secondaryAccountPicker() {
    if (txtCardNumber_->text().isEmpty()) {
        // Like a failed check, the notice leaves what was typed in place.
        passesFormCheck(CardsTexts::noCardNumber());
        return;
    }
    // The store keeps a card's secondary accounts under its digits after the prefix.
    favoriteAccount(true, 4, Utility::persianToEnglishDigit(txtCardNumber_->text()).mid(6));
}

QString CardSecondaryAccountSeparationViewController::checkCardNumber() const {
    const QString card = checkCard(txtCardNumber_->text());
    if (!card.isEmpty()) return card;
    if (txtAccountNumber_->text().isEmpty()) return SharedTexts::noAccount();
    // A picked account is held to the ten digits the request carries, as a typed one is.
    return checkHeadAccount(txtAccountNumber_, SharedTexts::noAccount());
}

void CardSecondaryAccountSeparationViewController::getSecondaryAccountSeparation() {
    if (!passesFormCheck(checkCardNumber())) return;
    Progress({120, QString(),
              GenerateMessage::getSecondaryAccountSeparation(
                  fieldDigits(txtCardNumber_, 19), 0, fieldDigits(txtAccountNumber_, 10), userPass())});
}
