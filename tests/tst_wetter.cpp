// The weather: every landscape rule and precipitation block with scripted draws, the seasons,
// the temperature curve and the seed.
#include "reise/wetter.h"

#include <QTest>

namespace {

// The date handed to generateWeather; day comes first, then month.
struct Day {
    int day = 1;
    int month = 1;
};

// Draws before the precipitation on a calm day: both temperature draws 0, wind base values 0,
// and every r(100) of the wind rules 100, which meets none of their tests.
QList<int> calmDraws(int landscape)
{
    // The scripts differ in length because the wind rules draw differently: landscape 14 has a
    // fixed direction and draws none, 17 draws its direction at once with z(8), 23 to 26 test the
    // strength twice, and the rest draw one direction test, the base strength and one strength
    // test.
    switch (landscape) {
    case 14:
        return {0, 0, 0, 99}; // fixed direction
    case 17:
        return {0, 0, 0, 0, 99}; // direction z(8)
    case 23:
    case 24:
    case 25:
    case 26:
        return {0, 0, 99, 0, 99, 99}; // two strength tests
    default:
        return {0, 0, 99, 0, 99};
    }
}

// Feeds generateWeather the scripted values in order and reports through used how many it
// consumed; callers compare that with the script length, so every scripted value has to be drawn.
TWetter scripted(int code, int climate, Day date, const QList<int>& draws, int* used,
                 const TWetter& previous = {})
{
    // Values are 0-based: in the row names below a scripted d stands for z(n) = d and for r(n) = d
    // + 1, which is why the tests append r100 - 1.
    ScriptedRandom rng(draws, 0);
    const TWetter w = generateWeather(date.day, date.month, 30, code, 0, climate, previous, rng);
    *used = rng.drawsUsed();
    return w;
}

// Each precipitation text ends in " / " so that the wind text follows directly.
const QString kDry = QStringLiteral("trocken / ");
const QString kFog = QStringLiteral("Nebel / ");
const QString kShower = QStringLiteral("Schauer / ");
const QString kRain = QStringLiteral("Regen / ");
const QString kDownpour = QStringLiteral("Guss / ");
// The thunderstorm text carries its time of day and has no blank after the slash, as the expected
// texts in thunderstormTimes show.
const QString kStorm = QStringLiteral("Gewitter (Mittags) /");

} // namespace

class TstWetter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void precipitation_data();
    void precipitation();
    void wind_data();
    void wind();
    void snowAtZeroDegrees_data();
    void snowAtZeroDegrees();
    void thunderstormTimes();
    void temperatures_data();
    void temperatures();
    void curve_data();
    void curve();
    void seasons_data();
    void seasons();
    void landscapeOutsideTheTable_data();
    void landscapeOutsideTheTable();
    void sameDaySameWeather();
};

void TstWetter::precipitation_data()
{
    QTest::addColumn<int>("landscape");
    QTest::addColumn<int>("climate");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("r100"); // 0: the block draws nothing
    QTest::addColumn<QString>("text");

    // One band of a block: a roll of r(100) and the precipitation text that roll gives.
    struct Range {
        int r100;
        QString text;
    };
    // Adds one row per listed roll, with the wind text of the calm script appended; only the sand
    // desert 17 still gets "Leichter Windzug" there instead of "Windstill".
    const auto block = [](const char* name, int landscape, int climate, int month,
                          QList<Range> ranges) {
        const QString wind = landscape == 17 ? u"Leichter Windzug"_qs : u"Windstill"_qs;
        for (const Range& r : ranges)
            QTest::addRow("%s L%d C%d M%d r%d", name, landscape, climate, month, r.r100)
                << landscape << climate << month << r.r100 << r.text + wind;
    };
    // The listed rolls mark the edges of each band: for landscape 0, rolls 1 to 40 stay dry, 41 to
    // 80 bring fog and 81 to 100 showers.
    block("A", 0, 1, 1, {{40, kDry}, {41, kFog}, {80, kFog}, {81, kShower}, {100, kShower}});
    // Landscape 23 shares block A; one edge roll is enough to show which block it uses.
    block("A", 23, 1, 1, {{41, kFog}});
    // Block B reaches every kind of precipitation: a roll of 96 or more brings a thunderstorm.
    block("B", 6, 1, 1,
          {{9, kDry},
           {10, kFog},
           {50, kFog},
           {51, kShower},
           {65, kShower},
           {66, kRain},
           {80, kRain},
           {81, kDownpour},
           {95, kDownpour},
           {96, kStorm},
           {100, kStorm}});
    block("B", 24, 1, 1, {{96, kStorm}});
    block("C", 8, 1, 1,
          {{70, kDry},
           {71, kFog},
           {75, kFog},
           {76, kShower},
           {85, kShower},
           {86, kRain},
           {95, kRain},
           {96, kDownpour},
           {98, kDownpour},
           {99, kStorm}});
    block("D", 9, 1, 1,
          {{29, kDry},
           {30, kFog},
           {70, kFog},
           {71, kShower},
           {89, kShower},
           {90, kRain},
           {96, kRain},
           {97, kDownpour},
           {98, kDownpour},
           {99, kStorm}});
    // The row names give the seasons of climate 1: month 1 summer, 3 autumn, 6 winter and 9
    // spring, each picking its own column of the block; in summer block E has no fog, 74 is dry
    // and 75 already a shower.
    block("E summer", 10, 1, 1,
          {{74, kDry},
           {75, kShower},
           {85, kShower},
           {86, kRain},
           {88, kRain},
           {89, kDownpour},
           {92, kDownpour},
           {93, kStorm}});
    block("E autumn", 10, 1, 3,
          {{34, kDry},
           {35, kFog},
           {45, kFog},
           {46, kShower},
           {74, kShower},
           {75, kRain},
           {89, kRain},
           {90, kDownpour},
           {96, kDownpour},
           {97, kStorm}});
    block("E winter", 12, 1, 6, {{35, kFog}});
    block("E spring", 13, 1, 9, {{97, kStorm}});
    block("F autumn", 14, 1, 3,
          {{34, kDry}, {35, kRain}, {66, kRain}, {67, kDownpour}, {100, kDownpour}});
    block("F spring", 15, 1, 9, {{35, kRain}});
    block("F summer", 16, 1, 1, {{79, kDry}, {80, kShower}, {100, kShower}});
    block("F winter", 14, 1, 6, {{80, kShower}});
    // In spring the sand desert is dry up to 97 with a downpour from 98; in summer and winter its
    // block draws nothing (r100 0) and stays dry.
    block("G spring", 17, 1, 9, {{97, kDry}, {98, kDownpour}});
    block("G autumn", 17, 1, 3, {{100, kDownpour}});
    block("G summer", 17, 1, 1, {{0, kDry}});
    block("G winter", 17, 1, 6, {{0, kDry}});
    block("H", 18, 1, 1, {{97, kDry}, {98, kStorm}});
    block("I", 19, 1, 1,
          {{9, kDry},
           {10, kFog},
           {40, kFog},
           {41, kShower},
           {51, kShower},
           {52, kRain},
           {65, kRain},
           {66, kDownpour},
           {85, kDownpour},
           {86, kStorm}});
    block("I", 20, 1, 1, {{10, kFog}});
    block("I", 21, 1, 1, {{86, kStorm}});
    block("I", 25, 1, 1, {{10, kFog}});
    block("J", 22, 1, 1,
          {{49, kDry},
           {50, kFog},
           {84, kFog},
           {85, kShower},
           {94, kShower},
           {95, kRain},
           {97, kRain},
           {98, kStorm}});
    // The southern climate's autumn starts in month 4, its spring in month 8.
    block("K south autumn", 26, 2, 4,
          {{20, kDry},
           {21, kFog},
           {30, kFog},
           {31, kShower},
           {74, kShower},
           {75, kRain},
           {91, kRain},
           {92, kDownpour},
           {98, kDownpour},
           {99, kStorm}});
    block("K south spring", 26, 2, 8, {{21, kFog}});
    block("K south summer", 26, 2, 1,
          {{57, kDry},
           {58, kFog},
           {64, kFog},
           {65, kShower},
           {84, kShower},
           {85, kRain},
           {100, kRain}});
    block("K south winter", 26, 2, 6, {{58, kFog}});
    block("K middle winter", 26, 1, 6,
          {{29, kDry},
           {30, kFog},
           {35, kFog},
           {36, kShower},
           {89, kShower},
           {90, kRain},
           {96, kRain},
           {97, kDownpour},
           {100, kDownpour}});
    block(
        "K north summer", 26, 0, 1,
        {{70, kDry}, {71, kShower}, {89, kShower}, {90, kDownpour}, {98, kDownpour}, {99, kStorm}});
    // Only two rolls are checked for the middle climate's autumn in 26: 30 is still dry and 90 a
    // downpour.
    block("K middle autumn", 26, 1, 3, {{30, kDry}, {90, kDownpour}});
}

void TstWetter::precipitation()
{
    QFETCH(int, landscape);
    QFETCH(int, climate);
    QFETCH(int, month);
    QFETCH(int, r100);
    QFETCH(QString, text);
    // The block's roll comes after the calm script, converted to a 0-based value.
    QList<int> draws = calmDraws(landscape);
    if (r100 > 0)
        draws << r100 - 1;
    // A thunderstorm draws r(3) for its time of day; scripted 0 gives "Mittags", the time every
    // storm text in the table names.
    if (text.startsWith(u"Gewitter"))
        draws << 0; // r(3) = 1: "Mittags"
    int used = 0;
    const TWetter w = scripted(landscape, climate, {1, month}, draws, &used);
    QCOMPARE(w.text, text);
    // used must equal the script, so a block listed with r100 0 must indeed draw nothing.
    QCOMPARE(used, draws.size());
}

void TstWetter::wind_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("climate");
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<int>>("draws"); // temperatures, direction, strength, precipitation
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("text");

    // Directions.
    QTest::newRow("9: z(3) + 6 = 8 wraps to Nord")
        << 9 << 1 << 1 << QList<int>{0, 0, 18, 2, 0, 99, 0} << 0 << 0 << u"trocken / Windstill"_qs;
    // Scripted 19 is a roll of 20, which no longer meets the test, so landscape 9 keeps West; 18
    // in the row above, a roll of 19, meets it.
    QTest::newRow("9: r(100) = 20 keeps West")
        << 9 << 1 << 1 << QList<int>{0, 0, 19, 0, 99, 0} << 6 << 0 << u"trocken / Windstill"_qs;
    // Directions are taken modulo 8: landscape 3 gives 0 - 2 = -2, which becomes 6, West, as 8 in
    // the first row becomes 0, Nord.
    QTest::newRow("3: z(5) - 2 = -2 wraps to West")
        << 3 << 1 << 1 << QList<int>{0, 0, 28, 0, 0, 99, 0} << 6 << 0 << u"trocken / Windstill"_qs;
    // The climates of landscape 4 differ: north subtracts 1 from z(3), middle draws one z(8)
    // without a test, south adds 5, so scripted 2 gives 1 in the north and 7 in the south.
    QTest::newRow("4 north: r(100) = 5 gives z(3) - 1")
        << 4 << 0 << 1 << QList<int>{0, 0, 4, 2, 0, 99, 0} << 1 << 0 << u"trocken / Windstill"_qs;
    QTest::newRow("4 middle: one z(8), no test")
        << 4 << 1 << 1 << QList<int>{0, 0, 5, 0, 99, 0} << 5 << 0 << u"trocken / Windstill"_qs;
    QTest::newRow("4 south: r(100) = 5 gives z(3) + 5")
        << 4 << 2 << 1 << QList<int>{0, 0, 4, 2, 0, 99, 0} << 7 << 0 << u"trocken / Windstill"_qs;
    QTest::newRow("5: r(100) = 39 gives 7")
        << 5 << 1 << 1 << QList<int>{0, 0, 38, 0, 99, 0} << 7 << 0 << u"trocken / Windstill"_qs;
    // Landscape 14 draws no direction, so the third value is already the base strength 3.
    QTest::newRow("14: fixed direction, no draw")
        << 14 << 1 << 1 << QList<int>{0, 0, 3, 99, 0} << 6 << 3 << u"trocken / Frische Brise"_qs;
    QTest::newRow("26 south: r(100) = 5 gives z(3) + 3")
        << 26 << 2 << 1 << QList<int>{0, 0, 4, 2, 0, 99, 99, 0} << 5 << 0
        << u"trocken / Windstill"_qs;
    QTest::newRow("26 middle: r(100) = 43 gives z(3) - 1")
        << 26 << 1 << 1 << QList<int>{0, 0, 42, 0, 0, 99, 99, 0} << 7 << 0
        << u"trocken / Windstill"_qs;

    // Strengths.
    QTest::newRow("0: r(100) = 1 gives Orkan")
        << 0 << 1 << 1 << QList<int>{0, 0, 99, 1, 0, 0} << 0 << 8 << u"trocken / Orkan"_qs;
    // In landscape 6 a roll of 5 replaces the base strength 2 by z(2) + 7: scripted 1 makes 8, an
    // Orkan.
    QTest::newRow("6: r(100) = 5 gives z(2) + 7")
        << 6 << 1 << 1 << QList<int>{0, 0, 99, 2, 4, 1, 0} << 6 << 8 << u"trocken / Orkan"_qs;
    // In landscape 10 a roll of 1 gives z(4) + 4: scripted 2 makes 6, a Sturm, in place of the
    // base 0.
    QTest::newRow("10: r(100) = 1 gives z(4) + 4")
        << 10 << 1 << 1 << QList<int>{0, 0, 99, 0, 0, 2, 0} << 6 << 6 << u"trocken / Sturm"_qs;
    QTest::newRow("21: r(100) = 2 gives z(2) + 7")
        << 21 << 1 << 1 << QList<int>{0, 0, 99, 0, 1, 0, 0} << 6 << 7
        << u"trocken / Schwerer Sturm"_qs;
    // Sea and coast test against 19 first, then against 1, each with a draw of its own.
    QTest::newRow("24: neither test") << 24 << 1 << 1 << QList<int>{0, 0, 99, 3, 19, 1, 0} << 6 << 3
                                      << u"trocken / Frische Brise"_qs;
    // Scripted 18 is a roll of 19, which meets the first test and gives 7; the second draw, 49,
    // misses its test against 1.
    QTest::newRow("24: first test only") << 24 << 1 << 1 << QList<int>{0, 0, 99, 3, 18, 49, 0} << 6
                                         << 7 << u"trocken / Schwerer Sturm"_qs;
    // With both tests met the second one decides, and the strength is 8.
    QTest::newRow("24: both tests")
        << 24 << 1 << 1 << QList<int>{0, 0, 99, 3, 0, 0, 0} << 6 << 8 << u"trocken / Orkan"_qs;
    // With direction roll 100 each of these landscapes keeps its default direction, 1 for 25, 6
    // for 24 and 0 for 23 and 26, and meeting only the second test still gives 8.
    for (int l : {23, 24, 25, 26})
        QTest::addRow("%d: second test only", l) << l << 1 << 1 << QList<int>{0, 0, 99, 3, 19, 0, 0}
                                                 << (l == 25   ? 1
                                                     : l == 24 ? 6
                                                               : 0)
                                                 << 8 << u"trocken / Orkan"_qs;
    // Landscape 23's direction test is met by a roll of 5 and turns the wind to 7, Nordwest.
    QTest::newRow("23: r(100) = 5 turns the wind to Nordwest")
        << 23 << 1 << 1 << QList<int>{0, 0, 4, 3, 99, 99, 0} << 7 << 3
        << u"trocken / Frische Brise"_qs;

    // The sand desert.
    QTest::newRow("17: strength 8 is a Sandsturm")
        << 17 << 1 << 1 << QList<int>{0, 0, 3, 0, 0} << 3 << 8 << u"Sandsturm"_qs;
    // In spring the sand desert still draws its precipitation, but at strength 8 the whole text is
    // "Sandsturm", without the downpour a roll of 99 would bring.
    QTest::newRow("17: Sandsturm replaces the precipitation")
        << 17 << 1 << 9 << QList<int>{0, 0, 3, 0, 0, 98} << 3 << 8 << u"Sandsturm"_qs;
    // The code 217 draws and reads exactly like landscape 17.
    QTest::newRow("217: a town in the sand desert")
        << 217 << 1 << 1 << QList<int>{0, 0, 3, 0, 0} << 3 << 8 << u"Sandsturm"_qs;
    QTest::newRow("17: strength 3")
        << 17 << 1 << 1 << QList<int>{0, 0, 7, 2, 99} << 7 << 3 << u"trocken / Frische Brise"_qs;
    // Strength 8 in landscape 19 stays an Orkan; only 17 turns it into a Sandsturm.
    QTest::newRow("19: strength 8 elsewhere is no Sandsturm")
        << 19 << 1 << 1 << QList<int>{0, 0, 99, 0, 0, 0} << 1 << 8 << u"trocken / Orkan"_qs;

    // No fog in wind.
    QTest::newRow("fog at strength 2")
        << 0 << 1 << 1 << QList<int>{0, 0, 99, 2, 99, 49} << 0 << 2 << u"Nebel / Leichte Brise"_qs;
    // The roll of 50 that brings fog at strength 2 leaves it dry at strength 3, while the shower
    // band (roll 81) still rains in that wind.
    QTest::newRow("no fog at strength 3") << 0 << 1 << 1 << QList<int>{0, 0, 99, 3, 99, 49} << 0
                                          << 3 << u"trocken / Frische Brise"_qs;
    QTest::newRow("showers in wind") << 0 << 1 << 1 << QList<int>{0, 0, 99, 3, 99, 80} << 0 << 3
                                     << u"Schauer / Frische Brise"_qs;
}

void TstWetter::wind()
{
    QFETCH(int, code);
    QFETCH(int, climate);
    QFETCH(int, month);
    QFETCH(QList<int>, draws);
    QFETCH(int, direction);
    QFETCH(int, strength);
    QFETCH(QString, text);
    int used = 0;
    const TWetter w = scripted(code, climate, {1, month}, draws, &used);
    QCOMPARE(w.windDirection, direction);
    QCOMPARE(w.windStrength, strength);
    QCOMPARE(w.text, text);
    QCOMPARE(used, draws.size());
}

void TstWetter::snowAtZeroDegrees_data()
{
    QTest::addColumn<int>("z3");
    QTest::addColumn<int>("r100");
    QTest::addColumn<int>("dayTemperature");
    QTest::addColumn<QString>("text");
    // Mountains (10/-20) on 7 Efferd: 30 h - 21 is just above 0.
    QTest::newRow("light") << 0 << 76 << 0 << u"einzelne Schneeflocken / Windstill"_qs;
    QTest::newRow("medium") << 0 << 86 << 0 << u"Schnee / Windstill"_qs;
    QTest::newRow("heavy") << 0 << 96 << 0 << u"Schneegestöber / Windstill"_qs;
    // The first scripted value raises the day temperature by one, so at 1° the same roll of 86 is
    // rain again.
    QTest::newRow("one degree rains") << 1 << 86 << 1 << u"Regen / Windstill"_qs;
}

void TstWetter::snowAtZeroDegrees()
{
    QFETCH(int, z3);
    QFETCH(int, r100);
    QFETCH(int, dayTemperature);
    QFETCH(QString, text);
    int used = 0;
    // Landscape 8 on day 7 of month 3; the last value is the precipitation roll, after the calm
    // script of a default landscape.
    const TWetter w = scripted(8, 1, {7, 3}, {z3, 0, 99, 0, 99, r100 - 1}, &used);
    QCOMPARE(w.dayTemperature, dayTemperature);
    QCOMPARE(w.text, text);
}

void TstWetter::thunderstormTimes()
{
    const QStringList times = {u"Gewitter (Mittags) /Leichte Brise"_qs,
                               u"Gewitter (Abends) /Leichte Brise"_qs,
                               u"Gewitter (Nachts) /Leichte Brise"_qs};
    // Scripted r(3) values 0, 1 and 2 pick midday, evening and night in that order.
    for (int i = 0; i < 3; ++i) {
        int used = 0;
        // Landscape 18: the r(3) comes after the precipitation draw.
        const TWetter w = scripted(18, 1, {1, 1}, {0, 0, 99, 2, 99, 99, i}, &used);
        QCOMPARE(w.text, times[i]);
        // Seven values: two temperatures, the direction test, the base strength, the strength
        // test, the precipitation roll and the storm time.
        QCOMPARE(used, 7);
    }
}

void TstWetter::temperatures_data()
{
    QTest::addColumn<int>("landscape");
    QTest::addColumn<int>("climate");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("z3");
    QTest::addColumn<int>("z5");
    QTest::addColumn<int>("dayTemperature");
    QTest::addColumn<int>("nightTemperature");
    // Landscape 4 has a row per climate: 10/-5, 3/-20 · 20/0, 10/-5 · 25/3, 15/-3.
    QTest::newRow("4 north, start of year") << 4 << 0 << 1 << 1 << 0 << 0 << 9 << 1;
    QTest::newRow("4 middle, start of year") << 4 << 1 << 1 << 1 << 0 << 0 << 19 << 8;
    QTest::newRow("4 south, start of year") << 4 << 2 << 1 << 1 << 0 << 0 << 24 << 13;
    // Half a year later every curve is near 0: the minimums.
    QTest::newRow("4 north, midyear") << 4 << 0 << 3 << 7 << 2 << 4 << -4 << -18;
    QTest::newRow("4 middle, midyear") << 4 << 1 << 3 << 7 << 2 << 4 << 1 << -3;
    QTest::newRow("4 south, midyear") << 4 << 2 << 3 << 7 << 2 << 4 << 4 << -1;
    // A quarter year (day 91, near 91.25): h 0.25, 0.5 and 0.75 by climate.
    QTest::newRow("4 north, quarter year") << 4 << 0 << 1 << 4 << 0 << 0 << -2 << -16;
    QTest::newRow("4 middle, quarter year") << 4 << 1 << 1 << 4 << 0 << 0 << 9 << 1;
    QTest::newRow("4 south, quarter year") << 4 << 2 << 1 << 4 << 0 << 0 << 19 << 9;
    QTest::newRow("2 north row") << 2 << 0 << 5 << 13 << 1 << 1 << 12 << 5;
    QTest::newRow("2 south row") << 2 << 2 << 5 << 13 << 1 << 1 << 16 << 5;
    QTest::newRow("17 at midyear") << 17 << 1 << 3 << 7 << 2 << 4 << 41 << -8;
    QTest::newRow("0 on the last day") << 0 << 1 << 5 << 13 << 0 << 0 << 2 << -7;
}

void TstWetter::temperatures()
{
    QFETCH(int, landscape);
    QFETCH(int, climate);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, z3);
    QFETCH(int, z5);
    QFETCH(int, dayTemperature);
    QFETCH(int, nightTemperature);
    int used = 0;
    // Only the two temperature values are scripted; this test reads the temperatures and does not
    // check the draws used.
    const TWetter w = scripted(landscape, climate, {day, month}, {z3, z5}, &used);
    QCOMPARE(w.dayTemperature, dayTemperature);
    QCOMPARE(w.nightTemperature, nightTemperature);
}

void TstWetter::curve_data()
{
    QTest::addColumn<double>("dayOfYear");
    QTest::addColumn<int>("climate");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // For each climate the curve is exactly 1 on day 365, just below 1 on day 1 and near 0 on day
    // 183, so the cycle closes at the turn of the year.
    for (int c = 0; c < 3; ++c) {
        QTest::addRow("day 365, climate %d", c) << 365.0 << c << 1.0 << 1.0;
        QTest::addRow("day 1, climate %d", c) << 1.0 << c << 0.9998 << 1.0;
        QTest::addRow("day 183, climate %d", c) << 183.0 << c << 0.0 << 0.0001;
    }
    // At the quarter year the climates part: north 0.25, middle 0.5, south 0.75, each within 1e-9.
    QTest::newRow("quarter year, north") << 91.25 << 0 << 0.25 - 1e-9 << 0.25 + 1e-9;
    QTest::newRow("quarter year, middle") << 91.25 << 1 << 0.5 - 1e-9 << 0.5 + 1e-9;
    QTest::newRow("quarter year, south") << 91.25 << 2 << 0.75 - 1e-9 << 0.75 + 1e-9;
}

void TstWetter::curve()
{
    QFETCH(double, dayOfYear);
    QFETCH(int, climate);
    QFETCH(double, low);
    QFETCH(double, high);
    const double h = temperatureCurve(dayOfYear, climate);
    // The failure prints h with twelve significant digits, so a near miss at the bounds is
    // visible.
    QVERIFY2(h >= low && h <= high, qPrintable(QString::number(h, 'g', 12)));
}

void TstWetter::seasons_data()
{
    QTest::addColumn<int>("climate");
    QTest::addColumn<QList<int>>("seasons"); // months 1..13
    // Seasons are numbered 1 spring, 2 summer, 3 autumn, 4 winter, as the block names of
    // precipitation_data show for climate 1.
    QTest::newRow("north") << 0 << QList<int>{2, 3, 3, 4, 4, 4, 4, 4, 4, 1, 1, 2, 2};
    QTest::newRow("middle") << 1 << QList<int>{2, 2, 3, 3, 3, 4, 4, 4, 1, 1, 1, 2, 2};
    QTest::newRow("south") << 2 << QList<int>{2, 2, 2, 3, 3, 4, 4, 1, 1, 2, 2, 2, 2};
    // A climate outside 0..2 is given the middle climate's seasons.
    QTest::newRow("unknown climate counts as middle")
        << 7 << QList<int>{2, 2, 3, 3, 3, 4, 4, 4, 1, 1, 1, 2, 2};
}

void TstWetter::seasons()
{
    QFETCH(int, climate);
    QFETCH(QList<int>, seasons);
    QList<int> got;
    for (int m = 1; m <= 13; ++m)
        got << weatherSeason(m, climate);
    QCOMPARE(got, seasons);
    // The season picks the block's column: block F rains in autumn and spring only.
    int used = 0;
    for (int m = 1; m <= 13; ++m) {
        // Landscape 14 with a roll of 51: block F rains in autumn and spring, where rain starts at
        // 35, and stays dry in summer and winter, where showers start only at 80.
        const TWetter w = scripted(14, climate, {1, m}, {0, 0, 0, 99, 50}, &used);
        const bool springOrAutumn = seasons[m - 1] == 1 || seasons[m - 1] == 3;
        QCOMPARE(w.text, springOrAutumn ? u"Regen / Windstill"_qs : u"trocken / Windstill"_qs);
    }
}

void TstWetter::landscapeOutsideTheTable_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("27") << 27;
    QTest::newRow("99") << 99;
    // Codes from 100 up are towns; 340 is a town whose landscape part, 40, lies outside the table
    // as well.
    QTest::newRow("town around landscape 40") << 340;
    QTest::newRow("negative") << -5;
}

void TstWetter::landscapeOutsideTheTable()
{
    QFETCH(int, code);
    TWetter previous;
    previous.dayTemperature = 14;
    previous.nightTemperature = -3;
    int used = 0;
    const TWetter w = scripted(code, 1, {1, 1}, {}, &used, previous);
    // Outside the table nothing is drawn: no wind and no precipitation, and the previous day's
    // temperatures carry over unchanged.
    QCOMPARE(used, 0);
    QCOMPARE(w.text, u"trocken / Windstill"_qs);
    QCOMPARE(w.windDirection, 0);
    QCOMPARE(w.windStrength, 0);
    QCOMPARE(w.dayTemperature, 14);
    QCOMPARE(w.nightTemperature, -3);
    // The log line adds the name of the wind direction and the day and night temperatures to the
    // text.
    QCOMPARE(weatherLogLine(w), u"trocken / Windstill (Nord14° / -3°)"_qs);
}

void TstWetter::sameDaySameWeather()
{
    RandomSource rng(1);
    // The same inputs with a generator first seeded 1, then drawn from and reseeded 99 must give
    // the same weather and the same next value, so both the weather and the generator's state
    // afterwards depend only on the inputs.
    const TWetter first = generateWeather(17, 4, -1020, 205, 3, 2, {}, rng);
    const int next = rng.draw(1000000);
    rng.draw(77);
    rng.seedRandom(99);
    QCOMPARE(generateWeather(17, 4, -1020, 205, 3, 2, {}, rng), first);
    QCOMPARE(rng.draw(1000000), next);
    // The region index, date and landscape all enter the seed; a negative sum wraps.
    QCOMPARE(weatherSeed(17, 4, -1020, 205, 3), quint32(5 + 17 + 200 - 10200 + 3));
    // Each further unit of the last argument adds one to the seed.
    QCOMPARE(weatherSeed(1, 1, 1, 0, 0) + 1, weatherSeed(1, 1, 1, 0, 1));
    QCOMPARE(weatherSeed(1, 1, 1, -1, 0), weatherSeed(1, 1, 1, 0, 0) - 1);
    // Landscape codes 105 and 5 give the same seed, while -1 in the line above counts as -1 rather
    // than 99.
    QCOMPARE(weatherSeed(1, 1, 1, 105, 0), weatherSeed(1, 1, 1, 5, 0));
}

QTEST_GUILESS_MAIN(TstWetter)
#include "tst_wetter.moc"
