/*
 * Loads what a travel day draws on and turns a date at a place into labels, weather and output
 * lines, for one day or for a log of many days. TReisedaten::load fills the data once, and
 * travelPlace resolves the place. travelDay and travelLog then call dayLabels, weatherOf and
 * dayEvents in that order on one RandomSource. weatherOf reseeds that source from date and place,
 * so the encounters and the event drawn after it follow from the same seed and repeat for the same
 * day. Writer carries the current colour from one appended line to the next.
 */
#include "reise/reisetag.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "geo/travelregion.h"
#include "gruppe/group.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

QString eventFilePath(const QString& base, EventFile file)
{
    return suitePath(base, QStringLiteral("Daten\\"),
                     file == EventFile::Town ? QStringLiteral("stadt.dat")
                                             : QStringLiteral("wildnis.dat"));
}

// Every note names the file as the user knows it, not by its full path; a missing file yields no
// lines, and the note added below says which days lose their events.
Loaded<QStringList> readEvents(const QString& base, EventFile file)
{
    const bool town = file == EventFile::Town;
    const QString shown = town ? QStringLiteral("Daten\\stadt.dat")
                               : QStringLiteral("Daten\\wildnis.dat");
    TextFile::FileLines lines = TextFile::readFileLines(eventFilePath(base, file), shown);
    // A missing list empties every day's events of its kind: the user hears why.
    if (lines.missing)
        lines.outcome.addWordedNote(QStringLiteral("Die Datei \"%1\" fehlt; Reisetage zeigen "
                                                   "keine Ereignisse %2.")
                                        .arg(shown, town ? QStringLiteral("in der Stadt")
                                                         : QStringLiteral("in der Wildnis")),
                                    shown);
    return {eventsFromLines(lines.lines), lines.outcome};
}

QStringList loadEvents(const QString& base, EventFile file)
{
    return readEvents(base, file).value;
}

// Lines are kept as they stand, spaces included; only lines that are empty after trimming are
// dropped, so a line of blanks is no event.
QStringList eventsFromLines(const QStringList& lines)
{
    QStringList events;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            events << line;
    return events;
}

// Each part's outcome is merged as notes, so a fault in one part neither stops the later parts
// from loading nor turns the whole load into an error.
Outcome TReisedaten::load(const QString& base)
{
    Outcome notes;
    notes.mergeAsNotes(geo.load(base));
    if (geo.isEmptyWorld())
        notes.addNote(QStringLiteral("Die Reise beginnt in einer leeren Welt: ohne Städte, "
                                     "Landschafts- und Regionsnamen. Nach der Reparatur der Datei "
                                     "genügt ein Neustart."));
    notes.mergeAsNotes(encounters.load(base));
    notes.mergeAsNotes(reloadDayList(base, DayList::Holidays));
    notes.mergeAsNotes(reloadDayList(base, DayList::Appointments));
    Loaded<QStringList> events = readEvents(base, EventFile::Town);
    townEvents = events.value;
    notes.mergeAsNotes(events.outcome);
    events = readEvents(base, EventFile::Wilderness);
    wildEvents = events.value;
    notes.mergeAsNotes(events.outcome);
    notes.mergeAsNotes(reloadGroup(base));
    return notes;
}

Outcome TReisedaten::reloadDayList(const QString& base, DayList list)
{
    Loaded<QList<Tftag>> read = readDayList(base, list);
    (list == DayList::Holidays ? holidays : appointments) = std::move(read.value);
    return read.outcome;
}

Outcome TReisedaten::reloadGroup(const QString& base)
{
    // Cleared first so an earlier group's names never survive a reload; whatever heroes readGroup
    // fills in are taken, even when its outcome reports a fault.
    heroNames.clear();
    QList<theldinfo> heroes;
    const Outcome read = readGroup(heroes, base);
    for (const theldinfo& hero : heroes)
        heroNames << hero.name;
    // The group manager tells of a cut file; a file that cannot be read at all, everyone.
    return read ? Outcome::success() : read;
}

TravelPlace travelPlace(const TGeoDat& geo, int code, const QString& regionCode)
{
    TravelPlace place;
    place.code = code;
    place.regionCode = regionCode;
    // A negative index means the code is not listed, and TravelPlace's defaults stay: index 0, the
    // middle climate, regionListed false.
    const int index = geo.findRegion(regionCode);
    if (index >= 0) {
        place.regionIndex = index;
        place.climate = geo.regions[index].climate;
        place.regionListed = true;
    }
    return place;
}

QString travelRegionName(const TGeoDat& geo, int code)
{
    if (code < 100)
        return TravelRegion::caption(geo, code);
    // From 100 on, the hundreds carry the town: code 305 gives index 2, the third town, or
    // "Unbekannte Stadt 3" when the world has no such town or leaves its name empty.
    const int town = code / 100 - 1;
    return town < geo.towns.size() && !geo.towns[town].name.isEmpty()
               ? geo.towns[town].name
               : QStringLiteral("Unbekannte Stadt %1").arg(town + 1);
}

int moonDiscTop(int orcDay)
{
    // The double modulo keeps v in 1..28 even for a negative orcDay. For example, orcDay 13 gives
    // v 28 and a top of -60; orcDay 14 gives v 2 and a top of 40, overlapping only the moon's last
    // rows; v 14 and 15 give 2; orcDay 1 gives v 17 and a top of -4.
    const int v = ((orcDay + 15) % 28 + 28) % 28 + 1;
    if (v == 1 || v == 28)
        return -60;
    if (v <= 13)
        return 43 - 3 * (v - 1);
    if (v <= 15)
        return 2;
    return 2 - 3 * (v - 15);
}

QList<QPoint> windArrowPolygon(int windDirection, int width, int height)
{
    // The arrow points up (tip at 0,-5) in Qt's downward y, then is rotated and scaled by 3 about
    // the centre. Direction 0 turns it by 180°, moving the tip to (0,5), 15 pixels below the
    // centre; each further step adds 45°.
    static constexpr int kCorners[7][2] = {{0, -5}, {4, 0},   {2, -1}, {2, 4},
                                           {-2, 4}, {-2, -1}, {-4, 0}};
    const double theta = ((windDirection + 4) % 8 + 8) % 8 * std::numbers::pi / 4;
    const double c = std::cos(theta), s = std::sin(theta);
    QList<QPoint> polygon;
    for (const auto& [x, y] : kCorners)
        polygon << QPoint(int(std::lround((x * c - y * s) * 3 + width / 2.0)),
                          int(std::lround((x * s + y * c) * 3 + height / 2.0)));
    return polygon;
}

SuiteDate nextDay(const SuiteDate& date)
{
    SuiteDate d = date;
    // After the last day of month Calendar::kMonths the year advances; on the largest int year
    // that last day comes back unchanged.
    if (d.day < Calendar::daysInMonth(d.month)) {
        ++d.day;
    } else if (d.month < Calendar::kMonths) {
        d.day = 1;
        ++d.month;
    } else if (d.year < std::numeric_limits<int>::max()) {
        d = {1, 1, d.year + 1};
    }
    return d;
}

SuiteDate previousDay(const SuiteDate& date)
{
    SuiteDate d = date;
    if (d.day > 1) {
        --d.day;
    } else if (d.month > 1) {
        --d.month;
        d.day = Calendar::daysInMonth(d.month);
    } else if (d.year > std::numeric_limits<int>::min()) {
        d = {Calendar::daysInMonth(Calendar::kMonths), Calendar::kMonths, d.year - 1};
    }
    return d;
}

namespace {

// Display sets the heading colours and closes each block with a blank line; Log writes the same
// text with neither of these.
enum class Mode { Display, Log };

// Writes lines in the output's current colour, as the rich-text area does: a heading that
// sets no colour takes the one in effect.
class Writer {
public:
    explicit Writer(StyledText& out) : m_out(out) {}
    void colour(quint32 c) { m_colour = c; }
    void line(const QString& text, bool italic = false, bool bold = false)
    {
        m_out.append({text, bold, italic, m_colour});
    }

private:
    StyledText& m_out;
    quint32 m_colour = 0x000000;
};

// Writes nothing for an empty list; otherwise it writes an italic heading and then the names,
// which namesOnDate has already prefixed with "- ".
void dayList(Writer& w, Mode mode, const QStringList& names, const QString& heading, quint32 colour)
{
    if (names.isEmpty())
        return;
    if (mode == Mode::Display)
        w.colour(colour);
    w.line(heading, true);
    for (const QString& name : names)
        w.line(name);
    if (mode == Mode::Display)
        w.line(QString());
}

// Holidays, appointments, encounters and the event: steps 8 to 11 of the day.
void dayEvents(Writer& w, Mode mode, const TReisedaten& data, const TravelPlace& place,
               const SuiteDate& date, RandomSource& rng)
{
    dayList(w, mode, namesOnDate(data.holidays, date.day, date.month, date.year),
            QStringLiteral("Feiertage:"), kHolidayColour);
    dayList(w, mode, namesOnDate(data.appointments, date.day, date.month, date.year),
            QStringLiteral("Andere wichtige Ereignisse:"), kAppointmentColour);

    // Encounters continue the draws made for the weather; reordering the steps below changes what
    // every date shows.
    const StyledText met = data.encounters.rollEncounters(place.code, rng);
    if (!met.isEmpty()) {
        w.colour(0x000000);
        w.line(QStringLiteral("Begegnungen:"), true);
        for (const StyledLine& encounter : met) {
            // A note that the table has nothing to offer stays a note, not an encounter.
            if (encounter.italic)
                w.line(encounter.text, true);
            else
                w.line(QStringLiteral("- ") + encounter.text);
        }
        if (mode == Mode::Display)
            w.line(QString());
    }

    // The event comes only on a six; when the place's kind has no events, nothing more is drawn.
    if (rollDie(rng, 6) != 6)
        return;
    const QStringList& events = place.code > 99 ? data.townEvents : data.wildEvents;
    if (events.isEmpty())
        return;
    QString event = events[rng.draw(int(events.size()))];
    // An event ending in a colon gets a hero: a random one from the group, or "<Held>" when none
    // were read. This extra draw happens only for such events.
    if (event.endsWith(u':'))
        event += u' ' + (data.heroNames.isEmpty()
                             ? QStringLiteral("<Held>")
                             : data.heroNames[rng.draw(int(data.heroNames.size()))]);
    if (mode == Mode::Display)
        w.colour(kEventColour);
    w.line(QStringLiteral("Ereignis:"), true);
    w.colour(0x000000);
    w.line(event);
}

// Uses no random draws, so the labels cannot disturb the weather. The name tables are indexed one
// below the values that the calendar functions return.
TravelDay dayLabels(const TReisedaten& data, const TravelPlace& place, const SuiteDate& date)
{
    TravelDay day;
    day.regionName = travelRegionName(data.geo, place.code);
    day.dateLabel = dateText(date.day, date.month, date.year, false) + QStringLiteral(" (") +
                    Names::weekdayNames[weekdayOf(date.day, date.month, date.year) - 1] + u')';
    day.seasonLabel = Names::seasonNames[seasonOfMonth(date.month) - 1] +
                      QStringLiteral(", Mondphase ") +
                      Names::moonPhaseNames[moonPhaseOf(date.day, date.month, date.year) - 1];
    const OrcDate orc = orcDate(date.day, date.month, date.year);
    day.orcDay = orc.day;
    day.orcLabel = orcDateText(orc);
    day.dwarfLabel = Names::dwarfMonthNames[date.month - 1];
    return day;
}

TWetter weatherOf(const TravelPlace& place, const SuiteDate& date, const TWetter& previous,
                  RandomSource& rng)
{
    return generateWeather(date.day, date.month, date.year, place.code, place.regionIndex,
                           place.climate, previous, rng);
}

} // namespace

TravelDay travelDay(const TReisedaten& data, const TravelPlace& place, const SuiteDate& date,
                    const TWetter& previous, RandomSource& rng)
{
    // The events must come after weatherOf's reseeding, so that a date shows the same encounters
    // everywhere.
    TravelDay day = dayLabels(data, place, date);
    day.weather = weatherOf(place, date, previous, rng);
    Writer w(day.lines);
    dayEvents(w, Mode::Display, data, place, date, rng);
    return day;
}

StyledText travelLog(const TReisedaten& data, const TravelPlace& place, const SuiteDate& start,
                     int days, TWetter& previous, RandomSource& rng)
{
    StyledText log;
    Writer w(log);
    SuiteDate date = start;
    for (int i = 0; i < days; ++i) {
        const TravelDay day = dayLabels(data, place, date);
        // Overwritten each day, so a landscape outside the table carries its temperatures on, and
        // the caller ends with the last day's weather.
        previous = weatherOf(place, date, previous, rng);
        // The region heading goes only before the first day, while the log is still empty.
        if (log.isEmpty())
            w.line(QStringLiteral("Reisegebiet: ") + day.regionName, false, true);
        w.line(QString());
        w.line(day.dateLabel + u'(' + day.seasonLabel + u')', false, true);
        w.line(QStringLiteral("Orkzeit: ") + day.orcLabel + QStringLiteral(", Zwergenzeit: ") +
               day.dwarfLabel);
        w.line(weatherLogLine(previous));
        dayEvents(w, Mode::Log, data, place, date, rng);
        date = nextDay(date);
    }
    return log;
}
