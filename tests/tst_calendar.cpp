/*
 * Checks the calendar helpers against worked dates: day numbers counted from 1.1.1 as zero,
 * weekdays, day of year, seasons, German date texts, the orc count of days with its moon phases,
 * and days between a date and a fixed suite date. Each data function fills a table of rows. Qt
 * Test feeds those rows one at a time, through QFETCH, to the test slot of the same name.
 */
#include "common/calendar.h"
#include "common/constants.h"

#include <QTest>

class TstCalendar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dayNumbers_data();
    void dayNumbers();
    void consecutiveDaysDifferByOne();
    void daysOfYear_data();
    void daysOfYear();
    void seasons_data();
    void seasons();
    void dateTexts_data();
    void dateTexts();
    void orcDates_data();
    void orcDates();
    void daysSince();
};

void TstCalendar::dayNumbers_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<int>("weekday");
    // Day numbers follow (year - 1) * 365 + dayOfYear - 1, and weekdays follow that number modulo
    // 7 plus 1, floored for negative numbers. For example, 1.5.-12 gives -13 * 365 + 120 = -4625,
    // and -4625 = -661 * 7 + 2, so weekday 3.
    QTest::newRow("epoch") << 1 << 1 << 1 << qint64(0) << 1;
    QTest::newRow("day before") << 5 << 13 << 0 << qint64(-1) << 7;
    QTest::newRow("nameless day 1") << 1 << 13 << 1 << qint64(360) << 4;
    QTest::newRow("year 0 start") << 1 << 1 << 0 << qint64(-365) << 7;
    QTest::newRow("before the epoch") << 1 << 5 << -12 << qint64(-4625) << 3;
    // 2147483646 * 365 = 783831530790 needs 64 bits, so this row fails if the count is made in
    // int. That number is a multiple of 7, hence weekday 1.
    QTest::newRow("huge year stays defined") << 1 << 1 << 2147483647 << qint64(783831530790) << 1;
}

void TstCalendar::dayNumbers()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(qint64, number);
    QFETCH(int, weekday);
    QCOMPARE(dayNumber(day, month, year), number);
    QCOMPARE(weekdayOf(day, month, year), weekday);
}

void TstCalendar::consecutiveDaysDifferByOne()
{
    // Walk two years across the epoch, including both sets of nameless days.
    qint64 previous = dayNumber(1, 1, -1) - 1;
    // Seeds the weekday of the day before 1.1.-1, wrapping 1 back to 7, so the loop's first step
    // is checked like every other.
    int previousWeekday = weekdayOf(1, 1, -1) == 1 ? 7 : weekdayOf(1, 1, -1) - 1;
    for (int year = -1; year <= 1; ++year) {
        for (int month = 1; month <= 13; ++month) {
            // Month lengths come from Calendar::daysInMonth, so month 13 supplies only its
            // nameless days, and the step from 5.13 to 1.1 is checked at both year changes.
            for (int day = 1; day <= Calendar::daysInMonth(month); ++day) {
                QCOMPARE(dayNumber(day, month, year), previous + 1);
                // previousWeekday % 7 + 1 wraps 7 to 1 and otherwise adds one.
                QCOMPARE(weekdayOf(day, month, year), previousWeekday % 7 + 1);
                previous = dayNumber(day, month, year);
                previousWeekday = weekdayOf(day, month, year);
            }
        }
    }
}

void TstCalendar::daysOfYear_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    // Day of year is (month - 1) * 30 + day, with no range check on either argument: 30.13 gives
    // 12 * 30 + 30 = 390.
    QTest::addColumn<qint64>("dayOfYear");
    QTest::newRow("1 Praios") << 1 << 1 << qint64(1);
    QTest::newRow("last day of a month") << 30 << 1 << qint64(30);
    QTest::newRow("first day of the next") << 1 << 2 << qint64(31);
    QTest::newRow("first nameless day") << 1 << 13 << qint64(361);
    QTest::newRow("last nameless day") << 5 << 13 << qint64(365);
    // Weekday rules walk all 30 day numbers of month 13; holiday rules pass day 0.
    QTest::newRow("past the year's end") << 30 << 13 << qint64(390);
    QTest::newRow("day 0") << 0 << 1 << qint64(0);
    // 2147483646 * 30 + 30 = 64424509410 and -2147483649 * 30 + 1 = -64424509469 both lie outside
    // int, so the sum must be formed in 64 bits.
    QTest::newRow("huge month stays defined") << 30 << 2147483647 << qint64(64424509410);
    QTest::newRow("lowest month stays defined") << 1 << -2147483647 - 1 << qint64(-64424509469);
}

void TstCalendar::daysOfYear()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(qint64, dayOfYear);
    QCOMPARE(::dayOfYear(day, month), dayOfYear);
}

void TstCalendar::seasons_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("season");
    // Expected season for months 1 to 13. seasonOfMonth returns a 1-based index into
    // Names::seasonNames, hence the - 1 in the test slot.
    const char* expected[] = {"Sommer",   "Sommer", "Herbst", "Herbst",   "Herbst",
                              "Winter",   "Winter", "Winter", "Frühling", "Frühling",
                              "Frühling", "Sommer", "Sommer"};
    for (int m = 1; m <= 13; ++m)
        QTest::newRow(qPrintable(QString::number(m))) << m << QString::fromUtf8(expected[m - 1]);
}

void TstCalendar::seasons()
{
    QFETCH(int, month);
    QFETCH(QString, season);
    QCOMPARE(Names::seasonNames[seasonOfMonth(month) - 1], season);
}

void TstCalendar::dateTexts_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("withSeason");
    QTest::addColumn<QString>("text");
    // Negative years print their magnitude followed by "v. Hal", and year 0 prints as "0 Hal". The
    // season in brackets appears only when withSeason is set.
    QTest::newRow("nameless") << 3 << 13 << 99 << true << u"3. Namenloser 99 Hal (Sommer)"_qs;
    QTest::newRow("before") << 1 << 5 << -12 << false << u"1. Boron 12 v. Hal"_qs;
    QTest::newRow("year 0") << 30 << 9 << 0 << false << u"30. Phex 0 Hal"_qs;
    QTest::newRow("winter") << 7 << 7 << 1010 << true << u"7. Firun 1010 Hal (Winter)"_qs;
    // The magnitude of the lowest int, 2147483648, does not fit in int, so the text must negate
    // the year in a wider type.
    QTest::newRow("lowest year") << 1 << 1 << int(-2147483647 - 1) << false
                                 << u"1. Praios 2147483648 v. Hal"_qs;
}

void TstCalendar::dateTexts()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(bool, withSeason);
    QFETCH(QString, text);
    QCOMPARE(dateText(day, month, year, withSeason), text);
}

void TstCalendar::orcDates_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("moonPhase");
    // The epoch falls on day 1 of moon 22 of orc year 1999, and the day before falls on day 28 of
    // moon 21, so an orc moon here has 28 days.
    QTest::newRow("epoch") << 1 << 1 << 1 << u"1. Tag im 22. Mond des Jahres 1999"_qs << 2;
    QTest::newRow("day before") << 5 << 13 << 0 << u"28. Tag im 21. Mond des Jahres 1999"_qs << 2;
    // 6132 days after the epoch: day 23 of month 10 of year 17 Hal.
    QTest::newRow("new orc year") << 23 << 10 << 17 << u"1. Tag im 1. Mond des Jahres 2000"_qs << 2;
    QTest::newRow("far before") << 1 << 1 << -30 << u"26. Tag im 97. Mond des Jahres 1997"_qs << 2;
    QTest::newRow("full cycle") << 18 << 1 << 1 << u"18. Tag im 22. Mond des Jahres 1999"_qs << 1;
    // Both sides of each change of phase: orc days 3, 10, 17 and 24 begin a phase.
    const std::pair<int, int> boundaries[] = {{2, 2},  {3, 3},  {9, 3},  {10, 4},
                                              {16, 4}, {17, 1}, {23, 1}, {24, 2}};
    // Phase 2 covers orc days 1 and 2 and again from day 24, phase 3 covers days 3 to 9, phase 4
    // covers 10 to 16, and phase 1 covers 17 to 23. Each pair tests the last day of one phase and
    // the first day of the next.
    for (const auto& [orcDay, phase] : boundaries) {
        QTest::addRow("orc day %d", orcDay)
            << orcDay << 1 << 1 << u"%1. Tag im 22. Mond des Jahres 1999"_qs.arg(orcDay) << phase;
    }
}

void TstCalendar::orcDates()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, text);
    QFETCH(int, moonPhase);
    QCOMPARE(orcDateText(orcDate(day, month, year)), text);
    QCOMPARE(moonPhaseOf(day, month, year), moonPhase);
}

void TstCalendar::daysSince()
{
    // The suite date is day 10, month 2, year 30, and daysSinceDate returns the suite's day number
    // minus the given date's. For example, 1.13.29 is day 361 of year 29, leaving 4 days of that
    // year plus 40 of year 30, so the result is 44.
    const SuiteDate suite{10, 2, 30};
    QCOMPARE(daysSinceDate(suite, 10, 2, 10), qint64(20 * 365));
    QCOMPARE(daysSinceDate(suite, 11, 2, 30), qint64(-1));
    QCOMPARE(daysSinceDate(suite, 1, 13, 29), qint64(44));
}

QTEST_GUILESS_MAIN(TstCalendar)
#include "tst_calendar.moc"
