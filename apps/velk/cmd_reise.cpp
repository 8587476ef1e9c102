// velk wetter, velk tag, velk reisetagebuch, velk feiertage
#include "cli.h"

#include "common/settings.h"
#include "reise/feiertage.h"
#include "reise/reisetag.h"
#include "reise/wetter.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Where the day is: --gebiet and --region; what is not given comes from the settings.
// Every code the world can produce is taken: a town's surroundings may be a landscape the
// weather table does not know, and the window still shows such a day.
CliArg placeCode()
{
    // The minimum is 0 and there is no maximum, so any non-negative code passes the parser.
    // resolvePlace checks the town part later. Example: town 12 in landscape 3 is 12 * 100 + 3 =
    // 1203.
    return intOption(u"--gebiet", u"CODE", 0)
        .missing(u"der Reisegebietscode")
        .invalid(u"Einen negativen Reisegebietscode gibt es nicht.")
        .help(u"Reisegebietscode (Vorgabe: Reise/Landschaft aus VelkSuite.ini); unter 100 eine "
              u"Landschaft, ab 100 eine Stadt (Stadtnummer mal 100 plus die Landschaft um die "
              u"Stadt)");
}

CliArg placeRegion()
{
    // The parser accepts any text here. placeOptions checks only the length, and travelPlace
    // decides whether the region is listed.
    return textOption(u"--region", u"KÜRZEL")
        .missing(u"ein Regionskürzel aus zwei Zeichen, etwa GA")
        .help(u"politische Region, deren Klima gilt (Vorgabe: Reise/Region); steht sie nicht in "
              u"Geodat\\regionen.dat, gelten Region 0 und das gemäßigte Klima");
}

const std::vector<CliSyntax> kWeather{
    {u"wetter"_qs, {dateArg(), placeCode(), placeRegion(), flag(u"--json")}}};
const std::vector<CliSyntax> kDay{{u"tag"_qs, {dateArg(), placeCode(), placeRegion()}}};
// TAGE ranges from 1 to kMaxLogDays. The .invalid text carries %1 and %2 placeholders for that
// range.
const std::vector<CliSyntax> kLog{
    {u"reisetagebuch"_qs,
     {dateArg(),
      intArg(u"TAGE", u"Die Zahl der Tage", 1, kMaxLogDays)
          .invalid(u"Ein Reisetagebuch umfasst %1 bis %2 Tage."),
      placeCode(), placeRegion(), flag(u"--rtf").orNext(), flag(u"--html")}}};
const std::vector<CliSyntax> kHolidays{{u"feiertage"_qs, {dateArg()}}};

// --gebiet and --region as given; what is missing comes from the settings.
struct PlaceOptions {
    // Empty when --gebiet was not given; resolvePlace then takes the settings value.
    std::optional<int> code;
    // Empty when --region was not given; resolvePlace then takes the settings value.
    std::optional<QString> region;
};

std::optional<PlaceOptions> placeOptions(const CliArgs& args, CliContext& ctx)
{
    PlaceOptions options{args.number(u"--gebiet"), args.text(u"--region")};
    // A region code must be exactly two characters long. Any two characters pass, whether or not
    // the region is listed.
    if (options.region && options.region->size() != 2) {
        usageError(ctx, QStringLiteral("Nach --region gehört ein Regionskürzel aus zwei Zeichen, "
                                       "etwa GA."));
        return std::nullopt;
    }
    return options;
}

// The place of the options (or the settings) in the world. A town the world does not hold is
// an error; a region it does not hold gets the fallback and a note on stderr.
std::optional<TravelPlace> resolvePlace(const PlaceOptions& options, const TGeoDat& geo,
                                        CliContext& ctx)
{
    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    const int code = options.code.value_or(settings.travelLandscape);
    // Only a code from the command line is checked; a code from the settings goes on unchecked.
    // The comparison treats town numbers as starting at 1. Example with 5 towns: code 503 gives 5,
    // which passes, and code 603 gives 6 > 5, which fails.
    if (options.code && code >= 100 && code / 100 > geo.towns.size()) {
        usageError(ctx, QStringLiteral("Die Stadt %1 des Reisegebietscodes %2 gibt es nicht; die "
                                       "Welt kennt %3 Städte.")
                            .arg(code / 100)
                            .arg(code)
                            .arg(geo.towns.size()));
        return std::nullopt;
    }
    // For an unlisted region travelPlace sets regionListed to false. That yields only a note on
    // stderr, and the place is still returned.
    const TravelPlace place = travelPlace(geo, code, options.region.value_or(settings.region));
    if (!place.regionListed)
        ctx.err << QStringLiteral("Hinweis: Die Region \"%1\" steht nicht in der Regionsliste; "
                                  "es gelten Region 0 und das gemäßigte Klima.\n")
                       .arg(place.regionCode);
    return place;
}

// Loads what the day draws on (telling what is wrong with the files on stderr) and finds the
// place in it.
std::optional<TravelPlace> loadTravelData(TReisedaten& data, const PlaceOptions& options,
                                          CliContext& ctx)
{
    // Every load message goes to stderr. The command continues with whatever loaded.
    for (const QString& note : data.load(ctx.base).messages())
        ctx.err << note << '\n';
    return resolvePlace(options, data.geo, ctx);
}

int runWeather(const CliArgs& args, CliContext& ctx)
{
    const bool json = args.flag(u"--json");
    const auto options = placeOptions(args, ctx);
    if (!options)
        return CliUsage;
    const auto date = args.date(u"DATUM");
    // The weather needs only the geography, so runWeather loads TGeoDat and not the full
    // TReisedaten.
    TGeoDat geo;
    for (const QString& fault : geo.load(ctx.base).messages())
        ctx.err << fault << '\n';
    const auto place = resolvePlace(*options, geo, ctx);
    if (!place)
        return CliUsage;

    // A default TWetter stands as the previous day's weather, so each call computes the day
    // without history. Together with the seed this gives the same weather for the same input.
    const TWetter w = generateWeather(date->day, date->month, date->year, place->code,
                                      place->regionIndex, place->climate, TWetter(), ctx.rng);
    if (!json) {
        ctx.out << weatherLogLine(w) << '\n';
        return CliOk;
    }
    const QJsonObject object{{QStringLiteral("text"), w.text},
                             {QStringLiteral("windStrength"), w.windStrength},
                             {QStringLiteral("windDirection"), w.windDirection},
                             {QStringLiteral("dayTemperature"), w.dayTemperature},
                             {QStringLiteral("nightTemperature"), w.nightTemperature}};
    // Indented JSON already ends with a newline, so none is added.
    ctx.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    return CliOk;
}

int runDay(const CliArgs& args, CliContext& ctx)
{
    const auto options = placeOptions(args, ctx);
    if (!options)
        return CliUsage;
    const auto date = args.date(u"DATUM");
    TReisedaten data;
    const auto place = loadTravelData(data, *options, ctx);
    if (!place)
        return CliUsage;

    // As in runWeather, the day starts from a default TWetter rather than from any earlier
    // weather.
    const TravelDay day = travelDay(data, *place, *date, TWetter(), ctx.rng);
    const TWetter& w = day.weather;
    ctx.out << QStringLiteral("Reisegebiet: ") << day.regionName << '\n'
            << QStringLiteral("Datum: ") << day.dateLabel << '\n'
            << QStringLiteral("Jahreszeit: ") << day.seasonLabel << '\n'
            << QStringLiteral("Orkzeit: ") << day.orcLabel << '\n'
            << QStringLiteral("Zwergenzeit: ") << day.dwarfLabel << '\n'
            << QStringLiteral("Temperatur: Tag %1°, Nacht %2°\n")
                   .arg(w.dayTemperature)
                   .arg(w.nightTemperature)
            << QStringLiteral("Wetter: ") << w.text << '\n'
            << QStringLiteral("Wind aus: ")
            << (w.windStrength > 0 ? windDirectionNames[w.windDirection] : QStringLiteral("-"))
            << "\n\n";
    // The day's lines are always printed as plain text; tag has no --rtf.
    printStyledText(day.lines, false, ctx);
    return CliOk;
}

int runLog(const CliArgs& args, CliContext& ctx)
{
    const bool rtf = args.flag(u"--rtf");
    const bool html = args.flag(u"--html");
    // The format flags are checked before the options or any files, so a conflict fails at once
    // with a usage error.
    if (rtf && html)
        return usageError(ctx, QStringLiteral("--rtf und --html schließen einander aus."));
    const auto options = placeOptions(args, ctx);
    if (!options)
        return CliUsage;
    const auto days = args.number(u"TAGE");
    const auto date = args.date(u"DATUM");
    TReisedaten data;
    const auto place = loadTravelData(data, *options, ctx);
    if (!place)
        return CliUsage;

    // previous starts as default weather and is the starting weather passed to travelLog for the
    // first day.
    TWetter previous;
    const StyledText log = travelLog(data, *place, *date, *days, previous, ctx.rng);
    // HTML bypasses printStyledText and gets a trailing newline here.
    if (html)
        ctx.out << StyledTextFormat::toHtml(log) << '\n';
    else
        printStyledText(log, rtf, ctx);
    return CliOk;
}

int runHolidays(const CliArgs& args, CliContext& ctx)
{
    const auto date = args.date(u"DATUM");
    // Holidays print before appointments, each under its own heading.
    const std::pair<DayList, QString> lists[] = {
        {DayList::Holidays, QStringLiteral("Feiertage:")},
        {DayList::Appointments, QStringLiteral("Andere wichtige Ereignisse:")}};
    // A faulty file still gives the entries before its fault, but the status says so.
    int status = CliOk;
    // Each message from either file sets CliFailed, but the loop goes on. The other list, and the
    // entries read before a fault, still print.
    for (const auto& [list, heading] : lists) {
        const Loaded<QList<Tftag>> read = readDayList(ctx.base, list);
        for (const QString& message : read.outcome.messages()) {
            ctx.err << "velk: " << message << '\n';
            status = CliFailed;
        }
        const QStringList names = namesOnDate(read.value, date->day, date->month, date->year);
        // A list with nothing on the date prints no heading. A quiet day therefore gives empty
        // output, with status 0 unless a file reported a problem.
        if (names.isEmpty())
            continue;
        ctx.out << heading << '\n';
        for (const QString& name : names)
            ctx.out << name << '\n';
    }
    return status;
}

} // namespace

// Registers the four travel commands in this order; wetter and tag end with a note that the same
// input gives the same result.
void registerTravelCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("wetter"),
         QStringLiteral("wetter TAG MONAT JAHR [--gebiet CODE] ...  das Wetter eines Tages"),
         kWeather,
         QStringLiteral("Gibt das Wetter des Tages so aus, wie das Reisetagebuch es schreibt: "
                        "Wetter,\n"
                        "Windrichtung, Tages- und Nachttemperatur, zum Beispiel\n"
                        "  Regen / Frische Brise (Nordwest12° / 3°)\n"
                        "Mit --json alle Werte: text, windStrength (0 bis 8), windDirection "
                        "(0 Nord bis\n"
                        "7 Nordwest, woher der Wind kommt), dayTemperature, "
                        "nightTemperature.\n"),
         runWeather, QStringLiteral("Dieselben Angaben ergeben immer dasselbe Wetter.\n")});
    registry.add(
        {QStringLiteral("tag"),
         QStringLiteral("tag TAG MONAT JAHR [--gebiet CODE] ...     ein Reisetag wie in Reise"),
         kDay,
         QStringLiteral("Zeigt den Tag wie das Fenster von Reise: zuerst die Angaben "
                        "(Reisegebiet,\n"
                        "Datum mit Wochentag, Jahreszeit und Mondphase, Orkzeit, Zwergenzeit,\n"
                        "Temperaturen, Wetter, Windrichtung), dann nach einer Leerzeile, was das\n"
                        "Ausgabefeld zeigt: Feiertage, andere wichtige Ereignisse, Begegnungen "
                        "und\n"
                        "manchmal ein Ereignis.\n"),
         runDay, QStringLiteral("Dieselben Angaben ergeben immer denselben Tag.\n")});
    registry.add(
        {QStringLiteral("reisetagebuch"),
         QStringLiteral("reisetagebuch TAG MONAT JAHR TAGE ...      das Reisetagebuch"), kLog,
         QStringLiteral(
             "Schreibt das Reisetagebuch von TAGE Tagen (1 bis %1) ab dem Datum, genau wie\n"
             "Reise es als Text in die Zwischenablage legt; mit --rtf als RTF, mit --html\n"
             "als HTML.\n")
             .arg(kMaxLogDays),
         runLog});
    registry.add(
        {QStringLiteral("feiertage"),
         QStringLiteral("feiertage TAG MONAT JAHR         nennt Feiertage und Termine eines Tages"),
         kHolidays,
         QStringLiteral("Nennt die Feiertage (Daten\\feiertage.dat) und die anderen wichtigen\n"
                        "Ereignisse (Daten\\termine.dat), die auf den Tag fallen, je mit \"- \"\n"
                        "davor. Fällt nichts auf den Tag, bleibt die Ausgabe leer.\n"),
         runHolidays});
}
