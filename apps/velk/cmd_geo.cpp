// velk suche, velk reisegebiet, velk karte, velk welt
#include "cli.h"

#include "common/settings.h"
#include "common/textfile.h"
#include "geo/geodat.h"
#include "geo/travelregion.h"
#include "geomap/mapdrawing.h"

#include <QBuffer>

#include <optional>

namespace {

const QString kSearchUsage = QStringLiteral(
    "Aufruf: velk suche [TEXT] [--arten LOFS] [--region KÜRZEL] [--datum TAG MONAT JAHR]");
const QString kTravelUsage =
    QStringLiteral("Aufruf: velk reisegebiet TREFFER [--datum TAG MONAT JAHR]");
const QString kMapUsage = QStringLiteral("Aufruf: velk karte [--treffer TEXT] [--region KÜRZEL] "
                                         "[--datum TAG MONAT JAHR] --ausgabe DATEI.png");

// Options that the world commands share, taken out of the arguments.
struct WorldOptions {
    SuiteDate date;         // the settings' date unless --datum gives one
    QString settingsRegion; // the settings' region
    std::optional<QString> region;
    std::optional<QString> hit;
    std::optional<QString> kinds;
    std::optional<QString> output;
};

bool takeWorldOptions(QStringList& args, const QStringList& allowed, const QString& usage,
                      WorldOptions& options, CliContext& ctx)
{
    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    options.date = settings.date;
    options.settingsRegion = settings.region;
    const qsizetype at = args.indexOf(QStringLiteral("--datum"));
    if (at >= 0 && allowed.contains(u"--datum"_qs)) {
        const QStringList values = args.mid(at + 1, 3);
        args.remove(at, 1 + values.size());
        const auto date = dateArguments(values, usage, ctx);
        if (!date)
            return false;
        options.date = *date;
    }
    const std::pair<QString, std::optional<QString> WorldOptions::*> named[] = {
        {u"--region"_qs, &WorldOptions::region},
        {u"--treffer"_qs, &WorldOptions::hit},
        {u"--arten"_qs, &WorldOptions::kinds},
        {u"--ausgabe"_qs, &WorldOptions::output},
    };
    for (const auto& [name, field] : named) {
        if (!allowed.contains(name))
            continue;
        bool missing = false;
        options.*field = takeOption(args, name, &missing);
        if (missing) {
            usageError(ctx, QStringLiteral("Nach %1 fehlt der Wert.").arg(name));
            return false;
        }
    }
    for (const QString& arg : args) {
        if (arg.startsWith(u"--")) {
            usageError(ctx, QStringLiteral("Unbekannte Option \"%1\". %2").arg(arg, usage));
            return false;
        }
    }
    return true;
}

QString reportLine(const GeoFileReport& report)
{
    QString line = geoFileName(report.file) + QStringLiteral(": ") + report.message;
    if (!report.detail.isEmpty())
        line += u' ' + report.detail;
    return line;
}

// Loads the world; the files' messages go to the error stream. Without the town file the
// world is empty and the command ends with status 1.
std::optional<TGeoDat> loadWorld(CliContext& ctx)
{
    TGeoDat geo;
    const Outcome result = geo.load(ctx.base);
    for (const GeoFileReport& f : geo.fileReports()) {
        if (!f.ok)
            ctx.err << "velk: " << reportLine(f) << Qt::endl;
    }
    if (!result.ok())
        return std::nullopt;
    return geo;
}

// A region code of the world, or " alle" / "alle" for none; nullopt after an error.
std::optional<int> regionArgument(const TGeoDat& geo, const QString& code, CliContext& ctx)
{
    if (code.trimmed() == u"alle")
        return -1;
    const int index = geo.findRegion(code);
    if (index >= 0)
        return index;
    QStringList codes;
    for (const TRegion& r : geo.regions)
        codes << r.regionCodes;
    codes.removeDuplicates();
    usageError(ctx, QStringLiteral("Die Region \"%1\" gibt es nicht. Gültig sind \"alle\" und: %2.")
                        .arg(code, codes.join(QStringLiteral(", "))));
    return std::nullopt;
}

// The first hit of all kinds whose list text is exactly text.
std::optional<GeoHit> hitArgument(TGeoDat& geo, const QString& text, CliContext& ctx)
{
    geo.search(
        {TGeofilter::Places | TGeofilter::Towns | TGeofilter::Landscapes | TGeofilter::Rivers,
         QString()},
        QString());
    for (const GeoHit& hit : geo.hits()) {
        if (TravelRegion::listText(geo, hit) == text)
            return hit;
    }
    usageError(ctx, QStringLiteral("Einen Treffer \"%1\" gibt es nicht. Er muss genau so lauten "
                                   "wie in der Trefferliste, zum Beispiel \"Garwen [S]\".")
                        .arg(text));
    return std::nullopt;
}

int runSearch(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    WorldOptions options;
    if (!takeWorldOptions(args, {u"--datum"_qs, u"--region"_qs, u"--arten"_qs}, kSearchUsage,
                          options, ctx))
        return CliUsage;
    if (args.size() > 1)
        return usageError(ctx, kSearchUsage);
    int kinds = TGeofilter::Landscapes;
    if (options.kinds) {
        kinds = 0;
        for (const QChar c : options.kinds->toUpper()) {
            const qsizetype i = QStringLiteral("OSLF").indexOf(c);
            if (i < 0)
                return usageError(ctx, QStringLiteral("Die Art \"%1\" gibt es nicht: L "
                                                      "Landschaften, O Orte, F Flüsse, S Städte.")
                                           .arg(c));
            kinds |= 1 << i;
        }
        if (kinds == 0)
            return usageError(ctx, QStringLiteral("Nach --arten fehlt mindestens eine Art."));
    }
    std::optional<TGeoDat> geo = loadWorld(ctx);
    if (!geo)
        return CliFailed;
    TGeofilter filter{kinds, QStringLiteral(" alle")};
    if (options.region) {
        const auto region = regionArgument(*geo, *options.region, ctx);
        if (!region)
            return CliUsage;
        if (*region >= 0)
            filter.region = *options.region;
    }
    geo->search(filter, args.value(0));
    for (const GeoHit& hit : geo->hits())
        ctx.out << TravelRegion::listText(*geo, hit) << '\n';
    if (geo->hitsTruncated())
        ctx.err << "velk: Es gibt mehr als " << TGeoDat::kMaxHits
                << " Treffer; nur diese werden gezeigt." << Qt::endl;
    return CliOk;
}

int runTravelRegion(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    WorldOptions options;
    if (!takeWorldOptions(args, {u"--datum"_qs}, kTravelUsage, options, ctx))
        return CliUsage;
    if (args.size() != 1)
        return usageError(ctx, kTravelUsage);
    std::optional<TGeoDat> geo = loadWorld(ctx);
    if (!geo)
        return CliFailed;
    const auto hit = hitArgument(*geo, args.first(), ctx);
    if (!hit)
        return CliUsage;
    const TravelRegion::Choice choice = TravelRegion::choose(*geo, *hit, options.date, -1);
    ctx.out << choice.code << '\n';
    for (const TravelRegion::RegionEntry& e : choice.regions)
        ctx.out << geo->regions[e.index].regionCodes << ' ' << e.name << '\n';
    return CliOk;
}

int runMap(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    WorldOptions options;
    if (!takeWorldOptions(args, {u"--datum"_qs, u"--region"_qs, u"--treffer"_qs, u"--ausgabe"_qs},
                          kMapUsage, options, ctx))
        return CliUsage;
    if (!args.isEmpty() || !options.output)
        return usageError(ctx, kMapUsage);
    std::optional<TGeoDat> geo = loadWorld(ctx);
    if (!geo)
        return CliFailed;
    // As in Locator: the region of the settings (or the one given) is selected until a hit
    // names its own regions.
    int selected = geo->findRegion(options.settingsRegion);
    if (options.region) {
        const auto region = regionArgument(*geo, *options.region, ctx);
        if (!region)
            return CliUsage;
        selected = *region;
    }
    MapLayer layer;
    if (options.hit) {
        layer.hit = hitArgument(*geo, *options.hit, ctx);
        if (!layer.hit)
            return CliUsage;
        selected = TravelRegion::choose(*geo, layer.hit, options.date, selected).selectedRegion;
    }
    layer.regions = TravelRegion::outlinedRegions(*geo, selected, options.date);
    bool missing = false;
    const QImage picture = MapDrawing::loadMapPicture(ctx.base, *geo, &missing);
    if (missing)
        ctx.err << "velk: Das Kartenbild Geodat\\bunt.bmp fehlt; die Karte zeigt nur die Umrisse."
                << Qt::endl;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    MapDrawing::composedMap(picture, *geo, layer).save(&buffer, "PNG");
    if (!TextFile::writeBytes(*options.output, png)) {
        ctx.err << "velk: Die Datei \"" << *options.output << "\" kann nicht geschrieben werden."
                << Qt::endl;
        return CliFailed;
    }
    return CliOk;
}

int runWorld(const QStringList& args, CliContext& ctx)
{
    if (!args.isEmpty())
        return usageError(ctx, QStringLiteral("Aufruf: velk welt"));
    TGeoDat geo;
    const Outcome result = geo.load(ctx.base);
    const QStringList things{u"Regionen"_qs, u"Landschaften"_qs, u"Städte"_qs, u"Orte"_qs,
                             u"Flüsse"_qs};
    for (const GeoFileReport& f : geo.fileReports()) {
        ctx.out << geoFileName(f.file) << ": " << f.count << ' ' << things[int(f.file)];
        if (!f.ok)
            ctx.out << " - " << f.message << (f.detail.isEmpty() ? QString() : u' ' + f.detail);
        ctx.out << '\n';
    }
    if (geo.isEmptyWorld())
        ctx.out << "Ohne Städtedatei bleibt die Welt leer; Orte und Flüsse werden nicht gelesen.\n";
    return result.ok() && !result.hasNotes() ? CliOk : CliFailed;
}

} // namespace

void registerGeoCommands(CliRegistry& registry)
{
    registry.add({
        QStringLiteral("suche"),
        QStringLiteral("suche [TEXT] [--arten LOFS] ...   sucht in der Weltdatenbank wie Locator"),
        QStringLiteral(
            "Aufruf: velk suche [TEXT] [--arten LOFS] [--region KÜRZEL] [--datum TAG MONAT "
            "JAHR]\n"
            "\n"
            "Sucht wie Locator in der Weltdatenbank (Geodat\\ des Basisordners) und gibt die\n"
            "Treffer so aus, wie Locator sie listet: Name und \" [L]\" (Landschaft), \" [O]\"\n"
            "(Ort), \" [F]\" (Fluss) oder \" [S]\" (Stadt), einer je Zeile, in der Reihenfolge\n"
            "der Suche (Landschaften, Orte, Flüsse, Städte).\n"
            "\n"
            "TEXT      Teil des Namens, Groß- und Kleinschreibung zählen nicht; ohne TEXT\n"
            "          alles, auch die namenlosen Gebiete\n"
            "--arten   Buchstaben der gesuchten Arten: L Landschaften, O Orte, F Flüsse,\n"
            "          S Städte (Vorgabe: L, wie beim Start von Locator)\n"
            "--region  nur, was in der Region mit diesem Kürzel liegt, etwa GA; \"alle\" für\n"
            "          keine Einschränkung\n"
            "--datum   das Datum der Suche (Vorgabe: das Datum der Suite); die Trefferliste\n"
            "          hängt nicht davon ab, nur die politischen Regionen (velk reisegebiet)\n"
            "\n"
            "Beispiel:  velk suche wald --arten LO --region GA\n"),
        runSearch,
    });
    registry.add({
        QStringLiteral("reisegebiet"),
        QStringLiteral("reisegebiet TREFFER [--datum ...]  Reiseregion und politische Regionen"),
        QStringLiteral(
            "Aufruf: velk reisegebiet TREFFER [--datum TAG MONAT JAHR]\n"
            "\n"
            "Zeigt für den Treffer mit genau diesem Listentext (etwa \"Garwen [S]\" oder\n"
            "\"Sandwüste [L]\") zuerst die Reiseregion, die Locator setzen würde (unter 100 die\n"
            "Landschaft, ab 100 eine Stadt), dann Kürzel und Namen der passenden politischen\n"
            "Regionen, wie sie Locator am Datum listet: vor dem 1. Ingerimm 22 Hal gehört das\n"
            "Drauenland (DR) zur Wellmark (WE), vor 24 Hal der Nalvengrund (NA) zu Nordhag (NO).\n"
            "Vorgabe für das Datum ist das Datum der Suite. Gibt es mehrere Treffer mit\n"
            "demselben Text, gilt der erste.\n"),
        runTravelRegion,
    });
    registry.add({
        QStringLiteral("karte"),
        QStringLiteral("karte ... --ausgabe DATEI.png       zeichnet die Karte wie Locator"),
        QStringLiteral(
            "Aufruf: velk karte [--treffer TEXT] [--region KÜRZEL] [--datum TAG MONAT JAHR]\n"
            "                   --ausgabe DATEI.png\n"
            "\n"
            "Schreibt die Karte Geodat\\bunt.bmp mit der Zeichenebene von Locator als PNG-Bild:\n"
            "die gewählte politische Region rot umrandet, den Treffer grün (Ort, Landschaft,\n"
            "Stadt als Kreise, Fluss als Linie).\n"
            "\n"
            "--treffer  ein Treffer mit genau seinem Listentext, etwa \"Lindsee [O]\"\n"
            "--region   die gewählte Region (Vorgabe: die Region der Einstellungen); ein\n"
            "           Treffer wählt, wie in Locator, eine seiner eigenen Regionen, falls\n"
            "           diese nicht dazugehört\n"
            "--datum    das Datum für die historischen Regionen (Vorgabe: Datum der Suite)\n"
            "--ausgabe  die PNG-Datei, die geschrieben wird\n"
            "Fehlt das Kartenbild, zeigt die Karte einen schlichten Grund mit den Umrissen.\n"),
        runMap,
    });
    registry.add({
        QStringLiteral("welt"),
        QStringLiteral("welt                              prüft die Weltdatenbank"),
        QStringLiteral(
            "Aufruf: velk welt\n"
            "\n"
            "Liest die fünf Dateien der Weltdatenbank (Geodat\\regionen.dat, index.dat,\n"
            "staedte.dat, orte.dat, flüsse.dat) wie die Programme und zeigt je Datei, wie\n"
            "viel gelesen wurde, und ihre Meldung mit der Zeile des Fehlers. Status 1, wenn\n"
            "eine Datei einen Fehler meldet.\n"),
        runWorld,
    });
}
