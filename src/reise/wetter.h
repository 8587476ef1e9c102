#pragma once

#include "common/constants.h"
#include "common/random.h"

#include <QString>

#include <array>

// A day's weather.
struct TWetter {
    QString text;          // "Regen / Frische Brise", "Sandsturm", ...
    int windStrength = 0;  // 0..8 into windStrengthNames
    int windDirection = 0; // 0..7 into windDirectionNames: where the wind comes from
    int dayTemperature = 0;
    int nightTemperature = 0;
    friend bool operator==(const TWetter&, const TWetter&) = default;
};

inline const std::array<QString, 9> windStrengthNames = {
    QStringLiteral("Windstill"),     QStringLiteral("Leichter Windzug"),
    QStringLiteral("Leichte Brise"), QStringLiteral("Frische Brise"),
    QStringLiteral("Steife Brise"),  QStringLiteral("Starker Wind"),
    QStringLiteral("Sturm"),         QStringLiteral("Schwerer Sturm"),
    QStringLiteral("Orkan")};
inline const std::array<QString, 8>& windDirectionNames = Names::compassDirections;

// Climate of a region.
inline constexpr int kClimateNorthern = 0;
inline constexpr int kClimateMiddle = 1;
inline constexpr int kClimateSouthern = 2;

// Season 1..4 (Frühling, Sommer, Herbst, Winter) of a month, shifted by the climate.
int weatherSeason(int month, int climate);

// The yearly temperature curve h: 1 at the start of the year, near 0 half a year later,
// shaped by the climate.
double temperatureCurve(double dayOfYear, int climate);

// The seed that makes a day's weather repeat: landscape + day + 50 month + 10 year + region.
quint32 weatherSeed(int day, int month, int year, int regionCode, int regionIndex);

// The weather of a day in a travel region (its landscape is the code modulo 100). Seeds rng
// and leaves it after the last draw, so the day's encounters and event continue the sequence.
// A landscape outside 0..26 draws nothing: dry and calm, with the previous temperatures.
// A climate outside 0..2 counts as the middle climate.
TWetter generateWeather(int day, int month, int year, int regionCode, int regionIndex, int climate,
                        const TWetter& previous, RandomSource& rng);

// The weather as the travel log writes it: "Regen / Brise (Nordwest12° / 3°)".
QString weatherLogLine(const TWetter& weather);
