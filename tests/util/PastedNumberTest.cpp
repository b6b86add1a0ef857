#include <gtest/gtest.h>

#include "util/PastedNumber.h"

using namespace Qt::StringLiterals;
using PastedNumber::Form;

namespace {

struct Case {
    const char* what;
    QString pasted;
    Form form;
    bool ibanPrefix;
    std::optional<QString> digits;  // no value: refused
};

}  // namespace

TEST(PastedNumber, ReadsANumberAsPeopleWriteIt) {
    const std::optional<QString> refused;
    const Case cases[] = {
        // Amounts.
        {"amount, Latin groups", u"2,500,000"_s, Form::Amount, false, u"2500000"_s},
        {"amount, Persian digits and separator", u"۲٬۵۰۰٬۰۰۰"_s, Form::Amount, false, u"2500000"_s},
        {"amount as a field shows it", u"۲,۵۰۰,۰۰۰"_s, Form::Amount, false, u"2500000"_s},
        {"amount, no separator", u"2500000"_s, Form::Amount, false, u"2500000"_s},
        {"amount, first group of three", u"125,000"_s, Form::Amount, false, u"125000"_s},
        {"amount, white space and direction marks around", u" \u200F2,500\u200E \t"_s, Form::Amount, false,
         u"2500"_s},
        {"amount, Arabic mark inside", u"2,\u061C500"_s, Form::Amount, false, u"2500"_s},
        {"amount, decimal point", u"2.5"_s, Form::Amount, false, refused},
        {"amount, a letter", u"12a4"_s, Form::Amount, false, refused},
        {"amount, groups of one", u"1,2,3"_s, Form::Amount, false, refused},
        {"amount, Indian grouping", u"25,00,000"_s, Form::Amount, false, refused},
        {"amount, first group of four", u"2500,000"_s, Form::Amount, false, refused},
        {"amount, separator first", u",500"_s, Form::Amount, false, refused},
        {"amount, separator last", u"500,"_s, Form::Amount, false, refused},
        {"amount, doubled separator", u"2,,500"_s, Form::Amount, false, refused},
        {"amount, a space between groups", u"2 500"_s, Form::Amount, false, refused},
        {"amount, Arabic-Indic digits", u"٢٥٠٠"_s, Form::Amount, false, refused},
        {"amount, white space only", u"  "_s, Form::Amount, false, refused},
        {"amount, nothing", QString(), Form::Amount, false, refused},
        // Dates.
        {"date, yy/mm/dd", u"05/09/30"_s, Form::Date, false, u"050930"_s},
        {"date, Persian digits", u"۰۵/۰۹/۳۰"_s, Form::Date, false, u"050930"_s},
        {"date, no separator", u"050930"_s, Form::Date, false, u"050930"_s},
        {"date, one-digit parts", u"5/9/30"_s, Form::Date, false, refused},
        {"date, four-digit year", u"1405/09/30"_s, Form::Date, false, refused},
        {"date, dashes", u"05-09-30"_s, Form::Date, false, refused},
        {"date, four parts", u"05/09/30/01"_s, Form::Date, false, refused},
        // Other digit fields.
        {"card, spaces", u"6037 9912 3456 7890"_s, Form::Digits, false, u"6037991234567890"_s},
        {"card, dashes", u"6037-9912-3456-7890"_s, Form::Digits, false, u"6037991234567890"_s},
        {"card, two spaces", u"6037  9912"_s, Form::Digits, false, refused},
        {"card, comma", u"6037,9912"_s, Form::Digits, false, refused},
        {"card, a leading IR where no IBAN is", u"IR6037"_s, Form::Digits, false, refused},
        {"IBAN as written", u"IR12 0170 0000 0000 1234 5678 90"_s, Form::Digits, true,
         u"120170000000001234567890"_s},
        {"IBAN, lower-case ir", u"ir120170000000001234567890"_s, Form::Digits, true,
         u"120170000000001234567890"_s},
        {"IBAN, digits only", u"120170000000001234567890"_s, Form::Digits, true,
         u"120170000000001234567890"_s},
        {"IBAN, IR alone", u"IR"_s, Form::Digits, true, refused},
        {"IBAN, IR inside", u"12IR0170"_s, Form::Digits, true, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PastedNumber::read(c.pasted, c.form, c.ibanPrefix), c.digits);
    }
}
