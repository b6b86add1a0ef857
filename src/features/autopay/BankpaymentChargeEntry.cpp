#include "features/autopay/BankpaymentChargeEntry.h"

#include "platform/ui/Label.h"
#include "util/Utility.h"

namespace {

QString without(const QString& text, QChar c) {
    QString out = text;
    out.remove(c);
    return out;
}

}  // namespace

bool BankpaymentChargeEntry::typedDigits(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= 0x06F0 && u <= 0x06F9))) return false;
    }
    return !text.isEmpty();
}

bool BankpaymentChargeEntry::amountChange(TextField* field, TextRange range, const QString& replacement,
                                          int maxDigits) {
    const QString text = field->text();
    if (replacement.isEmpty()) {
        if (text.size() < 4) return true;
        QString rest = text;
        // A selected run goes as a whole; a plain deletion takes the last digit.
        if (range.length > 1 && range.location >= 0 && range.location + range.length <= rest.size())
            rest.remove(range.location, range.length);
        else
            rest.chop(1);
        field->setText(
            Utility::commaSeparaetdCurrency(Utility::persianToEnglishDigit(without(rest, u',')), true));
        return false;
    }
    if (!typedDigits(replacement)) return false;
    const QString digits = Utility::persianToEnglishDigit(without(text, u','));
    if (digits.size() >= maxDigits) return false;
    const QString next = (digits + Utility::persianToEnglishDigit(replacement)).left(maxDigits);
    field->setText(Utility::commaSeparaetdCurrency(next, true));
    return false;
}

bool BankpaymentChargeEntry::dateChange(TextField* field, const QString& replacement, TextField* next) {
    if (replacement.isEmpty()) return true;
    if (!typedDigits(replacement)) return false;
    const QString digits = Utility::persianToEnglishDigit(without(field->text(), u'/'));
    if (digits.size() >= 6) return false;
    const QString typed = (digits + Utility::persianToEnglishDigit(replacement)).left(6);
    const QString shown = typed.size() <= 2 ? Utility::englishToPersianDigit(typed)
                                            : Utility::SeparaetdString(typed, 2, QStringLiteral("/"), true);
    field->setText(shown);
    if (shown.size() == 8 && next) next->becomeFirstResponder();
    return false;
}

QString BankpaymentChargeEntry::amountDigits(const TextField* field) {
    return Utility::persianToEnglishDigit(without(field ? field->text() : QString(), u','));
}

QString BankpaymentChargeEntry::dateDigits(const TextField* field) {
    return Utility::persianToEnglishDigit(without(field ? field->text() : QString(), u'/'));
}

qint64 BankpaymentChargeEntry::amountValue(const TextField* field) {
    const QString digits = amountDigits(field);
    return digits.isEmpty() ? 0 : Utility::stringToLong(digits);
}

QString BankpaymentChargeEntry::simTypeName(const QString& simType) {
    return simType == QLatin1String("1") ? permanentName() : prepaidName();
}

QString BankpaymentChargeEntry::chargeTypeName(const QString& simType, const QString& chargeType) {
    if (simType == QLatin1String("1")) return QString();
    return chargeType == QLatin1String("0") ? QStringLiteral("عادی") : QStringLiteral("شگفت انگیز");
}

QString BankpaymentChargeEntry::groupedAmount(const QString& digits) {
    return Utility::commaSeparaetdCurrency(digits, true);
}

bool BankpaymentChargeEntry::hasMaximum(const std::optional<QString>& maximum) {
    return maximum.has_value() && !maximum->isEmpty();
}

void BankpaymentChargeEntry::showExpiry(Label* label, const QString& date) {
    const bool none = date == QLatin1String("000000");
    label->setText(none ? unlimitedText() : Utility::dateStringAddDash(date, true));
    label->setTextAlignment(none ? 1 : 0);
}

void BankpaymentChargeEntry::showMaximum(Label* label, const std::optional<QString>& maximum) {
    const bool none = !hasMaximum(maximum);
    label->setText(none ? unlimitedText() : groupedAmount(*maximum));
    label->setTextAlignment(none ? 1 : 0);
}
