#pragma once
#include <optional>

#include "platform/ui/TextField.h"

class QString;

// The typing rules of a cheque number and its companions, shared by every
// cheque form: a series of up to `seriesWidth` digits, a serial typed in two
// fields of 6 and 2 digits (a seventh digit moves on to the second part), a
// date typed as six digits and shown as yy/MM/dd (the last digit moves on to
// the amount), and an amount grouped by "," at every keystroke. Everything is
// shown in Persian digits. Each form names the fields it has (a missing one
// stays nullptr) and the few rules in which the forms differ.
class ChequeEntry {
public:
    struct Rules {
        int seriesWidth = 6;
        // Backspace in a one-digit second serial part empties it and goes
        // back to the first part.
        bool serialBackJump = false;
        // The amount takes no digit beyond this many; -1: no cap.
        int amountCap = -1;
        // Deleting in an amount of 4 or more characters is done here (the
        // grouping follows); otherwise every deletion is the system's.
        bool amountRegroupsOnDelete = true;
    };

    Rules rules;
    TextField* series = nullptr;
    TextField* serialFirstPart = nullptr;
    TextField* serialSecPart = nullptr;
    TextField* date = nullptr;
    TextField* amount = nullptr;

    // The answer of the change filter for one of these fields (false when the
    // rule applied the change itself); no value for a field not named here.
    std::optional<bool> shouldChange(TextField* field, TextRange range, const QString& replacement) const;

    // Latin digits of the amount without ",", of the date without "/".
    static QString amountDigits(const TextField* field);
    static QString dateDigits(const TextField* field);
    // Latin digits of the two serial parts joined.
    QString serialDigits() const;

private:
    bool typed(TextField* field, const QString& replacement) const;
    bool deleted(TextField* field, TextRange range) const;
};
