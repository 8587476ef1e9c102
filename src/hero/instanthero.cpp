/*
 * Builds an instant hero in two stages: startInstantHero makes a new hero of the type and forces
 * its birth values into the type's requirement codes, and then one finishing call completes the
 * remaining levels. When needsSpellChoice holds, finishInstantHeroWithSpells keeps or replaces the
 * spells before levelling; otherwise finishInstantHero levels up and then chooses weapons.
 * instantLevel checks the level text beforehand, and spellDomains fills the domain list of the
 * spell choice.
 */
#include "hero/instanthero.h"

#include "common/numbers.h"
#include "common/textfile.h"
#include "hero/birth.h"
#include "hero/levelchange.h"
#include "hero/levelup.h"
#include "hero/superstition.h"
#include "hero/weaponchoice.h"

#include <algorithm>

namespace {

// The value raised to what an "at least" or "more than" code asks.
int raisedTo(const Requirement& r, int value)
{
    // Example: "at least 12" lifts a roll of 10 to 12 and "more than 12" lifts 12 to 13; any other
    // kind returns the value unchanged.
    if (r.kind == Requirement::AtLeast && value < r.bound)
        return saturatedInt(r.bound);
    if (r.kind == Requirement::MoreThan && value <= r.bound)
        return saturatedInt(r.bound + 1);
    return value;
}

// The value lowered to what an "at most" or "less than" code allows.
int loweredTo(const Requirement& r, int value)
{
    // Example: "at most 4" lowers 7 to 4, and "less than 5" lowers 5 or 6 to 4.
    if (r.kind == Requirement::AtMost && value > r.bound)
        return saturatedInt(r.bound);
    if (r.kind == Requirement::LessThan && value >= r.bound)
        return saturatedInt(r.bound - 1);
    return value;
}

} // namespace

std::optional<int> instantLevel(const QString& text)
{
    const auto level = TextFile::parseInteger(text);
    if (!level || *level < kInstantLowestLevel || *level > kInstantHighestLevel)
        return std::nullopt;
    return level;
}

void forceBirthValues(THeldentyp& hero, const TPrototyp& type, RandomSource& rng)
{
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        // Attributes are only ever raised, so an "at most" or "less than" code on an attribute
        // never applies.
        hero.attributes[i] =
            raisedTo(Requirement::fromCode(type.attributes[i]), rollDie(rng, 6) + 7);
        const Requirement bad = Requirement::fromCode(type.badQualities[i]);
        // A code has a single kind, so at most one of the two adjustments changes the bad quality.
        hero.badQualities[i] = loweredTo(bad, raisedTo(bad, rollDie(rng, 6) + 1));
    }
}

void startInstantHero(THeldentyp& hero, const TPrototyp& type, const InstantChoices& choices,
                      const SuiteSettings& settings, const NameTable& names, RandomSource& rng)
{
    // Runs first because it sets the hero up from the type; the lines after it overwrite the
    // languages, level, points, sex and name.
    startNewHero(hero, type, settings, rng);
    hero.languages = {Tsprache{choices.motherTongue, 0}};
    const qint64 level = choices.level;
    hero.level = choices.level;
    // Computed in 64 bits before it is narrowed: level 1 gives 0, level 3 gives 300 and level 30
    // gives 43500.
    hero.ap = saturatedInt(50 * level * (level - 1));
    hero.male = choices.male;
    hero.name = fullName(names, rng, choices.birthRegion, hero.male, false);
    hero.nameRegion = choices.birthRegion;
    // The pools are filled before openTalentIncreases, which runs last, after the birth values are
    // forced.
    hero.talentIncreasesLeft = hero.talentIncreasesPerLevel;
    hero.spellIncreasesLeft = hero.spellIncreasesPerLevel;
    hero.ritualIncreasesLeft = hero.ritualIncreasesPerLevel;
    forceBirthValues(hero, type, rng);
    openTalentIncreases(hero);
}

bool needsSpellChoice(const THeldentyp& hero)
{
    return hero.ae >= 1 && !hero.hasRituals;
}

void finishInstantHero(THeldentyp& hero, const QList<Twaffe>& weaponCatalog, RandomSource& rng)
{
    // The hero already stands on its level, so it goes up level − 1 more times: none at level 1,
    // four at level 5.
    levelUp(hero, hero.level - 1, rng);
    superstitionNotes(hero, rng);
    chooseWeapons(hero, weaponCatalog, rng);
}

QStringList spellDomains(const QList<Tzauber>& catalog)
{
    QStringList domains;
    for (const Tzauber& spell : catalog) {
        // The linear check keeps each domain once; std::sort then orders by QString's code-unit
        // comparison, not by locale.
        if (!domains.contains(spell.domain))
            domains << spell.domain;
    }
    std::sort(domains.begin(), domains.end());
    return domains;
}

SpellChoiceResult finishInstantHeroWithSpells(THeldentyp& hero, const QList<Tzauber>& catalog,
                                              const SpellChoice& choice, RandomSource& rng)
{
    SpellChoiceResult result;
    if (choice.fromList) {
        // With no domain ticked this returns before the spells are cleared, so the hero is left
        // unchanged.
        if (choice.domains.isEmpty()) {
            result.refusal = QStringLiteral("Wenigstens EIN Zaubergebiet wäre praktisch!");
            return result;
        }
        hero.spells.clear();
        for (const Tzauber& spell : catalog) {
            if (!choice.domains.contains(spell.domain))
                continue;
            // Capacity is checked before the chance roll, so reaching it ends the selection with
            // one note even if the next spell would not have been chosen.
            if (hero.spells.size() >= kHeroSpellCapacity) {
                result.notes << QStringLiteral("Ein Held hält höchstens %1 Zauber; die Auswahl "
                                               "endet dort.")
                                    .arg(kHeroSpellCapacity);
                break;
            }
            // With percent 50, rolls of 1 to 50 keep the spell; 0 keeps none and 100 keeps all.
            if (rollDie(rng, 100) > choice.percent)
                continue;
            Tzauber copy = spell;
            // W12 − 15 gives starting values from −14 to −3.
            copy.value = rollDie(rng, 12) - 15;
            copy.increasesPerLevel = rollDie(rng, 3);
            appendSpell(hero, copy); // room checked above
        }
    }
    // Outside list mode the hero keeps its type's spells and comes straight here.
    openSpellIncreases(hero);
    levelUp(hero, hero.level - 1, rng);
    superstitionNotes(hero, rng);
    return result;
}
