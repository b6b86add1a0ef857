// The fixed code tables, the bill check digit, the Dexal fee and the
// transport error numbers.
#include <iterator>

#include "platform/core/BillCode.h"
#include "util/Utility.h"

using namespace Qt::StringLiterals;

namespace {

// A card-number prefix of six characters and the name getCardBinName returns when a card begins
// with it.
struct CardPrefix {
    const char16_t* prefix;
    const char16_t* name;
};

// Tried in this order; the first prefix that matches names the bank.
// clang-format off
constexpr CardPrefix kCardPrefixes[] = {
    {u"603799", u"کارت بانک ملي"},
    {u"589210", u"کارت بانک سپه"},
    {u"627648", u"کارت بانک توسعه صادرات"},
    {u"627961", u"کارت بانک صنعت و معدن"},
    {u"603770", u"کارت بانک کشاورزي"},
    {u"628023", u"کارت بانک مسکن"},
    {u"627760", u"کرات پست بانک ايران"},
    {u"502908", u"کارت توسعه تعاون"},
    {u"627412", u"کارت اقتصاد نوين"},
    {u"622106", u"کارت بانک پارسيان"},
    {u"639347", u"کارت بانک پاسارگاد"},
    {u"502229", u"کارت بانک پاسارگاد"},
    {u"627488", u"کارت بانک کارآفرين"},
    {u"621986", u"کارت بانک سامان"},
    {u"639346", u"کارت بانک سينا"},
    {u"639607", u"کارت بانک سرمايه"},
    {u"636214", u"کارت بانک آینده"},
    {u"502806", u"کارت بانک شهر"},
    {u"502938", u"کارت بانک دي"},
    {u"603769", u"کارت بانک صادرات"},
    {u"601947", u"کارت بانک تاوش"},
    {u"627353", u"کارت بانک تجارت"},
    {u"589463", u"کارت بانک رفاه"},
    {u"627381", u"کارت بانک انصار"},
    {u"936450", u"کارت بانک مرکزی"},
    {u"628157", u"موسسه اعتباری توسعه"},
    {u"606737", u"موسسه مالی و اعتباری مهر"},
};
// clang-format on

struct Operator {
    // Each row serves four lookups: findOperator matches prefix exactly; getChargeBuyCompanyName
    // and getProductCode read name and productCode; getChargeCompanyCode searches by productCode
    // and returns prefix; getChargeBuyEnableCode reads dialPrefix.
    const char16_t* prefix;
    const char16_t* name;
    const char16_t* productCode;
    const char16_t* dialPrefix;  // nullptr: no dialling pattern
};

// clang-format off
constexpr Operator kOperators[] = {
    {u"935", u"ایرانسل", u"1", u"*141*"},
    {u"936", u"ایرانسل", u"", nullptr},
    {u"091", u"همراه اول", u"2", u"*140*#"},
    {u"911", u"همراه اول", u"5", u"*123*44*"},
    {u"920", u"رایتل", u"6", u"*141*"},
    {u"931", u"اسپادان", u"3", u"*140*"},
    {u"932", u"تالیا", u"7", u"*140*"},
};
// clang-format on

const Operator* findOperator(const QString& prefix) {
    // Linear search in table order over whole texts, so "0912" matches no row and only "091" does;
    // nullptr when nothing matches.
    for (const Operator& op : kOperators) {
        if (prefix == QStringView(op.prefix)) return &op;
    }
    return nullptr;
}

// The row index is the bill type digit; getBillTypeName picks grayImage or colourImage by its
// flag.
struct BillType {
    const char16_t* name;
    const char16_t* grayImage;
    const char16_t* colourImage;
};

// clang-format off
constexpr BillType kBillTypes[] = {
    {u"سایر", u"bill_others.png", u"bill_reciept_others.jpg"},  // 0
    {u"آب", u"bill_water.png", u"bill_reciept_water.jpg"},  // 1
    {u"برق", u"bill_electric.png", u"bill_reciept_electric.jpg"},  // 2
    {u"گاز", u"bill_gaz.png", u"bill_reciept_gas.jpg"},  // 3
    {u"تلفن ثابت", u"bill_phone.png", u"bill_reciept_tell.jpg"},  // 4
    {u"تلفن همراه", u"bill_mobile__.png", u"bill_reciept_mobile_.jpg"},  // 5
    {u"شهرداری", u"bill_mayoralty.png", u"bill_reciept_city.jpg"},  // 6
    {u"شهرداری", u"bill_mayoralty.png", u"bill_reciept_city.jpg"},  // 7
    {u"مالیات", u"bill_mayoralty.png", u"bill_reciept_city.jpg"},  // 8
    {u"عمومی", u"bill_public.png", u"bill_reciept_public.png"},  // 9
};
// clang-format on

struct PaymentTime {
    int code;
    const char16_t* text;
};

// clang-format off
constexpr PaymentTime kPaymentTimes[] = {
    {0, u"روز آخر مهلت قبض"},
    {1, u"به محض اعلام بدهکاری"},
    {5, u"۵ روز پیش از مهلت قبض"},
    {10, u"۱۰ روز پیش از مهلت قبض"},
};
// clang-format on

}  // namespace

// clang-format off
std::optional<QString> Utility::getAccountName(int type) {
    switch (type) {
    case 1: return u"زوب"_s;
    case 2: return u"قرض الحسنه"_s;
    case 3: return u"تاوش كارت"_s;
    case 4: return u"كوتاه مدت"_s;
    case 5: return u"تاوش كارت متمركز"_s;
    default: return std::nullopt;
    }
}
// clang-format on

QString Utility::getCardBinName(const QString& cardNumber) {
    // Only the first six characters count, tried against each prefix in table order; a card
    // shorter than six characters, or with an unknown prefix, gets the default name. Example:
    // "6037991234567890" gives the first row's name.
    if (cardNumber.size() >= 6) {
        const QStringView head = QStringView(cardNumber).left(6);
        for (const CardPrefix& entry : kCardPrefixes) {
            if (head == QStringView(entry.prefix)) return QString::fromUtf16(entry.name);
        }
    }
    return u"کارت شتاب"_s;
}

// clang-format off
QString Utility::getChequeStatus(int code) {
    switch (code) {
    case 1: return u"پاس نشده"_s;
    case 2: return u"پاس شده"_s;
    case 3: return u"مسدودی"_s;
    case 4: return u"برگشتی"_s;
    case 5: return u"ابطالی"_s;
    case 6: return u"قسمتی برگشتی"_s;
    case 7: return u"پاس شده برگشتی"_s;
    case 8: return u"پاس شده قسمتی برگشتی"_s;
    case 9: return u"اصلاح برداشت شده"_s;
    default: return u"نامشخص"_s;
    }
}
// clang-format on

QString Utility::getChargeBuyCompanyName(const QString& prefix) {
    const Operator* op = findOperator(prefix);
    return op ? QString::fromUtf16(op->name) : u"تعریف نشده"_s;
}

QString Utility::getProductCode(const QString& prefix) {
    const Operator* op = findOperator(prefix);
    return op ? QString::fromUtf16(op->productCode) : u""_s;
}

QString Utility::getChargeCompanyCode(const QString& productCode) {
    // An empty productCode returns "" before the loop; otherwise it would match the row whose
    // productCode is empty and return that row's prefix.
    if (!productCode.isEmpty()) {
        for (const Operator& op : kOperators) {
            if (productCode == QStringView(op.productCode)) return QString::fromUtf16(op.prefix);
        }
    }
    return u""_s;
}

QString Utility::getChargeBuyEnableCode(const QString& prefix) {
    const Operator* op = findOperator(prefix);
    // No row, or a row without a dialling pattern, gives the same default text as
    // getChargeBuyCompanyName. Example: prefix "920" gives "*141*PIN#".
    if (!op || !op->dialPrefix) return u"تعریف نشده"_s;
    return QString::fromUtf16(op->dialPrefix) + u"PIN"_s + u"#"_s;
}

bool Utility::checkMobileValidation(const QString& text) {
    // The size test comes first so that text[0] and text[1] can be read. "09121234567" (11) and
    // "9121234567" (10) pass; "0912123456" (10, starting "0") fails.
    if (text.size() < 10) return false;
    if (text[0] == u'0' && text[1] == u'9' && text.size() == 11) return true;
    return text[0] == u'9' && text.size() == 10;
}

QStringList Utility::getBillTypeName(int type, bool imageGray) {
    // The bounds test keeps kBillTypes from being indexed outside its ten rows; types 6 and 7 give
    // the same texts.
    if (type < 0 || type >= int(std::size(kBillTypes))) return {u""_s, u""_s};
    const BillType& bill = kBillTypes[type];
    return {QString::fromUtf16(bill.name), QString::fromUtf16(imageGray ? bill.grayImage : bill.colourImage)};
}

int Utility::getBillId(const QString& billId) {
    if (billId.size() < 2) return -1;
    // stringToInt reads that single character, so a non-digit there gives 0. Example:
    // "1234567890123" gives 2.
    return stringToInt(billId.mid(billId.size() - 2, 1));
}

QString Utility::paddedBillId(const QString& billId) {
    // Example: "123456" gets 13 - 6 = 7 zeros, giving "0000000123456"; ids under 6 or over 12
    // characters come back unchanged.
    if (billId.size() >= 6 && billId.size() <= 12)
        return paddingString(billId, 13 - int(billId.size()), QStringLiteral("0"), true);
    return billId;
}

int Utility::billType(const QString& billId) {
    // Persian digits become Latin ones before padding, so the digit test sees ASCII. Index 11 is
    // second from the right of a 13-character id: "1234567" pads to "0000001234567" and gives 6.
    // An id longer than 13 characters still reads index 11.
    const QString padded = paddedBillId(persianToEnglishDigit(billId));
    if (padded.size() < 13) return -1;
    const QChar c = padded.at(11);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.digitValue() : -1;
}

int Utility::calculateBillCheckDigit(const QString& digits) {
    return BillCode::checkDigit(digits);
}

bool Utility::isValidBillCheckDigit(const QString& digits) {
    return BillCode::passes(digits);
}

std::optional<QString> Utility::getPaymentTime(int code) {
    // Linear search by code; a code not in the table, such as 2, gives no value. getPaymentTimeNo
    // is the inverse lookup and needs the exact shown text.
    for (const PaymentTime& p : kPaymentTimes) {
        if (p.code == code) return QString::fromUtf16(p.text);
    }
    return std::nullopt;
}

std::optional<QString> Utility::getPaymentTimeNo(const QString& text) {
    for (const PaymentTime& p : kPaymentTimes) {
        if (text == QStringView(p.text)) return QString::number(p.code);
    }
    return std::nullopt;
}

QString Utility::calculateDexalComissionFee(const QString& cardNumber, const QString& amount) {
    constexpr qint64 kStep = 10000000;
    // Cards beginning "601947" get the flat fee before the amount is read at all.
    if (cardNumber.size() >= 6 && QStringView(cardNumber).left(6) == u"601947") return u"250"_s;
    // stringToLong accepts commas and Persian digits and gives 0 for unreadable text, so such an
    // amount falls in the 5000 tier.
    const qint64 value = stringToLong(amount);
    if (value <= kStep) return u"5000"_s;
    // Nearest whole number of steps, halves upwards (the value is positive here).
    const qint64 steps = value / kStep + (value % kStep >= kStep / 2 ? 1 : 0);
    // Example: 25000000 gives 2 steps; the remainder 5000000 reaches half a step, so 3 steps and
    // 3000 + 6000 = 9000. 14999999 gives 1 step and 5000.
    return QString::number(qint64(3000) + qint64(2000) * steps);
}

// clang-format off
int Utility::mapErrorCode(int code) {
    // Fixed codes come first and the ranges below cover the rest. Example: 305 gives 19, -1000
    // gives -3, -1102 gives -27. The single cases -2000, -4000 and -73000 sit between the ranges,
    // so negative results run -2..-54 without a gap and positive ones 1..24.
    switch (code) {
    case 1: return 1;
    case 2: return 2;
    case 100: return 3;
    case 101: return 4;
    case 110: return 5;
    case 111: return 6;
    case 112: return 7;
    case 113: return 8;
    case 120: return 9;
    case 122: return 10;
    case 123: return 11;
    case 124: return 12;
    case 200: return 13;
    case -2000: return -36;
    case -4000: return -45;
    case -73000: return -54;
    default: break;
    }
    if (code >= 300 && code <= 310) return code - 286;
    if (code <= -999 && code >= -1021) return code + 997;
    if (code <= -1100 && code >= -1103) return -25 - (-1100 - code);
    if (code <= -1200 && code >= -1206) return -29 - (-1200 - code);
    if (code <= -3000 && code >= -3007) return -37 - (-3000 - code);
    if (code <= -72000 && code >= -72007) return -46 - (-72000 - code);
    return -1;
}
// clang-format on

QString Utility::getBankCodeFromiBan(const QString& iban) {
    if (iban.size() < 5) return u""_s;
    // The three characters after the first two are taken as they stand. Example: "IR062960..."
    // gives "062", then "62".
    return persianToEnglishDigit(removeLeftZero(iban.mid(2, 3)));
}
