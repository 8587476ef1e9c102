// The travel planner's day and log, the travel place and the calendar steps.
#include "common/textfile.h"
#include "reise/reisetag.h"
#include "reise/wetter.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

// Registers SuiteDate as a metatype so that it can serve as a QTest data column and be read back
// with QFETCH in the stepping rows.
Q_DECLARE_METATYPE(SuiteDate)

// Readable dates and lines in failure messages.
namespace QTest {
// QTest frees the returned string with delete[], so it must come from qstrdup. A date prints as
// day.month.year, so {5, 13, -1} reads "5.13.-1".
template <> char* toString(const SuiteDate& d)
{
    return qstrdup(QStringLiteral("%1.%2.%3").arg(d.day).arg(d.month).arg(d.year).toUtf8());
}
// The colour prints as six hex digits padded with zeros, so 0x00FF00 reads "00ff00" rather than
// "ff00", and a one-digit colour difference still shows up in a failure message.
template <> char* toString(const StyledLine& l)
{
    return qstrdup(QStringLiteral("%1 b%2 i%3 #%4")
                       .arg(l.text)
                       .arg(l.bold)
                       .arg(l.italic)
                       .arg(l.colour, 6, 16, QChar(u'0'))
                       .toUtf8());
}
} // namespace QTest

namespace {

// A world of two regions and two towns; landscape 3 "Hügelland" meets robbers.
TReisedaten smallWorld()
{
    TReisedaten d;
    TRegion north;
    north.name = u"Nordmark"_qs;
    north.regionCodes = u"NM"_qs;
    north.climate = kClimateNorthern;
    // South starts as a copy of north so that every field it does not set matches. Only the name,
    // the region code and the climate differ, which lets travelPlace tell the two regions apart by
    // code alone.
    TRegion south = north;
    south.name = u"Südland"_qs;
    south.regionCodes = u"SL"_qs;
    south.climate = kClimateSouthern;
    d.geo.regions = {north, south};
    // Only landscape 3 gets a name. Every other landscape code falls back to "Landschaft N", as
    // the regionName rows show.
    d.geo.landscapes[3].name = u"Hügelland"_qs;
    TRegion town;
    town.name = u"Erzhafen"_qs;
    // Two towns, the second renamed. In the rows, code 205 names Kalmfurt, 127 names Erzhafen and
    // 305 has no town, so the hundreds digit picks the town counting from 1.
    d.geo.towns = {town, town};
    d.geo.towns[1].name = u"Kalmfurt"_qs;
    // qFatal stops the whole run if the encounter line leaves notes, so no test can pass against a
    // world whose encounter table did not read.
    if (d.encounters.loadLines({u"Räuber 2 -:031"_qs}).hasNotes())
        qFatal("the encounter line does not read");
    return d;
}

// Start and end share the day and month, so the entry covers exactly that one day of the year.
Tftag wholeDay(const QString& name, int day, int month)
{
    Tftag t;
    t.name = name;
    t.startValue = t.endValue = day;
    t.startMonth = t.endMonth = month;
    return t;
}

// Weather draws of landscape 3: temperatures, direction test, strength and its test, rain.
const QList<int> kDryCalmHills = {0, 0, 50, 0, 50, 0};

// The draws the weather of 20 Rondra takes in that code's landscape of the north, before the
// encounters; in other landscapes than the hills their values do not matter to the lines.
QList<int> weatherDraws(int code)
{
    // Codes whose last two digits are 3, such as 3 and 103, get the scripted dry, calm hill
    // weather that the encounter rows were built against.
    if (code % 100 == 3)
        return kDryCalmHills;
    // For any other code, the weather is run once on a ScriptedRandom with nothing scripted, only
    // to count its draws. That many zeros are returned, so the row's own draws are read only after
    // the weather is done. The date 20, 2, 30 matches the day that encountersAndEvent plans.
    ScriptedRandom zeros({});
    generateWeather(20, 2, 30, code, 0, kClimateNorthern, {}, zeros);
    return QList<int>(zeros.drawsUsed(), 0);
}

} // namespace

// QTest runs each private slot as one test; a slot with a _data partner runs once per row that the
// partner adds.
class TstReisetag : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void travelPlace_data();
    void travelPlace();
    void regionName_data();
    void regionName();
    void stepping_data();
    void stepping();
    void moonDisc_data();
    void moonDisc();
    void windArrowPointsDownwind_data();
    void windArrowPointsDownwind();
    void encountersAndEvent_data();
    void encountersAndEvent();
    void dayListsInColour();
    void logOverTheYearEnd();
    void sameDayTwiceGivesTheSame();
    void missingFilesGiveAnEmptyButWorkingDay();
    void shippedDataLoadsWhole();
};

void TstReisetag::travelPlace_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("emptyList");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("climate");
    QTest::addColumn<bool>("listed");
    QTest::newRow("listed region") << u"SL"_qs << false << 1 << kClimateSouthern << true;
    // A code missing from the list, or a list with no entries, both fall back to index 0 with the
    // middle climate and listed false, rather than failing.
    QTest::newRow("unknown region") << u"XX"_qs << false << 0 << kClimateMiddle << false;
    QTest::newRow("empty list") << u"NM"_qs << true << 0 << kClimateMiddle << false;
}

void TstReisetag::travelPlace()
{
    QFETCH(QString, code);
    QFETCH(bool, emptyList);
    QFETCH(int, index);
    QFETCH(int, climate);
    QFETCH(bool, listed);
    TReisedaten d = smallWorld();
    if (emptyList)
        d.geo.regions.clear();
    // Code 205 must come back in place.code unchanged, whatever the region lookup finds.
    const TravelPlace place = ::travelPlace(d.geo, 205, code);
    QCOMPARE(place.regionIndex, index);
    QCOMPARE(place.climate, climate);
    QCOMPARE(place.regionListed, listed);
    QCOMPARE(place.code, 205);
}

void TstReisetag::regionName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("landscape") << 3 << u"Hügelland"_qs;
    QTest::newRow("second town") << 205 << u"Kalmfurt"_qs;
    // Codes the world does not name (a message from a program with another world file) still
    // show what they are.
    QTest::newRow("no third town") << 305 << u"Unbekannte Stadt 3"_qs;
    QTest::newRow("landscape 27") << 27 << u"Landschaft 27"_qs;
    // Even negative codes get a landscape name, so a stray value never yields an empty label.
    QTest::newRow("negative code") << -4 << u"Landschaft -4"_qs;
}

void TstReisetag::regionName()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(travelRegionName(smallWorld().geo, code), name);
}

void TstReisetag::stepping_data()
{
    // The extremes of int check that stepping stops at the last and the first representable day
    // instead of overflowing the year.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    QTest::addColumn<SuiteDate>("from");
    QTest::addColumn<SuiteDate>("next");
    QTest::addColumn<SuiteDate>("previous");
    // Month 1 has 30 days, so day 30 steps to 1.2. Month 13 ends after day 5, as the year -1 row
    // shows. Year 0 is not skipped.
    QTest::newRow("month end") << SuiteDate{30, 1, 30} << SuiteDate{1, 2, 30}
                               << SuiteDate{29, 1, 30};
    QTest::newRow("into month 13")
        << SuiteDate{1, 13, 30} << SuiteDate{2, 13, 30} << SuiteDate{30, 12, 30};
    QTest::newRow("year -1 into year 0")
        << SuiteDate{5, 13, -1} << SuiteDate{1, 1, 0} << SuiteDate{4, 13, -1};
    QTest::newRow("year 1 back into year 0")
        << SuiteDate{1, 1, 1} << SuiteDate{2, 1, 1} << SuiteDate{5, 13, 0};
    QTest::newRow("last day of the last year stays")
        << SuiteDate{5, 13, kMax} << SuiteDate{5, 13, kMax} << SuiteDate{4, 13, kMax};
    QTest::newRow("first day of the first year stays")
        << SuiteDate{1, 1, kMin} << SuiteDate{2, 1, kMin} << SuiteDate{1, 1, kMin};
}

void TstReisetag::stepping()
{
    QFETCH(SuiteDate, from);
    QFETCH(SuiteDate, next);
    QFETCH(SuiteDate, previous);
    QCOMPARE(nextDay(from), next);
    QCOMPARE(previousDay(from), previous);
    // The round trip returns to from exactly when nextDay moved. At {5, 13, kMax} nextDay stays
    // put, and previousDay then gives day 4, so both sides are false.
    QCOMPARE(previousDay(nextDay(from)) == from, next != from);
}

void TstReisetag::moonDisc_data()
{
    QTest::addColumn<int>("orcDay");
    QTest::addColumn<int>("top");
    // v = ((orc day + 15) mod 28) + 1
    QTest::newRow("v 1: moon free") << 13 << -60;
    QTest::newRow("v 28: moon free") << 12 << -60;
    QTest::newRow("v 2") << 14 << 40;
    QTest::newRow("v 13") << 25 << 7;
    QTest::newRow("v 14: covered") << 26 << 2;
    QTest::newRow("v 15: covered") << 27 << 2;
    QTest::newRow("v 16") << 28 << -1;
    QTest::newRow("v 17") << 1 << -4;
    QTest::newRow("v 27") << 11 << -34;
}

void TstReisetag::moonDisc()
{
    QFETCH(int, orcDay);
    QFETCH(int, top);
    QCOMPARE(moonDiscTop(orcDay), top);
}

void TstReisetag::windArrowPointsDownwind_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("tip");
    QTest::addColumn<QPoint>("leftBarb");
    // The tip (0, -5) and the barb (4, 0), three times as large, around the centre (25, 25).
    QTest::newRow("north wind points down") << 0 << QPoint(25, 40) << QPoint(13, 25);
    QTest::newRow("east wind points west") << 2 << QPoint(10, 25) << QPoint(25, 13);
    QTest::newRow("south wind points up") << 4 << QPoint(25, 10) << QPoint(37, 25);
    QTest::newRow("northwest wind points southeast") << 7 << QPoint(36, 36) << QPoint(17, 33);
}

void TstReisetag::windArrowPointsDownwind()
{
    QFETCH(int, direction);
    QFETCH(QPoint, tip);
    QFETCH(QPoint, leftBarb);
    // A 50 by 50 area has its centre at (25, 25). The polygon starts with the tip and then the
    // left barb, and has seven points in all.
    const QList<QPoint> arrow = windArrowPolygon(direction, 50, 50);
    QCOMPARE(arrow.size(), 7);
    QCOMPARE(arrow[0], tip);
    QCOMPARE(arrow[1], leftBarb);
}

void TstReisetag::encountersAndEvent_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("draws"); // after the weather
    QTest::addColumn<QStringList>("heroes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("drawsUsed"); // after the weather

    QTest::newRow("encounter, no six")
        << 3 << QList<int>{3, 0, 4} << QStringList()
        << QStringList{u"Begegnungen:"_qs, u"- 2 Räuber"_qs, {}} << 3;
    // An event text that ends in a colon gets a hero's name appended after a blank. With no
    // heroes, as in the town row, "<Held>" is appended instead.
    QTest::newRow("wild event names a hero")
        << 3 << QList<int>{0, 5, 1, 1} << QStringList{u"Alrik"_qs, u"Bosper"_qs}
        << QStringList{u"Ereignis:"_qs, u"Ein Bote fragt nach: Bosper"_qs} << 4;
    QTest::newRow("town: no encounters, town event, empty group")
        << 103 << QList<int>{3, 5, 0} << QStringList()
        << QStringList{u"Ereignis:"_qs, u"Ein Taschendieb bestiehlt: <Held>"_qs} << 3;
    QTest::newRow("outside the landscape table: nothing drawn but the six")
        << 27 << QList<int>{5, 0} << QStringList()
        << QStringList{u"Ereignis:"_qs, u"Ein Sturm zieht auf."_qs} << 2;
    // Codes 99, 100 and 199 mark the edges. 99 still draws a wild event, while 100 and 199 already
    // draw town events.
    QTest::newRow("code 99: wild event")
        << 99 << QList<int>{5, 0} << QStringList()
        << QStringList{u"Ereignis:"_qs, u"Ein Sturm zieht auf."_qs} << 2;
    QTest::newRow("code 100, the first town: town event, no encounter")
        << 100 << QList<int>{5, 5, 0} << QStringList()
        << QStringList{u"Ereignis:"_qs, u"Ein Taschendieb bestiehlt: <Held>"_qs} << 3;
    QTest::newRow("code 199: town event")
        << 199 << QList<int>{5, 0} << QStringList()
        << QStringList{u"Ereignis:"_qs, u"Ein Taschendieb bestiehlt: <Held>"_qs} << 2;
}

void TstReisetag::encountersAndEvent()
{
    QFETCH(int, code);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, heroes);
    QFETCH(QStringList, lines);
    QFETCH(int, drawsUsed);
    TReisedaten d = smallWorld();
    // smallWorld holds no events, so each row's lines come only from these two lists.
    d.townEvents = {u"Ein Taschendieb bestiehlt:"_qs};
    d.wildEvents = {u"Ein Sturm zieht auf."_qs, u"Ein Bote fragt nach:"_qs};
    d.heroNames = heroes;
    const QList<int> weather = weatherDraws(code);
    // The weather's draws come first and the row's own draws follow, in the order the day reads
    // them.
    ScriptedRandom rng(weather + draws);
    const TravelDay day = travelDay(d, ::travelPlace(d.geo, code, u"NM"_qs), {20, 2, 30}, {}, rng);
    QCOMPARE(StyledTextFormat::toPlainLines(day.lines), lines);
    // Checking the exact count catches a day that reads one draw more or less than its row
    // scripts, which would shift every later value.
    QCOMPARE(rng.drawsUsed(), weather.size() + drawsUsed);

    // Without events to choose from, the six draws nothing more and shows nothing.
    d.townEvents.clear();
    d.wildEvents.clear();
    // Only one value is scripted, so a second draw would be noticed by the count check below.
    ScriptedRandom none(QList<int>{5});
    QVERIFY(
        travelDay(d, ::travelPlace(d.geo, 27, u"NM"_qs), {20, 2, 30}, {}, none).lines.isEmpty());
    QCOMPARE(none.drawsUsed(), 1);
}

void TstReisetag::dayListsInColour()
{
    TReisedaten d = smallWorld();
    d.holidays = {wholeDay(u"Neujahr"_qs, 1, 1)};
    d.appointments = {wholeDay(u"Markt"_qs, 1, 1), wholeDay(u"Gericht"_qs, 1, 1)};
    d.wildEvents = {u"Ein Sturm zieht auf."_qs};
    // Landscape 27 draws no weather, so the day reads the 5 and then the 0, which picks the single
    // wild event.
    ScriptedRandom rng({5, 0});
    const TravelDay day = travelDay(d, ::travelPlace(d.geo, 27, u"NM"_qs), {1, 1, 30}, {}, rng);
    // In a single day, every list line and its heading take the list's colour, headings are
    // italic, and an empty line in the same colour closes each list. Only the event text keeps the
    // default fields.
    const StyledText want = {
        {u"Feiertage:"_qs, false, true, kHolidayColour},
        {u"- Neujahr"_qs, false, false, kHolidayColour},
        {{}, false, false, kHolidayColour},
        {u"Andere wichtige Ereignisse:"_qs, false, true, kAppointmentColour},
        {u"- Markt"_qs, false, false, kAppointmentColour},
        {u"- Gericht"_qs, false, false, kAppointmentColour},
        {{}, false, false, kAppointmentColour},
        {u"Ereignis:"_qs, false, true, kEventColour},
        {u"Ein Sturm zieht auf."_qs},
    };
    QCOMPARE(day.lines, want);
    QCOMPARE(day.dateLabel, u"1. Praios 30 Hal (Rohalstag)"_qs);
    QCOMPARE(day.seasonLabel, u"Sommer, Mondphase der toten und wiedergeborenen Mada"_qs);
    QCOMPARE(day.dwarfLabel, u"Sommermond"_qs);
}

void TstReisetag::logOverTheYearEnd()
{
    TReisedaten d = smallWorld();
    d.holidays = {wholeDay(u"Neujahr"_qs, 1, 1)};
    d.appointments = {wholeDay(u"Markt"_qs, 1, 1)};
    d.townEvents = {u"Ein Bote fragt nach:"_qs};
    d.heroNames = {u"Alrik"_qs};
    // Landscape 27 draws no weather: only the six of each day and the event's two draws.
    ScriptedRandom rng({0, 5, 0, 0});
    // Landscape 27 draws no weather, so both days show this earlier day's 7° and -2°.
    TWetter previous;
    previous.dayTemperature = 7;
    previous.nightTemperature = -2;
    const StyledText log =
        travelLog(d, ::travelPlace(d.geo, 127, u"NM"_qs), {5, 13, -1}, 2, previous, rng);
    const StyledText want = {
        {u"Reisegebiet: Erzhafen"_qs, true},
        {},
        {u"5. Namenloser 1 v. Hal (Erdstag)(Sommer, Mondphase der toten und wiedergeborenen "
         "Mada)"_qs,
         true},
        {u"Orkzeit: 27. Tag im 8. Mond des Jahres 1999, Zwergenzeit: Unheilsmond"_qs},
        {u"trocken / Windstill (Nord7° / -2°)"_qs},
        {},
        {u"1. Praios 0 Hal (Markttag)(Sommer, Mondphase der toten und wiedergeborenen Mada)"_qs,
         true},
        {u"Orkzeit: 28. Tag im 8. Mond des Jahres 1999, Zwergenzeit: Sommermond"_qs},
        {u"trocken / Windstill (Nord7° / -2°)"_qs},
        // In the log the headings keep the colour in effect, and no empty line follows.
        {u"Feiertage:"_qs, false, true},
        {u"- Neujahr"_qs},
        {u"Andere wichtige Ereignisse:"_qs, false, true},
        {u"- Markt"_qs},
        {u"Ereignis:"_qs, false, true},
        {u"Ein Bote fragt nach: Alrik"_qs},
    };
    QCOMPARE(log, want);
    QCOMPARE(rng.drawsUsed(), 4);
}

void TstReisetag::sameDayTwiceGivesTheSame()
{
    TReisedaten d = smallWorld();
    d.wildEvents = {u"Ein Sturm zieht auf."_qs, u"Ein Bote fragt nach:"_qs};
    d.heroNames = {u"Alrik"_qs, u"Bosper"_qs};
    const TravelPlace hills = ::travelPlace(d.geo, 3, u"SL"_qs);
    // A fixed seed makes the whole loop repeat from run to run.
    RandomSource rng(1);
    // Over a year of days, whatever was drawn before: the day repeats itself.
    for (SuiteDate date{1, 1, 30}; date.year == 30; date = nextDay(date)) {
        const TravelDay first = travelDay(d, hills, date, {}, rng);
        // This draw moves the generator between the two calls. Equal results therefore show that
        // the day does not take its values from the generator's earlier state.
        rng.draw(1000);
        const TravelDay second = travelDay(d, hills, date, {}, rng);
        QCOMPARE(second.lines, first.lines);
        QCOMPARE(second.weather, first.weather);
    }
}

void TstReisetag::missingFilesGiveAnEmptyButWorkingDay()
{
    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    TReisedaten d;
    // An empty temporary folder leaves every file missing, so load has to report each one instead
    // of stopping at the first.
    const QStringList notes = d.load(base).messages();
    QVERIFY(!notes.isEmpty()); // the world is missing: the user hears of it
    // So do the missing event lists, which would otherwise leave every day without events.
    for (const QString& file : {u"Daten\\stadt.dat"_qs, u"Daten\\wildnis.dat"_qs})
        QVERIFY2(notes.join(u'\n').contains(u"Die Datei \""_qs + file + u"\" fehlt"_qs),
                 qPrintable(notes.join(u'\n')));
    QVERIFY(d.holidays.isEmpty() && d.townEvents.isEmpty() && d.heroNames.isEmpty());
    RandomSource rng;
    // Even with no world loaded, the codes still name themselves: 5 as a landscape and 205 as the
    // second town.
    for (const auto& [code, name] :
         {std::pair{5, u"Landschaft 5"_qs}, std::pair{205, u"Unbekannte Stadt 2"_qs}}) {
        const TravelDay day =
            travelDay(d, ::travelPlace(d.geo, code, u"GA"_qs), {1, 1, 30}, {}, rng);
        QCOMPARE(day.regionName, name);
    }

    // Blank lines in an event file are no events.
    QVERIFY(QDir(base).mkdir(u"Daten"_qs));
    QVERIFY(TextFile::writeLines(eventFilePath(base, EventFile::Town),
                                 {u"Markttag."_qs, QString(), u"  "_qs, u"Ein Bote:"_qs}));
    // Empty and blank-only lines are dropped and the order is kept, so only the two real events
    // remain.
    QCOMPARE(loadEvents(base, EventFile::Town), (QStringList{u"Markttag."_qs, u"Ein Bote:"_qs}));
    // A missing event file gives an empty list, not an error value.
    QCOMPARE(loadEvents(base, EventFile::Wilderness), QStringList());
}

void TstReisetag::shippedDataLoadsWhole()
{
    TReisedaten d;
    // The data folder is taken from the source tree given at build time, so the test reads the
    // files as shipped.
    const QStringList notes = d.load(QStringLiteral(VELK_SOURCE_DIR "/data/")).messages();
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(u'\n')));
    QVERIFY(!d.holidays.isEmpty() && !d.appointments.isEmpty() && !d.heroNames.isEmpty());
    for (const QStringList* events : {&d.townEvents, &d.wildEvents}) {
        // Each list needs at least 30 events and at least one ending in a colon, the form that
        // gets a hero's name appended.
        QVERIFY(events->size() >= 30);
        QVERIFY(std::any_of(events->begin(), events->end(),
                            [](const QString& e) { return e.endsWith(u':'); }));
    }
}

QTEST_GUILESS_MAIN(TstReisetag)
#include "tst_reisetag.moc"
