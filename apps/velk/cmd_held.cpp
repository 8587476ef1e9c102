// velk held zeigen, velk held ap, velk heldentyp zeigen (velk held bearbeiten: cmd_bearbeiten.cpp)
#include "herocli.h"

#include "common/settings.h"
#include "hero/derivedvalues.h"
#include "hero/herojson.h"
#include "hero/levelchange.h"

#include <QJsonDocument>

namespace {

// The forms of "velk held"; another form is one more table here.
const std::vector<CliSyntax> kHeroForms{
    {u"held zeigen"_qs, {textArg(u"DATEI.h42"), flag(u"--json")}},
    {u"held ap"_qs,
     {textArg(u"DATEI.h42"), intArg(u"PUNKTE", u"Die Zahl der Abenteuerpunkte"),
      intOption(u"--verschiebung", u"X").about(u"Die Verschiebung"),
      pathOption(u"--ausgabe", u"DATEI.h42")}},
    {u"held bearbeiten"_qs,
     {textArg(u"DATEI.h42"), pathOption(u"--ausgabe", u"DATEI.h42"), flag(u"--json"),
      choiceOption(u"--antwort", {u"ja"_qs, u"nein"_qs}).about(u"Die Antwort"),
      restArgs(u"SCHRITT")}},
};
// kShowHero and kEditHero point into kHeroForms by position, so reordering that table changes
// which form each name refers to; the "held" handler treats every form that is neither of these
// two as "held ap".
const CliSyntax& kShowHero = kHeroForms[0];
const CliSyntax& kEditHero = kHeroForms[2];
const std::vector<CliSyntax> kHeroTypeForms{
    {u"heldentyp zeigen"_qs,
     {textArg(u"DATEI.p42"), flag(u"--json"),
      flag(u"--tabellen").help(u"nur die W20-Tabellen und Voraussetzungen wie im Editor")}},
    {u"heldentyp bearbeiten"_qs,
     {flag(u"--neu").help(u"mit einem neuen Heldentyp beginnen").orNext(),
      textArg(u"TYP.p42").optional(), pathOption(u"--ausgabe", u"DATEI.p42"),
      choiceOption(u"--antwort", {u"ja"_qs, u"nein"_qs}).about(u"Die Antwort"),
      restArgs(u"SCHRITT").optional()}},
};
// Only the edit form gets a name here, because the "heldentyp" handler sends every other form to
// runShow; index 1 must therefore stay the edit form.
const CliSyntax& kEditHeroType = kHeroTypeForms[1];

// Leaving the adventure point field: level change, pools, due counts and the shift.
int runAdventurePoints(const CliArgs& args, CliContext& ctx)
{
    // Both options may be absent: an empty shift means nothing is redistributed, and an empty
    // output means the hero is only printed, never written.
    const auto shift = args.number(u"--verschiebung");
    const auto output = args.text(u"--ausgabe");

    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    Catalogs catalogs;
    // The hero lives on the heap here as well, as in runShow.
    auto hero = std::make_unique<THeldentyp>();
    // The catalogs are loaded before the hero file because loadHeroFile takes them. Either failure
    // returns CliFailed before any points are set. DATEI.h42 is dereferenced without a check; the
    // form declares it without .optional().
    if (!loadHeroCatalogs(settings, catalogs, ctx) ||
        !loadHeroFile(*args.text(u"DATEI.h42"), catalogs, *hero, ctx))
        return CliFailed;
    // An empty offer means no redistribution is available after setting the points. The message
    // below ties an offer to a level rise that leaves both talent and spell increases open.
    const auto offer = setAdventurePoints(*hero, *args.number(u"PUNKTE"));
    // A shift of 0 passes even without an offer, so "--verschiebung 0" never fails here. Any other
    // shift without an offer is a usage error, and nothing is written because saving comes last.
    if (shift && !offer && *shift != 0)
        return usageError(ctx, QStringLiteral("Eine Verschiebung zwischen Talent- und "
                                              "Zaubersteigerungen gibt es nur nach einem "
                                              "Stufenanstieg, solange beide offen sind."));
    // A shift that applyShift rejects is reported as out of range. For example, with maxShift 3, a
    // value of 5 or -4 gets "zwischen -3 und 3".
    if (shift && offer && !applyShift(*hero, *offer, *shift))
        return usageError(ctx, QStringLiteral("Die Verschiebung muß zwischen -%1 und %1 liegen.")
                                   .arg(offer->maxShift));

    // The printed values are read after setAdventurePoints and any shift, so they show the final
    // state that would be saved.
    const THeldentyp& h = *hero;
    ctx.out << "Abenteuerpunkte: " << h.ap << "\nStufe: " << h.level
            << "\nOffene Talentsteigerungen: " << h.talentIncreasesLeft
            << "\nOffene Zaubersteigerungen: " << h.spellIncreasesLeft
            << "\nOffene Ritualsteigerungen: " << h.ritualIncreasesLeft
            << "\nFällige Eigenschaftssteigerungen: " << h.pendingAttributeIncreases
            << "\nFällige Senkungsversuche schlechter Eigenschaften: "
            << h.pendingBadQualityReductions << "\nFällige Energiewürfe: " << h.pendingEnergyRolls
            << "\nFällige Umwandlungen in AE: " << h.pendingAstralConversions << '\n';
    // The hint about a possible shift appears only when an offer exists and no --verschiebung was
    // given; once a shift has been applied it is not repeated.
    if (offer && !shift)
        ctx.out << "Möglich: " << levelsText(offer->levels) << " bringen " << offer->talentIncreases
                << " TAW und " << offer->spellIncreases << " ZF; bis zu " << offer->maxShift
                << " lassen sich mit --verschiebung umverteilen.\n";
    // Saving is the last step, so every usage error above leaves the file untouched. A failed save
    // still returns status 1 after the values were printed.
    if (output && !saveHeroFile(h, *output, ctx))
        return CliFailed;
    return CliOk;
}

// Chooses which file argument runShow reads and which loader, printer and JSON converter it uses.
enum class ShowKind { Hero, HeroType };

int runShow(const CliArgs& args, CliContext& ctx, ShowKind kind)
{
    // The hero form names its file DATEI.h42 and the hero-type form DATEI.p42. Both are declared
    // without .optional(), so the dereference relies on the parser having filled them.
    const QString path = *args.text(kind == ShowKind::Hero ? u"DATEI.h42" : u"DATEI.p42");
    const bool json = args.flag(u"--json");

    // The catalogs are loaded for both kinds before the file, because both file loaders take them.
    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    Catalogs catalogs;
    if (!loadHeroCatalogs(settings, catalogs, ctx))
        return CliFailed;

    QJsonObject object;
    if (kind == ShowKind::Hero) {
        // On the heap: a hero holds its spells and items by value.
        auto hero = std::make_unique<THeldentyp>();
        if (!loadHeroFile(path, catalogs, *hero, ctx))
            return CliFailed;
        // Without --json the readable printer writes the hero and returns at once; object is only
        // filled on the JSON path.
        if (!json) {
            printHero(ctx.out, *hero);
            return CliOk;
        }
        object = heroToJson(*hero);
    } else {
        auto type = std::make_unique<TPrototyp>();
        if (!loadHeroTypeFile(path, catalogs, *type, ctx))
            return CliFailed;
        // --tabellen is checked before --json, so with both flags only the tables are printed and
        // the JSON is skipped.
        if (args.flag(u"--tabellen")) {
            printHeroTypeTables(ctx.out, *type);
            return CliOk;
        }
        if (!json) {
            printHeroType(ctx.out, *type);
            return CliOk;
        }
        object = heroTypeToJson(*type);
    }
    // The JSON document is turned into indented UTF-8 bytes and then into a QString for the text
    // stream.
    ctx.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    return CliOk;
}

} // namespace

// Registers two commands, "held" with three forms and "heldentyp" with two, each with its own
// handler and extra help text.
void registerHeroCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("held"),
         QStringLiteral("held zeigen|ap|bearbeiten DATEI.h42 ... zeigt einen Helden, setzt "
                        "seine Abenteuerpunkte, bearbeitet ihn"),
         kHeroForms,
         QStringLiteral(
             "held zeigen liest eine Heldendatei und zeigt Eigenschaften, schlechte\n"
             "Eigenschaften, Energien, abgeleitete Werte, Talente nach Gruppen, Zauber,\n"
             "Waffen, Rüstungen, Sprachen, Gegenstände und Notizen. Die Talentnamen der\n"
             "Gruppen 1 bis 7 stammen aus talente.dat im Datenordner des Basisordners.\n"
             "Mit --json werden alle Felder als JSON ausgegeben.\n"
             "\n"
             "held ap setzt die Abenteuerpunkte wie das Feld \"AbenteuerPunkte\" im\n"
             "Heldenbogen (0 bis 1000000; darüber oder darunter wird berichtigt): Ändert sich\n"
             "die Stufe, wachsen oder schrumpfen die offenen Steigerungen und die fälligen\n"
             "Eigenschafts-, Senkungs-, Energie- und AE-Schritte. Nach einem Anstieg lassen\n"
             "sich mit --verschiebung X bis zu X Talentsteigerungen in Zaubersteigerungen\n"
             "umwandeln (negativ: umgekehrt), höchstens so viele, wie der Held je Stufe\n"
             "verschieben darf. Gezeigt werden Stufe, offene Steigerungen und fällige\n"
             "Schritte; mit --ausgabe wird der Held in die Datei geschrieben.\n"
             "\n"
             "Eine Datei, die nicht gelesen werden kann oder fehlerhaft ist, endet mit\n"
             "Status 1, falsche Angaben mit Status 2 (dann wird nichts geschrieben).\n"),
         [](const CliArgs& args, CliContext& ctx) {
             // Only the show and edit forms are matched explicitly; any other parsed form falls
             // through to runAdventurePoints, which is the "held ap" form.
             if (args.isForm(kShowHero))
                 return runShow(args, ctx, ShowKind::Hero);
             if (args.isForm(kEditHero))
                 return runHeroEdit(args, ctx);
             return runAdventurePoints(args, ctx);
         },
         heroEditHelp()});
    registry.add(
        {QStringLiteral("heldentyp"),
         QStringLiteral("heldentyp zeigen|bearbeiten ... zeigt oder bearbeitet einen Heldentyp"),
         kHeroTypeForms,
         QStringLiteral("Liest eine Heldentypdatei und zeigt die Voraussetzungen (>=, >, <=, <),\n"
                        "Energien, Steigerungen je Stufe, Talente nach Gruppen, Zauber,\n"
                        "Sonderfertigkeiten, die Würfeltabellen für Haarfarbe und Stand sowie\n"
                        "Größe und Gewicht. Mit --json werden alle Felder als JSON ausgegeben.\n"
                        "Eine Datei, die nicht gelesen werden kann oder fehlerhaft ist, endet mit\n"
                        "Status 1. Mit --tabellen nur die W20-Tabellen (Bereiche wie \"7\" und\n"
                        "\"1-5\") und die Voraussetzungen, wie der Heldentyp-Editor sie zeigt.\n"),
         [](const CliArgs& args, CliContext& ctx) {
             // The edit form is matched first; everything else is treated as "heldentyp zeigen".
             if (args.isForm(kEditHeroType))
                 return runHeroTypeEdit(args, ctx);
             return runShow(args, ctx, ShowKind::HeroType);
         },
         heroTypeEditHelp()});
}
