#pragma once
#include <QString>
#include <optional>

#include "features/autopay/AutopayTexts.h"
#include "shell/FeatureViewController.h"
#include "shell/SharedTexts.h"

class Label;
class TextField;

// The field rules and display texts shared by the automatic-payment screens:
// the charge amount and the monthly maximum as the forms declare them, and the
// names of an order's SIM type and charge type. Everything is shown in Persian digits.
class BankpaymentChargeEntry {
public:
    // The most digits of a charge amount and of a monthly maximum.
    static constexpr int kAmountDigits = 10;
    static constexpr int kMaximumDigits = 12;
    // The amount and the maximum grouped by ",".
    static EntryRule amountRule() { return {EntryRule::Kind::Amount, kAmountDigits}; }
    static EntryRule maximumRule() { return {EntryRule::Kind::Amount, kMaximumDigits}; }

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

    static QString permanentName() { return SharedTexts::permanentSim(); }
    static QString prepaidName() { return SharedTexts::prepaidSim(); }
    static QString unlimitedText() { return AutopayTexts::unlimited(); }
};
