// velk erschaffen, velk voraussetzungen, velk jugend, velk instantheld
#include "herocli.h"

#include "common/calendar.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "hero/academies.h"
#include "hero/birth.h"
#include "hero/creationsession.h"
#include "hero/instanthero.h"
#include "hero/languages.h"
#include "hero/localvalues.h"
#include "hero/youthstory.h"
#include "names/names.h"

#include <QDir>
#include <QHash>

#include <memory>

namespace {

// Re-rolls before velk gives up on a type whose requirements the rolls never meet.
constexpr int kMostRolls = 100000;

// --typ is mandatory through need(). --wiederholen is bounded to 0 through 100000, the same number
// as kMostRolls, and --fertigkeit accepts only the choices 3, 4 or 5. The other options are free
// text checked later against the lists of the session.
const std::vector<CliSyntax> kCreate{
    {u"erschaffen"_qs,
     {pathOption(u"--typ", u"DATEI.p42").need(),
      textOption(u"--werte", u"\"MU KL IN CH FF GE KK AG HA RA TA NG GG JZ\""),
      intOption(u"--wiederholen", u"N", 0, 100000).about(u"Die Zahl der Würfe"),
      textOption(u"--beruf", u"TEXT"),
      choiceOption(u"--fertigkeit", {u"3"_qs, u"4"_qs, u"5"_qs}).about(u"Den Fertigkeitswert"),
      textOption(u"--akademie", u"NAME"), textOption(u"--regionalmod", u"NAME"),
      textOption(u"--region", u"NAME"), textOption(u"--muttersprache", u"NAME"),
      flag(u"--weiblich"), pathOption(u"--ausgabe", u"DATEI.h42")}}};
// --stufe is read as text and checked by instantLevel in runInstant. --prozent has no bounds here;
// runInstant enforces 10 to 100 in steps of ten.
const std::vector<CliSyntax> kInstant{
    {u"instantheld"_qs,
     {pathOption(u"--typ", u"DATEI.p42").need(), textOption(u"--stufe", u"N").need(),
      textOption(u"--region", u"NAME"), textOption(u"--muttersprache", u"NAME"),
      flag(u"--weiblich"), textOption(u"--zauber", u"typ").orNext(),
      textOption(u"--gebiete", u"G1,G2"),
      intOption(u"--prozent", u"P").about(u"Der Anteil bekannter Zauber"),
      pathOption(u"--ausgabe", u"DATEI.h42")}}};
// The one positional argument is the hero type file whose requirements are listed.
const std::vector<CliSyntax> kRequirements{{u"voraussetzungen"_qs, {textArg(u"DATEI.p42")}}};
// --geburt is mandatory through need(), which is why runYouth dereferences the date unchecked.
const std::vector<CliSyntax> kYouth{
    {u"jugend"_qs,
     {textArg(u"NAME"), flag(u"--weiblich"), dateOption(u"--geburt").need(),
      pathOption(u"--ausgabe", u"DATEI")}}};

// Produces "keine" for an empty list, otherwise the names joined by ", ", for example {"A", "B"}
// becomes "A, B".
QString listText(const QStringList& names)
{
    return names.isEmpty() ? QStringLiteral("keine") : names.join(QStringLiteral(", "));
}

// Prints a usage error naming the unknown entry and every known one, and returns usageError's
// status so callers can return it directly.
int unknownChoice(CliContext& ctx, const QString& what, const QString& name,
                  const QStringList& known)
{
    return usageError(
        ctx,
        QStringLiteral("%1 \"%2\" gibt es nicht. Vorhanden: %3.").arg(what, name, listText(known)));
}

// What both creating commands read: settings, catalogs, the hero type and the name files.
struct CreationData {
    // Loaded with the HeroGenerator scope, which decides the folders the catalogs, type and name
    // files are read from.
    SuiteSettings settings;
    Catalogs catalogs;
    std::unique_ptr<TPrototyp> type = std::make_unique<TPrototyp>();
    NameTable names;
    // Builds a fresh CreationContext on each call, bundling this data with the caller's random
    // source; both creating commands pass ctx.rng, so --seed governs every draw.
    CreationContext context(RandomSource& rng) const { return {settings, catalogs, names, rng}; }
};

// Fills data from the base folder: settings, catalogs, the hero type and the name files. It
// returns false only when the catalogs or the type file fail.
bool loadCreationData(const QString& typePath, CreationData& data, CliContext& ctx)
{
    data.settings = loadSuiteSettings(ctx.base, SettingsScope::HeroGenerator);
    if (!loadHeroCatalogs(data.settings, data.catalogs, ctx) ||
        !loadHeroTypeFile(typePath, data.catalogs, *data.type, ctx))
        return false;
    // Problems with the name files are printed as notes only; they never make loading fail.
    printNotes(loadNameFiles(data.names, suitePath(ctx.base, data.settings.pfade.namen)).messages(),
               ctx);
    return true;
}

// A choice of a list the window offers: the given one if the list has it, else the window's
// preselection.
std::optional<QString> listChoice(const QStringList& known, const std::optional<QString>& given,
                                  const QString& preselected, const QString& what, CliContext& ctx)
{
    // Without the option, the preselection is returned unchanged. For profession, academy and
    // regional modification, runCreate passes an empty QString here.
    if (!given)
        return preselected;
    if (known.contains(*given))
        return given;
    // Reports the unknown name with the known list and returns nullopt. runCreate makes all its
    // listChoice calls before checking any, so several wrong options are each reported in one run.
    unknownChoice(ctx, what, *given, known);
    return std::nullopt;
}

// The 14 values of --werte: MU KL IN CH FF GE KK AG HA RA TA NG GG JZ.
bool takeValues(const QString& text, std::array<int, kAttributeCount>& attributes,
                std::array<int, kBadQualityCount>& badQualities, CliContext& ctx)
{
    // Splitting with SkipEmptyParts accepts any number of spaces between values; exactly
    // kAttributeCount + kBadQualityCount parts are required.
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != kAttributeCount + kBadQualityCount) {
        usageError(ctx, QStringLiteral("--werte braucht 14 Zahlen: MU KL IN CH FF GE KK AG HA RA "
                                       "TA NG GG JZ."));
        return false;
    }
    for (int i = 0; i < parts.size(); ++i) {
        // Stops at the first value intArgument refuses; the earlier values already stored are then
        // of no use, since false is returned.
        const auto value = intArgument(parts[i], QStringLiteral("Der Wert"), ctx);
        if (!value)
            return false;
        // The first kAttributeCount values fill attributes in order, and the rest fill
        // badQualities; for example, the eighth value (AG) goes to badQualities[0].
        if (i < kAttributeCount)
            attributes[std::size_t(i)] = *value;
        else
            badQualities[std::size_t(i - kAttributeCount)] = *value;
    }
    return true;
}

// The birth screen as the user works it: the roll, the given re-rolls, then the given values;
// without either, re-rolls until the values meet the type's requirements.
bool birthValues(const CliArgs& opt, CreationSession& session, CliContext& ctx)
{
    // --werte is parsed before any reroll, so malformed values fail without drawing dice.
    const auto given = opt.text(u"--werte");
    const auto rerolls = opt.number(u"--wiederholen"); // checked: 0 to kMostRolls
    std::array<int, kAttributeCount> attributes{};
    std::array<int, kBadQualityCount> badQualities{};
    if (given && !takeValues(*given, attributes, badQualities, ctx))
        return false;
    // Rerolls come before the given values, so the random source advances exactly as in the window
    // when the user clicks re-roll N times; each reroll's result is discarded.
    for (int i = 0; i < rerolls.value_or(0); ++i)
        static_cast<void>(session.reroll());
    if (given) {
        // giveValues returns a non-empty refusal when the values cannot be reached on the birth
        // screen; that refusal becomes a usage error.
        const QString refusal = session.giveValues(attributes, badQualities);
        if (!refusal.isEmpty()) {
            usageError(ctx, refusal);
            return false;
        }
    }
    // The automatic search runs only when neither option is present; !rerolls tests the optional
    // itself, so --wiederholen 0 also disables it and the first roll must then fit. Each pass
    // checks the current values and rerolls only if they are refused.
    for (int roll = 0; !given && !rerolls && roll < kMostRolls; ++roll) {
        if (session.createRefusal().isEmpty())
            break;
        static_cast<void>(session.reroll());
    }
    // This final check covers all three paths: given values, a fixed number of rerolls, or the
    // search. After the search it also judges the last reroll, which the loop itself never
    // checked.
    const QString refusal = session.createRefusal();
    if (refusal.isEmpty())
        return true;
    // The hint to use --werte is appended only after the automatic search, since with either
    // option the user chose the values or rolls.
    usageError(ctx, given || rerolls ? refusal
                                     : refusal + QStringLiteral(" Kein Wurf erreicht sie; mit "
                                                                "--werte lassen sich die Werte "
                                                                "angeben."));
    return false;
}

// Always prints the hero, even when writing then fails. Without --ausgabe it returns true, so the
// command succeeds after printing.
bool finishAndWrite(const THeldentyp& hero, const std::optional<QString>& output, CliContext& ctx)
{
    printHero(ctx.out, hero);
    return !output || saveHeroFile(hero, *output, ctx);
}

// Follows the creation window screen by screen: load the data, show the birth screen, settle the
// birth values, create the hero, show the local screen, apply the choices, then finish. Loading or
// writing failures give status 1; wrong values or choices give status 2.
int runCreate(const CliArgs& opt, CliContext& ctx)
{
    CreationData data;
    const QString typePath = *opt.text(u"--typ");
    if (!loadCreationData(typePath, data, ctx))
        return CliFailed;
    CreationSession session(data.context(ctx.rng));
    session.showBirth({typeEntryOf(*data.type, typePath)});
    if (!birthValues(opt, session, ctx))
        return CliUsage;
    QString born;
    // createHero's return value is ignored. The sentence about the birth-month bonus goes into
    // born and is printed only after finish, ahead of its notes.
    static_cast<void>(session.createHero(&born));

    // The lists queried below are read after showLocal, and its load notes are printed before any
    // choice is checked.
    session.showLocal();
    printNotes(session.loadNotes(), ctx);
    // A professions file that cannot be read is no list of none.
    if (opt.text(u"--beruf") && !session.professionsReadable())
        return CliFailed;
    const auto profession = listChoice(session.professions(), opt.text(u"--beruf"), QString(),
                                       QStringLiteral("Den Beruf"), ctx);
    // The academy's label depends on the type: mage types name the mage academy, all others the
    // warrior academy.
    const auto academy = listChoice(session.academyNames(), opt.text(u"--akademie"), QString(),
                                    data.type->mageType ? QStringLiteral("Die Magierakademie")
                                                        : QStringLiteral("Die Kriegerakademie"),
                                    ctx);
    const auto regional = listChoice(session.regionalNames(), opt.text(u"--regionalmod"), QString(),
                                     QStringLiteral("Die Regionalmodifikation"), ctx);
    // The birth region and the mother tongue default to the session's own preselections rather
    // than to empty strings.
    const auto region =
        listChoice(session.regions(), opt.text(u"--region"), session.choices().birthRegion,
                   QStringLiteral("Die Geburtsregion"), ctx);
    const auto tongue =
        listChoice(session.motherTongues(), opt.text(u"--muttersprache"),
                   session.choices().motherTongue, QStringLiteral("Die Muttersprache"), ctx);
    // All five choices have been checked and reported at this point, so one run shows every
    // unknown name.
    if (!profession || !academy || !regional || !region || !tongue)
        return CliUsage;
    session.setProfession(*profession);
    // choiceOption admits only "3", "4" or "5", so toInt yields 3 to 5. Without the option, the
    // session's value stands.
    if (const auto skill = opt.text(u"--fertigkeit"))
        session.setSkillValue(skill->toInt());
    session.setAcademy(*academy);
    session.setRegional(*regional);
    // In the window's order: a new region and each change of sex draw a new example name.
    if (*region != session.choices().birthRegion)
        session.setBirthRegion(*region);
    // A single toggle turns the session's default sex into female; without the flag, toggleSex is
    // not called.
    if (opt.flag(u"--weiblich"))
        session.toggleSex();
    session.setMotherTongue(*tongue);
    // finish completes the hero and returns its notes. They are printed after the birth sentence
    // and before the hero itself.
    const QStringList notes = session.finish();
    ctx.out << born << "\n\n";
    printNotes(notes, ctx);
    return finishAndWrite(session.hero(), opt.text(u"--ausgabe"), ctx) ? CliOk : CliFailed;
}

// Checks every option combination before reading any file, so wrong options end with status 2
// without loading. It then builds the hero through InstantSession and either lets it choose spells
// or finishes it plainly.
int runInstant(const CliArgs& opt, CliContext& ctx)
{
    const QString levelText = *opt.text(u"--stufe");
    // instantLevel decides whether the level text is valid; the message states the range 1 to 30.
    if (!instantLevel(levelText))
        return usageError(ctx, QStringLiteral("Die Stufe muß zwischen 1 und 30 liegen!"));

    SpellChoice spells;
    const auto domains = opt.text(u"--gebiete");
    const auto percent = opt.text(u"--prozent");
    const auto mode = opt.text(u"--zauber");
    // --zauber accepts only "typ" and is refused next to --gebiete; for example, "--zauber typ
    // --gebiete X" ends with status 2.
    if (mode && (*mode != u"typ" || domains))
        return usageError(ctx, QStringLiteral("--zauber kennt nur \"typ\" und steht nicht neben "
                                              "--gebiete."));
    // --prozent has meaning only with --gebiete and is refused alone.
    if (percent && !domains)
        return usageError(ctx, QStringLiteral("--prozent gilt nur mit --gebiete."));
    if (percent) {
        const auto value = opt.number(u"--prozent");
        // Only multiples of ten from 10 to 100 pass; 25 fails the modulo test. Without --prozent,
        // spells.percent keeps SpellChoice's own value.
        if (*value < 10 || *value > 100 || *value % 10 != 0)
            return usageError(ctx, QStringLiteral("Der Anteil bekannter Zauber ist 10, 20, ... "
                                                  "oder 100 Prozent."));
        spells.percent = *value;
    }

    CreationData data;
    const QString typePath = *opt.text(u"--typ");
    if (!loadCreationData(typePath, data, ctx))
        return CliFailed;
    InstantSession session(data.context(ctx.rng));
    // The window opens on the program's working hero; velk's is a fresh one.
    session.show({typeEntryOf(*data.type, typePath)}, THeldentyp());
    // Domains are split on commas with empty parts dropped. They are checked against the session's
    // list after show(), and the first unknown domain ends the command.
    if (domains) {
        spells.fromList = true;
        spells.domains = domains->split(u',', Qt::SkipEmptyParts);
        const QStringList known = session.spellDomains();
        for (const QString& domain : spells.domains) {
            if (!known.contains(domain))
                return unknownChoice(ctx, QStringLiteral("Das Zaubergebiet"), domain, known);
        }
    }
    InstantChoices choices;
    choices.male = !opt.flag(u"--weiblich");
    // The default region is the first of the session's list; QList::value(0) yields an empty
    // QString when that list is empty.
    const auto region =
        listChoice(session.regions(), opt.text(u"--region"), session.regions().value(0),
                   QStringLiteral("Die Geburtsregion"), ctx);
    // The mother tongue is checked only when the region is valid, so an unknown region produces
    // one message. The check below then covers both failures.
    const auto tongue =
        region ? listChoice(session.motherTongues(), opt.text(u"--muttersprache"),
                            session.preselectedTongue(), QStringLiteral("Die Muttersprache"), ctx)
               : std::nullopt;
    if (!tongue)
        return CliUsage;
    choices.birthRegion = *region;
    choices.motherTongue = *tongue;

    // create's result is ignored; whether the hero must choose spells is read from the session
    // right after.
    static_cast<void>(session.create(0, choices, levelText));
    // Spell-choosing heroes finish through finishWithSpells, whose refusal ends with status 2
    // before anything is printed or written. Others finish plainly, with a note when --gebiete was
    // given but has no effect.
    if (session.needsSpellChoice()) {
        const SpellChoiceResult result = session.finishWithSpells(spells);
        if (!result.refusal.isEmpty())
            return usageError(ctx, result.refusal);
        printNotes(result.notes, ctx);
    } else {
        if (domains)
            printNotes({QStringLiteral("Dieser Heldentyp wählt keine Zauber; --gebiete bleibt "
                                       "unberücksichtigt.")},
                       ctx);
        session.finish();
    }
    return finishAndWrite(session.hero(), opt.text(u"--ausgabe"), ctx) ? CliOk : CliFailed;
}

// Loads the settings, catalogs and the hero type, then prints each requirement text on its own
// line, or "keine Voraussetzungen" when the list is empty. A load failure gives status 1.
int runRequirements(const CliArgs& args, CliContext& ctx)
{
    const QString path = *args.text(u"DATEI.p42");
    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    Catalogs catalogs;
    auto type = std::make_unique<TPrototyp>();
    if (!loadHeroCatalogs(settings, catalogs, ctx) || !loadHeroTypeFile(path, catalogs, *type, ctx))
        return CliFailed;
    const QStringList texts = requirementTexts(typeEntryOf(*type, path));
    for (const QString& text : texts)
        ctx.out << text << '\n';
    if (texts.isEmpty())
        ctx.out << "keine Voraussetzungen\n";
    return CliOk;
}

int runYouth(const CliArgs& args, CliContext& ctx)
{
    const QString name = *args.text(u"NAME");
    const auto date = args.date(u"--geburt");
    const auto output = args.text(u"--ausgabe");
    const bool female = args.flag(u"--weiblich");
    // An empty name is refused with status 2 before any dice are drawn.
    if (name.isEmpty())
        return usageError(ctx, QStringLiteral("Ein Held ohne Namen hat keine Jugend."));

    // The hero counts as male unless --weiblich is given. The birth date reaches the story only as
    // text from dateText.
    const QStringList lines = youthStoryLines(
        name, !female, dateText(date->day, date->month, date->year, false), ctx.rng);
    if (output) {
        // With --ausgabe the story goes only to the file and nothing to stdout. A failed write
        // names the native path and gives status 1.
        if (!TextFile::writeLines(*output, lines)) {
            ctx.err << "velk: Die Jugend konnte nicht erzeugt werden: \""
                    << QDir::toNativeSeparators(*output) << "\" konnte NICHT gespeichert werden!\n";
            return CliFailed;
        }
        return CliOk;
    }
    for (const QString& line : lines)
        ctx.out << line << '\n';
    return CliOk;
}

} // namespace

// Adds the four creation commands, each with its syntax table, usage line, help text and runner.
void registerCreationCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("erschaffen"),
         QStringLiteral("erschaffen --typ DATEI.p42 ...   erschafft einen Helden wie der "
                        "Erschaffungsassistent"),
         kCreate,
         QStringLiteral(
             "Erschafft einen Helden wie \"Helden erschaffen\" in Wiege, ohne Fenster:\n"
             "- Geburtswerte: gewürfelt (gute Eigenschaften W6+7, schlechte W6+1) und so oft neu\n"
             "  gewürfelt, bis sie die Voraussetzungen des Heldentyps erfüllen, oder mit --werte\n"
             "  vorgegeben. --wiederholen N wiederholt den Wurf N-mal wie \"Wurf wiederholen\"\n"
             "  (vor --werte; ohne --werte müssen dann die Würfe passen), so dass velk dieselben\n"
             "  Würfel wie das Fenster zieht. Vorgegebene Werte müssen auf dem Geburtsbildschirm\n"
             "  erreichbar sein (gute 8 bis 14, schlechte 2 bis 8, jeder gute Punkt über 13\n"
             "  kostet zwei schlechte Punkte) und die Voraussetzungen erfüllen; sonst nennt velk "
             "den Grund.\n"
             "- Der Held entsteht aus dem Heldentyp und erhält den Bonus seines Geburtsmonats;\n"
             "  der Satz dazu wird ausgegeben.\n"
             "- Beruf (eine Zeile aus Daten\\berufe.dat) mit dem Fertigkeitswert 3, 4 oder 5\n"
             "  (Vorgabe 3), Akademie (Kriegerakademie aus KriegerAka\\, für Magiertypen\n"
             "  Magierakademie aus MagierAka\\; ein Magier ohne --akademie bleibt ohne),\n"
             "  Regionalmodifikation (Regmod\\), Geburtsregion des Namens (eine Namensdatei;\n"
             "  Vorgabe die erste), Muttersprache (Vorgabe die erste der sortierten Liste, wie\n"
             "  das Fenster sie vorwählt) und Geschlecht (Vorgabe männlich). Name, Aberglauben\n"
             "  und die Steigerungen der ersten Stufe folgen.\n"
             "Ausgegeben wird der Held wie mit \"velk held zeigen\"; mit --ausgabe wird er in\n"
             "die Datei geschrieben. --seed wiederholt jedes Ergebnis.\n"
             "Falsche Angaben enden mit Status 2 und schreiben nichts; ein Heldentyp oder\n"
             "Katalog, der nicht gelesen werden kann, mit Status 1.\n"),
         runCreate});
    registry.add({QStringLiteral("voraussetzungen"),
                  QStringLiteral("voraussetzungen DATEI.p42        zeigt die Voraussetzungen eines "
                                 "Heldentyps"),
                  kRequirements,
                  QStringLiteral("Zeigt die Voraussetzungen eines Heldentyps, eine je Zeile, wie\n"
                                 "der Geburtsbildschirm sie nennt: gute Eigenschaften zuerst\n"
                                 "(\"MU >= 12\", \"KK > 13\"), dann schlechte (\"AG <=4\", \"HA "
                                 "<5\").\n"
                                 "Ein Heldentyp, der nicht gelesen werden kann, endet mit Status "
                                 "1.\n"),
                  runRequirements});
    registry.add(
        {QStringLiteral("jugend"),
         QStringLiteral("jugend NAME --geburt T M J ...   erzählt die Jugend eines Helden"), kYouth,
         QStringLiteral(
             "Würfelt die Jugendgeschichte eines Helden: Geburt mit Vorzeichen, Herkunft, ein\n"
             "bis drei Ereignisse der Kindheit und ein bis drei der Jugend. NAME ist der volle\n"
             "Name (in Anführungszeichen, wenn er Leerzeichen enthält); der Vorname ist das\n"
             "erste Wort. Ohne --ausgabe steht die Geschichte auf der Standardausgabe, mit\n"
             "--ausgabe in der Datei (Windows-1252, CR LF). Im Heldenbogen heißt die Datei\n"
             "\"Jugend des NAME.txt\" oder \"Jugend der NAME.txt\" im Heldenordner.\n"
             "Falsche Angaben enden mit Status 2, eine Datei, die nicht geschrieben werden\n"
             "kann, mit Status 1.\n"),
         runYouth});
    registry.add(
        {QStringLiteral("instantheld"),
         QStringLiteral("instantheld --typ ... --stufe N  erschafft einen Instant-Helden"),
         kInstant,
         QStringLiteral(
             "Erschafft einen fertigen Helden der Stufe 1 bis 30 wie \"Instant-Held\" in Wiege:\n"
             "Die Werte werden gewürfelt und in die Voraussetzungen des Heldentyps gezwungen,\n"
             "Name (aus der Geburtsregion, Vorgabe die erste), Muttersprache (Vorgabe Garethi),\n"
             "Stufe und Abenteuerpunkte gesetzt und alle Steigerungen bis zur Stufe ausgegeben.\n"
             "Ein Held mit Astralenergie und ohne Rituale wählt seine Zauber: --zauber typ\n"
             "(Vorgabe) behält die Zauber des Heldentyps; --gebiete zieht aus den genannten\n"
             "Zaubergebieten des Zauberkatalogs jeden Zauber mit P Prozent (10 bis 100 in\n"
             "Zehnerschritten, Vorgabe 50). Nur Helden ohne Zauberwahl erhalten Waffen.\n"
             "Ausgegeben wird der Held wie mit \"velk held zeigen\"; mit --ausgabe wird er in\n"
             "die Datei geschrieben. --seed wiederholt jedes Ergebnis.\n"
             "Falsche Angaben enden mit Status 2 und schreiben nichts; ein Heldentyp oder\n"
             "Katalog, der nicht gelesen werden kann, mit Status 1.\n"),
         runInstant});
}
