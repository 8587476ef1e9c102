// velk erschaffen, velk voraussetzungen, velk jugend, velk instantheld
#include "herocli.h"

#include "common/calendar.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "hero/academies.h"
#include "hero/birth.h"
#include "hero/instanthero.h"
#include "hero/languages.h"
#include "hero/localvalues.h"
#include "hero/youthstory.h"
#include "names/names.h"

#include <QDir>
#include <QHash>

#include <memory>

namespace {

// Rolls before velk gives up on a type whose requirements the rolls never meet.
constexpr int kMostRolls = 100000;
const QString kDefaultMotherTongue = QStringLiteral("Garethi");

const std::vector<CliSyntax> kCreate{
    {u"erschaffen"_qs,
     {pathOption(u"--typ", u"DATEI.p42").need(),
      textOption(u"--werte", u"\"MU KL IN CH FF GE KK AG HA RA TA NG GG JZ\""),
      textOption(u"--beruf", u"TEXT"),
      choiceOption(u"--fertigkeit", {u"3"_qs, u"4"_qs, u"5"_qs}).about(u"Den Fertigkeitswert"),
      textOption(u"--akademie", u"NAME"), textOption(u"--regionalmod", u"NAME"),
      textOption(u"--region", u"NAME"), textOption(u"--muttersprache", u"NAME"),
      flag(u"--weiblich"), pathOption(u"--ausgabe", u"DATEI.h42")}}};
const std::vector<CliSyntax> kInstant{
    {u"instantheld"_qs,
     {pathOption(u"--typ", u"DATEI.p42").need(), textOption(u"--stufe", u"N").need(),
      textOption(u"--region", u"NAME"), textOption(u"--muttersprache", u"NAME"),
      flag(u"--weiblich"), textOption(u"--zauber", u"typ").orNext(),
      textOption(u"--gebiete", u"G1,G2"),
      intOption(u"--prozent", u"P").about(u"Der Anteil bekannter Zauber"),
      pathOption(u"--ausgabe", u"DATEI.h42")}}};
const std::vector<CliSyntax> kRequirements{{u"voraussetzungen"_qs, {textArg(u"DATEI.p42")}}};
const std::vector<CliSyntax> kYouth{
    {u"jugend"_qs,
     {textArg(u"NAME"), flag(u"--weiblich"), dateOption(u"--geburt").need(),
      pathOption(u"--ausgabe", u"DATEI")}}};

QString listText(const QStringList& names)
{
    return names.isEmpty() ? QStringLiteral("keine") : names.join(QStringLiteral(", "));
}

int unknownChoice(CliContext& ctx, const QString& what, const QString& name,
                  const QStringList& known)
{
    return usageError(
        ctx,
        QStringLiteral("%1 \"%2\" gibt es nicht. Vorhanden: %3.").arg(what, name, listText(known)));
}

QStringList regionsOf(const NameTable& names)
{
    QStringList regions;
    for (const tnamlist& list : names.lists)
        regions << list.region;
    regions.sort(Qt::CaseInsensitive);
    return regions;
}

// What both creating commands read: settings, catalogs, the hero type and the name files.
struct CreationData {
    SuiteSettings settings;
    Catalogs catalogs;
    std::unique_ptr<TPrototyp> type = std::make_unique<TPrototyp>();
    NameTable names;
};

bool loadCreationData(const QString& typePath, CreationData& data, CliContext& ctx)
{
    data.settings = loadSuiteSettings(ctx.base, SettingsScope::HeroGenerator);
    if (!loadHeroCatalogs(data.settings, data.catalogs, ctx) ||
        !loadHeroTypeFile(typePath, data.catalogs, *data.type, ctx))
        return false;
    printNotes(loadNameFiles(data.names, suitePath(ctx.base, data.settings.pfade.namen)).messages(),
               ctx);
    return true;
}

// The birth region: the given one, else the first of the sorted list as the screens select it.
std::optional<QString> birthRegion(const NameTable& names, const std::optional<QString>& given,
                                   CliContext& ctx)
{
    const QStringList regions = regionsOf(names);
    if (!given)
        return regions.isEmpty() ? QString() : regions.first();
    if (findRegion(names, *given) < 0) {
        unknownChoice(ctx, QStringLiteral("Die Geburtsregion"), *given, regions);
        return std::nullopt;
    }
    return given;
}

std::optional<QString> motherTongue(const QStringList& choices, const std::optional<QString>& given,
                                    CliContext& ctx)
{
    const QString tongue = given.value_or(kDefaultMotherTongue);
    if (choices.contains(tongue))
        return tongue;
    unknownChoice(ctx, QStringLiteral("Die Muttersprache"), tongue, choices);
    return std::nullopt;
}

// The 14 values of --werte: MU KL IN CH FF GE KK AG HA RA TA NG GG JZ.
bool takeValues(const QString& text, THeldentyp& hero, CliContext& ctx)
{
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != kAttributeCount + kBadQualityCount) {
        usageError(ctx, QStringLiteral("--werte braucht 14 Zahlen: MU KL IN CH FF GE KK AG HA RA "
                                       "TA NG GG JZ."));
        return false;
    }
    for (int i = 0; i < parts.size(); ++i) {
        const auto value = intArgument(parts[i], QStringLiteral("Der Wert"), ctx);
        if (!value)
            return false;
        if (i < kAttributeCount)
            hero.attributes[std::size_t(i)] = *value;
        else
            hero.badQualities[std::size_t(i - kAttributeCount)] = *value;
    }
    return true;
}

// The birth values: the given ones if the birth screen accepts them for the type, else rolls
// until they meet the type's requirements, as the user would roll again.
bool birthValues(const std::optional<QString>& given, const TPrototyp& type, THeldentyp& hero,
                 CliContext& ctx)
{
    const ttest entry = typeEntryOf(type, QString());
    const QString unmet = QStringLiteral("Die Werte erfüllen noch nicht die Voraussetzungen!");
    if (given) {
        if (!takeValues(*given, hero, ctx))
            return false;
        const QString refusal = creationValuesRefusal(hero.attributes, hero.badQualities);
        if (!refusal.isEmpty() || !meetsRequirements(hero, entry)) {
            usageError(ctx, refusal.isEmpty() ? unmet : refusal);
            return false;
        }
        return true;
    }
    for (int roll = 0; roll < kMostRolls; ++roll) {
        rollBirthValues(hero, ctx.rng);
        if (meetsRequirements(hero, entry))
            return true;
    }
    usageError(ctx, unmet + QStringLiteral(" Kein Wurf erreicht sie; mit --werte lassen sich die "
                                           "Werte angeben."));
    return false;
}

template <typename T>
std::optional<T> choiceByName(Outcome (*load)(ChoiceFiles<T>&, const tpfade&), const tpfade& pfade,
                              const std::optional<QString>& name, const QString& what,
                              CliContext& ctx, bool* refused)
{
    ChoiceFiles<T> files;
    printNotes(load(files, pfade).messages(), ctx);
    if (!name)
        return std::nullopt;
    if (const T* entry = files.find(*name))
        return *entry;
    unknownChoice(ctx, what, *name, files.sortedNames());
    *refused = true;
    return std::nullopt;
}

bool finishAndWrite(const THeldentyp& hero, const std::optional<QString>& output, CliContext& ctx)
{
    printHero(ctx.out, hero);
    return !output || saveHeroFile(hero, *output, ctx);
}

int runCreate(const CliArgs& opt, CliContext& ctx)
{
    LocalChoices choices;
    if (const auto skill = opt.text(u"--fertigkeit"))
        choices.skillValue = skill->toInt();

    CreationData data;
    if (!loadCreationData(*opt.text(u"--typ"), data, ctx))
        return CliFailed;
    const tpfade& pfade = data.settings.pfade;
    const Loaded<QStringList> readProfessionList = readProfessions(pfade);
    const QStringList& professions = readProfessionList.value;
    if (const auto profession = opt.text(u"--beruf")) {
        if (!readProfessionList.outcome) {
            ctx.err << "velk: " << readProfessionList.outcome.error().message() << '\n';
            return CliFailed;
        }
        if (!professions.contains(*profession))
            return unknownChoice(ctx, QStringLiteral("Den Beruf"), *profession, professions);
        choices.profession = *profession;
    }
    bool refused = false;
    choices.regional = choiceByName(loadRegionalModifications, pfade, opt.text(u"--regionalmod"),
                                    QStringLiteral("Die Regionalmodifikation"), ctx, &refused);
    if (data.type->mageType)
        choices.mageAcademy = choiceByName(loadMageAcademies, pfade, opt.text(u"--akademie"),
                                           QStringLiteral("Die Magierakademie"), ctx, &refused);
    else
        choices.warriorAcademy = choiceByName(loadWarriorAcademies, pfade, opt.text(u"--akademie"),
                                              QStringLiteral("Die Kriegerakademie"), ctx, &refused);
    const auto region = birthRegion(data.names, opt.text(u"--region"), ctx);
    if (refused || !region)
        return CliUsage;
    choices.birthRegion = *region;

    auto hero = std::make_unique<THeldentyp>();
    if (!birthValues(opt.text(u"--werte"), *data.type, *hero, ctx))
        return CliUsage;
    const auto tongue = motherTongue(motherTongueChoices(*hero), opt.text(u"--muttersprache"), ctx);
    if (!tongue)
        return CliUsage;
    choices.motherTongue = *tongue;

    ctx.out << createHeroFromBirth(*hero, *data.type, data.settings, ctx.rng) << "\n\n";
    hero->male = !opt.flag(u"--weiblich");
    rollExampleName(*hero, data.names, choices.birthRegion, ctx.rng);
    printNotes(finishHero(*hero, choices, ctx.rng), ctx);
    return finishAndWrite(*hero, opt.text(u"--ausgabe"), ctx) ? CliOk : CliFailed;
}

int runInstant(const CliArgs& opt, CliContext& ctx)
{
    InstantChoices choices;
    const auto level = instantLevel(*opt.text(u"--stufe"));
    if (!level)
        return usageError(ctx, QStringLiteral("Die Stufe muß zwischen 1 und 30 liegen!"));
    choices.level = *level;
    choices.male = !opt.flag(u"--weiblich");

    SpellChoice spells;
    const auto domains = opt.text(u"--gebiete");
    const auto percent = opt.text(u"--prozent");
    const auto mode = opt.text(u"--zauber");
    if (mode && (*mode != u"typ" || domains))
        return usageError(ctx, QStringLiteral("--zauber kennt nur \"typ\" und steht nicht neben "
                                              "--gebiete."));
    if (percent && !domains)
        return usageError(ctx, QStringLiteral("--prozent gilt nur mit --gebiete."));
    if (percent) {
        const auto value = opt.number(u"--prozent");
        if (*value < 10 || *value > 100 || *value % 10 != 0)
            return usageError(ctx, QStringLiteral("Der Anteil bekannter Zauber ist 10, 20, ... "
                                                  "oder 100 Prozent."));
        spells.percent = *value;
    }

    CreationData data;
    if (!loadCreationData(*opt.text(u"--typ"), data, ctx))
        return CliFailed;
    if (domains) {
        spells.fromList = true;
        spells.domains = domains->split(u',', Qt::SkipEmptyParts);
        const QStringList known = spellDomains(data.catalogs.spells);
        for (const QString& domain : spells.domains) {
            if (!known.contains(domain))
                return unknownChoice(ctx, QStringLiteral("Das Zaubergebiet"), domain, known);
        }
    }
    const auto region = birthRegion(data.names, opt.text(u"--region"), ctx);
    // The window offers the languages of the hero it shows; with FF above 11 "Atak" as well.
    THeldentyp dexterous;
    dexterous.attributes[FF] = 12;
    const auto tongue =
        region ? motherTongue(motherTongueChoices(dexterous), opt.text(u"--muttersprache"), ctx)
               : std::nullopt;
    if (!tongue)
        return CliUsage;
    choices.birthRegion = *region;
    choices.motherTongue = *tongue;

    auto hero = std::make_unique<THeldentyp>();
    startInstantHero(*hero, *data.type, choices, data.settings, data.names, ctx.rng);
    if (needsSpellChoice(*hero)) {
        const SpellChoiceResult result =
            finishInstantHeroWithSpells(*hero, data.catalogs.spells, spells, ctx.rng);
        if (!result.refusal.isEmpty())
            return usageError(ctx, result.refusal);
        printNotes(result.notes, ctx);
    } else {
        if (domains)
            printNotes({QStringLiteral("Dieser Heldentyp wählt keine Zauber; --gebiete bleibt "
                                       "unberücksichtigt.")},
                       ctx);
        finishInstantHero(*hero, data.catalogs.weapons, ctx.rng);
    }
    return finishAndWrite(*hero, opt.text(u"--ausgabe"), ctx) ? CliOk : CliFailed;
}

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
    if (name.isEmpty())
        return usageError(ctx, QStringLiteral("Ein Held ohne Namen hat keine Jugend."));

    const QStringList lines = youthStoryLines(
        name, !female, dateText(date->day, date->month, date->year, false), ctx.rng);
    if (output) {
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
             "  vorgegeben. Vorgegebene Werte müssen auf dem Geburtsbildschirm erreichbar sein\n"
             "  (gute 8 bis 14, schlechte 2 bis 8, jeder gute Punkt über 13 kostet zwei\n"
             "  schlechte Punkte) und die Voraussetzungen erfüllen; sonst nennt velk den Grund.\n"
             "- Der Held entsteht aus dem Heldentyp und erhält den Bonus seines Geburtsmonats;\n"
             "  der Satz dazu wird ausgegeben.\n"
             "- Beruf (eine Zeile aus Daten\\berufe.dat) mit dem Fertigkeitswert 3, 4 oder 5\n"
             "  (Vorgabe 3), Akademie (Kriegerakademie aus KriegerAka\\, für Magiertypen\n"
             "  Magierakademie aus MagierAka\\; ein Magier ohne --akademie bleibt ohne),\n"
             "  Regionalmodifikation (Regmod\\), Geburtsregion des Namens (eine Namensdatei;\n"
             "  Vorgabe die erste), Muttersprache (Vorgabe Garethi) und Geschlecht (Vorgabe\n"
             "  männlich). Name, Aberglauben und die Steigerungen der ersten Stufe folgen.\n"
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
