/*
 * Generates one day's weather from a table of 27 landscapes. Each landscape holds temperature
 * ranges and wind-direction rules per climate, a wind-strength rule and a precipitation block.
 * generateWeather seeds the random source from date and place, then draws in a fixed order: day
 * temperature, night temperature, wind direction, wind strength, precipitation, and for a
 * thunderstorm its time of day. Rules and bands take a varying number of draws, so changing a
 * table entry or this order shifts every later draw of the day, including the encounters drawn
 * afterwards.
 */
#include "reise/wetter.h"

#include "common/calendar.h"
#include "common/numbers.h"

#include <cmath>
#include <numbers>

namespace {

// A value that is either fixed (sides 0) or one draw z(sides) plus the offset.
struct Value {
    int sides = 0;
    int offset = 0;
};

// "r(100) <= k -> alt" or "r(100) = k -> alt"; never tests when k is 0.
struct Test {
    // AtMost replaces the value on r <= k, Equal only on r == k; with the default k of 0 the test
    // takes no draw.
    enum Compare { AtMost, Equal } compare = AtMost;
    int k = 0;
    Value alt;
};

// A wind rule: the base value, then up to two tests, each with a draw r(100) of its own.
struct Rule {
    // Both tests run in order, and each may replace the value, so the second one wins when both
    // hit.
    Value base;
    Test first;
    Test second;
};

// Aggregate order in the table: day maximum, day minimum, night maximum, night minimum.
struct Temperatures {
    int dayMax, dayMin, nightMax, nightMin;
};

// Precipitation: one r(100); thresholds ascending, each the first draw giving that state.
struct Band {
    int from;
    int state;
};
using Bands = std::initializer_list<Band>;

// Selects the table that precipitation() draws from; several landscapes share a block.
enum class Block { A, B, C, D, E, F, G, H, I, J, K };

struct Landscape {
    std::array<Temperatures, 3> temperatures; // by climate 0, 1, 2
    std::array<Rule, 3> direction;            // by climate
    Rule strength;
    Block block;
};

constexpr Value fixed(int v)
{
    return {0, v};
}
constexpr Value z(int sides, int offset = 0)
{
    return {sides, offset};
}
constexpr Test atMost(int k, Value alt)
{
    return {Test::AtMost, k, alt};
}
constexpr Test equal(int k, Value alt)
{
    return {Test::Equal, k, alt};
}
constexpr Rule rule(Value base, Test first = {}, Test second = {})
{
    return {base, first, second};
}
constexpr std::array<Temperatures, 3> all3(Temperatures t)
{
    return {t, t, t};
}
constexpr std::array<Rule, 3> all3(Rule r)
{
    return {r, r, r};
}
// Sea and coast: a storm test against 19 before the hurricane test.
constexpr Rule seaStrength()
{
    // Each test draws on its own: a first r(100) of 19 or less gives 7, then a second r(100) of
    // exactly 1 gives 8, whatever came before.
    return rule(z(7), atMost(19, fixed(7)), equal(1, fixed(8)));
}

// The position in this list is the landscape number, code % 100, so entries must keep their order;
// generateWeather turns entry 17's strength 8 into "Sandsturm".
const std::array<Landscape, 27> kLandscapes = {{
    // 0
    {all3({3, -25, -5, -50}), all3(rule(fixed(0), atMost(5, z(3, -1)))),
     rule(z(4), equal(1, fixed(8))), Block::A},
    // 1
    {all3({10, -15, 6, -30}), all3(rule(fixed(0), atMost(5, z(3, -1)))),
     rule(z(4), equal(1, fixed(8))), Block::A},
    // 2
    {{{{12, -5, 6, -15}, {16, -3, 6, -10}, {16, -3, 6, -10}}},
     all3(rule(fixed(0), atMost(2, z(3, -1)))),
     rule(z(6), equal(1, fixed(8))),
     Block::A},
    // 3
    {all3({20, 0, 10, -10}), all3(rule(fixed(0), atMost(29, z(5, -2)))),
     rule(z(5), equal(1, fixed(8))), Block::A},
    // 4
    {{{{10, -5, 3, -20}, {20, 0, 10, -5}, {25, 3, 15, -3}}},
     {{rule(fixed(0), atMost(5, z(3, -1))), rule(z(8)), rule(fixed(6), atMost(5, z(3, 5)))}},
     rule(z(7), equal(5, fixed(8))),
     Block::A},
    // 5
    {{{{10, -5, 3, -20}, {20, 0, 10, -5}, {20, 0, 10, -5}}},
     all3(rule(fixed(6), atMost(39, fixed(7)))),
     rule(z(7), equal(5, fixed(8))),
     Block::A},
    // 6
    {{{{18, 3, 10, -5}, {22, 5, 15, 0}, {22, 5, 15, 0}}},
     all3(rule(fixed(6), atMost(5, z(3, 5)))),
     rule(z(7), equal(5, z(2, 7))),
     Block::B},
    // 7
    {all3({17, 0, 10, -10}), all3(rule(fixed(0), atMost(5, z(3, -1)))),
     rule(z(4), equal(1, z(2, 7))), Block::B},
    // 8
    {all3({10, -20, 5, -30}), all3(rule(fixed(0), atMost(65, z(3, -1)))),
     rule(z(5), equal(1, fixed(8))), Block::C},
    // 9
    {{{{15, 5, 10, -8}, {20, 5, 10, -3}, {20, 5, 10, -3}}},
     all3(rule(fixed(6), atMost(19, z(3, 6)))),
     rule(z(4), equal(1, fixed(7))),
     Block::D},
    // 10
    {{{{30, 6, 18, 0}, {25, 6, 15, -5}, {30, 6, 18, 0}}},
     all3(rule(fixed(6), atMost(49, fixed(7)))),
     rule(z(4), equal(1, z(4, 4))),
     Block::E},
    // 11
    {all3({25, 5, 15, -2}), all3(rule(fixed(6), atMost(5, z(5, 3)))),
     rule(z(4), equal(1, fixed(7))), Block::E},
    // 12
    {{{{30, 10, 20, 6}, {25, 10, 15, 3}, {30, 10, 20, 6}}},
     all3(rule(fixed(6), atMost(5, z(5, 4)))),
     rule(z(4), equal(1, fixed(7))),
     Block::E},
    // 13
    {all3({25, -3, 15, -25}), all3(rule(fixed(7), atMost(15, z(3, 6)))),
     rule(z(5), equal(1, fixed(8))), Block::E},
    // 14
    {{{{30, 15, 18, 5}, {25, 10, 15, 3}, {30, 15, 18, 5}}},
     all3(rule(fixed(6))),
     rule(z(5), equal(1, z(2, 6))),
     Block::F},
    // 15
    {all3({30, 20, 20, 15}), all3(rule(fixed(1), atMost(5, z(3)))), rule(z(4), equal(1, z(2, 5))),
     Block::F},
    // 16
    {all3({40, 25, 0, -3}), all3(rule(fixed(1), atMost(5, z(3)))), rule(z(5), equal(1, fixed(6))),
     Block::F},
    // 17: the sand desert
    {all3({45, 40, -10, -10}), all3(rule(z(8))), rule(z(3, 1), equal(1, fixed(8))), Block::G},
    // 18
    {all3({40, 30, -10, -15}), all3(rule(fixed(5), atMost(5, z(3, 4)))),
     rule(z(6), equal(5, z(2, 6))), Block::H},
    // 19
    {all3({30, 20, 20, 15}), all3(rule(fixed(1), atMost(5, z(3)))), rule(z(4), equal(1, fixed(8))),
     Block::I},
    // 20
    {all3({30, 25, 25, 20}), all3(rule(fixed(1), atMost(5, z(3)))), rule(z(4), equal(1, fixed(7))),
     Block::I},
    // 21
    {all3({35, 30, 25, 20}), all3(rule(fixed(6), atMost(45, z(3, 5)))),
     rule(z(4), equal(2, z(2, 7))), Block::I},
    // 22
    {all3({30, 25, 20, 15}), all3(rule(fixed(6), atMost(5, z(3, 5)))),
     rule(z(5), equal(1, fixed(8))), Block::J},
    // 23
    {all3({0, -25, -15, -50}), all3(rule(fixed(0), atMost(5, fixed(7)))), seaStrength(), Block::A},
    // 24
    {{{{10, -10, 3, -25}, {20, 6, 10, -5}, {30, 15, 20, 10}}},
     all3(rule(fixed(6), atMost(5, z(8)))),
     seaStrength(),
     Block::B},
    // 25
    {all3({30, 25, 25, 20}), all3(rule(fixed(1), atMost(5, z(8)))), seaStrength(), Block::I},
    // 26
    {{{{18, -5, 10, -25}, {25, 15, 15, 5}, {30, 15, 20, 10}}},
     {{rule(fixed(0), atMost(43, z(3, -1))), rule(fixed(0), atMost(43, z(3, -1))),
       rule(fixed(4), atMost(5, z(3, 3)))}},
     seaStrength(),
     Block::K},
}};

int valueOf(const Value& v, RandomSource& rng)
{
    // A fixed value takes no draw and leaves the sequence untouched.
    return v.sides > 0 ? rng.draw(v.sides) + v.offset : v.offset;
}

int apply(const Rule& rule, RandomSource& rng)
{
    int value = valueOf(rule.base, rng);
    // Landscape 0's direction, for example, takes no draw for its base of 0 and one r(100); only
    // when that r(100) is 5 or less is draw(3) minus 1 taken. An empty second test costs nothing.
    for (const Test& t : {rule.first, rule.second}) {
        if (t.k == 0)
            continue;
        const int r = rollDie(rng, 100);
        if (t.compare == Test::AtMost ? r <= t.k : r == t.k)
            value = valueOf(t.alt, rng);
    }
    return value;
}

// The thresholds must ascend: the last band with from <= r wins, and anything below the first band
// stays dry. In Block A, r 50 gives fog and r 81 light precipitation.
int bandState(Bands bands, int r)
{
    int state = 0;
    for (const Band& b : bands) {
        if (r >= b.from)
            state = b.state;
    }
    return state;
}

int drawBands(Bands bands, RandomSource& rng)
{
    return bandState(bands, rollDie(rng, 100));
}

// 0 dry, 1 fog, 2 light, 3 medium, 4 heavy, 5 thunderstorm.
int precipitation(Block block, int season, int climate, RandomSource& rng)
{
    const bool springOrAutumn = season == 1 || season == 3;
    switch (block) {
    case Block::A:
        return drawBands({{41, 1}, {81, 2}}, rng);
    case Block::B:
        return drawBands({{10, 1}, {51, 2}, {66, 3}, {81, 4}, {96, 5}}, rng);
    case Block::C:
        return drawBands({{71, 1}, {76, 2}, {86, 3}, {96, 4}, {99, 5}}, rng);
    case Block::D:
        return drawBands({{30, 1}, {71, 2}, {90, 3}, {97, 4}, {99, 5}}, rng);
    case Block::E:
        if (season == 2)
            return drawBands({{75, 2}, {86, 3}, {89, 4}, {93, 5}}, rng);
        return drawBands({{35, 1}, {46, 2}, {75, 3}, {90, 4}, {97, 5}}, rng);
    case Block::F:
        if (springOrAutumn)
            return drawBands({{35, 3}, {67, 4}}, rng);
        return drawBands({{80, 2}}, rng);
    case Block::G:
        return springOrAutumn ? drawBands({{98, 4}}, rng) : 0;
    case Block::H:
        return drawBands({{98, 5}}, rng);
    case Block::I:
        return drawBands({{10, 1}, {41, 2}, {52, 3}, {66, 4}, {86, 5}}, rng);
    case Block::J:
        return drawBands({{50, 1}, {85, 2}, {95, 3}, {98, 5}}, rng);
    case Block::K:
        if (climate == kClimateSouthern && springOrAutumn)
            return drawBands({{21, 1}, {31, 2}, {75, 3}, {92, 4}, {99, 5}}, rng);
        if (climate == kClimateSouthern)
            return drawBands({{58, 1}, {65, 2}, {85, 3}}, rng);
        if (season == 4)
            return drawBands({{30, 1}, {36, 2}, {90, 3}, {97, 4}}, rng);
        return drawBands({{71, 2}, {90, 4}, {99, 5}}, rng);
    }
    return 0;
}

QString precipitationText(int state, int dayTemperature, RandomSource& rng)
{
    // Above 0 degrees, precipitation is rain or showers; at 0 or below it is snow.
    const bool warm = dayTemperature > 0;
    switch (state) {
    case 1:
        return QStringLiteral("Nebel / ");
    case 2:
        return warm ? QStringLiteral("Schauer / ") : QStringLiteral("einzelne Schneeflocken / ");
    case 3:
        return warm ? QStringLiteral("Regen / ") : QStringLiteral("Schnee / ");
    case 4:
        return warm ? QStringLiteral("Guss / ") : QStringLiteral("Schneegestöber / ");
    case 5: {
        static const QString times[] = {QStringLiteral("Mittags) /"), QStringLiteral("Abends) /"),
                                        QStringLiteral("Nachts) /")};
        return QStringLiteral("Gewitter (") + times[rollDie(rng, 3) - 1];
    }
    default:
        return QStringLiteral("trocken / ");
    }
}

} // namespace

// In the northern climate, months 1, 12 and 13 give 2; months 2 and 3 give 3; 4 to 9 give 4; 10
// and 11 give 1. In the southern climate, months 4–5 give 3, 6–7 give 4, 8–9 give 1, and the rest
// give 2.
int weatherSeason(int month, int climate)
{
    if (climate == kClimateNorthern) {
        if (month == 1 || month >= 12)
            return 2;
        if (month <= 3)
            return 3;
        return month <= 9 ? 4 : 1;
    }
    if (climate == kClimateSouthern) {
        switch (month) {
        case 4:
        case 5:
            return 3;
        case 6:
        case 7:
            return 4;
        case 8:
        case 9:
            return 1;
        default:
            return 2;
        }
    }
    return seasonOfMonth(month);
}

double temperatureCurve(double dayOfYear, int climate)
{
    // h is 1 at day 0 and 0 half a year later. The northern climate squares it and stays cold
    // longer; in the southern one k is 1 - h, giving 1 - (1 - h)². At h 0.5 that is 0.25 northern,
    // 0.5 middle and 0.75 southern.
    const double phi = dayOfYear * 2 * std::numbers::pi / Calendar::kDaysInYear;
    const double h = (std::cos(phi) + 1) / 2;
    if (climate == kClimateNorthern)
        return h * h;
    if (climate == kClimateSouthern) {
        const double k = (std::cos(phi + std::numbers::pi) + 1) / 2;
        return 1 - k * k;
    }
    return h;
}

// Day 12, month 3, year 1000, code 305 and region index 4 give 5 + 12 + 150 + 10000 + 4 = 10171.
quint32 weatherSeed(int day, int month, int year, int regionCode, int regionIndex)
{
    // Wraps to 32 bits like the source's seed; the sign of the code carries into its landscape.
    const qint64 seed =
        qint64(regionCode % 100) + day + 50 * qint64(month) + 10 * qint64(year) + regionIndex;
    return static_cast<quint32>(seed);
}

TWetter generateWeather(int day, int month, int year, int regionCode, int regionIndex, int climate,
                        const TWetter& previous, RandomSource& rng)
{
    // Seeding first makes a date and place draw the same weather, whatever was drawn before.
    rng.seedRandom(weatherSeed(day, month, year, regionCode, regionIndex));
    // The climate is folded into range here, before it indexes the per-climate arrays.
    if (climate < kClimateNorthern || climate > kClimateSouthern)
        climate = kClimateMiddle;
    const int number = regionCode % 100;
    const int season = weatherSeason(month, climate);

    TWetter w;
    int state = 0;
    // A landscape outside the table draws nothing: it keeps the previous temperatures, stays dry
    // and leaves the wind as TWetter starts it.
    if (number >= 0 && number < static_cast<int>(kLandscapes.size())) {
        const Landscape& l = kLandscapes[number];
        const Temperatures& t = l.temperatures[climate];
        const double h = temperatureCurve(double(dayOfYear(day, month)), climate);
        const int dayDraw = rng.draw(3);
        // For landscape 3 (day 0 to 20), h 0.5 and a draw of 2 give 2 + 10 + 0 - 1 = 11, rounded
        // half to even.
        w.dayTemperature = roundHalfEven(dayDraw + (t.dayMax - t.dayMin) * h + t.dayMin - 1);
        const int nightDraw = rng.draw(5);
        w.nightTemperature =
            roundHalfEven(nightDraw + (t.nightMax - t.nightMin) * h + t.nightMin - 2);
        w.windDirection = apply(l.direction[climate], rng);
        w.windStrength = apply(l.strength, rng);
        state = precipitation(l.block, season, climate, rng);
    } else {
        w.dayTemperature = previous.dayTemperature;
        w.nightTemperature = previous.nightTemperature;
    }
    if (state == 1 && w.windStrength > 2)
        state = 0; // no fog in wind
    // Wraps rule results into 0..7: -1 becomes 7 and 8 becomes 0.
    w.windDirection = ((w.windDirection % 8) + 8) % 8;
    w.text = precipitationText(state, w.dayTemperature, rng) + windStrengthNames[w.windStrength];
    // The sandstorm replaces the whole text, precipitation included, after all its draws have been
    // made.
    if (w.windStrength == 8 && number == 17)
        w.text = QStringLiteral("Sandsturm");
    return w;
}

QString weatherLogLine(const TWetter& w)
{
    // The two-string arg fills %1 and %2 in one pass, so a percent sign inside the text is not
    // taken as a placeholder.
    return QStringLiteral("%1 (%2%3° / %4°)")
        .arg(w.text, windDirectionNames[w.windDirection])
        .arg(w.dayTemperature)
        .arg(w.nightTemperature);
}
