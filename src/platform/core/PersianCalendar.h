#pragma once
#include <QDateTime>
#include <QString>

// The Persian (Jalali) calendar in the "Asia/Tehran" time zone, as the phone's
// calendar and time-zone objects gave it to the app.
class PersianCalendar {
public:
    struct Components {
        int year = 0;    // full Persian year, e.g. 1403
        int month = 0;   // 1..12
        int day = 0;     // 1..31
        int hour = 0;
        int minute = 0;
        int second = 0;
        int weekday = 0; // 1 = Sunday .. 7 = Saturday, as the phone counts
    };

    static QString timeZoneId() { return QStringLiteral("Asia/Tehran"); }

    // The current moment in Tehran, in Persian calendar terms.
    static Components now();
    static Components components(const QDateTime& moment);

    static bool isLeapYear(int persianYear);
    static int daysInMonth(int persianYear, int month);
    static bool isValidDate(int persianYear, int month, int day);

    // Tests pin the clock; an invalid QDateTime restores the real one.
    static void setNowForTesting(const QDateTime& moment);
    static QDateTime currentMoment();
};
