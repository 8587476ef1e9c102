#pragma once

#include "common/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>

// How one end of a holiday or appointment is given.
inline constexpr int kFixedDay = 0;       // value = day of the month
inline constexpr int kWeekdayOfMonth = 1; // value = weekday 1..7, ordinal 1..4 or 5 = last
inline constexpr int kByDuration = 2;     // value = duration in days, counted from the other end

// A recurring yearly holiday or appointment: its first and last day.
struct Tftag {
    int startKind = kFixedDay;
    int endKind = kFixedDay;
    int startValue = 1;
    int endValue = 1;
    int startMonth = 1;
    int endMonth = 1;
    int startOrdinal = 1;
    int endOrdinal = 1;
    QString name;
    friend bool operator==(const Tftag&, const Tftag&) = default;
};

enum class DayList {
    Holidays,     // "Daten\feiertage.dat"
    Appointments, // "Daten\termine.dat"
};

QString dayListPath(const QString& base, DayList list);
// "Daten\feiertage.dat" or "Daten\termine.dat", as the user is told of the file.
QString shownDayListPath(DayList list);

// Nine lines per entry: the name, then the eight numbers in field order; blank lines at the end
// are ignored. Reading stops at the first entry with a line that is no integer, or cut short:
// entries holds the entries before it, and the outcome a note naming file (shownPath) and line.
// A list read so is read in part and must not be saved over its file unasked (partlyread.h).
Outcome parseDayList(QList<Tftag>& entries, const QStringList& lines, const QString& shownPath);
// The entries before the first fault.
QList<Tftag> parseDayList(const QStringList& lines);
// A missing file gives an empty list; a file that is there but cannot be read an error naming
// it; a faulty entry the entries before it with a note.
Loaded<QList<Tftag>> readDayList(const QString& base, DayList list);
// readDayList's entries, for callers that only look.
QList<Tftag> loadDayList(const QString& base, DayList list);
QStringList dayListLines(const QList<Tftag>& entries);
// Replaces the file atomically; an error when it could not be written (the old file stays).
Outcome saveDayList(const QString& base, DayList list, const QList<Tftag>& entries);

// Whether the entry covers that day of the year (calendar.h's dayOfYear) in the given year
// (weekday rules depend on it). A period may run over the end of the year. Entries no rule can
// place (a kind outside 0..2, both ends given by duration, a weekday rule that finds no day, a
// duration below 1) cover no day; a duration of 365 or more covers every day.
bool coversDay(const Tftag& entry, qint64 dayOfYear, int year);

// "- " + name for every entry that covers the date, in list order.
QStringList namesOnDate(const QList<Tftag>& entries, int day, int month, int year);
