// velk bogen, velk kurzliste
#include "herocli.h"

#include "hero/herosheet.h"

#include <QDir>

namespace {

// bogen takes the hero file as its positional argument and two optional paths: the RTF template
// and the sheet to write.
const std::vector<CliSyntax> kSheet{{u"bogen"_qs,
                                     {textArg(u"HELD.h42"), pathOption(u"--vorlage", u"DATEI.rtf"),
                                      pathOption(u"--ausgabe", u"DATEI.rtf")}}};
const std::vector<CliSyntax> kShortList{
    {u"kurzliste"_qs,
     {textArg(u"HELD.h42"), intOption(u"--talente-ab", u"N"), intOption(u"--zauber-ab", u"N"),
      pathOption(u"--ausgabe", u"DATEI")}}};

// Bundles the settings with the loaded hero, because runSheet needs the settings' folder paths to
// derive the default template and output names.
struct LoadedHero {
    SuiteSettings settings;
    std::unique_ptr<THeldentyp> hero;
};

// The settings, the catalogs and the hero file; nullopt (error printed) when one fails.
std::optional<LoadedHero> loadHeroOfBase(const QString& path, CliContext& ctx)
{
    // On the heap: a hero holds its spells and items by value.
    LoadedHero loaded{loadSuiteSettings(ctx.base, SettingsScope::HeroGenerator),
                      std::make_unique<THeldentyp>()};
    // The catalogs are needed only to read the hero file and are dropped when this function
    // returns; only the settings and the hero are handed on.
    Catalogs catalogs;
    // The || short-circuits, so the hero file is not read when the catalogs fail, and the caller
    // sees one nullopt either way.
    if (!loadHeroCatalogs(loaded.settings, catalogs, ctx) ||
        !loadHeroFile(path, catalogs, *loaded.hero, ctx))
        return std::nullopt;
    return loaded;
}

// Writes the character sheet: the template and the target default to paths derived from the suite
// folders and the hero. HeroSheet::writeSheet does the filling. A failed Outcome prints its error
// text and gives CliFailed; success names the written file.
int runSheet(const CliArgs& args, CliContext& ctx)
{
    const auto templateFile = args.text(u"--vorlage");
    const auto output = args.text(u"--ausgabe");
    const std::optional<LoadedHero> loaded = loadHeroOfBase(*args.text(u"HELD.h42"), ctx);
    if (!loaded)
        return CliFailed;
    const THeldentyp& hero = *loaded->hero;
    const tpfade& pfade = loaded->settings.pfade;

    // value_or evaluates its argument eagerly, so templatePath and sheetPath are computed even
    // when the option is given.
    const QString from = templateFile.value_or(HeroSheet::templatePath(pfade, hero));
    const QString to = output.value_or(HeroSheet::sheetPath(pfade, hero));
    const Outcome result = HeroSheet::writeSheet(hero, from, to);
    if (!result.ok()) {
        ctx.err << "velk: " << result.error().text << '\n';
        return CliFailed;
    }
    // The path is shown with the platform's separators, for example backslashes on Windows.
    ctx.out << "Heldenbogen geschrieben: " << QDir::toNativeSeparators(to) << '\n';
    return CliOk;
}

// Prints or writes the short list of a loaded hero, with the talent and spell thresholds taken
// from the options or from the hero.
int runShortList(const CliArgs& args, CliContext& ctx)
{
    // Without them the thresholds the hero keeps, known once it is loaded.
    const auto talentsFrom = args.number(u"--talente-ab");
    const auto spellsFrom = args.number(u"--zauber-ab");
    const auto output = args.text(u"--ausgabe");
    const std::optional<LoadedHero> loaded = loadHeroOfBase(*args.text(u"HELD.h42"), ctx);
    if (!loaded)
        return CliFailed;
    const THeldentyp* hero = loaded->hero.get();

    // Each threshold falls back independently: with only --talente-ab 5, talents uses 5 and spells
    // uses the hero's stored shortListMinSpell.
    const int talents = talentsFrom.value_or(hero->shortListMinTalent);
    const int spells = spellsFrom.value_or(hero->shortListMinSpell);
    // Without --ausgabe the lines go to standard output and no file is touched.
    if (!output) {
        for (const QString& line : HeroSheet::shortListLines(*hero, talents, spells))
            ctx.out << line << '\n';
        return CliOk;
    }
    const bool written = HeroSheet::writeShortList(*hero, talents, spells, *output).ok();
    // The message names only the file name, not the full path. The same helper yields the success
    // or failure text according to written; failures go to stderr with the "velk: " prefix and
    // give status 1.
    const QString message = HeroSheet::shortListMessage(QFileInfo(*output).fileName(), written);
    (written ? ctx.out : ctx.err) << (written ? "" : "velk: ") << message << '\n';
    return written ? CliOk : CliFailed;
}

} // namespace

// Adds the two sheet commands; each entry pairs the usage line and help text with its syntax table
// and runner.
void registerSheetCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("bogen"),
         QStringLiteral("bogen HELD.h42 [--vorlage DATEI.rtf] [--ausgabe DATEI.rtf]   "
                        "schreibt den Heldenbogen"),
         kSheet,
         QStringLiteral(
             "Füllt eine RTF-Vorlage mit den Werten des Helden, wie \"Dokument erstellen\"\n"
             "in Wiege. Ohne --vorlage gilt die Vorlage des Helden im Vorlagenordner, ohne\n"
             "--ausgabe wird der Bogen als NAME.rtf in den Heldenordner geschrieben.\n"
             "Fehlt die Vorlage oder der Held oder kann der Bogen nicht geschrieben\n"
             "werden, endet der Befehl mit Status 1; eine halb geschriebene Datei bleibt\n"
             "nie zurück.\n"),
         runSheet});
    registry.add(
        {QStringLiteral("kurzliste"),
         QStringLiteral("kurzliste HELD.h42 [--talente-ab N] [--zauber-ab N] [--ausgabe DATEI]"
                        "   die Kurzliste eines Helden"),
         kShortList,
         QStringLiteral(
             "Die Kurzliste des Helden: Eigenschaften, Herkunft, Aussehen, Stufe und die\n"
             "Talente, Rituale und Zauber ab einem Wert. Ohne --talente-ab und --zauber-ab\n"
             "gelten die Schwellen, die der Held gespeichert hat. Ohne --ausgabe erscheint\n"
             "die Liste auf der Standardausgabe.\n"),
         runShortList});
}
