#pragma once
#include <QString>
#include <optional>

#include "platform/ui/TextField.h"

class Label;

// The typing rules and display texts shared by the automatic-charge screens:
// amounts grouped by "," at every keystroke (a deletion in a grouped amount
// regroups it), an expiry typed as six digits and shown as yy/mm/dd, and the
// names of an order's SIM type and charge type. Everything is shown in
// Persian digits.
class BankpaymentChargeEntry {
public:
    // The change filter's answer for a grouped amount of at most `maxDigits`
    // digits: false when the rule applied the change itself.
    static bool amountChange(TextField* field, TextRange range, const QString& replacement, int maxDigits);
    // The change filter's answer for an expiry field; once it shows yy/mm/dd
    // the focus moves on to `next`.
    static bool dateChange(TextField* field, const QString& replacement, TextField* next);

    // Latin digits of an amount without ",", of a date without "/".
    static QString amountDigits(const TextField* field);
    static QString dateDigits(const TextField* field);
    // An amount read as a whole number ("" is 0).
    static qint64 amountValue(const TextField* field);

    // "دائمی" for SIM type "1", else "اعتباری".
    static QString simTypeName(const QString& simType);
    // "" for a permanent SIM; else "عادی" for charge type "0", else "شگفت انگیز".
    static QString chargeTypeName(const QString& simType, const QString& chargeType);
    // Grouped, Persian digits.
    static QString groupedAmount(const QString& digits);
    // The monthly maximum an order carries: none when the reply had none.
    static bool hasMaximum(const std::optional<QString>& maximum);

    // A receipt's expiry and monthly maximum: "نامحدود" centred for none,
    // else the date (with its century) or the grouped amount, left-aligned.
    static void showExpiry(Label* label, const QString& date);
    static void showMaximum(Label* label, const std::optional<QString>& maximum);

    static QString permanentName() { return QStringLiteral("دائمی"); }
    static QString prepaidName() { return QStringLiteral("اعتباری"); }
    static QString unlimitedText() { return QStringLiteral("نامحدود"); }
    // The typed characters are digits (Latin or Persian) only.
    static bool typedDigits(const QString& text);
};
