/*
 * Finishes a new hero from the LocalChoices of the second creation step. finishHero sets the
 * mother tongue, superstitions and birth region. It adds the profession as a talent of the special
 * group and applies the regional, warrior and mage academy modifiers and house spells. It then
 * fills the first level's pools, cut by firstLevelReduction, and recomputes the combat values.
 * What could not be applied is returned as German notes rather than as a failure.
 */
#include "hero/localvalues.h"

#include "common/numbers.h"
#include "hero/combatvalues.h"
#include "hero/levelchange.h"
#include "hero/superstition.h"

#include <algorithm>

namespace {

// Every house spell, whether already known or newly added, gets this many increases per level.
constexpr int kHouseSpellIncreasesPerLevel = 3;

void applyModifiers(THeldentyp& hero, const QList<TalentModifier>& modifiers)
{
    for (const TalentModifier& m : modifiers) {
        // A modifier whose talent the hero lacks is skipped.
        if (TTalent* talent = m.talentOf(hero))
            addSaturated(talent->value, m.modifier);
    }
}

// Returns how many house spells found no room.
int applyHouseSpells(THeldentyp& hero, const QList<HouseSpell>& houseSpells)
{
    int left = 0;
    for (const HouseSpell& house : houseSpells) {
        const auto known =
            std::find_if(hero.spells.begin(), hero.spells.end(),
                         [&house](const Tzauber& s) { return s.name == house.name; });
        if (known != hero.spells.end()) {
            // A known spell's value is replaced by the house value, not added to it.
            known->value = house.value;
            known->increasesPerLevel = kHouseSpellIncreasesPerLevel;
        } else if (!appendSpell(hero, Tzauber{house.name, house.origin, house.domain, house.value,
                                              kHouseSpellIncreasesPerLevel, 0, 0})) {
            // Only a spell that appendSpell refused is counted.
            ++left;
        }
    }
    return left;
}

} // namespace

int firstLevelReduction(const LocalChoices& choices)
{
    // The skill value counts only with a profession. With skill 4 and academy number 2, R = 2.
    // With no profession and academy number 1, R = -1, so the first level gives one more increase.
    const qint64 skill = choices.profession.isEmpty() ? 0 : choices.skillValue;
    const qint64 academy = choices.warriorAcademy ? choices.warriorAcademy->number : 0;
    return saturatedInt(skill - academy);
}

QString rollExampleName(THeldentyp& hero, const NameTable& names, const QString& region,
                        RandomSource& rng)
{
    hero.name = fullName(names, rng, region, hero.male, false);
    return hero.name;
}

bool needsAcademyQuestion(const THeldentyp& hero, const LocalChoices& choices)
{
    return hero.mageType && !choices.mageAcademy && !choices.warriorAcademy;
}

QStringList finishHero(THeldentyp& hero, const LocalChoices& choices, RandomSource& rng)
{
    QStringList notes;
    // The mother tongue becomes the only language; any earlier list is replaced.
    hero.languages = {Tsprache{choices.motherTongue, 0}};
    superstitionNotes(hero, rng);
    hero.nameRegion = choices.birthRegion;
    if (!choices.profession.isEmpty()) {
        if (appendTalent(hero, Talents::kSpecialGroup, choices.profession, 0))
            hero.group(Talents::kSpecialGroup).talents.last().value = choices.skillValue;
        else
            notes << QStringLiteral("Die Gruppe \"Zusätzlich\" hält schon %1 Talente; der Beruf "
                                    "\"%2\" wird nicht eingetragen.")
                         .arg(kTalentsPerGroup)
                         .arg(choices.profession);
    }
    if (choices.regional)
        applyModifiers(hero, choices.regional->modifiers);
    if (choices.warriorAcademy) {
        hero.notes << QStringLiteral("Besuchte Kriegerakademie: ") + choices.warriorAcademy->name;
        applyModifiers(hero, choices.warriorAcademy->modifiers);
    }
    if (choices.mageAcademy) {
        const MageAcademy& academy = *choices.mageAcademy;
        hero.notes << QStringLiteral("Besuchte Magierakademie: ") + academy.name
                   << QStringLiteral("Spezialgebiet: ") + academy.specialField;
        applyModifiers(hero, academy.modifiers);
        if (const int left = applyHouseSpells(hero, academy.houseSpells))
            notes << QStringLiteral("Der Held kennt schon %1 Zauber; %2 Hausspruch/Haussprüche "
                                    "der Akademie bleiben unberücksichtigt.")
                         .arg(kHeroSpellCapacity)
                         .arg(left);
    }
    // With 30 increases per level and R = 2, the pool starts at 28.
    hero.talentIncreasesLeft =
        saturatedInt(qint64(hero.talentIncreasesPerLevel) - firstLevelReduction(choices));
    hero.spellIncreasesLeft = hero.spellIncreasesPerLevel;
    hero.ritualIncreasesLeft = hero.ritualIncreasesPerLevel;
    if (hero.mageType)
        hero.pendingAstralConversions = 1;
    // This runs after the pools are set and the house spells have their increases per level, so it
    // opens increases for those as well.
    openTalentIncreases(hero);
    openSpellIncreases(hero);
    // Runs last, because the modifiers above change talent values.
    recomputeCombatValues(hero);
    return notes;
}
