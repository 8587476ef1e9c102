// velk wetter, velk feiertage
#include "cli.h"

#include "common/settings.h"
#include "reise/feiertage.h"
#include "reise/wetter.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kWeatherUsage = QStringLiteral(
    "Aufruf: velk wetter TAG MONAT JAHR [--gebiet CODE] [--regionindex I] [--klima K] [--json]");

int runWeather(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    bool missing = false;
    const auto codeText = takeOption(args, QStringLiteral("--gebiet"), &missing);
    if (missing)
        return usageError(ctx, QStringLiteral("Nach --gebiet fehlt der Reisegebietscode."));
    const auto regionIndex = intOption(args, QStringLiteral("--regionindex"), 0, 0,
                                       std::numeric_limits<int>::max(), ctx);
    if (!regionIndex)
        return CliUsage;
    const auto climate = intOption(args, QStringLiteral("--klima"), kClimateMiddle,
                                   kClimateNorthern, kClimateSouthern, ctx);
    if (!climate)
        return CliUsage;
    const auto date = dateArguments(args, kWeatherUsage, ctx);
    if (!date)
        return CliUsage;
    int code = loadSuiteSettings(ctx.base).travelLandscape;
    if (codeText) {
        const auto given = regionCodeArgument(*codeText, ctx);
        if (!given)
            return CliUsage;
        code = *given;
    }

    const TWetter w = generateWeather(date->day, date->month, date->year, code, *regionIndex,
                                      *climate, TWetter(), ctx.rng);
    if (!json) {
        ctx.out << weatherLogLine(w) << '\n';
        return CliOk;
    }
    const QJsonObject object{{QStringLiteral("text"), w.text},
                             {QStringLiteral("windStrength"), w.windStrength},
                             {QStringLiteral("windDirection"), w.windDirection},
                             {QStringLiteral("dayTemperature"), w.dayTemperature},
                             {QStringLiteral("nightTemperature"), w.nightTemperature}};
    ctx.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    return CliOk;
}

int runHolidays(const QStringList& args, CliContext& ctx)
{
    const auto date =
        dateArguments(args, QStringLiteral("Aufruf: velk feiertage TAG MONAT JAHR"), ctx);
    if (!date)
        return CliUsage;
    const std::pair<DayList, QString> lists[] = {
        {DayList::Holidays, QStringLiteral("Feiertage:")},
        {DayList::Appointments, QStringLiteral("Andere wichtige Ereignisse:")}};
    for (const auto& [list, heading] : lists) {
        const QStringList names =
            namesOnDate(loadDayList(ctx.base, list), date->day, date->month, date->year);
        if (names.isEmpty())
            continue;
        ctx.out << heading << '\n';
        for (const QString& name : names)
            ctx.out << name << '\n';
    }
    return CliOk;
}

} // namespace

void registerTravelCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("wetter"),
         QStringLiteral("wetter TAG MONAT JAHR [--gebiet CODE] ...  das Wetter eines Tages"),
         QStringLiteral(
             "Aufruf: velk wetter TAG MONAT JAHR [--gebiet CODE] [--regionindex I] [--klima K]\n"
             "                   [--json]\n"
             "\n"
             "Gibt das Wetter des Tages so aus, wie das Reisetagebuch es schreibt: Wetter,\n"
             "Windrichtung, Tages- und Nachttemperatur, zum Beispiel\n"
             "  Regen / Frische Brise (Nordwest12° / 3°)\n"
             "Mit --json alle Werte: text, windStrength (0 bis 8), windDirection (0 Nord bis\n"
             "7 Nordwest, woher der Wind kommt), dayTemperature, nightTemperature.\n"
             "\n"
             "--gebiet CODE     Reisegebietscode (Vorgabe: Reise/Landschaft aus VelkSuite.ini);\n"
             "                  unter 100 eine Landschaft 0 bis 26, ab 100 eine Stadt\n"
             "--regionindex I   Nummer der Region in der Regionsliste, ab 0 (Vorgabe 0)\n"
             "--klima K         0 nördlich, 1 gemäßigt, 2 südlich (Vorgabe 1)\n"
             "\n"
             "Dieselben Angaben ergeben immer dasselbe Wetter.\n"),
         runWeather});
    registry.add(
        {QStringLiteral("feiertage"),
         QStringLiteral("feiertage TAG MONAT JAHR         nennt Feiertage und Termine eines Tages"),
         QStringLiteral("Aufruf: velk feiertage TAG MONAT JAHR\n"
                        "\n"
                        "Nennt die Feiertage (Daten\\feiertage.dat) und die anderen wichtigen\n"
                        "Ereignisse (Daten\\termine.dat), die auf den Tag fallen, je mit \"- \"\n"
                        "davor. Fällt nichts auf den Tag, bleibt die Ausgabe leer.\n"),
         runHolidays});
}
