/*
 * Checks Utility's lookups from codes to display texts and back: account types, card prefixes,
 * cheque states, mobile prefixes, bill types and ids, payment times, a fee and an error-code
 * mapping. Each test walks an array of inputs and expected values, streaming the input after a
 * failed EXPECT_EQ so the failing row shows. Out-of-range or empty inputs pin each lookup's
 * fallback: an empty optional, an empty string, -1 or a fixed default text.
 */
#include <gtest/gtest.h>

#include "util/Utility.h"

using namespace Qt::StringLiterals;

// Types 1 to 5 have names; 0 and 6 give no value at all rather than an empty text.
TEST(UtilityCodes, AccountNames) {
    const std::pair<int, std::optional<QString>> cases[] = {
        {1, u"زوب"_s},       {2, u"قرض الحسنه"_s},       {3, u"تاوش كارت"_s},
        {4, u"كوتاه مدت"_s}, {5, u"تاوش كارت متمركز"_s}, {0, std::nullopt},
        {6, std::nullopt},
    };
    for (const auto& [type, want] : cases) EXPECT_EQ(Utility::getAccountName(type), want) << type;
}

// Names follow the card's leading digits, as the bare six-digit 603799 shows. An unknown prefix, a
// text shorter than a known prefix such as 60194, or an empty text all get the one default name.
TEST(UtilityCodes, CardBinName) {
    const std::pair<QString, QString> cases[] = {
        {u"5022291234567890"_s, u"کارت بانک پاسارگاد"_s},
        {u"6393471234567890"_s, u"کارت بانک پاسارگاد"_s},
        {u"6019471234567890"_s, u"کارت بانک تاوش"_s},
        {u"603799"_s, u"کارت بانک ملي"_s},
        {u"6277601111"_s, u"کرات پست بانک ايران"_s},
        {u"6067371111"_s, u"موسسه مالی و اعتباری مهر"_s},
        {u"1234561111111111"_s, u"کارت شتاب"_s},
        {u"60194"_s, u"کارت شتاب"_s},
        {u""_s, u"کارت شتاب"_s},
    };
    for (const auto& [card, want] : cases)
        EXPECT_EQ(Utility::getCardBinName(card), want) << card.toStdString();
}

// Codes 1 to 9 each have their own status text; 0 and 10 share one fallback text.
TEST(UtilityCodes, ChequeStatus) {
    const std::pair<int, QString> cases[] = {
        {1, u"پاس نشده"_s},         {2, u"پاس شده"_s},
        {3, u"مسدودی"_s},           {4, u"برگشتی"_s},
        {5, u"ابطالی"_s},           {6, u"قسمتی برگشتی"_s},
        {7, u"پاس شده برگشتی"_s},   {8, u"پاس شده قسمتی برگشتی"_s},
        {9, u"اصلاح برداشت شده"_s}, {0, u"نامشخص"_s},
        {10, u"نامشخص"_s},
    };
    for (const auto& [code, want] : cases) EXPECT_EQ(Utility::getChequeStatus(code), want) << code;
}

// Each prefix gives an operator name, a product code and an enable template holding PIN. 936
// shares 935's name but has no product and the undefined enable text. An unlisted prefix, a
// two-character one or an empty one falls back to the undefined text with an empty product.
TEST(UtilityCodes, Operators) {
    struct Case {
        QString prefix;
        QString name;
        QString product;
        QString enable;
    };
    const QString undefined = u"تعریف نشده"_s;
    const Case cases[] = {
        {u"935"_s, u"ایرانسل"_s, u"1"_s, u"*141*PIN#"_s},
        {u"936"_s, u"ایرانسل"_s, u""_s, undefined},
        {u"091"_s, u"همراه اول"_s, u"2"_s, u"*140*#PIN#"_s},
        {u"911"_s, u"همراه اول"_s, u"5"_s, u"*123*44*PIN#"_s},
        {u"920"_s, u"رایتل"_s, u"6"_s, u"*141*PIN#"_s},
        {u"931"_s, u"اسپادان"_s, u"3"_s, u"*140*PIN#"_s},
        {u"932"_s, u"تالیا"_s, u"7"_s, u"*140*PIN#"_s},
        {u"912"_s, undefined, u""_s, undefined},
        {u"93"_s, undefined, u""_s, undefined},
        {u""_s, undefined, u""_s, undefined},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::getChargeBuyCompanyName(c.prefix), c.name) << c.prefix.toStdString();
        EXPECT_EQ(Utility::getProductCode(c.prefix), c.product) << c.prefix.toStdString();
        EXPECT_EQ(Utility::getChargeBuyEnableCode(c.prefix), c.enable) << c.prefix.toStdString();
    }

    // getChargeCompanyCode maps a product code back to one prefix; 4 and an empty code give an
    // empty prefix.
    const std::pair<QString, QString> reverse[] = {
        {u"1"_s, u"935"_s}, {u"2"_s, u"091"_s}, {u"3"_s, u"931"_s}, {u"5"_s, u"911"_s},
        {u"6"_s, u"920"_s}, {u"7"_s, u"932"_s}, {u"4"_s, u""_s},    {u""_s, u""_s},
    };
    for (const auto& [code, want] : reverse)
        EXPECT_EQ(Utility::getChargeCompanyCode(code), want) << code.toStdString();
}

// An eleven-character text starting 09 or a ten-character one starting 9 passes; the 09xxxxxxxxx
// row shows the characters after the prefix need not be digits.
TEST(UtilityCodes, MobileValidation) {
    const std::pair<QString, bool> cases[] = {
        {u"09121234567"_s, true}, {u"9121234567"_s, true},  {u"91212345678"_s, false},
        {u"0912123456"_s, false}, {u"09xxxxxxxxx"_s, true}, {u"0812345678"_s, false},
        {u"912"_s, false},        {u""_s, false},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(Utility::checkMobileValidation(text), want) << text.toStdString();
}

// getBillTypeName returns the type's name and one image file, the flag choosing the gray icon when
// true and the receipt image when false. Types 6 and 7 share one entry, 8 has its own name but
// reuses that entry's images, and -1 and 10 give two empty strings.
TEST(UtilityCodes, BillTypes) {
    struct Case {
        int type;
        QString name;
        QString gray;
        QString colour;
    };
    const Case cases[] = {
        {0, u"سایر"_s, u"bill_others.png"_s, u"bill_reciept_others.jpg"_s},
        {1, u"آب"_s, u"bill_water.png"_s, u"bill_reciept_water.jpg"_s},
        {2, u"برق"_s, u"bill_electric.png"_s, u"bill_reciept_electric.jpg"_s},
        {3, u"گاز"_s, u"bill_gaz.png"_s, u"bill_reciept_gas.jpg"_s},
        {4, u"تلفن ثابت"_s, u"bill_phone.png"_s, u"bill_reciept_tell.jpg"_s},
        {5, u"تلفن همراه"_s, u"bill_mobile__.png"_s, u"bill_reciept_mobile_.jpg"_s},
        {6, u"شهرداری"_s, u"bill_mayoralty.png"_s, u"bill_reciept_city.jpg"_s},
        {7, u"شهرداری"_s, u"bill_mayoralty.png"_s, u"bill_reciept_city.jpg"_s},
        {8, u"مالیات"_s, u"bill_mayoralty.png"_s, u"bill_reciept_city.jpg"_s},
        {9, u"عمومی"_s, u"bill_public.png"_s, u"bill_reciept_public.png"_s},
        {-1, u""_s, u""_s, u""_s},
        {10, u""_s, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::getBillTypeName(c.type, true), QStringList({c.name, c.gray})) << c.type;
        EXPECT_EQ(Utility::getBillTypeName(c.type, false), QStringList({c.name, c.colour})) << c.type;
    }

    // The four-digit id gives 3 in either digit script; a single digit or an empty id gives -1.
    EXPECT_EQ(Utility::getBillId(u"1234"_s), 3);
    EXPECT_EQ(Utility::getBillId(u"۱۲۳۴"_s), 3);
    EXPECT_EQ(Utility::getBillId(u"5"_s), -1);
    EXPECT_EQ(Utility::getBillId(u""_s), -1);
}

// A bill id is padded to 13 digits only from 6 to 12; its type is the digit
// at index 11 of the padded id.
TEST(UtilityCodes, BillIdRules) {
    struct Case {
        QString billId;
        QString padded;
        int type;
    };
    // Worked case: 123456 pads to seven zeros and 123456, whose index 11 is 5. The Persian row
    // pads with Latin zeros yet still reads its Persian 5, while 1234x6 has x at index 11 and so
    // gets -1.
    const Case cases[] = {
        {u"12345"_s, u"12345"_s, -1},                 // too short to pad or to type
        {u"123456"_s, u"0000000123456"_s, 5},         // shortest padded
        {u"123456789012"_s, u"0123456789012"_s, 1},   // longest padded
        {u"1234567890123"_s, u"1234567890123"_s, 2},  // already 13
        {u"12345678901234"_s, u"12345678901234"_s, 2},
        {u"۱۲۳۴۵۶"_s, u"0000000۱۲۳۴۵۶"_s, 5},   // the type reads Persian digits
        {u"1234x6"_s, u"00000001234x6"_s, -1},  // no digit at index 11
        {u""_s, u""_s, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::paddedBillId(c.billId), c.padded) << c.billId.toStdString();
        EXPECT_EQ(Utility::billType(c.billId), c.type) << c.billId.toStdString();
    }
}

// The expected digit is 11 minus the weighted sum's remainder by 11, except that remainders 0 and
// 1 give 0: a remainder of 2 gives 9 and one of 10 gives 1.
TEST(UtilityCodes, BillCheckDigit) {
    // Weighted sums worked by hand: weights 2, 3, 4, 5, 6, 7, 2, ... from the right.
    const std::pair<QString, int> cases[] = {
        {u""_s, 0},        {u"0"_s, 0},                      // sum 0
        {u"93"_s, 0},                                        // 3*2 + 9*3 = 33, a multiple of 11
        {u"6"_s, 0},                                         // 12, remainder 1
        {u"1"_s, 9},                                         // 2, remainder 2
        {u"5"_s, 1},                                         // 10
        {u"73"_s, 6},                                        // 27, remainder 5
        {u"1111111"_s, 4},                                   // 2+3+4+5+6+7+2 = 29, remainder 7
        {u"۹۳"_s, 0},      {u"1"_s + QString(39, u'0'), 6},  // the 40th digit from the right weighs 5
    };
    for (const auto& [digits, want] : cases) {
        EXPECT_EQ(Utility::calculateBillCheckDigit(digits), want) << digits.toStdString();
    }

    // The last character is checked against the digit computed from those before it: 19 passes
    // because 1 gives 9, and 930 because 93 gives 0. 0 passes because the digit for nothing is 0,
    // while an empty text fails.
    const std::pair<QString, bool> valid[] = {
        {u""_s, false},   {u"1"_s, false},  {u"0"_s, true},        {u"19"_s, true},
        {u"18"_s, false}, {u"930"_s, true}, {u"11111114"_s, true}, {u"11111115"_s, false},
    };
    for (const auto& [digits, want] : valid) {
        EXPECT_EQ(Utility::isValidBillCheckDigit(digits), want) << digits.toStdString();
    }
}

// The two lookups invert each other over 0, 1, 5 and 10, the texts for 5 and 10 carrying the count
// in Persian digits. Code 2 has no text, and the reverse lookup gives no value for a bare numeral
// or empty text.
TEST(UtilityCodes, PaymentTimes) {
    const std::pair<int, QString> cases[] = {
        {0, u"روز آخر مهلت قبض"_s},
        {1, u"به محض اعلام بدهکاری"_s},
        {5, u"۵ روز پیش از مهلت قبض"_s},
        {10, u"۱۰ روز پیش از مهلت قبض"_s},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(Utility::getPaymentTime(code), std::optional<QString>(text)) << code;
        EXPECT_EQ(Utility::getPaymentTimeNo(text), std::optional<QString>(QString::number(code))) << code;
    }
    EXPECT_EQ(Utility::getPaymentTime(2), std::nullopt);
    EXPECT_EQ(Utility::getPaymentTimeNo(u"2"_s), std::nullopt);
    EXPECT_EQ(Utility::getPaymentTimeNo(u""_s), std::nullopt);
}

// The 6019471234567890 card pays 250 whatever the amount. For other cards, the expected fees fit
// 3000 plus 2000 for each 10,000,000 of amount, that count rounded half up and the fee never below
// 5000. For example, 25,000,000 is 2.5 steps, rounded to 3, giving 9000. Persian digits are read,
// and a bare 60194 takes the amount-based fee.
TEST(UtilityCodes, DexalFee) {
    const QString other = u"6037991234567890"_s;
    struct Case {
        QString card;
        QString amount;
        QString want;
    };
    const Case cases[] = {
        {u"6019471234567890"_s, u"999999999"_s, u"250"_s},
        {u"6019471234567890"_s, u"100"_s, u"250"_s},
        {other, u"100"_s, u"5000"_s},
        {other, u""_s, u"5000"_s},
        {other, u"10000000"_s, u"5000"_s},
        {other, u"10000001"_s, u"5000"_s},  // one step
        {other, u"14999999"_s, u"5000"_s},
        {other, u"15000000"_s, u"7000"_s},  // one and a half steps round up
        {other, u"25000000"_s, u"9000"_s},
        {other, u"۱۵۰۰۰۰۰۰"_s, u"7000"_s},
        {u"60194"_s, u"15000000"_s, u"7000"_s},
        {other, u"9223372036854775807"_s, u"1844674407373000"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::calculateDexalComissionFee(c.card, c.amount), c.want)
            << c.card.toStdString() << " " << c.amount.toStdString();
    }
}

// Listed codes map to indices that count up through the table in order, positive to positive and
// negative to negative, so 111 and 112 must take 6 and 7. Any code the table lacks gives -1, and
// the rows just past each range pin its bounds.
TEST(UtilityCodes, MapErrorCode) {
    const std::pair<int, int> cases[] = {
        {1, 1},
        {2, 2},
        {100, 3},
        {101, 4},
        {110, 5},
        {113, 8},
        {120, 9},
        {122, 10},
        {124, 12},
        {200, 13},
        {300, 14},
        {310, 24},
        {-999, -2},
        {-1001, -4},
        {-1021, -24},
        {-1100, -25},
        {-1103, -28},
        {-1200, -29},
        {-1202, -31},
        {-1206, -35},
        {-2000, -36},
        {-3000, -37},
        {-3007, -44},
        {-4000, -45},
        {-72000, -46},
        {-72007, -53},
        {-73000, -54},
        // Not in the table.
        {0, -1},
        {102, -1},
        {121, -1},
        {311, -1},
        {-998, -1},
        {-1022, -1},
        {-1104, -1},
        {-1207, -1},
        {-3008, -1},
        {-72008, -1},
    };
    for (const auto& [code, want] : cases) EXPECT_EQ(Utility::mapErrorCode(code), want) << code;
}

// The code is the characters at positions 2 to 4 less a leading Latin zero, so 017 gives 17. A
// Persian zero is not a Latin 0 and stays, and four or fewer characters give an empty code.
TEST(UtilityCodes, BankCodeFromIban) {
    const std::pair<QString, QString> cases[] = {
        {u"120170000000000123456789"_s, u"17"_s},
        {u"125550000000000123456789"_s, u"555"_s},
        {u"12۰۱۷0000000000123456789"_s, u"017"_s},  // a Persian zero is kept
        {u"12017"_s, u"17"_s},
        {u"1201"_s, u""_s},
        {u""_s, u""_s},
    };
    for (const auto& [iban, want] : cases)
        EXPECT_EQ(Utility::getBankCodeFromiBan(iban), want) << iban.toStdString();
}
