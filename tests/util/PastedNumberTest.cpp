/*
 * Checks PastedNumber's two readers against tables of texts as people paste or write them. read
 * turns a pasted text into bare Latin digits for an amount, date or digit field, and returns an
 * empty optional to refuse it. readMobile always returns the string a mobile field should hold.
 * Each row carries a label that SCOPED_TRACE attaches to any failure, so one loop checks every row
 * and a failure still names its row. The rows pin which separators each form accepts and that
 * Persian and Arabic-Indic digits become Latin ones. They also pin that read drops direction
 * controls wherever they stand but refuses a letter, even inside an isolate.
 */
#include <gtest/gtest.h>

#include "util/PastedNumber.h"

using namespace Qt::StringLiterals;
using PastedNumber::Form;

namespace {

// One read row: pasted is the input, form and ibanPrefix go straight to read, and digits is the
// expected result, where no value means read must refuse the text.
struct Case {
    const char* what;
    QString pasted;
    Form form;
    // With true, a leading IR in either case is skipped before the digits, but IR alone or IR
    // after digits is still refused; with false, a leading IR counts as a letter and refuses the
    // text.
    bool ibanPrefix;
    std::optional<QString> digits;  // no value: refused
};

}  // namespace

// Amount rows accept a comma or the Arabic-script thousands separator between groups. The first
// group has one to three digits and each later group exactly three, so 125,000 passes while
// 2500,000, 25,00,000 and 1,2,3 do not. A separator may not lead, trail or double, and a decimal
// point or an inner space refuses the amount. White space and direction marks around it are
// trimmed.
TEST(PastedNumber, ReadsANumberAsPeopleWriteIt) {
    const std::optional<QString> refused;
    // Date rows take yy/mm/dd with two digits in each of exactly three parts, or six bare digits;
    // dashes, a one-digit part or a four-digit year refuse. Digit rows allow a single space or
    // dash between groups, so two spaces or a comma refuse, and digits of three scripts may mix in
    // one text.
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
        {"amount, an override inside a group", u"2,5\u202D00"_s, Form::Amount, false, u"2500"_s},
        {"amount, decimal point", u"2.5"_s, Form::Amount, false, refused},
        {"amount, a letter", u"12a4"_s, Form::Amount, false, refused},
        {"amount, groups of one", u"1,2,3"_s, Form::Amount, false, refused},
        {"amount, Indian grouping", u"25,00,000"_s, Form::Amount, false, refused},
        {"amount, first group of four", u"2500,000"_s, Form::Amount, false, refused},
        {"amount, separator first", u",500"_s, Form::Amount, false, refused},
        {"amount, separator last", u"500,"_s, Form::Amount, false, refused},
        {"amount, doubled separator", u"2,,500"_s, Form::Amount, false, refused},
        {"amount, a space between groups", u"2 500"_s, Form::Amount, false, refused},
        {"amount, Arabic-Indic digits", u"٢٬٥٠٠"_s, Form::Amount, false, u"2500"_s},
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
        {"date, in a right-to-left isolate", u"\u206705/09/30\u2069"_s, Form::Date, false, u"050930"_s},
        // Other digit fields.
        {"card, spaces", u"6037 9912 3456 7890"_s, Form::Digits, false, u"6037991234567890"_s},
        {"card, dashes", u"6037-9912-3456-7890"_s, Form::Digits, false, u"6037991234567890"_s},
        {"card, two spaces", u"6037  9912"_s, Form::Digits, false, refused},
        {"card, Arabic-Indic digits", u"٦٠٣٧ ٩٩١٢"_s, Form::Digits, false, u"60379912"_s},
        {"digits of three scripts", u"0۱٢"_s, Form::Digits, false, u"012"_s},
        {"card, comma", u"6037,9912"_s, Form::Digits, false, refused},
        // Direction controls, wherever they stand, are no part of the number.
        {"card, in a first-strong isolate", u"\u20686037 9912 3456 7890\u2069"_s, Form::Digits, false,
         u"6037991234567890"_s},
        {"card, each group in a left-to-right isolate", u"\u20666037\u2069-\u20669912\u2069"_s, Form::Digits,
         false, u"60379912"_s},
        {"card, in an embedding and its pop", u"\u202A6037 9912\u202C"_s, Form::Digits, false, u"60379912"_s},
        {"card, controls inside a group", u"60\u202E37 99\u200F\u206612"_s, Form::Digits, false,
         u"60379912"_s},
        {"card, a letter in an isolate", u"\u20686037x\u2069"_s, Form::Digits, false, refused},
        {"card, controls only", u"\u2068\u202A\u202C\u2069"_s, Form::Digits, false, refused},
        {"card, controls around a doubled blank", u"6037\u2069 \u2066 9912"_s, Form::Digits, false, refused},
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
    // EXPECT_EQ on the optionals checks both whether read refused and, when it did not, the exact
    // digits; EXPECT rather than ASSERT lets the remaining rows run after one fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PastedNumber::read(c.pasted, c.form, c.ibanPrefix), c.digits);
    }
}

// A contact's number as phones and address books write it, read for a mobile
// field: the country code before a mobile number becomes its "0"; what is no
// number keeps the old dropping of the no-break spaces, "+98" and "00", for
// the form's check to refuse.
TEST(PastedNumber, ReadsAContactsMobileNumber) {
    // field is the exact text readMobile must return, including the spacing and digit script of
    // texts it passes through.
    struct MobileCase {
        const char* what;
        QString written;
        QString field;
    };
    // Worked case: +98 912 111 3333 loses its code and separators, leaving ten digits that start
    // with 9, so a 0 goes in front to give 09121113333. 0098, 98 and +98 written unbroken take the
    // same route, and ten digits without the 0 stay as they are. When the ten digits after the
    // code start with another digit, or only nine follow, the digits come back with the code kept.
    // A text that is no well-formed number keeps its spaces and digit script and loses only a
    // leading +98, so +98 alone gives an empty string.
    const MobileCase cases[] = {
        {"+98 and groups", u"+98 912 111 3333"_s, u"09121113333"_s},
        {"0098 and dashes", u"0098-912-111-3333"_s, u"09121113333"_s},
        {"0098 unbroken", u"00989121113333"_s, u"09121113333"_s},
        {"98 unbroken", u"989121113333"_s, u"09121113333"_s},
        {"+98 unbroken", u"+989121113333"_s, u"09121113333"_s},
        {"0098 with spaces", u"0098 912 111 3333"_s, u"09121113333"_s},
        {"the national form in groups", u"0912 111 3333"_s, u"09121113333"_s},
        {"the national form with dashes", u"0912-111-3333"_s, u"09121113333"_s},
        {"Arabic-Indic digits", u"٠٩١٢١١١٣٣٣٣"_s, u"09121113333"_s},
        {"Persian digits after +98", u"+۹۸ ۹۱۲ ۱۱۱ ۳۳۳۳"_s, u"09121113333"_s},
        {"ten digits without the 0 stay so", u"9121113333"_s, u"9121113333"_s},
        {"direction marks and white space around", u" \u200E+98 912 111 3333\u200F\t"_s, u"09121113333"_s},
        {"right-to-left marks around", u"\u200F0912 111 3333\u200F"_s, u"09121113333"_s},
        {"no-break spaces between groups", u"+98\u00A0912\u00A0111\u00A03333"_s, u"09121113333"_s},
        {"in a first-strong isolate", u"\u2068+98 912 111 3333\u2069"_s, u"09121113333"_s},
        {"each group in a left-to-right isolate",
         u"\u2066+98\u2069 \u2066912\u2069 \u2066111\u2069 \u20663333\u2069"_s, u"09121113333"_s},
        {"in an embedding and its pop, national form", u"\u202A0912-111-3333\u202C"_s, u"09121113333"_s},
        {"0098 in a right-to-left isolate", u"\u20670098 912 111 3333\u2069"_s, u"09121113333"_s},
        {"an override inside a group", u"0912 1\u202D11 3333"_s, u"09121113333"_s},
        {"no-break spaces, national form", u"0912\u00A0111\u00A03333"_s, u"09121113333"_s},
        // Read, but no mobile number after the code: the digits as they are.
        {"98 before ten digits not starting with 9", u"982188776655"_s, u"982188776655"_s},
        {"0098 before ten digits not starting with 9", u"0098 21 8877 6655"_s, u"00982188776655"_s},
        {"twelve digits", u"091211133334"_s, u"091211133334"_s},
        {"98 before nine digits", u"98912111333"_s, u"98912111333"_s},
        // Not a number as people write it: as it always was.
        {"+98 before ten digits not starting with 9", u"+98 21 8877 6655"_s, u" 21 8877 6655"_s},
        {"double spaces", u"+98 912  111 3333"_s, u" 912  111 3333"_s},
        {"double spaces, national form", u"0912  111 3333"_s, u"0912  111 3333"_s},
        {"a letter", u"0912 111 333x"_s, u"0912 111 333x"_s},
        {"brackets", u"+98 (912) 111-3333"_s, u" (912) 111-3333"_s},
        {"a sign inside", u"0912+1113333"_s, u"0912+1113333"_s},
        {"+ and a blank", u"+ 98 912 111 3333"_s, u"+ 98 912 111 3333"_s},
        {"another country", u"+44 7700 900123"_s, u"+44 7700 900123"_s},
        {"+98 alone", u"+98"_s, u""_s},
        // Read as digits, no longer dropped: the check refuses them.
        {"00 alone", u"00"_s, u"00"_s},
        {"empty", QString(), QString()},
        {"white space only", u"  "_s, u"  "_s},
        {"Arabic-Indic digits, a double space", u"٠٩١٢  ١١١٣٣٣٣"_s, u"٠٩١٢  ١١١٣٣٣٣"_s},
    };
    // Plain string equality, so a passed-through text must keep every space and its original
    // digits.
    for (const MobileCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PastedNumber::readMobile(c.written), c.field);
    }
}
