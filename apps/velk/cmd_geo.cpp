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

// Registers four commands that read the world database of the base folder: a search that prints
// hit list texts, a lookup of the travel region and political regions of one hit, a PNG map
// drawing, and a per-file load report. The search, travel region and map runners load the world
// through loadWorld and stop with CliFailed if that fails. They then resolve their arguments
// against the loaded world with regionArgument and hitArgument, which print a usage error and
// return nullopt on unknown input. A hit is named by its exact list text, the same text the search
// prints, so search output can be fed back to the other commands.
CliArg dateOfWorld(QStringView help)
{
    return dateOption(u"--datum").help(help);
}

// runSearch never reads --datum; its help only explains that the date matters for travel regions,
// not for the hits.
const std::vector<CliSyntax> kSearch{
    {u"suche"_qs,
     {textArg(u"TEXT").optional().help(
          u"Teil des Namens, Groß- und Kleinschreibung zählen nicht; ohne TEXT alles, auch die "
          u"namenlosen Gebiete"),
      textOption(u"--arten", u"LOFS")
          .help(u"Buchstaben der gesuchten Arten: L Landschaften, O Orte, F Flüsse, S Städte "
                u"(Vorgabe: L, wie beim Start von Locator)"),
      textOption(u"--region", u"KÜRZEL")
          .help(u"nur, was in der Region mit diesem Kürzel liegt, etwa GA; \"alle\" für keine "
                u"Einschränkung"),
      dateOfWorld(u"das Datum der Suche (Vorgabe: das Datum der Suite); die Trefferliste hängt "
                  u"nicht davon ab, nur die politischen Regionen (velk reisegebiet)")}}};
// This --datum uses dateOption directly, so it carries no help text, unlike the other commands
// that use dateOfWorld.
const std::vector<CliSyntax> kTravelRegion{
    {u"reisegebiet"_qs, {textArg(u"TREFFER"), dateOption(u"--datum")}}};
// runMap dereferences the --ausgabe value without a check, so this option has to stay required
// through need().
const std::vector<CliSyntax> kMap{
    {u"karte"_qs,
     {textOption(u"--treffer", u"TEXT")
          .help(u"ein Treffer mit genau seinem Listentext, etwa \"Lindsee [O]\""),
      textOption(u"--region", u"KÜRZEL")
          .help(u"die gewählte Region (Vorgabe: die Region der Einstellungen); ein Treffer wählt, "
                u"wie in Locator, eine seiner eigenen Regionen, falls diese nicht dazugehört"),
      dateOfWorld(u"das Datum für die historischen Regionen (Vorgabe: Datum der Suite)"),
      pathOption(u"--ausgabe", u"DATEI.png").need().help(u"die PNG-Datei, die geschrieben wird")}}};
const std::vector<CliSyntax> kWorld{{u"welt"_qs, {}}};

// The date of the world commands: the one given, else the settings' date.
SuiteDate worldDate(const CliArgs& args, const SuiteSettings& settings)
{
    return args.date(u"--datum").value_or(settings.date);
}

// Gives "file: message" and appends the detail after one space only when there is a detail.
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
    // Every failed file report is printed, even if the load as a whole succeeds, and before the
    // result is checked, so a failing load still explains itself.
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
    // Trimming lets " alle", the filter's own default, count as no region too; -1 then stands for
    // no restriction, and callers test for >= 0.
    if (code.trimmed() == u"alle")
        return -1;
    const int index = geo.findRegion(code);
    if (index >= 0)
        return index;
    // For an unknown code the message lists the codes of all regions, each once, in the order they
    // first appear.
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
    // Searches all four kinds with empty text and empty region to fill the world's hit list, which
    // is why geo is not const; matching then uses the same list text that suche prints.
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

int runSearch(const CliArgs& args, CliContext& ctx)
{
    const auto kindLetters = args.text(u"--arten");
    const auto regionCode = args.text(u"--region");
    // Without --arten only landscapes are searched.
    int kinds = TGeofilter::Landscapes;
    if (kindLetters) {
        kinds = 0;
        for (const QChar c : kindLetters->toUpper()) {
            // Each letter sets bit 1 << its position in "OSLF": O 1, S 2, L 4, F 8, so "lo" gives
            // 4 | 1 = 5; a repeated letter sets the same bit again.
            const qsizetype i = QStringLiteral("OSLF").indexOf(c);
            if (i < 0)
                return usageError(ctx, QStringLiteral("Die Art \"%1\" gibt es nicht: L "
                                                      "Landschaften, O Orte, F Flüsse, S Städte.")
                                           .arg(c));
            kinds |= 1 << i;
        }
        // Only reachable with an empty --arten value, where the loop sets no bit.
        if (kinds == 0)
            return usageError(ctx, QStringLiteral("Nach --arten fehlt mindestens eine Art."));
    }
    // The letters are checked before the world is loaded, so a bad letter fails without reading
    // any file.
    std::optional<TGeoDat> geo = loadWorld(ctx);
    if (!geo)
        return CliFailed;
    // The filter starts at " alle" and keeps it when --region alle gives -1; only a known region
    // puts the code as typed into the filter.
    TGeofilter filter{kinds, QStringLiteral(" alle")};
    if (regionCode) {
        const auto region = regionArgument(*geo, *regionCode, ctx);
        if (!region)
            return CliUsage;
        if (*region >= 0)
            filter.region = *regionCode;
    }
    // Without TEXT an empty string is searched, which per the help lists everything, nameless
    // areas included.
    geo->search(filter, args.text(u"TEXT").value_or(QString()));
    for (const GeoHit& hit : geo->hits())
        ctx.out << TravelRegion::listText(*geo, hit) << '\n';
    // The truncation note goes to the error stream, so standard output holds only hit lines.
    if (geo->hitsTruncated())
        ctx.err << "velk: Es gibt mehr als " << TGeoDat::kMaxHits
                << " Treffer; nur diese werden gezeigt." << Qt::endl;
    return CliOk;
}

int runTravelRegion(const CliArgs& args, CliContext& ctx)
{
    // The settings are read here only for the date fallback.
    const SuiteDate date = worldDate(args, loadSuiteSettings(ctx.base));
    std::optional<TGeoDat> geo = loadWorld(ctx);
    if (!geo)
        return CliFailed;
    const auto hit = hitArgument(*geo, *args.text(u"TREFFER"), ctx);
    if (!hit)
        return CliUsage;
    // -1 means no region is selected before the hit picks one.
    const TravelRegion::Choice choice = TravelRegion::choose(*geo, *hit, date, -1);
    // First line: the travel region code; then one line per political region with its codes, a
    // space and its name.
    ctx.out << choice.code << '\n';
    for (const TravelRegion::RegionEntry& e : choice.regions)
        ctx.out << geo->regions[e.index].regionCodes << ' ' << e.name << '\n';
    return CliOk;
}

int runMap(const CliArgs& args, CliContext& ctx)
{
    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    const SuiteDate date = worldDate(args, settings);
    const QString output = *args.text(u"--ausgabe");
    std::optional<TGeoDat> geo = loadWorld(ctx);
    if (!geo)
        return CliFailed;
    // As in Locator: the region of the settings (or the one given) is selected until a hit
    // names its own regions.
    int selected = geo->findRegion(settings.region);
    if (const auto code = args.text(u"--region")) {
        const auto region = regionArgument(*geo, *code, ctx);
        if (!region)
            return CliUsage;
        // --region alle yields -1 here and clears the selection.
        selected = *region;
    }
    MapLayer layer;
    if (const auto hit = args.text(u"--treffer")) {
        layer.hit = hitArgument(*geo, *hit, ctx);
        if (!layer.hit)
            return CliUsage;
        // choose gets the current selection; its selectedRegion, kept or picked for the hit,
        // replaces it.
        selected = TravelRegion::choose(*geo, layer.hit, date, selected).selectedRegion;
    }
    // Built after the hit has chosen, so the outlines show the final selection at the given date.
    layer.regions = TravelRegion::outlinedRegions(*geo, selected, date);
    bool missing = false;
    // A missing picture is not fatal: only a warning is printed and drawing goes on with the
    // outlines.
    const QImage picture = MapDrawing::loadMapPicture(ctx.base, *geo, &missing);
    if (missing)
        ctx.err << "velk: Das Kartenbild Geodat\\bunt.bmp fehlt; die Karte zeigt nur die Umrisse."
                << Qt::endl;
    // The image is encoded to PNG in memory first, so the file is written in one call and only
    // that write decides the status.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    MapDrawing::composedMap(picture, *geo, layer).save(&buffer, "PNG");
    if (!TextFile::writeBytes(output, png)) {
        ctx.err << "velk: Die Datei \"" << output << "\" kann nicht geschrieben werden."
                << Qt::endl;
        return CliFailed;
    }
    return CliOk;
}

int runWorld(const CliArgs&, CliContext& ctx)
{
    // Loads directly rather than through loadWorld, since every report, failed or not, goes to
    // standard output with its count.
    TGeoDat geo;
    const Outcome result = geo.load(ctx.base);
    const QStringList things{u"Regionen"_qs, u"Landschaften"_qs, u"Städte"_qs, u"Orte"_qs,
                             u"Flüsse"_qs};
    for (const GeoFileReport& f : geo.fileReports()) {
        // The label is taken from things by the integer value of f.file, so the five entries must
        // stay in that enum's order.
        ctx.out << geoFileName(f.file) << ": " << f.count << ' ' << things[int(f.file)];
        if (!f.ok)
            ctx.out << " - " << f.message << (f.detail.isEmpty() ? QString() : u' ' + f.detail);
        ctx.out << '\n';
    }
    // Printed after the reports to explain why later files show nothing.
    if (geo.isEmptyWorld())
        ctx.out << "Ohne Städtedatei bleibt die Welt leer; Orte und Flüsse werden nicht gelesen.\n";
    // Notes count as failure here, so a load that succeeds but warns still ends with CliFailed.
    return result.ok() && !result.hasNotes() ? CliOk : CliFailed;
}

} // namespace

void registerGeoCommands(CliRegistry& registry)
{
    // Each entry gives the name, the synopsis line, the syntax forms, the long help, the runner
    // and, for suche and karte, an extra trailing text.
    registry.add({
        QStringLiteral("suche"),
        QStringLiteral("suche [TEXT] [--arten LOFS] ...   sucht in der Weltdatenbank wie Locator"),
        kSearch,
        QStringLiteral(
            "Sucht wie Locator in der Weltdatenbank (Geodat\\ des Basisordners) und gibt die\n"
            "Treffer so aus, wie Locator sie listet: Name und \" [L]\" (Landschaft), \" [O]\"\n"
            "(Ort), \" [F]\" (Fluss) oder \" [S]\" (Stadt), einer je Zeile, in der Reihenfolge\n"
            "der Suche (Landschaften, Orte, Flüsse, Städte).\n"),
        runSearch,
        QStringLiteral("Beispiel:  velk suche wald --arten LO --region GA\n"),
    });
    registry.add({
        QStringLiteral("reisegebiet"),
        QStringLiteral("reisegebiet TREFFER [--datum ...]  Reiseregion und politische Regionen"),
        kTravelRegion,
        QStringLiteral(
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
        kMap,
        QStringLiteral(
            "Schreibt die Karte Geodat\\bunt.bmp mit der Zeichenebene von Locator als PNG-Bild:\n"
            "die gewählte politische Region rot umrandet, den Treffer grün (Ort, Landschaft,\n"
            "Stadt als Kreise, Fluss als Linie).\n"),
        runMap,
        QStringLiteral(
            "Fehlt das Kartenbild, zeigt die Karte einen schlichten Grund mit den Umrissen.\n"),
    });
    registry.add({
        QStringLiteral("welt"),
        QStringLiteral("welt                              prüft die Weltdatenbank"),
        kWorld,
        QStringLiteral(
            "Liest die fünf Dateien der Weltdatenbank (Geodat\\regionen.dat, index.dat,\n"
            "staedte.dat, orte.dat, flüsse.dat) wie die Programme und zeigt je Datei, wie\n"
            "viel gelesen wurde, und ihre Meldung mit der Zeile des Fehlers. Status 1, wenn\n"
            "eine Datei einen Fehler meldet.\n"),
        runWorld,
    });
}
