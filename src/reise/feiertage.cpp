/*
 * Reads, writes and evaluates the lists of holidays and appointments. Each entry takes nine lines:
 * its name, then eight integers for its start and end rules, in the order dayListLines writes
 * them. parseDayList stops at the first bad entry and keeps the entries before it. coversDay turns
 * an entry's two ends into days of the year, where one end may be counted from the other by a
 * duration. namesOnDate lists each entry that covers a given date.
 */
#include "reise/feiertage.h"

#include "common/calendar.h"
#include "common/paths.h"
#include "common/textfile.h"

#include <optional>

namespace {

constexpr int kLinesPerEntry = 9;

// Day-of-year of a fixed or weekday end in the given year; nullopt when the rule finds none.
std::optional<qint64> ruleDay(int kind, int value, int month, int ordinal, int year)
{
    if (kind == kFixedDay)
        return dayOfYear(value, month);
    if (kind != kWeekdayOfMonth)
        return std::nullopt;
    // All 30 day numbers are walked, also in the 13th month; days beyond 365 never match.
    if (ordinal == 5) {
        for (int d = 24; d <= 30; ++d) {
            if (weekdayOf(d, month, year) == value)
                return dayOfYear(d, month);
        }
        return std::nullopt;
    }
    int count = 0;
    // For example, ordinal 2 returns the second day in the month with weekday value. An ordinal of
    // 0 or less never matches.
    for (int d = 1; d <= 30; ++d) {
        if (weekdayOf(d, month, year) == value && ++count == ordinal)
            return dayOfYear(d, month);
    }
    return std::nullopt;
}

} // namespace

QString dayListPath(const QString& base, DayList list)
{
    return suitePath(base, QStringLiteral("Daten\\"),
                     list == DayList::Holidays ? QStringLiteral("feiertage.dat")
                                               : QStringLiteral("termine.dat"));
}

QString shownDayListPath(DayList list)
{
    return list == DayList::Holidays ? QStringLiteral("Daten\\feiertage.dat")
                                     : QStringLiteral("Daten\\termine.dat");
}

Outcome parseDayList(QList<Tftag>& entries, const QStringList& lines, const QString& shownPath)
{
    entries.clear();
    // Trailing blank lines are ignored, so a final empty line does not read as an incomplete
    // entry.
    qsizetype used = lines.size();
    while (used > 0 && lines[used - 1].trimmed().isEmpty())
        --used;
    // Counts entries at the moment of the note, which is the complete entries before the bad one.
    const auto kept = [&entries] {
        return QStringLiteral(" Gelesen wurden nur die %1 Einträge davor.").arg(entries.size());
    };
    for (qsizetype i = 0; i < used; i += kLinesPerEntry) {
        if (i + kLinesPerEntry > used)
            return Outcome().addNote(
                QStringLiteral("Der Eintrag \"%1\" ist unvollständig.").arg(lines[i]) + kept(),
                shownPath, int(i + 1));
        int numbers[kLinesPerEntry - 1];
        for (int k = 0; k < kLinesPerEntry - 1; ++k) {
            const qsizetype at = i + 1 + k;
            const auto n = TextFile::parseInteger(lines[at]);
            if (!n)
                return Outcome().addNote(QStringLiteral("\"%1\" ist keine ganze Zahl (Eintrag "
                                                        "\"%2\").")
                                                 .arg(lines[at], lines[i]) +
                                             kept(),
                                         shownPath, int(at + 1));
            numbers[k] = *n;
        }
        // The eight numbers go in file order, with the name last. This must match the order
        // dayListLines writes.
        entries.append({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5],
                        numbers[6], numbers[7], lines[i]});
    }
    return Outcome::success();
}

QList<Tftag> parseDayList(const QStringList& lines)
{
    QList<Tftag> entries;
    // The note is dropped, and the entries read before a bad one are returned.
    static_cast<void>(parseDayList(entries, lines, QString()));
    return entries;
}

Loaded<QList<Tftag>> readDayList(const QString& base, DayList list)
{
    Loaded<QList<Tftag>> result;
    const TextFile::FileLines file =
        TextFile::readFileLines(dayListPath(base, list), shownDayListPath(list));
    result.outcome = file.outcome;
    // Parsing runs only when reading succeeded. Otherwise the read outcome stands and the list
    // stays empty.
    if (file.outcome)
        result.outcome = parseDayList(result.value, file.lines, shownDayListPath(list));
    return result;
}

QList<Tftag> loadDayList(const QString& base, DayList list)
{
    return readDayList(base, list).value;
}

QStringList dayListLines(const QList<Tftag>& entries)
{
    LineWriter w;
    for (const Tftag& e : entries) {
        w.text(e.name);
        for (int v : {e.startKind, e.endKind, e.startValue, e.endValue, e.startMonth, e.endMonth,
                      e.startOrdinal, e.endOrdinal})
            w.integer(v);
    }
    return w.lines();
}

Outcome saveDayList(const QString& base, DayList list, const QList<Tftag>& entries)
{
    return TextFile::writeLines(dayListPath(base, list), dayListLines(entries));
}

bool coversDay(const Tftag& e, qint64 day, int year)
{
    // Unknown kinds, or both ends counted by duration, leave nothing to anchor on, so the entry
    // covers no day.
    const auto known = [](int kind) { return kind >= kFixedDay && kind <= kByDuration; };
    if (!known(e.startKind) || !known(e.endKind) ||
        (e.startKind == kByDuration && e.endKind == kByDuration))
        return false;
    // The duration is taken from the end marked kByDuration. With two rule ends it is 1, which
    // only passes the checks below.
    const int duration = e.startKind == kByDuration ? e.startValue
                         : e.endKind == kByDuration ? e.endValue
                                                    : 1;
    if (duration < 1)
        return false;
    // A period at least a year long covers every day, whatever its rules find.
    if (duration >= Calendar::kDaysInYear)
        return true;

    std::optional<qint64> first;
    std::optional<qint64> last;
    if (e.startKind != kByDuration)
        first = ruleDay(e.startKind, e.startValue, e.startMonth, e.startOrdinal, year);
    if (e.endKind != kByDuration)
        last = ruleDay(e.endKind, e.endValue, e.endMonth, e.endOrdinal, year);
    const auto inYear = [](qint64 t) { return t >= 1 && t <= Calendar::kDaysInYear; };
    // A period counted from one end may reach past the year's end or start; it then runs
    // over the end of the year like any other period whose first day comes after its last.
    if (e.endKind == kByDuration && first) {
        // For example, with N = Calendar::kDaysInYear, a first day of N − 2 and duration 5 give
        // last day N + 2, which wraps to 2.
        last = *first + duration - 1;
        if (inYear(*first) && *last > Calendar::kDaysInYear)
            *last -= Calendar::kDaysInYear;
    }
    if (e.startKind == kByDuration && last) {
        first = *last - duration + 1;
        // This mirrors the case above. For example, a last day of 2 and duration 5 give first day
        // −2, which wraps to N − 2.
        if (inYear(*last) && *first < 1)
            *first += Calendar::kDaysInYear;
    }
    // If a weekday rule finds no day in this year, the entry covers nothing.
    if (!first || !last)
        return false;
    if (*first <= *last)
        return day >= *first && day <= *last;
    // The first day comes after the last, so the period runs over the year's end. A day counts if
    // it lies at or after the first, or at or before the last.
    return day >= *first || day <= *last;
}

QStringList namesOnDate(const QList<Tftag>& entries, int day, int month, int year)
{
    QStringList names;
    // The date becomes a day of the year once. Each entry's rules are then evaluated for the given
    // year, since weekday ends move from year to year.
    const qint64 t = dayOfYear(day, month);
    for (const Tftag& e : entries) {
        if (coversDay(e, t, year))
            names << QStringLiteral("- ") + e.name;
    }
    return names;
}
