/*
 * Checks Utility's Persian-calendar helpers: validity and order of two-digit-year dates, display
 * forms, and texts built from the current moment. Two-digit years use a window where 89 to 99 mean
 * 1389 to 1399 and 00 to 69 mean 1400 to 1469, so 70 and 88 are refused. PinnedClock fixes the
 * moment PersianCalendar reports, so the clock-based expectations hold whenever the tests run.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "platform/core/PersianCalendar.h"
#include "util/Utility.h"

using namespace Qt::StringLiterals;

namespace {

// Pins the clock for one test and restores the real one afterwards.
class PinnedClock {
public:
    explicit PinnedClock(const QDateTime& moment) { PersianCalendar::setNowForTesting(moment); }
    ~PinnedClock() { PersianCalendar::setNowForTesting(QDateTime()); }
};

// Builds the moment in UTC so the Tehran expectations do not depend on the machine's local zone.
QDateTime utc(int y, int mo, int d, int h, int mi, int s) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

}  // namespace

// Months 1 to 6 have 31 days and 7 to 11 have 30. The final rows show that slashes anywhere are
// dropped, so 9/501/0۱/ reads as 950101, while a letter, sign, space or any digit count but six
// refuses the text.
TEST(UtilityDates, ValidDate) {
    const std::pair<QString, bool> cases[] = {
        {u"95/12/29"_s, true},  {u"95/12/30"_s, true},  // 1395 is a leap year
        {u"94/12/30"_s, false},                         // 1394 is not
        {u"99/12/30"_s, true},                          // 1399 is a leap year
        {u"03/12/30"_s, true},                          // 1403 is a leap year
        {u"02/12/30"_s, false}, {u"95/12/31"_s, false}, {u"95/07/31"_s, false}, {u"95/07/30"_s, true},
        {u"95/06/31"_s, true},  {u"88/01/01"_s, false},  // 1388, before the first year
        {u"89/01/01"_s, true},  {u"00/01/01"_s, true},   // 1400
        {u"69/12/29"_s, true},                           // 1469, the last year
        {u"70/01/01"_s, false},                          // 1370
        {u"95/00/10"_s, false}, {u"95/13/01"_s, false}, {u"95/01/00"_s, false}, {u"95011"_s, false},
        {u"9501011"_s, false},  {u""_s, false},         {u"۹۵/۰۱/۰۱"_s, true},  {u"9/501/0۱/"_s, true},
        {u"9a0101"_s, false},   {u"+50101"_s, false},   {u"95 101"_s, false},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(Utility::validDate(in), want) << in.toStdString();
}

// Dates compare whole, so 960112 is not before 950201, and with the year window 99 comes before
// 00. A short or empty text on either side gives false.
TEST(UtilityDates, IsFirstDateLessThanSecond) {
    struct Case {
        QString first;
        QString second;
        bool want;
    };
    const Case cases[] = {
        {u"950101"_s, u"950101"_s, false},     {u"950101"_s, u"950102"_s, true},
        {u"950102"_s, u"950101"_s, false},     {u"960101"_s, u"951231"_s, false},
        {u"960112"_s, u"950201"_s, false},     {u"950112"_s, u"950201"_s, true},
        {u"99/12/29"_s, u"00/01/01"_s, true},  // 1399 before 1400
        {u"00/01/01"_s, u"99/12/29"_s, false}, {u"۹۵/۰۱/۰۱"_s, u"95/01/02"_s, true},
        {u"9501"_s, u"950102"_s, false},       {u"950101"_s, u""_s, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::isfDateLessThanSDate(c.first, c.second), c.want)
            << c.first.toStdString() << " < " << c.second.toStdString();
    }
}

// The rule here is divisible by 4, except centuries not divisible by 400, applied to the number as
// given, so 95 is not a leap year even though validDate counts 1395 as one.
TEST(UtilityDates, IsLeapYearOfTheNumber) {
    const std::pair<int, bool> cases[] = {{96, true}, {95, false}, {100, false}, {400, true}, {92, true}};
    for (const auto& [year, want] : cases) EXPECT_EQ(Utility::isLeapYear(quint16(year)), want) << year;
}

// The century prefix is always Persian digits: 13 for years 70 and up and 14 below. Slashes go
// after year and month and the rest stays attached, as 95010112 shows, while fewer than six
// characters give empty.
TEST(UtilityDates, DisplayForms) {
    struct Case {
        QString in;
        bool persian;
        QString dash;
        QString sixDig;
    };
    const Case cases[] = {
        {u"950101"_s, false, u"۱۳95/01/01"_s, u"95/01/01"_s},
        {u"950101"_s, true, u"۱۳۹۵/۰۱/۰۱"_s, u"۹۵/۰۱/۰۱"_s},
        {u"030215"_s, false, u"۱۴03/02/15"_s, u"03/02/15"_s},
        {u"691229"_s, true, u"۱۴۶۹/۱۲/۲۹"_s, u"۶۹/۱۲/۲۹"_s},
        {u"700101"_s, false, u"۱۳70/01/01"_s, u"70/01/01"_s},
        {u"95010112"_s, false, u"۱۳95/01/0112"_s, u"95/01/0112"_s},
        {u"95010"_s, false, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::dateStringAddDash(c.in, c.persian), c.dash) << c.in.toStdString();
        EXPECT_EQ(Utility::dateStringAddDashSixDig(c.in, c.persian), c.sixDig) << c.in.toStdString();
    }

    // Hours and minutes are joined by a colon and any seconds are dropped; fewer than four
    // characters give empty.
    const std::tuple<QString, bool, QString> times[] = {
        {u"1230"_s, false, u"12:30"_s},
        {u"123045"_s, false, u"12:30"_s},
        {u"0905"_s, true, u"۰۹:۰۵"_s},
        {u"123"_s, false, u""_s},
    };
    for (const auto& [in, persian, want] : times) {
        EXPECT_EQ(Utility::timeStringAddPoint(in, persian), want) << in.toStdString();
    }
}

// getPersianDateTime gives yymmddhhmmss and getPersianDate its first six characters, both in
// Tehran time.
TEST(UtilityDates, StampsAreTehranDates) {
    // 21:00:30 UTC on 19 March 2024 is 00:30:30 on 1 Farvardin 1403 in Tehran.
    {
        PinnedClock clock(utc(2024, 3, 19, 21, 0, 30));
        EXPECT_EQ(Utility::getPersianDateTime(), u"030101003030"_s);
        EXPECT_EQ(Utility::getPersianDate(), u"030101"_s);
    }
    // Half an hour earlier it is still the last day of 1402 in Tehran.
    {
        PinnedClock clock(utc(2024, 3, 19, 20, 29, 59));
        EXPECT_EQ(Utility::getPersianDateTime(), u"021229235959"_s);
    }
}

// Counts are whole Tehran days from the pinned date; -1 crosses back into 1402, whose last month
// ends on day 29.
TEST(UtilityDates, RollDaysAfterToday) {
    PinnedClock clock(utc(2024, 3, 20, 8, 0, 0));  // 1403/01/01 11:30 in Tehran
    const std::pair<int, QString> cases[] = {
        {0, u"030101"_s},   {-1, u"021229"_s}, {186, u"030701"_s},  // six months of 31 days
        {365, u"031230"_s},                                         // 1403 has 366 days
        {366, u"040101"_s},
    };
    for (const auto& [n, want] : cases) EXPECT_EQ(Utility::rollDaysAfterToday(n), want) << n;
}
