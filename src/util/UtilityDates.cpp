// Persian calendar dates and times in the stored forms yyMMdd / yyMMddHHmmss.
#include "platform/core/PersianCalendar.h"
#include "util/Utility.h"

using namespace Qt::StringLiterals;

namespace {

// The earliest and latest full years a typed date may carry.
constexpr int kFirstYear = 1389;
constexpr int kLastYear = 1469;

QString twoDigits(int v) {
    return QString::asprintf("%02d", v);
}

QString stamp(const PersianCalendar::Components& c, bool withTime) {
    QString out = QString::number(c.year).mid(2) + twoDigits(c.month) + twoDigits(c.day);
    if (withTime) out += twoDigits(c.hour) + twoDigits(c.minute) + twoDigits(c.second);
    return out;
}

int fullYear(int twoDigitYear) {
    return twoDigitYear >= 70 ? 1300 + twoDigitYear : 1400 + twoDigitYear;
}

struct Ymd {
    int year;  // full Persian year
    int month;
    int day;
};

// A typed or stored date as six ASCII digits, or no value.
std::optional<Ymd> readDate(const QString& text) {
    const QString s = Utility::persianToEnglishDigit(QString(text).remove(u'/'));
    if (s.size() != 6) return std::nullopt;
    for (QChar c : s) {
        if (c.unicode() < '0' || c.unicode() > '9') return std::nullopt;
    }
    return Ymd{fullYear(s.mid(0, 2).toInt()), s.mid(2, 2).toInt(), s.mid(4, 2).toInt()};
}

// Century digits for a stored two-digit year; "۱۳" when the year is unreadable.
QString century(const QString& date) {
    const QString yy = Utility::persianToEnglishDigit(date.left(2));
    bool ok = yy.size() == 2 && yy[0].isDigit() && yy[1].isDigit();
    const int v = ok ? yy.toInt(&ok) : 0;
    const bool fourteenth = ok && v < 70;
    return Utility::englishToPersianDigit(fourteenth ? u"14"_s : u"13"_s);
}

}  // namespace

QString Utility::getPersianDateTime() {
    return stamp(PersianCalendar::now(), true);
}

QString Utility::getPersianDate() {
    return stamp(PersianCalendar::now(), false);
}

QString Utility::rollDaysAfterToday(int n) {
    // The days are added on the machine's own clock (its daylight-saving
    // changes count), then the instant is read in Tehran.
    const QDateTime moved = PersianCalendar::currentMoment().toLocalTime().addDays(n);
    return stamp(PersianCalendar::components(moved), false);
}

bool Utility::isfDateLessThanSDate(const QString& fDate, const QString& sDate) {
    const auto f = readDate(fDate);
    const auto s = readDate(sDate);
    if (!f || !s) return false;
    if (s->year != f->year) return s->year > f->year;
    if (s->month != f->month) return s->month > f->month;
    return s->day > f->day;
}

bool Utility::validDate(const QString& text) {
    const auto d = readDate(text);
    if (!d) return false;
    if (d->year < kFirstYear || d->year > kLastYear) return false;
    if (d->month < 1 || d->month > 12 || d->day < 1) return false;
    int length = d->month <= 6 ? 31 : 30;
    if (d->month == 12) length = PersianCalendar::isLeapYear(d->year) ? 30 : 29;
    return d->day <= length;
}

bool Utility::isLeapYear(quint16 year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

QString Utility::dateStringAddDash(const QString& date, bool makePersian) {
    if (date.size() < 6) return u""_s;
    return century(date) + dateStringAddDashSixDig(date, makePersian);
}

QString Utility::dateStringAddDashSixDig(const QString& date, bool makePersian) {
    if (date.size() < 6) return u""_s;
    const QString s = makePersian ? englishToPersianDigit(date) : date;
    return s.mid(0, 2) + u'/' + s.mid(2, 2) + u'/' + s.mid(4);
}

QString Utility::timeStringAddPoint(const QString& time, bool makePersian) {
    if (time.size() < 4) return u""_s;
    const QString s = makePersian ? englishToPersianDigit(time) : time;
    return s.mid(0, 2) + u':' + s.mid(2, 2);
}
