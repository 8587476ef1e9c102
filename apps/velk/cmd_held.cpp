// velk held zeigen, velk held ap, velk heldentyp zeigen
#include "herocli.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/settings.h"
#include "hero/herojson.h"
#include "hero/herorules.h"
#include "hero/levelchange.h"

#include <QDir>
#include <QJsonDocument>

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
}

QString requirementText(int code)
{
    const Requirement r = Requirement::fromCode(code);
    return r.kind == Requirement::None ? QStringLiteral("–")
                                       : r.operatorText() + u' ' + QString::number(r.bound);
}

template <typename Format>
void printSevenValues(QTextStream& out, const QString& title, const std::array<QString, 7>& names,
                      const std::array<int, 7>& values, Format format)
{
    out << title << ":\n";
    for (std::size_t i = 0; i < names.size(); ++i)
        out << "  " << names[i] << ": " << format(values[i]) << '\n';
}

void printBasis(QTextStream& out, const TBasis& b, bool isType)
{
    const auto value = [isType](int v) { return isType ? requirementText(v) : QString::number(v); };
    printSevenValues(out, isType ? u"Voraussetzungen Eigenschaften"_qs : u"Eigenschaften"_qs,
                     Names::attributeNames, b.attributes, value);
    printSevenValues(
        out, isType ? u"Voraussetzungen schlechte Eigenschaften"_qs : u"Schlechte Eigenschaften"_qs,
        Names::badQualityNames, b.badQualities, value);
    out << "Lebensenergie: " << b.le << "\nAstralenergie: " << b.ae << "\nKarmaenergie: " << b.ke
        << "\nGeschwindigkeit: " << b.gs << "\nBE-Abzug: " << b.beReduction
        << "\nMR-Bonus: " << b.mrBonus << "\nLE-Zuwachs je Stufe: " << b.leGrowthDice
        << "\nAE-Zuwachs je Stufe: " << b.aeGrowthDice
        << "\nLE und AE getrennt: " << yesNo(b.leAeSeparate) << "\nMagiertyp: " << yesNo(b.mageType)
        << "\nTalentsteigerungen je Stufe: " << b.talentIncreasesPerLevel
        << "\nZaubersteigerungen je Stufe: " << b.spellIncreasesPerLevel
        << "\nVerschiebbar auf Zauber: " << b.talentToSpellShiftPerLevel
        << "\nRituale: " << yesNo(b.hasRituals)
        << "\nRitualsteigerungen je Stufe: " << b.ritualIncreasesPerLevel << '\n';

    out << "Talente:\n";
    for (int gi = 0; gi < kTalentGroups; ++gi) {
        const TTalentgruppe& g = b.talentGroups[std::size_t(gi)];
        out << "  " << gi + 1 << ". " << g.groupName << " (" << g.count() << ")\n";
        for (const TTalent& t : g.talents)
            out << "    " << t.name << ": " << t.value << " (" << t.increasesPerLevel
                << " je Stufe)\n";
    }
    out << "Zauber (" << b.spells.size() << "):\n";
    for (const Tzauber& s : b.spells)
        out << "  " << s.name << " (" << s.origin << ", " << s.domain << "): " << s.value << " ("
            << s.increasesPerLevel << " je Stufe)\n";
    out << (isType ? "Sonderfertigkeiten:\n" : "Erlernbare Sonderfertigkeiten:\n");
    for (const QString& ability : b.specialAbilities)
        out << "  " << ability << '\n';
}

// "1–5 schwarz, 6–11 blond".
QString dieTableText(const std::array<QString, kDieTableSize>& table)
{
    QStringList parts;
    for (const DieRun& run : dieTableRuns(table)) {
        const QString range = run.from == run.to
                                  ? QString::number(run.from)
                                  : QStringLiteral("%1–%2").arg(run.from).arg(run.to);
        parts << range + u' ' + run.text;
    }
    return parts.join(QStringLiteral(", "));
}

void printHeroType(QTextStream& out, const TPrototyp& t)
{
    out << "Heldentyp: " << t.typeName << '\n';
    printBasis(out, t, true);
    out << "Sonderfertigkeiten alle sofort: " << yesNo(t.allSpecialAbilitiesAtOnce) << '\n'
        << "Haarfarbe (W20): " << dieTableText(t.hairColours) << '\n'
        << "Stand der Eltern (W20): " << dieTableText(t.estates) << '\n'
        << "Körpergröße: " << t.heightDice << " cm\n"
        << "Gewicht: Größe - " << t.weightOffset << " Stein\n";
}

} // namespace

void printHero(QTextStream& out, const THeldentyp& h)
{
    out << "Name: " << h.name << "\nNamensregion: " << h.nameRegion << "\nTitel: " << h.title
        << "\nTypus: " << h.typeName << "\nGeschlecht: " << (h.male ? "männlich" : "weiblich")
        << "\nGeburtstag: " << dateText(h.birthDay, h.birthMonth, h.birthYear, false)
        << "\nGeburtsort: " << h.birthplace << "\nAlter: " << h.age << "\nGottheit: " << h.deity
        << "\nHaarfarbe: " << h.hairColour << "\nAugenfarbe: " << h.eyeColour
        << "\nStand der Eltern: " << h.estate << "\nGröße: " << h.height
        << " cm\nGewicht: " << h.weight << " Stein"
        << "\nStufe: " << h.level << " (" << fameOf(h.level) << ")"
        << "\nAbenteuerpunkte: " << h.ap << " (nächste Stufe ab " << nextLevelAp(h) << ")\n";
    printBasis(out, h, false);
    out << "Erlernte Sonderfertigkeiten:\n";
    for (const QString& ability : h.acquiredAbilities)
        out << "  " << ability << '\n';
    out << "Ausdauer: " << endurance(h) << "\nMagieresistenz: " << magicResistance(h)
        << "\nAT-Basis: " << attackBase(h) << "\nPA-Basis: " << parryBase(h)
        << "\nFK-Basis: " << rangedBase(h) << "\nAusweichen: " << dodgeBase(h)
        << "\nRüstungsschutz: " << armourProtection(h) << "\nBehinderung: " << armourEncumbrance(h)
        << "\nTragkraft: " << carryingCapacity(h) << " Uz\n";
    out << "Kampfwerte (AT/PA):\n";
    const QList<TTalent>& combat = h.group(Talents::kCombatGroup).talents;
    for (int k = 0; k < std::min<int>(combat.size(), Talents::kLastCombatPosition); ++k) {
        const auto i = std::size_t(k);
        out << "  " << combat[k].name << ": " << h.attackValues[i] << '/' << h.parryValues[i]
            << '\n';
    }
    out << "Waffen (" << h.weapons.size() << "):\n";
    for (const Twaffe& w : h.weapons) {
        out << "  " << w.name << ": TP " << w.damage;
        if (w.isRanged())
            out << ", Entfernungsmod. " << w.rangeModifiers << ", RW " << w.range;
        else
            out << ", KK-Bonus " << w.strengthBonus << ", WV " << w.comparison;
        out << ", BF " << w.breakFactor << ", " << w.weight << " Uz\n";
    }
    out << "Rüstungen (" << h.armours.size() << "):\n";
    for (const Truestung& a : h.armours)
        out << "  " << a.name << ": RS " << a.protection << ", BE " << a.encumbrance << ", "
            << a.weight << " Uz\n";
    out << "Sprachen (" << h.languages.size() << "):\n";
    for (const Tsprache& l : h.languages)
        out << "  " << l.name << ": " << l.value << '\n';
    out << "Gegenstände (" << h.items.size() << "):\n";
    for (const tgegenstand& item : h.items)
        out << "  " << item.name << " (" << item.weight << " Uz)\n";
    out << "Notizen:\n";
    for (const QString& note : h.notes)
        out << "  " << note << '\n';
    out << "Offene Steigerungen: Talente " << h.talentIncreasesLeft << ", Zauber "
        << h.spellIncreasesLeft << ", Rituale " << h.ritualIncreasesLeft << '\n'
        << "Bogenvorlage: " << h.printTemplate << '\n';
}

bool loadHeroCatalogs(const SuiteSettings& settings, Catalogs& catalogs, CliContext& ctx)
{
    const Outcome result = loadCatalogs(catalogs, settings.pfade);
    if (!result.ok())
        ctx.err << "velk: Die Regelkataloge konnten nicht geladen werden: "
                << result.error().message() << '\n';
    return result.ok();
}

bool loadHeroFile(const QString& path, const Catalogs& catalogs, THeldentyp& hero, CliContext& ctx)
{
    const Outcome loaded = loadHero(hero, path, catalogs.talents);
    if (!loaded.ok())
        ctx.err << "velk: " << loaded.error().message() << '\n';
    return loaded.ok();
}

bool loadHeroTypeFile(const QString& path, const Catalogs& catalogs, TPrototyp& type,
                      CliContext& ctx)
{
    const Outcome loaded = loadHeroType(type, path, catalogs.talents);
    if (!loaded.ok())
        ctx.err << "velk: " << loaded.error().message() << '\n';
    return loaded.ok();
}

bool saveHeroFile(const THeldentyp& hero, const QString& path, CliContext& ctx)
{
    if (saveHero(hero, path))
        return true;
    ctx.err << "velk: \"" << QDir::toNativeSeparators(path)
            << "\" konnte NICHT gespeichert werden!\n";
    return false;
}

namespace {

// Leaving the adventure point field: level change, pools, due counts and the shift.
int runAdventurePoints(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    bool missingShift = false;
    bool missingOutput = false;
    const auto shiftText = takeOption(args, QStringLiteral("--verschiebung"), &missingShift);
    const auto output = takeOption(args, QStringLiteral("--ausgabe"), &missingOutput);
    if (missingShift || missingOutput)
        return usageError(ctx, QStringLiteral("Nach %1 fehlt der Wert.")
                                   .arg(missingShift ? u"--verschiebung"_qs : u"--ausgabe"_qs));
    if (args.size() != 2 || args[0].startsWith(u"--") || args[1].startsWith(u"--"))
        return usageError(ctx, QStringLiteral("Aufruf: velk held ap DATEI.h42 PUNKTE "
                                              "[--verschiebung X] [--ausgabe DATEI.h42]"));
    const auto points = intArgument(args[1], QStringLiteral("Die Zahl der Abenteuerpunkte"), ctx);
    if (!points)
        return CliUsage;
    std::optional<int> shift;
    if (shiftText) {
        shift = intArgument(*shiftText, QStringLiteral("Die Verschiebung"), ctx);
        if (!shift)
            return CliUsage;
    }

    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    Catalogs catalogs;
    auto hero = std::make_unique<THeldentyp>();
    if (!loadHeroCatalogs(settings, catalogs, ctx) || !loadHeroFile(args[0], catalogs, *hero, ctx))
        return CliFailed;
    const auto offer = setAdventurePoints(*hero, *points);
    if (shift && !offer && *shift != 0)
        return usageError(ctx, QStringLiteral("Eine Verschiebung zwischen Talent- und "
                                              "Zaubersteigerungen gibt es nur nach einem "
                                              "Stufenanstieg, solange beide offen sind."));
    if (shift && offer && !applyShift(*hero, *offer, *shift))
        return usageError(ctx, QStringLiteral("Die Verschiebung muß zwischen -%1 und %1 liegen.")
                                   .arg(offer->maxShift));

    const THeldentyp& h = *hero;
    ctx.out << "Abenteuerpunkte: " << h.ap << "\nStufe: " << h.level
            << "\nOffene Talentsteigerungen: " << h.talentIncreasesLeft
            << "\nOffene Zaubersteigerungen: " << h.spellIncreasesLeft
            << "\nOffene Ritualsteigerungen: " << h.ritualIncreasesLeft
            << "\nFällige Eigenschaftssteigerungen: " << h.pendingAttributeIncreases
            << "\nFällige Senkungsversuche schlechter Eigenschaften: "
            << h.pendingBadQualityReductions << "\nFällige Energiewürfe: " << h.pendingEnergyRolls
            << "\nFällige Umwandlungen in AE: " << h.pendingAstralConversions << '\n';
    if (offer && !shift)
        ctx.out << "Möglich: " << levelsText(offer->levels) << " bringen " << offer->talentIncreases
                << " TAW und " << offer->spellIncreases << " ZF; bis zu " << offer->maxShift
                << " lassen sich mit --verschiebung umverteilen.\n";
    if (output && !saveHeroFile(h, *output, ctx))
        return CliFailed;
    return CliOk;
}

enum class ShowKind { Hero, HeroType };

int runShow(const QStringList& arguments, CliContext& ctx, ShowKind kind)
{
    const QString usage = kind == ShowKind::Hero
                              ? QStringLiteral("Aufruf: velk held zeigen DATEI.h42 [--json] oder "
                                               "velk held ap DATEI.h42 PUNKTE [--verschiebung X] "
                                               "[--ausgabe DATEI.h42]")
                              : QStringLiteral("Aufruf: velk heldentyp zeigen DATEI.p42 [--json]");
    QStringList args = arguments;
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    if (args.size() != 2 || args[0] != u"zeigen" || args[1].startsWith(u"--"))
        return usageError(ctx, usage);
    const QString path = args[1];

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
        if (!json) {
            printHero(ctx.out, *hero);
            return CliOk;
        }
        object = heroToJson(*hero);
    } else {
        auto type = std::make_unique<TPrototyp>();
        if (!loadHeroTypeFile(path, catalogs, *type, ctx))
            return CliFailed;
        if (!json) {
            printHeroType(ctx.out, *type);
            return CliOk;
        }
        object = heroTypeToJson(*type);
    }
    ctx.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    return CliOk;
}

} // namespace

void registerHeroCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("held"),
         QStringLiteral("held zeigen|ap DATEI.h42 ...     zeigt einen Helden, setzt seine "
                        "Abenteuerpunkte"),
         QStringLiteral(
             "Aufruf: velk held zeigen DATEI.h42 [--json]\n"
             "       velk held ap DATEI.h42 PUNKTE [--verschiebung X] [--ausgabe DATEI.h42]\n"
             "\n"
             "held zeigen liest eine Heldendatei und zeigt Eigenschaften, schlechte\n"
             "Eigenschaften, Energien, abgeleitete Werte, Talente nach Gruppen, Zauber,\n"
             "Waffen, Rüstungen, Sprachen, Gegenstände und Notizen. Die Talentnamen der\n"
             "Gruppen 1 bis 7 stammen aus talente.dat im Datenordner des Basisordners.\n"
             "Mit --json werden alle Felder als JSON ausgegeben.\n"
             "\n"
             "held ap setzt die Abenteuerpunkte wie das Feld \"AbenteuerPunkte\" im\n"
             "Heldenbogen (0 bis 32000; darüber oder darunter wird berichtigt): Ändert sich\n"
             "die Stufe, wachsen oder schrumpfen die offenen Steigerungen und die fälligen\n"
             "Eigenschafts-, Senkungs-, Energie- und AE-Schritte. Nach einem Anstieg lassen\n"
             "sich mit --verschiebung X bis zu X Talentsteigerungen in Zaubersteigerungen\n"
             "umwandeln (negativ: umgekehrt), höchstens so viele, wie der Held je Stufe\n"
             "verschieben darf. Gezeigt werden Stufe, offene Steigerungen und fällige\n"
             "Schritte; mit --ausgabe wird der Held in die Datei geschrieben.\n"
             "\n"
             "Eine Datei, die nicht gelesen werden kann oder fehlerhaft ist, endet mit\n"
             "Status 1, falsche Angaben mit Status 2 (dann wird nichts geschrieben).\n"),
         [](const QStringList& args, CliContext& ctx) {
             if (!args.isEmpty() && args.first() == u"ap")
                 return runAdventurePoints(args.mid(1), ctx);
             return runShow(args, ctx, ShowKind::Hero);
         }});
    registry.add(
        {QStringLiteral("heldentyp"),
         QStringLiteral("heldentyp zeigen DATEI.p42 [--json] zeigt einen Heldentyp"),
         QStringLiteral("Aufruf: velk heldentyp zeigen DATEI.p42 [--json]\n"
                        "\n"
                        "Liest eine Heldentypdatei und zeigt die Voraussetzungen (>=, >, <=, <),\n"
                        "Energien, Steigerungen je Stufe, Talente nach Gruppen, Zauber,\n"
                        "Sonderfertigkeiten, die Würfeltabellen für Haarfarbe und Stand sowie\n"
                        "Größe und Gewicht. Mit --json werden alle Felder als JSON ausgegeben.\n"
                        "Eine Datei, die nicht gelesen werden kann oder fehlerhaft ist, endet mit\n"
                        "Status 1.\n"),
         [](const QStringList& args, CliContext& ctx) {
             return runShow(args, ctx, ShowKind::HeroType);
         }});
}
