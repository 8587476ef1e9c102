#pragma once

#include "common/settings.h"

#include <QString>

// The world calendar: 12 months of 30 days and the 5 nameless days, 365 days a year.
namespace Calendar {
inline constexpr int kMonths = 13;
inline constexpr int kDaysInYear = 365;
// 30, or 5 in month 13; 0 for a month outside 1..13.
int daysInMonth(int month);
bool isValidDate(int day, int month);
} // namespace Calendar

// The nearest date the calendar holds: month into 1..13, then day into that month's days.
// Settings edited by hand may hold any numbers; the date selectors, the day and the log take
// calendar dates only.
SuiteDate calendarDate(const SuiteDate& date);

// 0 for day 1 of month 1 of year 1 Hal; consecutive days differ by 1.
// 64-bit, so any year a file holds stays well defined.
qint64 dayNumber(int day, int month, int year);
// Position of a day in its year: 1 Praios is 1, the fifth nameless day 365. Any numbers give
// (month - 1) * 30 + day in 64 bits, so rules that walk past a month's end stay defined.
qint64 dayOfYear(int day, int month);
// 1..7, day 1 of month 1 of year 1 Hal is 1 ("Praiostag").
int weekdayOf(int day, int month, int year);
// 1..4 into Names::seasonNames.
int seasonOfMonth(int month);
QString dateText(int day, int month, int year, bool withSeason);
// Days from the given date to the suite date (negative when the date lies after it).
qint64 daysSinceDate(const SuiteDate& suiteDate, int day, int month, int year);

struct OrcDate {
    int day = 1;  // 1..28
    int moon = 1; // 1..240
    int year = 0;
};
OrcDate orcDate(int day, int month, int year);
QString orcDateText(const OrcDate& date);
// 1..4 into Names::moonPhaseNames.
int moonPhaseOf(int day, int month, int year);
