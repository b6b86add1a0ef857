#pragma once
#include <optional>

#include "platform/ui/TextField.h"

class FeatureViewController;
class QString;

// The typing rules of a cheque number and its companions, shared by every
// cheque form: a series of up to `seriesWidth` digits, a serial typed in two
// fields of 6 and 2 digits (a digit typed into a full first part with nothing
// selected becomes the second part), a date typed as six digits and shown as
// yy/MM/dd (the last digit moves on to the amount), and an amount grouped by
// "," at every keystroke. Everything is shown in Persian digits. Each form names the
// fields it has (a missing one stays nullptr) and the few rules in which the
// forms differ; `declareRules` hands each field's rule to the form's frame,
// which holds every edit (a key, a paste, a replaced selection) to it.
class ChequeEntry {
public:
    static constexpr int kSerialFirstDigits = 6;
    static constexpr int kSerialSecDigits = 2;
    static constexpr int kDateDigits = 6;
    // The most digits of a cheque amount: the special-cheque forms' typing
    // limit, held by every cheque form.
    static constexpr int kAmountDigits = 15;

    struct Rules {
        int seriesWidth = 6;
        // Backspace in a one-digit second serial part empties it and goes
        // back to the first part.
        bool serialBackJump = false;
    };

    Rules rules;
    TextField* series = nullptr;
    TextField* serialFirstPart = nullptr;
    TextField* serialSecPart = nullptr;
    TextField* date = nullptr;
    TextField* amount = nullptr;

    // Declares the rule of every field named here on `form`; called once the
    // fields exist.
    void declareRules(FeatureViewController* form) const;

    // The answer of the change filter for one of these fields (false when the
    // change was applied here or refused); no value for a field not named here.
    std::optional<bool> shouldChange(FeatureViewController* form, TextField* field, TextRange range,
                                     const QString& replacement) const;

    // Latin digits of the amount without ",", of the date without "/".
    static QString amountDigits(const TextField* field);
    static QString dateDigits(const TextField* field);
    // Latin digits of the two serial parts joined.
    QString serialDigits() const;
    // Whether a serial read from the two parts fits its 8 digits: a second
    // part of at most 2 digits and the whole at most 8.
    static bool serialFits(const QString& serial, const QString& serialSecPart);

private:
    bool named(const TextField* field) const;
};
