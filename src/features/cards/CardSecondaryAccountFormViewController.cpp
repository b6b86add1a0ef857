#include "features/cards/CardSecondaryAccountFormViewController.h"

#include <QColor>

#include "features/cards/CardsTexts.h"
#include "platform/ui/TextField.h"
#include "util/Utility.h"

CardSecondaryAccountFormViewController::CardSecondaryAccountFormViewController(QObject* parent)
    : FeatureViewController(parent) {}

CardSecondaryAccountFormViewController::~CardSecondaryAccountFormViewController() = default;

TextField* CardSecondaryAccountFormViewController::addField(int left, int top, int width, int limit,
                                                            const QString& placeholder) {
    TextField* field = createDigitField(left, top, width, 22);
    // The panel draws no well under these fields: the field carries its own.
    field->setBackgroundColor(QColor(0xe3, 0xea, 0xf3));
    field->setCornerRadius(4);
    field->setPlaceholder(placeholder);
    field->setTag(-1);
    fields_.append(field);
    // A card number has no typing limit here; it shows its sixteen digits whole.
    setEntryRule(field, {.kind = EntryRule::Kind::Digits, .maxLength = limit, .longest = 16});
    return field;
}

void CardSecondaryAccountFormViewController::dismissKeyboard() {
    for (TextField* field : fields_) field->resignFirstResponder();
}

void CardSecondaryAccountFormViewController::back() {
    for (TextField* field : fields_) emptyField(field);
    FeatureViewController::back();
}

QString CardSecondaryAccountFormViewController::checkCard(const QString& cardText) {
    if (cardText.isEmpty()) return CardsTexts::enterCardNumber();
    const QString latin = Utility::persianToEnglishDigit(cardText);
    if (cardText.size() < 16 || cardText.size() > 19 || !latin.startsWith(cardPrefix()))
        return CardsTexts::badCardNumber();
    return QString();
}

QString CardSecondaryAccountFormViewController::checkHeadAccount(const TextField* field,
                                                                 const QString& checkMessage) {
    // The account goes in the request's head, which has no width of its own:
    // more than ten digits would shift every field after it.
    return Utility::persianToEnglishDigit(field->text()).size() > kAccountLength ? checkMessage : QString();
}

FeatureViewController::TakeBackRule CardSecondaryAccountFormViewController::takeBackRule() {
    TakeBackRule rule;
    rule.keepOnValidationError = true;
    return rule;
}
