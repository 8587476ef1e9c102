/*
 * Converts world dates to running day counts and text, using 30-day months 1..12 plus a 5-day
 * month 13. dayNumber is the base of weekdayOf and orcDate, and through the orc day also of
 * moonPhaseOf, so changing its offset shifts all three.
 */
#include "common/calendar.h"

#include "common/constants.h"
#include "common/numbers.h"

#include <algorithm>

namespace Calendar {
int daysInMonth(int month)
{
    if (month == 13)
        return 5;
    // A month outside 1..13 has no days, so isValidDate refuses every day in it.
    return month >= 1 && month <= 12 ? 30 : 0;
}
bool isValidDate(int day, int month)
{
    return day >= 1 && day <= daysInMonth(month);
}
} // namespace Calendar

SuiteDate calendarDate(const SuiteDate& date)
{
    const int month = std::clamp(date.month, 1, Calendar::kMonths);
    return {std::clamp(date.day, 1, Calendar::daysInMonth(month)), month, date.year};
}

qint64 dayNumber(int day, int month, int year)
{
    // Example: 1.1.1 gives 365 + 30 + 1 - 396 = 0. The fifth nameless day of year 1 gives 364 and
    // 1.1.2 gives 365, so month 13 leads into the next year without a gap.
    return qint64(year) * 365 + qint64(month) * 30 + day - 396;
}

qint64 dayOfYear(int day, int month)
{
    return (qint64(month) - 1) * 30 + day;
}

int weekdayOf(int day, int month, int year)
{
    return int(floorMod(dayNumber(day, month, year), 7)) + 1;
}

int seasonOfMonth(int month)
{
    // Months 1, 2, 12 and 13, and any number outside 1..13, fall to the default 2. Month 7 gives
    // 4, the last entry of seasonNames.
    switch (month) {
    case 3:
    case 4:
    case 5:
        return 3;
    case 6:
    case 7:
    case 8:
        return 4;
    case 9:
    case 10:
    case 11:
        return 1;
    default:
        return 2;
    }
}

QString dateText(int day, int month, int year, bool withSeason)
{
    const QString monthName =
        month >= 1 && month <= 13 ? Names::monthNames[month - 1] : QString::number(month);
    QString text = QString::number(day) + QStringLiteral(". ") + monthName + u' ';
    if (year >= 0)
        text += QString::number(year) + QStringLiteral(" Hal");
    else
        text += QString::number(-static_cast<qint64>(year)) + QStringLiteral(" v. Hal");
    if (withSeason)
        text += QStringLiteral(" (") + Names::seasonNames[seasonOfMonth(month) - 1] + u')';
    return text;
}

qint64 daysSinceDate(const SuiteDate& s, int day, int month, int year)
{
    return (qint64(s.year) - year) * 365 + (qint64(s.month) - month) * 30 + qint64(s.day) - day;
}

OrcDate orcDate(int day, int month, int year)
{
    const qint64 n = dayNumber(day, month, year);
    const qint64 m = floorDiv(n, 28) + 21;
    // For 1.1.1 Hal n is 0, so m is 21, giving day 1 of moon 22 in year 1999.
    return {int(floorMod(n, 28)) + 1, int(floorMod(m, 240)) + 1, int(1999 + floorDiv(m, 240))};
}

QString orcDateText(const OrcDate& d)
{
    return QStringLiteral("%1. Tag im %2. Mond des Jahres %3").arg(d.day).arg(d.moon).arg(d.year);
}

int moonPhaseOf(int day, int month, int year)
{
    return (orcDate(day, month, year).day + 11) % 28 / 7 + 1;
}
