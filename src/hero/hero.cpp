/*
 * Writes the hero file as lines and reads it back into an existing hero, and builds a new hero
 * from a hero type with random rolls. heroLines writes the shared basis section and then
 * writeHeroSections; readHero reads them in the same order through readBasisSection and
 * readHeroSections, so the writer and the reader must stay field for field in step. List
 * capacities are kept in two places: the reader refuses counts that are too large, and the append
 * helpers refuse entries once a list is full. fileSafeName and heroFileName turn a hero's name
 * into the file's name.
 */
#include "hero/hero.h"

#include "common/calendar.h"
#include "common/numbers.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

namespace R = HeroFileRead;

// Each field goes out in exactly the order readHeroSections expects; adding or moving a field on
// one side only would shift every later line. Each variable-length list is preceded by its count
// so the reader knows how many records follow.
void writeHeroSections(const THeldentyp& h, LineWriter& out)
{
    out.text(h.name);
    out.text(h.nameRegion);
    out.text(h.hairColour);
    out.text(h.estate);
    out.integer(h.height);
    out.integer(h.weight);
    out.numbers({h.birthDay, h.birthMonth, h.birthYear}, false);
    out.integer(h.age);
    out.integer(int(h.acquiredAbilities.size()));
    for (const QString& ability : h.acquiredAbilities)
        out.text(ability);
    out.boolean(h.male);
    out.numbers({h.ritualIncreasesLeft, h.talentIncreasesLeft, h.spellIncreasesLeft}, false);
    out.text(h.deity);
    out.text(h.eyeColour);
    out.text(h.title);
    out.text(h.birthplace);
    out.integer(h.ap);
    out.integer(h.level);
    out.numbers({h.pendingAttributeIncreases, h.pendingBadQualityReductions, h.pendingEnergyRolls,
                 h.pendingAstralConversions},
                false);
    // The fixed arrays are copied into a QList because numbers takes a list; this line and the one
    // for parry values hold kCombatPositions numbers each.
    out.numbers(QList<int>(h.attackValues.begin(), h.attackValues.end()), true);
    out.numbers(QList<int>(h.parryValues.begin(), h.parryValues.end()), true);
    out.numbers({int(h.weapons.size()), int(h.armours.size())}, false);
    for (const Twaffe& w : h.weapons) {
        out.integer(w.talent);
        out.text(w.name);
        out.text(w.damage);
        out.integer(w.breakFactor);
        out.integer(w.weight);
        // A ranged weapon's record ends with the range modifiers and the range, a melee weapon's
        // record with the strength bonus and the comparison. readWeapon makes the same isRanged
        // choice after reading talent, name, damage, break factor and weight, so both sides must
        // come to the same answer.
        if (w.isRanged()) {
            out.text(w.rangeModifiers);
            out.integer(w.range);
        } else {
            out.integer(w.strengthBonus);
            out.text(w.comparison);
        }
    }
    for (const Truestung& a : h.armours) {
        out.text(a.name);
        out.integer(a.protection);
        out.integer(a.encumbrance);
        out.integer(a.weight);
    }
    // The print flags are written as 1 or 0; the reader counts only a 1 as set.
    QList<int> flags;
    for (bool flag : h.printCombatTalent)
        flags << (flag ? 1 : 0);
    out.numbers(flags, true);
    out.text(h.printTemplate);
    out.numbers({h.shortListMinTalent, h.shortListMinSpell}, false);
    out.integer(int(h.notes.size()));
    for (const QString& note : h.notes)
        out.text(note);
    out.integer(int(h.languages.size()));
    for (const Tsprache& language : h.languages) {
        out.text(language.name);
        out.integer(language.value);
    }
    out.integer(int(h.items.size()));
    for (const tgegenstand& item : h.items) {
        out.text(item.name);
        out.integer(item.weight);
    }
}

// Fills a fixed-size array from one line of N numbers.
template <std::size_t N> void takeNumbers(LineReader& in, std::array<int, N>& target)
{
    const QList<int> values = in.numberListLine(int(N));
    std::copy(values.begin(), values.end(), target.begin());
}

// Reads one weapon record in the writer's order and stops with false at the first malformed
// integer; the caller drops the half-filled weapon.
bool readWeapon(LineReader& in, Twaffe& w, QString* error)
{
    if (!R::integer(in, w.talent, error))
        return false;
    w.name = in.textLine();
    w.damage = in.textLine();
    if (!R::integer(in, w.breakFactor, error) || !R::integer(in, w.weight, error))
        return false;
    if (w.isRanged()) {
        w.rangeModifiers = in.textLine();
        return R::integer(in, w.range, error);
    }
    if (!R::integer(in, w.strengthBonus, error))
        return false;
    w.comparison = in.textLine();
    return true;
}

bool readArmour(LineReader& in, Truestung& a, QString* error)
{
    a.name = in.textLine();
    return R::integer(in, a.protection, error) && R::integer(in, a.encumbrance, error) &&
           R::integer(in, a.weight, error);
}

// The optional last section. Its faults never fail the load; only more items than the hero
// holds are reported, after the ones that fit are read.
bool readItems(LineReader& in, THeldentyp& h, QString* error)
{
    h.items.clear();
    int n = 0;
    // A missing or malformed count means there is no item section, and the load still succeeds
    // with no items.
    if (!R::integer(in, n, nullptr))
        return true;
    // The clamp makes a negative count read no items and a count above the capacity read only the
    // capacity.
    const int fitting = std::clamp(n, 0, kHeroItemCapacity);
    for (int k = 0; k < fitting; ++k) {
        // Only name and weight are stored; the rest of an item record stays empty.
        tgegenstand item;
        item.name = in.textLine();
        // A malformed weight ends the section without an error and keeps the items that were
        // completed before it.
        if (!R::integer(in, item.weight, nullptr))
            return true;
        h.items << item;
    }
    // At this point the items that fit are already stored in h.items, so the caller keeps them
    // even though false is returned.
    if (n > kHeroItemCapacity) {
        R::setError(error,
                    QStringLiteral("Der Held trägt %1 Gegenstände, möglich sind höchstens %2; "
                                   "nur die ersten %2 wurden gelesen.")
                        .arg(n)
                        .arg(kHeroItemCapacity));
        return false;
    }
    return true;
}

// Returns false at the first fault, with every field read before it already stored in h. Text
// lines cannot fail; only integer lines, counts and the records inside the lists can.
bool readHeroSections(LineReader& in, THeldentyp& h, QString* error)
{
    h.name = in.textLine();
    h.nameRegion = in.textLine();
    h.hairColour = in.textLine();
    h.estate = in.textLine();
    if (!R::integer(in, h.height, error) || !R::integer(in, h.weight, error))
        return false;
    const QList<int> birth = in.numberListLine(3);
    h.birthDay = birth[0];
    h.birthMonth = birth[1];
    h.birthYear = birth[2];
    if (!R::integer(in, h.age, error) || !R::textList(in, h.acquiredAbilities, error))
        return false;
    h.male = in.boolLine();
    const QList<int> open = in.numberListLine(3);
    h.ritualIncreasesLeft = open[0];
    h.talentIncreasesLeft = open[1];
    h.spellIncreasesLeft = open[2];
    h.deity = in.textLine();
    h.eyeColour = in.textLine();
    h.title = in.textLine();
    h.birthplace = in.textLine();
    if (!R::integer(in, h.ap, error) || !R::integer(in, h.level, error))
        return false;
    const QList<int> pending = in.numberListLine(4);
    h.pendingAttributeIncreases = pending[0];
    h.pendingBadQualityReductions = pending[1];
    h.pendingEnergyRolls = pending[2];
    h.pendingAstralConversions = pending[3];
    takeNumbers(in, h.attackValues);
    takeNumbers(in, h.parryValues);

    // Both counts are checked before either list is cleared, so a count that is too large leaves
    // the hero's weapons and armours as they were. The message gives the reader's current position
    // as the line.
    const QList<int> counts = in.numberListLine(2);
    const std::pair<int, const char*> limits[] = {{kHeroWeaponCapacity, "Waffen"},
                                                  {kHeroArmourCapacity, "Rüstungen"}};
    for (int i = 0; i < 2; ++i) {
        if (counts[i] > limits[i].first) {
            R::setError(error, QStringLiteral("Zeile %1: %2 %3, möglich sind höchstens %4.")
                                   .arg(in.position())
                                   .arg(counts[i])
                                   .arg(QString::fromUtf8(limits[i].second))
                                   .arg(limits[i].first));
            return false;
        }
    }
    // An entry joins its list once it is read completely, so a fault leaves no half entry.
    h.weapons.clear();
    h.armours.clear();
    for (int k = 0; k < counts[0]; ++k) {
        Twaffe weapon;
        if (!readWeapon(in, weapon, error))
            return false;
        h.weapons << weapon;
    }
    for (int k = 0; k < counts[1]; ++k) {
        Truestung armour;
        if (!readArmour(in, armour, error))
            return false;
        h.armours << armour;
    }
    const QList<int> flags = in.numberListLine(kCombatPositions);
    for (int k = 0; k < kCombatPositions; ++k)
        h.printCombatTalent[std::size_t(k)] = flags[k] == 1;
    h.printTemplate = in.textLine();
    const QList<int> shortList = in.numberListLine(2);
    h.shortListMinTalent = shortList[0];
    h.shortListMinSpell = shortList[1];
    if (!R::textList(in, h.notes, error))
        return false;

    int languages = 0;
    if (!R::count(in, languages, kHeroLanguageCapacity, QStringLiteral("Sprachen"), error))
        return false;
    h.languages.clear();
    for (int k = 0; k < languages; ++k) {
        Tsprache language;
        language.name = in.textLine();
        if (!R::integer(in, language.value, error))
            return false;
        h.languages << language;
    }
    // The item section comes last and tolerates faults; its result becomes the result of the whole
    // read.
    return readItems(in, h, error);
}

// One row of a W20 table; upTo values must rise from row to row, because rollFromTable takes the
// first row that covers the roll.
struct EyeRow {
    int upTo; // highest W20 result of the entry
    const char16_t* colour;
};

// Rolls the die once and returns the colour of the first row whose upTo is at least the roll. With
// the rows {16 schwarz} and {20 dunkelbraun}, a roll of 16 gives schwarz and a roll of 17 gives
// dunkelbraun. The "blau" fallback applies only when the last row ends below the roll.
QString rollFromTable(RandomSource& rng, std::initializer_list<EyeRow> rows)
{
    const int roll = rollDie(rng, 20);
    for (const EyeRow& row : rows) {
        if (roll <= row.upTo)
            return QString::fromUtf16(row.colour);
    }
    return QStringLiteral("blau");
}

} // namespace

namespace {

// Refuses the entry and leaves the list unchanged once it holds capacity entries; returns whether
// the entry was appended.
template <typename T> bool appendBounded(QList<T>& list, const T& entry, int capacity)
{
    if (list.size() >= capacity)
        return false;
    list << entry;
    return true;
}

} // namespace

bool appendWeapon(THeldentyp& hero, const Twaffe& weapon)
{
    return appendBounded(hero.weapons, weapon, kHeroWeaponCapacity);
}

bool appendArmour(THeldentyp& hero, const Truestung& armour)
{
    return appendBounded(hero.armours, armour, kHeroArmourCapacity);
}

bool appendLanguage(THeldentyp& hero, const Tsprache& language)
{
    return appendBounded(hero.languages, language, kHeroLanguageCapacity);
}

bool appendItem(THeldentyp& hero, const tgegenstand& item)
{
    return appendBounded(hero.items, item, kHeroItemCapacity);
}

QStringList heroLines(const THeldentyp& hero)
{
    LineWriter out;
    writeBasisSection(hero, out);
    writeHeroSections(hero, out);
    return out.lines();
}

Outcome saveHero(const THeldentyp& hero, const QString& path)
{
    return TextFile::writeLines(path, heroLines(hero));
}

// The && means the hero sections are read only after the basis section succeeds. On failure, the
// error holds the text set by whichever reader stopped, and the hero keeps what was read up to
// that point.
Outcome readHero(THeldentyp& hero, const QStringList& lines, const TTalente& catalog)
{
    LineReader in(lines);
    QString error;
    if (readBasisSection(hero, in, catalog, &error) && readHeroSections(in, hero, &error))
        return Outcome::success();
    return Outcome::failure(error);
}

// A file that cannot be read gets its own message. Any failure is returned again with the path, in
// native separators, as its place.
Outcome loadHero(THeldentyp& hero, const QString& path, const TTalente& catalog)
{
    const auto lines = TextFile::readLines(path);
    const Outcome read =
        lines ? readHero(hero, *lines, catalog)
              : Outcome::failure(QStringLiteral("Die Datei kann nicht gelesen werden."));
    if (read.ok())
        return read;
    return Outcome::failure(read.error().text, QDir::toNativeSeparators(path));
}

void newHeroFromType(THeldentyp& hero, const TPrototyp& type, const SuiteSettings& settings,
                     RandomSource& rng)
{
    hero.typeName = type.typeName;
    hero.talentGroups = type.talentGroups;

    // The roll minus one is used as the index into the type's table of kDieTableSize entries; the
    // estate below is chosen the same way.
    hero.hairColour = type.hairColours[std::size_t(rollDie(rng, kDieTableSize) - 1)];
    hero.eyeColour = eyeColourFor(hero.hairColour, rng);
    hero.title.clear();
    hero.deity.clear();
    hero.birthplace.clear();
    hero.estate = type.estates[std::size_t(rollDie(rng, kDieTableSize) - 1)];
    // If the height dice cannot be rolled, the height is 0. The weight is the height less the
    // type's offset, so a height of 180 with an offset of 100 gives a weight of 80.
    hero.height = rollDice(rng, type.heightDice).value_or(0);
    hero.weight = saturatedInt(qint64(hero.height) - type.weightOffset);

    hero.le = type.le;
    hero.ae = type.ae;
    hero.ke = type.ke;
    hero.spellIncreasesPerLevel = type.spellIncreasesPerLevel;
    hero.talentIncreasesPerLevel = type.talentIncreasesPerLevel;
    hero.talentToSpellShiftPerLevel = type.talentToSpellShiftPerLevel;
    hero.beReduction = type.beReduction;
    hero.gs = type.gs;
    hero.mrBonus = type.mrBonus;
    hero.leGrowthDice = type.leGrowthDice;
    hero.aeGrowthDice = type.aeGrowthDice;
    hero.leAeSeparate = type.leAeSeparate;
    hero.mageType = type.mageType;
    hero.hasRituals = type.hasRituals;
    hero.ritualIncreasesPerLevel = type.ritualIncreasesPerLevel;
    hero.spells = type.spells;

    hero.birthDay = rollDie(rng, 30);
    hero.birthMonth = rollDie(rng, 12);
    // The birth year is always 20 years before the suite year. The age is the whole number of
    // years in the elapsed days, so a birthday that falls later in the year than the suite date
    // gives an age of 19.
    hero.birthYear = saturatedInt(qint64(settings.date.year) - 20);
    const qint64 days =
        daysSinceDate(settings.date, hero.birthDay, hero.birthMonth, hero.birthYear);
    // The absolute value counts the days between the dates regardless of their order; recomputeAge
    // divides without it.
    hero.age = saturatedInt((days < 0 ? -days : days) / Calendar::kDaysInYear);

    hero.male = true;
    hero.level = 1;
    hero.ap = 0;
    hero.ritualIncreasesLeft = 0;
    hero.talentIncreasesLeft = 0;
    hero.spellIncreasesLeft = 0;
    hero.weapons.clear();
    hero.armours.clear();
    hero.languages.clear();
    hero.printCombatTalent.fill(false);

    // With allSpecialAbilitiesAtOnce, the hero acquires every ability of the type at once and has
    // none left to learn; otherwise every ability is left to learn and none is acquired.
    if (type.allSpecialAbilitiesAtOnce) {
        hero.acquiredAbilities = type.specialAbilities;
        hero.specialAbilities.clear();
    } else {
        hero.specialAbilities = type.specialAbilities;
        hero.acquiredAbilities.clear();
    }

    hero.printTemplate = settings.print.templateName;
    hero.shortListMinTalent = settings.print.shortListTalentValue;
    hero.shortListMinSpell = settings.print.shortListSpellValue;
}

// The hair-colour groups are tested in order and the first match wins. Every group except ALBINO
// needs an exact match: ALBINO is compared without regard to case, and any other name ending in
// "rot" uses the red table. A hair colour that matches nothing gives "blau" without a roll.
QString eyeColourFor(const QString& h, RandomSource& rng)
{
    const auto is = [&h](std::initializer_list<const char16_t*> names) {
        return std::any_of(names.begin(), names.end(),
                           [&h](const char16_t* n) { return h == QString::fromUtf16(n); });
    };
    if (is({u"blauschwarz", u"schwarz"}))
        return rollFromTable(rng, {{16, u"schwarz"}, {20, u"dunkelbraun"}});
    if (is({u"dunkelbraun", u"mittelbraun", u"braun"}))
        return rollFromTable(
            rng,
            {{7, u"schwarz"}, {13, u"dunkelbraun"}, {17, u"braun"}, {19, u"grün"}, {20, u"blau"}});
    if (is({u"hellbraun", u"dunkelblond"}))
        return rollFromTable(
            rng,
            {{4, u"braun"}, {8, u"grün"}, {12, u"graugrün"}, {16, u"graublau"}, {20, u"blau"}});
    if (is({u"blond", u"hellblond", u"rotblond"}))
        return rollFromTable(
            rng, {{3, u"grün"}, {7, u"braun"}, {14, u"grau"}, {18, u"graublau"}, {20, u"blau"}});
    if (is({u"weißblond", u"weiß"}))
        return rollFromTable(
            rng,
            {{10, u"blau"}, {13, u"graublau"}, {16, u"grau"}, {19, u"graugrün"}, {20, u"blau"}});
    if (h.endsWith(u"rot"))
        return rollFromTable(
            rng,
            {{10, u"grün"}, {14, u"graugrün"}, {17, u"grau"}, {19, u"graublau"}, {20, u"blau"}});
    if (h.compare(u"ALBINO", Qt::CaseInsensitive) == 0)
        return rollFromTable(rng, {{18, u"rot"}, {19, u"violett"}, {20, u"weiß"}});
    return QStringLiteral("blau");
}

QString fileSafeName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe) {
        // Each path separator, dot, reserved Windows character and control character becomes "_",
        // so "Al.Rik/II" becomes "Al_Rik_II".
        if (QStringView(u"/.\\:*?<>|").contains(c) || c.unicode() < 0x20 ||
            c.unicode() == 0x7f)
            c = u'_';
        else if (c == u'"')
            c = u'\'';
    }
    // A name that is empty or holds only whitespace becomes "Unbenannt".
    if (safe.trimmed().isEmpty())
        safe = QStringLiteral("Unbenannt");
    // A file name holds 255 bytes, and an atomic save needs room for its temporary name
    // beside it: a longer name could be saved once and never again.
    while (QFile::encodeName(safe).size() > kMaxSafeNameBytes) {
        safe.chop(1);
        // If the cut leaves a high surrogate at the end, it is dropped too, so no half of a
        // character pair remains.
        if (!safe.isEmpty() && safe.back().isHighSurrogate())
            safe.chop(1);
    }
    return safe;
}

QString heroFileName(const QString& name)
{
    return fileSafeName(name) + QStringLiteral(".h42");
}

void recomputeAge(THeldentyp& hero, const SuiteDate& date)
{
    const qint64 days = daysSinceDate(date, hero.birthDay, hero.birthMonth, hero.birthYear);
    // Integer division truncates the years toward zero.
    hero.age = saturatedInt(days / Calendar::kDaysInYear);
}

// Only the birth year changes; the birth day and month stay as they are, and the age is stored as
// entered without being recomputed. With a suite year of 1020 and an age of 25, the birth year
// becomes 995.
void setAgeKeepingBirthday(THeldentyp& hero, int age, const SuiteDate& date)
{
    hero.age = age;
    hero.birthYear = saturatedInt(qint64(date.year) - age);
}
