#pragma once

// The travel planner's day: the labels, the weather and the output lines of one date in the
// travel region, and the travel log of several days. The window, the log and velk all take
// the day from here, so a date shows the same weather, encounters and event wherever it is
// looked at. QtCore only.

#include "common/random.h"
#include "common/settings.h"
#include "common/styledtext.h"
#include "encounters/begegnungen.h"
#include "geo/geodat.h"
#include "reise/feiertage.h"
#include "reise/wetter.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// Colours of the output area's headings.
inline constexpr quint32 kHolidayColour = 0x770000;     // dark red
inline constexpr quint32 kAppointmentColour = 0x004400; // dark green
inline constexpr quint32 kEventColour = 0x000080;       // navy

// The event files "Daten\stadt.dat" and "Daten\wildnis.dat".
enum class EventFile { Town, Wilderness };
QString eventFilePath(const QString& base, EventFile file);
// One event per line; blank lines are no events. A missing file gives none; one that is there
// but cannot be read gives none and an error naming it.
Loaded<QStringList> readEvents(const QString& base, EventFile file);
QStringList loadEvents(const QString& base, EventFile file);
QStringList eventsFromLines(const QStringList& lines);

// Everything the day draws on, loaded at start and kept for the program's run.
struct TReisedaten {
    TGeoDat geo;
    TBegegnungen encounters;
    QList<Tftag> holidays;
    QList<Tftag> appointments;
    QStringList townEvents;
    QStringList wildEvents;
    QStringList heroNames; // the group's heroes, in group order

    // Loads the world, the encounter tables, both day lists, both event files and the group.
    // Never fails: what is missing or faulty gives notes to tell the user once.
    Outcome load(const QString& base);
    // What was not read of the list is told in the outcome (file and line).
    Outcome reloadDayList(const QString& base, DayList list);
    // An error only when the group file is there but cannot be read (a cut file is the group
    // manager's to tell).
    Outcome reloadGroup(const QString& base);
};

// Where the journey is: the travel region code and the political region with its climate.
struct TravelPlace {
    int code = 0;       // below 100 a landscape, from 100 on (town index + 1) * 100 + landscape
    QString regionCode; // two letters
    int regionIndex = 0;
    int climate = kClimateMiddle;
    bool regionListed = false; // false: the region is not in the region list
};

// The last region with that code gives index and climate. A code that is not in the list, or
// an empty list, gives index 0 and the middle climate.
TravelPlace travelPlace(const TGeoDat& geo, int code, const QString& regionCode);

// The landscape's name below 100 ("Landschaft N" where the world names none), the town's name
// from 100 on ("Unbekannte Stadt N" where the world has no such town).
QString travelRegionName(const TGeoDat& geo, int code);

// The top of the black disc over the moon picture, from the top of the moon's frame (the
// moon itself sits at 2, both 40 high): -60 leaves the moon free, 2 covers it whole.
int moonDiscTop(int orcDay);

// The wind arrow's seven corners in an area of the given size, turned so that the arrow points
// where the wind blows to (a north wind points down).
QList<QPoint> windArrowPolygon(int windDirection, int width, int height);

// One day as the window shows it.
struct TravelDay {
    QString regionName;
    QString dateLabel;   // "12. Praios 30 Hal (Praiostag)"
    QString seasonLabel; // "Sommer, Mondphase des Helmes"
    QString orcLabel;    // "1. Tag im 22. Mond des Jahres 1999"
    QString dwarfLabel;  // "Sommermond"
    int orcDay = 1;
    TWetter weather;
    StyledText lines; // the output area: holidays, appointments, encounters, event
};

// The day at the place: the weather (seeded from date and place), then the holidays and
// appointments, then the encounters and the event, which continue the weather's draws.
// previous: the weather generated before, whose temperatures a landscape outside 0..26 keeps.
TravelDay travelDay(const TReisedaten& data, const TravelPlace& place, const SuiteDate& date,
                    const TWetter& previous, RandomSource& rng);

// The travel log: the given number of days from start on, each as the log writes it.
// previous is updated to the last day's weather.
StyledText travelLog(const TReisedaten& data, const TravelPlace& place, const SuiteDate& start,
                     int days, TWetter& previous, RandomSource& rng);

// The longest log the planner writes: ten years of days.
inline constexpr int kMaxLogDays = 3650;

// The day after and the day before: month 13 has 5 days, year 0 lies between -1 and 1. The
// first and the last day that a 32-bit year can hold have no neighbour beyond them: the date
// stays.
SuiteDate nextDay(const SuiteDate& date);
SuiteDate previousDay(const SuiteDate& date);
