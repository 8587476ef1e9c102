// Holidays and appointments: which days an entry covers, the two list files.
#include "reise/feiertage.h"

#include "common/calendar.h"

#include "testsupport.h"
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Lets `Tftag` be used as a QTest data column.
Q_DECLARE_METATYPE(Tftag)

namespace {

// The covered days-of-year 1..365 as ranges: "1-2,361-365".
QString coveredDays(const Tftag& entry, int year)
{
    // Day 366 is always treated as uncovered, so a run that reaches day 365 is closed and written
    // out. Covered days 1, 2 and 361 to 365 give "1-2,361-365".
    QStringList ranges;
    int from = 0;
    for (int t = 1; t <= 366; ++t) {
        const bool covered = t <= 365 && coversDay(entry, t, year);
        if (covered && from == 0)
            from = t;
        if (!covered && from != 0) {
            // A run of one day is written as a single number.
            ranges << (from == t - 1 ? QString::number(from) : u"%1-%2"_qs.arg(from).arg(t - 1));
            from = 0;
        }
    }
    return ranges.join(u',');
}

Tftag entry(int startKind, int startValue, int startMonth, int endKind, int endValue, int endMonth,
            int startOrdinal = 1, int endOrdinal = 1)
{
    // The argument order (kind, value, month for each end) differs from the field order of
    // `Tftag`, which is start kind, end kind, values, months, ordinals, then the name.
    return {startKind, endKind,      startValue, endValue,  startMonth,
            endMonth,  startOrdinal, endOrdinal, u"Fest"_qs};
}

QStringList nineLines(const QString& name, const QList<int>& numbers)
{
    // With eight numbers this gives the nine lines of one entry in a list file.
    QStringList lines{name};
    for (int n : numbers)
        lines << QString::number(n);
    return lines;
}

} // namespace

class TstFeiertage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coverage_data();
    void coverage();
    void lastWeekdayInEveryYear();
    void namesInListOrder();
    void parse_data();
    void parse();
    void saveAndLoad();
    void saveFailsWithoutFolder();
    void shippedLists();
};

void TstFeiertage::coverage_data()
{
    QTest::addColumn<Tftag>("entry");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("days");

    const int F = kFixedDay, W = kWeekdayOfMonth, D = kByDuration;
    // A day of the year is (month - 1) × 30 + day, so day 1 of month 1 for 3 days covers days 1 to
    // 3.
    QTest::newRow("fixed, duration 3") << entry(F, 1, 1, D, 3, 1) << 30 << u"1-3"_qs;
    // Day 12 of month 7 is day 192, and a duration of 3 ending there covers 190 to 192.
    QTest::newRow("duration 3 up to a fixed day")
        << entry(D, 3, 1, F, 12, 7) << 30 << u"190-192"_qs;
    QTest::newRow("one fixed day") << entry(F, 15, 3, F, 15, 3) << 30 << u"75"_qs;
    // From day 1 of month 13 (day 361) to day 2 of month 1 wraps over the year end.
    QTest::newRow("across the year end") << entry(F, 1, 13, F, 2, 1) << 30 << u"1-2,361-365"_qs;
    QTest::newRow("last day before the first: runs over the year end")
        << entry(F, 20, 1, F, 10, 1) << 30 << u"1-10,20-365"_qs;
    // 1 Rondra of year 1 is a Feuertag (3), of year 2 a Wassertag (4).
    QTest::newRow("2nd Feuertag of Rondra, year 1")
        << entry(W, 3, 2, W, 3, 2, 2, 2) << 1 << u"38"_qs;
    QTest::newRow("2nd Feuertag of Rondra, year 2")
        << entry(W, 3, 2, W, 3, 2, 2, 2) << 2 << u"44"_qs;
    // In year 1, Praiostag falls on days 6, 13, 20 and 27 of Rondra, so ordinal 5 (the last) is
    // day 27, or day 57.
    QTest::newRow("last Praiostag of Rondra, year 1")
        << entry(W, 1, 2, W, 1, 2, 5, 5) << 1 << u"57"_qs;
    QTest::newRow("weekday start, duration 2") << entry(W, 3, 2, D, 2, 2, 2) << 1 << u"38-39"_qs;
    // The end is the second Feuertag, day 38, and a duration of 2 ending there starts on day 37.
    QTest::newRow("duration 2 up to a weekday")
        << entry(D, 2, 2, W, 3, 2, 1, 2) << 1 << u"37-38"_qs;
    // Month 13 of year 1 starts on a Wassertag: its first Feuertag is day 7, which is no day.
    QTest::newRow("weekday beyond the 13th month") << entry(W, 3, 13, W, 3, 13) << 1 << u""_qs;
    QTest::newRow("beyond the 13th month to 2 Praios: only the year-end rule")
        << entry(W, 3, 13, F, 2, 1) << 1 << u"1-2"_qs;
    // Month 13 is shorter than day 20, so no day is covered.
    QTest::newRow("fixed day 20 of the 13th month") << entry(F, 20, 13, F, 20, 13) << 1 << u""_qs;
    // A duration reaching past either end of the year continues on the other side.
    QTest::newRow("duration past the year end")
        << entry(F, 29, 12, D, 10, 1) << 30 << u"1-3,359-365"_qs;
    // Five days ending on day 2 reach back over the year start to days 363 to 365.
    QTest::newRow("duration back over the year start")
        << entry(D, 5, 1, F, 2, 1) << 30 << u"1-2,363-365"_qs;
    // Hand-edited entries no rule can place cover nothing; nothing loops.
    QTest::newRow("both ends by duration") << entry(D, 3, 1, D, 3, 1) << 30 << u""_qs;
    QTest::newRow("start kind 3") << entry(3, 1, 1, F, 5, 1) << 30 << u""_qs;
    QTest::newRow("end kind -1") << entry(F, 1, 1, -1, 5, 1) << 30 << u""_qs;
    QTest::newRow("duration 0") << entry(F, 1, 1, D, 0, 1) << 30 << u""_qs;
    // A duration of 365 days or more, up to the int maximum, covers the whole year without
    // overflowing.
    QTest::newRow("duration 365 or more") << entry(F, 7, 4, D, 400, 1) << 30 << u"1-365"_qs;
    QTest::newRow("huge duration")
        << entry(F, 7, 4, D, std::numeric_limits<int>::max(), 1) << 30 << u"1-365"_qs;
    QTest::newRow("ordinal 6") << entry(W, 1, 2, W, 1, 2, 6, 6) << 30 << u""_qs;
    QTest::newRow("weekday 8") << entry(W, 8, 2, W, 8, 2, 1, 1) << 30 << u""_qs;
    QTest::newRow("extreme month and year")
        << entry(W, 1, std::numeric_limits<int>::max(), F, 1, std::numeric_limits<int>::min())
        << std::numeric_limits<int>::min() << u""_qs;
}

void TstFeiertage::coverage()
{
    QFETCH(Tftag, entry);
    QFETCH(int, year);
    QFETCH(QString, days);
    QCOMPARE(coveredDays(entry, year), days);
}

void TstFeiertage::lastWeekdayInEveryYear()
{
    const Tftag lastPraiostag = entry(kWeekdayOfMonth, 1, 2, kWeekdayOfMonth, 1, 2, 5, 5);
    QSet<QString> seen;
    // The last Praiostag of Rondra must fall on days 24 to 30 of the month and be a Praiostag in
    // each year from -10 to 10. All seven possible days must occur.
    for (int year = -10; year <= 10; ++year) {
        const QString day = coveredDays(lastPraiostag, year);
        const int d = day.toInt() - 30;
        QVERIFY2(d >= 24 && d <= 30 && weekdayOf(d, 2, year) == 1, qPrintable(day));
        seen << day;
    }
    QCOMPARE(seen.size(), 7);
}

void TstFeiertage::namesInListOrder()
{
    Tftag a = entry(kFixedDay, 1, 1, kFixedDay, 1, 1);
    a.name = u"Neujahr"_qs;
    Tftag b = entry(kFixedDay, 1, 13, kFixedDay, 2, 1);
    b.name = u"Namenlose Tage"_qs;
    Tftag c = entry(kFixedDay, 2, 1, kFixedDay, 2, 1);
    c.name = u"Zweiter"_qs;
    const QList<Tftag> list{a, b, c};
    // Names come in list order with a "- " prefix. The entry from month 13 to day 2 of month 1 is
    // found on days 1 and 2 of month 1 and on day 5 of month 13.
    QCOMPARE(namesOnDate(list, 1, 1, 30), (QStringList{u"- Neujahr"_qs, u"- Namenlose Tage"_qs}));
    QCOMPARE(namesOnDate(list, 2, 1, 30), (QStringList{u"- Namenlose Tage"_qs, u"- Zweiter"_qs}));
    QCOMPARE(namesOnDate(list, 5, 13, 30), QStringList{u"- Namenlose Tage"_qs});
    QVERIFY(namesOnDate(list, 3, 1, 30).isEmpty());
}

void TstFeiertage::parse_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("faultLine"); // 0: the whole file was read
    // The numbers follow the field order of `Tftag`, after the name line.
    const QStringList one = nineLines(u"Fest"_qs, {0, 2, 1, 3, 1, 1, 1, 1});
    QTest::newRow("one entry") << one << 1 << 0;
    QTest::newRow("two entries") << one + nineLines(u"Markt"_qs, {1, 1, 3, 3, 2, 2, 5, 5}) << 2
                                 << 0;
    QTest::newRow("blanks around numbers, blank lines at the end")
        << QStringList{u"Fest"_qs, u" 0"_qs, u"2 "_qs, u"1"_qs, u"3"_qs, u"1"_qs,
                       u"1"_qs,    u"1"_qs,  u"1"_qs,  u""_qs,  u"  "_qs}
        << 1 << 0;
    QTest::newRow("empty") << QStringList() << 0 << 0;
    // A faulty entry ends the reading; the entries before it stay.
    QTest::newRow("letters in a number line keep the entries before")
        << one + nineLines(u"Markt"_qs, {1, 1, 3, 3, 2, 2, 5}) + QStringList{u"5x"_qs} + one << 1
        << 18;
    QTest::newRow("entry cut short keeps the entries before")
        << one + nineLines(u"Markt"_qs, {1, 1, 3}) << 1 << 10;
    // The overflowing number is the ninth line of the first entry, so no entry is kept.
    QTest::newRow("number beyond 32 bits in the first entry")
        << nineLines(u"Fest"_qs, {0, 2, 1, 3, 1, 1, 1}) + QStringList{u"99999999999"_qs} << 0 << 9;
}

void TstFeiertage::parse()
{
    QFETCH(QStringList, lines);
    QFETCH(int, entries);
    QFETCH(int, faultLine);
    QList<Tftag> read;
    // The path is only used to prefix messages, here with the file name and the faulty line.
    const Outcome outcome = parseDayList(read, lines, u"Daten\\feiertage.dat"_qs);
    QVERIFY(outcome.ok());
    QCOMPARE(read.size(), entries);
    // The overload without an outcome must read the same entries.
    QCOMPARE(read, parseDayList(lines));
    QCOMPARE(outcome.hasNotes(), faultLine > 0);
    if (faultLine > 0) {
        QCOMPARE(outcome.notes().size(), 1);
        QCOMPARE(outcome.notes()[0].line, faultLine);
        QVERIFY2(
            outcome.messages()[0].startsWith(u"Daten\\feiertage.dat, Zeile %1: "_qs.arg(faultLine)),
            qPrintable(outcome.messages()[0]));
    }
}

void TstFeiertage::saveAndLoad()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"Daten"_qs));
    const QString base = dir.path() + u'/';
    Tftag a = entry(kWeekdayOfMonth, 7, 9, kByDuration, 2, 9, 3, 1);
    a.name = u"Markttage für Tänzer"_qs;
    const Tftag b = entry(kFixedDay, 1, 13, kFixedDay, 2, 1);
    // Saving appointments creates no holiday list, and loading a missing list gives an empty one.
    QVERIFY(saveDayList(base, DayList::Appointments, {a, b}));
    QCOMPARE(loadDayList(base, DayList::Appointments), (QList<Tftag>{a, b}));
    QVERIFY(loadDayList(base, DayList::Holidays).isEmpty());
    const QByteArray bytes = TestSupport::readBytes(base + u"Daten/termine.dat"_qs);
    QVERIFY(
        bytes.startsWith("Markttage f\xfcr T\xe4nzer\r\n1\r\n2\r\n7\r\n2\r\n9\r\n9\r\n3\r\n1\r\n"));
    // An empty list writes an empty file, and nothing is left beside it.
    QVERIFY(saveDayList(base, DayList::Appointments, {}));
    QCOMPARE(TestSupport::readBytes(base + u"Daten/termine.dat"_qs), QByteArray());
    // No temporary or backup file is left next to the list.
    QCOMPARE(QDir(base + u"Daten"_qs).entryList(QDir::Files), QStringList{u"termine.dat"_qs});
}

void TstFeiertage::saveFailsWithoutFolder()
{
    QTemporaryDir dir;
    // Without a Daten folder under the base path, saving fails.
    QVERIFY(!saveDayList(dir.path() + u'/', DayList::Holidays, {entry(0, 1, 1, 0, 1, 1)}));
}

void TstFeiertage::shippedLists()
{
    // The lists shipped with the sources under data/.
    const QString data = QStringLiteral(VELK_SOURCE_DIR "/data/");
    const QList<Tftag> holidays = loadDayList(data, DayList::Holidays);
    QVERIFY(holidays.size() >= 12);
    QVERIFY(loadDayList(data, DayList::Appointments).size() >= 3);
    // Every rule form appears: fixed, n-th and last weekday, duration at either end, and a
    // period over the end of the year.
    bool forms[5] = {};
    for (const Tftag& h : holidays) {
        forms[0] |= h.startKind == kFixedDay && h.endKind == kFixedDay;
        forms[1] |= h.startKind == kWeekdayOfMonth && h.startOrdinal < 5;
        forms[2] |= h.startKind == kWeekdayOfMonth && h.startOrdinal == 5;
        forms[3] |= h.startKind == kByDuration || h.endKind == kByDuration;
        forms[4] |= coversDay(h, 365, 30) && coversDay(h, 1, 30);
        // Every shipped holiday must cover at least one day in year 30.
        QVERIFY2(!coveredDays(h, 30).isEmpty(), qPrintable(h.name));
    }
    for (bool f : forms)
        QVERIFY(f);
}

QTEST_GUILESS_MAIN(TstFeiertage)
#include "tst_feiertage.moc"
