#include "features/cheques/ChequeEntry.h"

#include "platform/ui/TextField.h"
#include "shell/AmountEntry.h"
#include "util/Utility.h"

namespace {

QString withoutSeparator(const QString& text, QChar separator) {
    QString out = text;
    out.remove(separator);
    return out;
}

}  // namespace

std::optional<bool> ChequeEntry::shouldChange(TextField* field, TextRange range,
                                              const QString& replacement) const {
    if (!field) return std::nullopt;
    if (field != series && field != serialFirstPart && field != serialSecPart && field != date &&
        field != amount)
        return std::nullopt;
    return replacement.isEmpty() ? deleted(field, range) : typed(field, replacement);
}

bool ChequeEntry::typed(TextField* field, const QString& replacement) const {
    // The number pads hold digits only; anything else never reaches a field.
    if (!Utility::isDigits(replacement)) return false;
    const QString text = field->text();
    if (field == series) {
        if (text.size() >= rules.seriesWidth)
            field->setText(Utility::englishToPersianDigit(text.left(rules.seriesWidth)));
        else
            field->setText(Utility::englishToPersianDigit(text + replacement));
        return false;
    }
    if (field == serialFirstPart) {
        if (text.size() == 6 && serialSecPart) {
            serialSecPart->setText(Utility::englishToPersianDigit(replacement.left(2)));
            serialSecPart->becomeFirstResponder();
        } else if (text.size() < 6) {
            field->setText(Utility::englishToPersianDigit(text + replacement));
        }
        return false;
    }
    if (field == serialSecPart) {
        if (text.size() >= 2)
            field->setText(Utility::englishToPersianDigit(text.left(2)));
        else
            field->setText(Utility::englishToPersianDigit(text + replacement));
        return false;
    }
    if (field == date) {
        const QString digits = withoutSeparator(text, u'/');
        if (digits.size() >= 6) return false;
        const QString next = (digits + replacement).left(6);
        const QString shown = next.size() <= 2 ? Utility::englishToPersianDigit(next)
                                               : Utility::SeparaetdString(next, 2, QStringLiteral("/"), true);
        field->setText(shown);
        if (shown.size() == 8 && amount) amount->becomeFirstResponder();
        return false;
    }
    // The amount.
    // A paste is cut at the cap.
    const QString digits = withoutSeparator(text, u',');
    if (rules.amountCap >= 0 && digits.size() >= rules.amountCap) return false;
    AmountEntry::typed(field,
                       rules.amountCap >= 0 ? replacement.left(rules.amountCap - digits.size()) : replacement,
                       rules.amountCap);
    return false;
}

bool ChequeEntry::deleted(TextField* field, TextRange range) const {
    const QString text = field->text();
    if (field == amount && rules.amountRegroupsOnDelete) return AmountEntry::deleted(field, range);
    if (field == serialSecPart && rules.serialBackJump && text.size() == 1 && serialFirstPart) {
        field->setText(QString());
        serialFirstPart->becomeFirstResponder();
        return false;
    }
    return true;
}

QString ChequeEntry::amountDigits(const TextField* field) {
    return Utility::persianToEnglishDigit(withoutSeparator(field ? field->text() : QString(), u','));
}

QString ChequeEntry::dateDigits(const TextField* field) {
    return Utility::persianToEnglishDigit(withoutSeparator(field ? field->text() : QString(), u'/'));
}

QString ChequeEntry::serialDigits() const {
    return Utility::persianToEnglishDigit((serialFirstPart ? serialFirstPart->text() : QString()) +
                                          (serialSecPart ? serialSecPart->text() : QString()));
}
