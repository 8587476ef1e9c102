// What the hero commands share: showing a hero or hero type, loading and saving them.
#include "herocli.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/settings.h"
#include "hero/derivedvalues.h"

#include <QDir>

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
}

// Decodes a stored requirement code: no requirement prints as a dash, any other as its operator
// text, a space and the bound.
QString requirementText(int code)
{
    const Requirement r = Requirement::fromCode(code);
    return r.kind == Requirement::None ? QStringLiteral("–")
                                       : r.operatorText() + u' ' + QString::number(r.bound);
}

// Prints the title line, then one indented "name: value" line per index, pairing names[i] with
// values[i]; format decides how each number reads.
template <typename Format>
void printSevenValues(QTextStream& out, const QString& title, const std::array<QString, 7>& names,
                      const std::array<int, 7>& values, Format format)
{
    out << title << ":\n";
    for (std::size_t i = 0; i < names.size(); ++i)
        out << "  " << names[i] << ": " << format(values[i]) << '\n';
}

// Heroes and hero types both arrive as TBasis. With isType set, the seven-value blocks hold
// requirement codes and print through requirementText; otherwise they print as plain numbers.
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
    // Groups are numbered from 1 in the output and show their talent count before the talents
    // themselves.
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
    // For a type these are its special abilities, for a hero the ones it can learn; printHero
    // lists the hero's learned abilities separately.
    out << (isType ? "Sonderfertigkeiten:\n" : "Erlernbare Sonderfertigkeiten:\n");
    for (const QString& ability : b.specialAbilities)
        out << "  " << ability << '\n';
}

// "1–5 schwarz, 6–11 blond".
QString dieTableText(const std::array<QString, kDieTableSize>& table)
{
    // dieTableRuns supplies the runs; a run covering one slot prints its number alone, and a
    // longer run prints as from–to.
    QStringList parts;
    for (const DieRun& run : dieTableRuns(table)) {
        const QString range = run.from == run.to
                                  ? QString::number(run.from)
                                  : QStringLiteral("%1–%2").arg(run.from).arg(run.to);
        parts << range + u' ' + run.text;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

// The shared basis prints as requirements, followed by the fields only a type has: the die tables
// and the body measures.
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

// Prints personal data first, then the basis as plain values, the learned abilities, values
// computed by the derivedvalues functions, combat values, equipment, notes and the increases still
// open.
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
    // At most kLastCombatPosition combat rows are printed, fewer if the group is shorter;
    // attackValues and parryValues are indexed by the same position as the talent.
    for (int k = 0; k < std::min<int>(combat.size(), Talents::kLastCombatPosition); ++k) {
        const auto i = std::size_t(k);
        out << "  " << combat[k].name << ": " << h.attackValues[i] << '/' << h.parryValues[i]
            << '\n';
    }
    out << "Waffen (" << h.weapons.size() << "):\n";
    for (const Twaffe& w : h.weapons) {
        out << "  " << w.name << ": TP " << w.damage;
        // Ranged weapons show range modifier and range; all other weapons show strength bonus and
        // comparison value instead.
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
    // Catalogs come from the folders in settings.pfade; on failure the error message goes to
    // ctx.err with the "velk:" prefix and false is returned.
    const Outcome result = loadCatalogs(catalogs, settings.pfade);
    if (!result.ok())
        ctx.err << "velk: Die Regelkataloge konnten nicht geladen werden: "
                << result.error().message() << '\n';
    return result.ok();
}

bool loadHeroFile(const QString& path, const Catalogs& catalogs, THeldentyp& hero, CliContext& ctx)
{
    // The talents catalog is passed in for reading the hero; a load error is printed and turned
    // into false.
    const Outcome loaded = loadHero(hero, path, catalogs.talents);
    if (!loaded.ok())
        ctx.err << "velk: " << loaded.error().message() << '\n';
    return loaded.ok();
}

bool loadHeroTypeFile(const QString& path, const Catalogs& catalogs, TPrototyp& type,
                      CliContext& ctx)
{
    // Works like loadHeroFile, but for a hero type file.
    const Outcome loaded = loadHeroType(type, path, catalogs.talents);
    if (!loaded.ok())
        ctx.err << "velk: " << loaded.error().message() << '\n';
    return loaded.ok();
}

bool saveHeroFile(const THeldentyp& hero, const QString& path, CliContext& ctx)
{
    // saveHero reports only success or failure, so the message names just the path, shown with
    // native separators.
    if (saveHero(hero, path))
        return true;
    ctx.err << "velk: \"" << QDir::toNativeSeparators(path)
            << "\" konnte NICHT gespeichert werden!\n";
    return false;
}

// Compares the uppercased name, so "mu" and "Mu" match just like "MU". Each index i is tried as an
// attribute before a bad quality, and a bad quality at index i yields kAttributeCount + i, so the
// first bad quality yields kAttributeCount. With no match the loop ends and -1 is returned.
int valueIndex(const QString& name)
{
    const QString upper = name.toUpper();
    for (int i = 0; i < kAttributeCount; ++i) {
        if (Names::attributeAbbreviations[std::size_t(i)] == upper)
            return i;
        if (Names::badQualityAbbreviations[std::size_t(i)] == upper)
            return kAttributeCount + i;
    }
    return -1;
}

