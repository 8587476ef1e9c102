// velk bogen, velk kurzliste
#include "herocli.h"

#include "hero/herosheet.h"

#include <QDir>

namespace {

// "--name VALUE"; false (error printed) when the value is missing.
bool pathOption(QStringList& args, const QString& name, std::optional<QString>& value,
                CliContext& ctx)
{
    bool missing = false;
    value = takeOption(args, name, &missing);
    if (missing)
        usageError(ctx, QStringLiteral("Nach %1 fehlt der Dateiname.").arg(name));
    return !missing;
}

bool onlyTheHero(const QStringList& args, const QString& usage, CliContext& ctx)
{
    if (args.size() == 1 && !args.first().startsWith(u"--"))
        return true;
    usageError(ctx, usage);
    return false;
}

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
    Catalogs catalogs;
    if (!loadHeroCatalogs(loaded.settings, catalogs, ctx) ||
        !loadHeroFile(path, catalogs, *loaded.hero, ctx))
        return std::nullopt;
    return loaded;
}

int runSheet(const QStringList& arguments, CliContext& ctx)
{
    const QString usage =
        QStringLiteral("Aufruf: velk bogen HELD.h42 [--vorlage DATEI.rtf] [--ausgabe DATEI.rtf]");
    QStringList args = arguments;
    std::optional<QString> templateFile;
    std::optional<QString> output;
    if (!pathOption(args, QStringLiteral("--vorlage"), templateFile, ctx) ||
        !pathOption(args, QStringLiteral("--ausgabe"), output, ctx))
        return CliUsage;
    if (!onlyTheHero(args, usage, ctx))
        return CliUsage;

    const std::optional<LoadedHero> loaded = loadHeroOfBase(args.first(), ctx);
    if (!loaded)
        return CliFailed;
    const THeldentyp& hero = *loaded->hero;
    const tpfade& pfade = loaded->settings.pfade;

    const QString from = templateFile.value_or(HeroSheet::templatePath(pfade, hero));
    const QString to = output.value_or(HeroSheet::sheetPath(pfade, hero));
    const Outcome result = HeroSheet::writeSheet(hero, from, to);
    if (!result.ok()) {
        ctx.err << "velk: " << result.error().text << '\n';
        return CliFailed;
    }
    ctx.out << "Heldenbogen geschrieben: " << QDir::toNativeSeparators(to) << '\n';
    return CliOk;
}

int runShortList(const QStringList& arguments, CliContext& ctx)
{
    const QString usage =
        QStringLiteral("Aufruf: velk kurzliste HELD.h42 [--talente-ab N] [--zauber-ab N] "
                       "[--ausgabe DATEI]");
    QStringList args = arguments;
    // Without them the thresholds the hero keeps, known once it is loaded.
    std::optional<int> talentsFrom;
    std::optional<int> spellsFrom;
    std::optional<QString> output;
    if (!takeIntOption(args, QStringLiteral("--talente-ab"), talentsFrom, ctx) ||
        !takeIntOption(args, QStringLiteral("--zauber-ab"), spellsFrom, ctx) ||
        !pathOption(args, QStringLiteral("--ausgabe"), output, ctx))
        return CliUsage;
    if (!onlyTheHero(args, usage, ctx))
        return CliUsage;

    const std::optional<LoadedHero> loaded = loadHeroOfBase(args.first(), ctx);
    if (!loaded)
        return CliFailed;
    const THeldentyp* hero = loaded->hero.get();

    const int talents = talentsFrom.value_or(hero->shortListMinTalent);
    const int spells = spellsFrom.value_or(hero->shortListMinSpell);
    if (!output) {
        for (const QString& line : HeroSheet::shortListLines(*hero, talents, spells))
            ctx.out << line << '\n';
        return CliOk;
    }
    const bool written = HeroSheet::writeShortList(*hero, talents, spells, *output).ok();
    const QString message = HeroSheet::shortListMessage(QFileInfo(*output).fileName(), written);
    (written ? ctx.out : ctx.err) << (written ? "" : "velk: ") << message << '\n';
    return written ? CliOk : CliFailed;
}

} // namespace

void registerSheetCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("bogen"),
         QStringLiteral("bogen HELD.h42 [--vorlage DATEI.rtf] [--ausgabe DATEI.rtf]   "
                        "schreibt den Heldenbogen"),
         QStringLiteral(
             "Aufruf: velk bogen HELD.h42 [--vorlage DATEI.rtf] [--ausgabe DATEI.rtf]\n"
             "\n"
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
         QStringLiteral(
             "Aufruf: velk kurzliste HELD.h42 [--talente-ab N] [--zauber-ab N] "
             "[--ausgabe DATEI]\n"
             "\n"
             "Die Kurzliste des Helden: Eigenschaften, Herkunft, Aussehen, Stufe und die\n"
             "Talente, Rituale und Zauber ab einem Wert. Ohne --talente-ab und --zauber-ab\n"
             "gelten die Schwellen, die der Held gespeichert hat. Ohne --ausgabe erscheint\n"
             "die Liste auf der Standardausgabe.\n"),
         runShortList});
}
