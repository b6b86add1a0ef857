// The number and date readers and the digit helpers around them, on any
// text: the three number readings agree with each other, Persian digits read
// as their Latin twins, a date is valid exactly when the calendar has it, and
// the comparison of dates is a strict order.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "FuzzSupport.h"
#include "platform/core/PersianCalendar.h"
#include "util/Utility.h"

namespace {

// The calendar's own answer for six Latin digits yyMMdd, years 1389 to 1469.
bool calendarHas(const QString& text) {
    const QString s = Utility::persianToEnglishDigit(QString(text).remove(u'/'));
    if (s.size() != 6 || !Utility::isLatinDigits(s)) return false;
    const int yy = s.left(2).toInt();
    const int year = yy >= 70 ? 1300 + yy : 1400 + yy;
    if (year < 1389 || year > 1469) return false;
    return PersianCalendar::isValidDate(year, s.mid(2, 2).toInt(), s.mid(4, 2).toInt());
}

void numbers(const QString& t) {
    const qint64 l = Utility::stringToLong(t);
    const int i = Utility::stringToInt(t);
    const double d = Utility::stringToDouble(t);
    FUZZ_REQUIRE(qint64(i) == std::clamp<qint64>(l, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    FUZZ_REQUIRE(std::isfinite(d));
    if (l > 0) FUZZ_REQUIRE(d >= 1.0);
    if (l < 0) FUZZ_REQUIRE(d <= -1.0);
    // A fraction of enough nines rounds to a whole one as a double.
    if (l == 0) FUZZ_REQUIRE(d >= -1.0 && d <= 1.0);

    const QString persian = Utility::englishToPersianDigit(t);
    const QString latin = Utility::persianToEnglishDigit(t);
    FUZZ_REQUIRE(Utility::persianToEnglishDigit(persian) == latin);
    FUZZ_REQUIRE(Utility::stringToLong(persian) == l && Utility::stringToLong(latin) == l);
    FUZZ_REQUIRE(persian.size() == t.size() && latin.size() == t.size());
    if (!t.isEmpty() && t.size() <= 18 && Utility::isLatinDigits(t)) FUZZ_REQUIRE(l == t.toLongLong());
    if (Utility::isLatinDigits(t)) FUZZ_REQUIRE(Utility::isLating(t) && Utility::isDigits(t));
    FUZZ_REQUIRE(Utility::isDigits(t) == Utility::isLatinDigits(latin));

    FUZZ_REQUIRE(t.endsWith(Utility::removeLeftZero(t)));
    QString clean = t;
    clean.remove(u',').remove(u' ');
    FUZZ_REQUIRE(Utility::commaSeparaetdCurrency(t, false).remove(u',') == clean);
    FUZZ_REQUIRE(Utility::persianToEnglishDigit(Utility::commaSeparaetdCurrency(t, true)).remove(u',') ==
                 Utility::persianToEnglishDigit(clean));
    FUZZ_REQUIRE(Utility::colorWithHexString(t).isValid());
    Utility::hexStringToInt(t);
    for (int slice : {1, 4}) {
        const QString sliced = Utility::SeparaetdString(t, slice, QStringLiteral("-"), false);
        QString rest = t;
        rest.remove(u'-').remove(u' ');
        if (rest.size() <= slice) FUZZ_REQUIRE(sliced.isEmpty());
        else if (!rest.contains(u'/')) FUZZ_REQUIRE(QString(sliced).remove(u'/') == rest);
    }
}

void dates(const QString& a, const QString& b) {
    FUZZ_REQUIRE(Utility::validDate(a) == calendarHas(a));
    FUZZ_REQUIRE(!Utility::isfDateLessThanSDate(a, a));
    FUZZ_REQUIRE(!(Utility::isfDateLessThanSDate(a, b) && Utility::isfDateLessThanSDate(b, a)));
    if (a.size() >= 6) {
        FUZZ_REQUIRE(Utility::dateStringAddDashSixDig(a, false).size() == a.size() + 2);
        FUZZ_REQUIRE(Utility::dateStringAddDash(a, true).size() == a.size() + 4);
    } else {
        FUZZ_REQUIRE(Utility::dateStringAddDash(a, false).isEmpty());
    }
    FUZZ_REQUIRE(Utility::timeStringAddPoint(a, true).size() == (a.size() >= 4 ? 5 : 0));
}

// Bytes 0xF0..0xF9 stand for the Persian digits, every other byte for its
// Latin-1 character, so short inputs reach the Persian paths.
QString withPersianDigits(const uint8_t* data, size_t size) {
    QString out;
    out.reserve(qsizetype(size));
    for (size_t k = 0; k < size; ++k) {
        const uint8_t b = data[k];
        out.append(b >= 0xF0 && b <= 0xF9 ? QChar(char16_t(0x06F0 + (b - 0xF0))) : QChar(char16_t(b)));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1024) return 0;
    const QString texts[] = {
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)),
        withPersianDigits(data, size),
    };
    for (const QString& t : texts) {
        numbers(t);
        const qsizetype half = t.size() / 2;
        dates(t.left(half), t.mid(half));
        dates(t, t.trimmed());
    }
    return 0;
}
