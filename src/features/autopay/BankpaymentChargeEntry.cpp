/*
 * Implements the shared field readers and display formatters of the automatic-charge screens,
 * mostly by delegating to Utility. The field readers treat a null TextField as an empty field, so
 * they return empty digits or 0 instead of dereferencing the null pointer.
 */
#include "features/autopay/BankpaymentChargeEntry.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

QString BankpaymentChargeEntry::amountDigits(const TextField* field) {
    return Utility::amountDigits(field ? field->text() : QString());
}

QString BankpaymentChargeEntry::dateDigits(const TextField* field) {
    return Utility::dateDigits(field ? field->text() : QString());
}

qint64 BankpaymentChargeEntry::amountValue(const TextField* field) {
    const QString digits = amountDigits(field);
    // An empty field gives 0 without parsing ""; for example "1,500" is read as digits "1500" and
    // then as the number 1500.
    return digits.isEmpty() ? 0 : Utility::stringToLong(digits);
}

QString BankpaymentChargeEntry::simTypeName(const QString& simType) {
    return simType == QLatin1String("1") ? permanentName() : prepaidName();
}

QString BankpaymentChargeEntry::chargeTypeName(const QString& simType, const QString& chargeType) {
    // A permanent SIM is checked first, so its charge type is ignored. For any other SIM, every
    // charge type other than "0" gets the second name.
    if (simType == QLatin1String("1")) return QString();
    return chargeType == QLatin1String("0") ? SharedTexts::normalCharge() : SharedTexts::wonderfulCharge();
}

QString BankpaymentChargeEntry::groupedAmount(const QString& digits) {
    return Utility::commaSeparaetdCurrency(digits, true);
}

bool BankpaymentChargeEntry::hasMaximum(const std::optional<QString>& maximum) {
    // An optional holding "" counts as no maximum, just as an absent one does.
    return maximum.has_value() && !maximum->isEmpty();
}

void BankpaymentChargeEntry::showExpiry(Label* label, const QString& date) {
    // "000000" marks no expiry: it is shown as the unlimited text with alignment 1, while a real
    // date gets alignment 0.
    const bool none = date == QLatin1String("000000");
    label->setText(none ? unlimitedText() : Utility::dateStringAddDash(date, true));
    label->setTextAlignment(none ? 1 : 0);
}

void BankpaymentChargeEntry::showMaximum(Label* label, const std::optional<QString>& maximum) {
    const bool none = !hasMaximum(maximum);
    label->setText(none ? unlimitedText() : groupedAmount(*maximum));
    label->setTextAlignment(none ? 1 : 0);
}
