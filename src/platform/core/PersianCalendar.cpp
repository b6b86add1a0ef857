/*
 * Turns a moment into Persian calendar parts in Tehran time, and answers leap years, month lengths
 * and date validity from one shared Jalali calendar. currentMoment reads a clock that tests may
 * pin under a mutex; now() passes that moment through components().
 */
#include "platform/core/PersianCalendar.h"

#include <QCalendar>
#include <QMutex>
#include <QTimeZone>

namespace {
QMutex gMutex;
QDateTime gPinned;

const QCalendar& jalali() {
    static const QCalendar cal(QCalendar::System::Jalali);
    return cal;
}
}  // namespace

void PersianCalendar::setNowForTesting(const QDateTime& moment) {
    QMutexLocker lock(&gMutex);
    gPinned = moment;
}

QDateTime PersianCalendar::currentMoment() {
    QMutexLocker lock(&gMutex);
    // The pinned moment starts out invalid, so the real UTC clock is used until a test pins one.
    return gPinned.isValid() ? gPinned : QDateTime::currentDateTimeUtc();
}

PersianCalendar::Components PersianCalendar::now() { return components(currentMoment()); }

PersianCalendar::Components PersianCalendar::components(const QDateTime& moment) {
    const QTimeZone tehran(timeZoneId().toUtf8());
    const QDateTime local = tehran.isValid() ? moment.toTimeZone(tehran)
                                             : moment.toOffsetFromUtc(3 * 3600 + 1800);
    const QCalendar::YearMonthDay ymd = jalali().partsFromDate(local.date());
    Components c;
    c.year = ymd.year;
    c.month = ymd.month;
    c.day = ymd.day;
    c.hour = local.time().hour();
    c.minute = local.time().minute();
    c.second = local.time().second();
    // Monday 1 becomes 2, Saturday 6 becomes 7, Sunday 7 becomes 1.
    c.weekday = local.date().dayOfWeek() % 7 + 1;  // Qt: Monday 1 .. Sunday 7
    return c;
}

bool PersianCalendar::isLeapYear(int persianYear) { return jalali().isLeapYear(persianYear); }

int PersianCalendar::daysInMonth(int persianYear, int month) {
    // A month outside 1..12 answers 0 before the calendar is asked.
    if (month < 1 || month > 12) return 0;
    return jalali().daysInMonth(month, persianYear);
}

bool PersianCalendar::isValidDate(int persianYear, int month, int day) {
    return jalali().isDateValid(persianYear, month, day);
}
