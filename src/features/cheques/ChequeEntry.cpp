#include "features/cheques/ChequeEntry.h"

#include "platform/ui/TextField.h"
#include "shell/FeatureViewController.h"
#include "util/Utility.h"

void ChequeEntry::declareRules(FeatureViewController* form) const {
    if (!form) return;
    using Kind = EntryRule::Kind;
    form->setEntryRule(series, {Kind::Digits, rules.seriesWidth});
    form->setEntryRule(serialFirstPart, {Kind::Digits, kSerialFirstDigits});
    form->setEntryRule(serialSecPart, {Kind::Digits, kSerialSecDigits});
    form->setDateEntry(date, amount);
    form->setEntryRule(amount, {Kind::Amount, kAmountDigits});
}

bool ChequeEntry::named(const TextField* field) const {
    return field && (field == series || field == serialFirstPart || field == serialSecPart || field == date ||
                     field == amount);
}

std::optional<bool> ChequeEntry::shouldChange(FeatureViewController* form, TextField* field, TextRange range,
                                              const QString& replacement) const {
    if (!form || !named(field)) return std::nullopt;
    const QString text = field->text();
    if (replacement.isEmpty() && field == serialSecPart && rules.serialBackJump && text.size() == 1 &&
        serialFirstPart) {
        field->setText(QString());
        serialFirstPart->becomeFirstResponder();
        return false;
    }
    // A full first part with nothing selected: what is typed becomes the
    // whole second part, held to the second part's rule (two digits at most;
    // a longer paste is refused). Over a selection the first part's own rule
    // replaces it. The repeats of a key held down stay in the first part.
    if (!replacement.isEmpty() && !range.selected && field == serialFirstPart && serialSecPart &&
        text.size() == kSerialFirstDigits) {
        if (range.repeated) return false;
        // Held to the second part's rule as if it had been put there.
        const std::optional<QString> digits = FeatureViewController::composedEntry(
            nullptr, range, replacement, {EntryRule::Kind::Digits, kSerialSecDigits});
        if (digits && form->acceptsEntry(serialSecPart, *digits)) {
            serialSecPart->setText(Utility::englishToPersianDigit(*digits));
            // The digits went on with the customer's key: a key typed there.
            field->advanceFocusTo(serialSecPart, true);
        } else {
            field->refuseEdit();
        }
        return false;
    }
    switch (form->applyEntry(field, range, replacement)) {
        case FeatureViewController::EntryResult::LetField:
            return true;
        case FeatureViewController::EntryResult::Applied:
        case FeatureViewController::EntryResult::Refused:
            return false;
        case FeatureViewController::EntryResult::NoRule:
            break;
    }
    return std::nullopt;
}

QString ChequeEntry::amountDigits(const TextField* field) {
    return Utility::amountDigits(field ? field->text() : QString());
}

QString ChequeEntry::dateDigits(const TextField* field) {
    return Utility::dateDigits(field ? field->text() : QString());
}

QString ChequeEntry::serialDigits() const {
    return Utility::persianToEnglishDigit((serialFirstPart ? serialFirstPart->text() : QString()) +
                                          (serialSecPart ? serialSecPart->text() : QString()));
}

bool ChequeEntry::serialFits(const QString& serial, const QString& serialSecPart) {
    return serialSecPart.size() <= kSerialSecDigits && serial.size() <= kSerialFirstDigits + kSerialSecDigits;
}
