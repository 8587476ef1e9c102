/*
 * Enforces the talent page's rules against a hero or hero type. The show checks (groupShown,
 * rowShown, isOpenGroup) gate every edit, and each edit returns false or nullopt and changes
 * nothing when they fail. Values typed into the combat group move attack and parry through
 * followValueChange or raiseCombatValues. The "+" spends one attempt of the ritual or talent pool,
 * and the last attempt closes that pool's talents. Adding, renaming and deleting rows is limited
 * to the open groups.
 */
#include "hero/talentpage.h"

#include "common/numbers.h"
#include "hero/combatvalues.h"
#include "hero/derivedvalues.h"
#include "hero/increaserolls.h"

#include <algorithm>

namespace {

bool isSplitPosition(int position)
{
    // The combat rows whose value is split between attack and parry; wrestling is left out and,
    // like the other positions up to the last combat one, follows raiseCombatValues.
    return position >= 1 && position <= kLastCombatRowWithParry && position != Talents::kWrestling;
}

// A value moved by n points up (n > 0) or down (n < 0) drags attack and parry along one point
// at a time: up raises attack while it is not above parry, else parry; down lowers attack while
// it is above parry, else parry. Written in closed form, since a value read from a file may
// lie any distance away: once the two meet they take turns.
void followValueChange(int& attack, int& parry, qint64 n)
{
    // Worked in qint64 so large distances cannot overflow, then saturated back. Example: attack
    // 10, parry 8, n = +5: attack is above, so parry takes untilTurns = 2 and reaches 10, then of
    // the remaining 3 attack gets 2 and parry 1, giving 12/11, the same as stepping point by
    // point.
    qint64 a = attack;
    qint64 p = parry;
    if (n > 0) {
        const bool attackFirst = a <= p;
        // For an increase, attack first needs p - a + 1 steps to end one above parry; parry first
        // needs a - p steps to catch up to attack.
        const qint64 untilTurns = attackFirst ? p - a + 1 : a - p;
        if (n <= untilTurns) {
            (attackFirst ? a : p) += n;
        } else {
            (attackFirst ? a : p) += untilTurns;
            n -= untilTurns;
            // attackFirst: attack is one above parry, parry's turn; else they are equal.
            (attackFirst ? p : a) += (n + 1) / 2;
            (attackFirst ? a : p) += n / 2;
        }
    } else if (n < 0) {
        n = -n;
        const bool attackFirst = a > p;
        // Mirror of the increase case: attack comes down a - p steps to meet parry, or parry comes
        // down p - a + 1 steps to end one below attack.
        const qint64 untilTurns = attackFirst ? a - p : p - a + 1;
        if (n <= untilTurns) {
            (attackFirst ? a : p) -= n;
        } else {
            (attackFirst ? a : p) -= untilTurns;
            n -= untilTurns;
            (attackFirst ? p : a) -= (n + 1) / 2;
            (attackFirst ? a : p) -= n / 2;
        }
    }
    attack = saturatedInt(a);
    parry = saturatedInt(p);
}

// A pool reaching 0 closes the increases of every talent it pays for.
void closeIncreases(THeldentyp& hero, int firstGroup, int lastGroup)
{
    // Both increases and tries are zeroed, so rowIncreasable offers no "+" for these rows
    // afterwards.
    for (int g = firstGroup; g <= lastGroup; ++g) {
        for (TTalent& t : hero.group(g).talents) {
            t.increasesLeft = 0;
            t.triesLeft = 0;
        }
    }
}

} // namespace

bool groupShown(const TBasis& basis, int group)
{
    // Groups run 1 to kTalentGroups; the ritual group counts only when basis.hasRituals is set.
    return group >= 1 && group <= kTalentGroups && (group != kRitualGroup || basis.hasRituals);
}

bool rowShown(const TBasis& basis, int group, int position)
{
    // A group may hold more talents than kTalentRows; those beyond it are not shown and cannot be
    // edited here.
    return groupShown(basis, group) && position >= 1 &&
           position <= std::min(basis.group(group).count(), kTalentRows);
}

std::optional<int> steppedGroup(const TBasis& basis, int from, int step)
{
    for (int k = 1; k <= kTalentGroups; ++k) {
        // floorMod keeps the result in 1..kTalentGroups for either step: from 9 with step 1 gives
        // 1, from 1 with step -1 gives 9. The k = kTalentGroups pass lands on from itself.
        const int g = int(floorMod(qint64(from) - 1 + qint64(k) * step, kTalentGroups)) + 1;
        if (groupShown(basis, g) && basis.group(g).count() > 0)
            return g;
    }
    return std::nullopt;
}

bool rowIncreasable(const THeldentyp& hero, int group, int position)
{
    if (!rowShown(hero, group, position))
        return false;
    // Group 9 draws on the ritual pool, every other group on the talent pool.
    const int pool = group == kRitualGroup ? hero.ritualIncreasesLeft : hero.talentIncreasesLeft;
    // Dereferenced without a check; rowShown above guarantees the position exists.
    const TTalent& t = *hero.talentAt({group, position});
    return pool > 0 && t.increasesLeft > 0 && t.value < kTalentValueRange.max;
}

bool enterTalentValue(THeldentyp& hero, int group, int position, int entry)
{
    if (!rowShown(hero, group, position))
        return false;
    TTalent& t = *hero.talentAt({group, position});
    const int old = t.value;
    // The stored value is clamped, and the change passed on is the clamped one, so an entry of 30
    // on a value of 15 moves attack and parry by 3.
    t.value = withinRange(entry, kTalentValueRange);
    // Unchanged values and rows outside the combat group need no attack/parry update.
    if (group != Talents::kCombatGroup || t.value == old || position > Talents::kLastCombatPosition)
        return true;
    if (isSplitPosition(position)) {
        const auto i = std::size_t(position - 1);
        followValueChange(hero.attackValues[i], hero.parryValues[i], qint64(t.value) - old);
    } else {
        // Wrestling, lance riding and the ranged talents follow their formulas.
        raiseCombatValues(hero, position);
    }
    return true;
}

std::optional<TalentIncrease> increaseTalent(THeldentyp& hero, int group, int position,
                                             RandomSource& rng)
{
    if (!rowIncreasable(hero, group, position))
        return std::nullopt;
    TalentIncrease result;
    // The roll comes before the pool is charged; the result does not affect the charge.
    result.rose = rollTalentIncrease(hero, group, position, rng);
    const bool ritual = group == kRitualGroup;
    int& pool = ritual ? hero.ritualIncreasesLeft : hero.talentIncreasesLeft;
    --pool; // above 0, or the row would offer no "+"
    // Closing the talents of groups 1 to kExtraGroup matches the talent pool paying for every
    // group except rituals.
    if (pool <= 0) {
        result.poolEmptied = true;
        if (ritual)
            closeIncreases(hero, kRitualGroup, kRitualGroup);
        else
            closeIncreases(hero, 1, kExtraGroup);
    }
    return result;
}

bool combatShiftPossible(const THeldentyp& hero, int position, CombatSide towards)
{
    if (!rowShown(hero, Talents::kCombatGroup, position) || !isSplitPosition(position))
        return false;
    const int v = hero.talentValue({Talents::kCombatGroup, position});
    if (v <= 0)
        return false;
    const auto i = std::size_t(position - 1);
    // How far this side already stands above its base; a point may move towards it only while that
    // is below the talent value. Example: value 3, attack at base + 3 gives no further shift to
    // attack.
    const qint64 above = towards == CombatSide::Attack
                             ? qint64(hero.attackValues[i]) - attackBase(hero)
                             : qint64(hero.parryValues[i]) - parryBase(hero);
    return above < v;
}

bool shiftCombatPoint(THeldentyp& hero, int position, CombatSide towards)
{
    if (!combatShiftPossible(hero, position, towards))
        return false;
    const auto i = std::size_t(position - 1);
    int& gains = towards == CombatSide::Attack ? hero.attackValues[i] : hero.parryValues[i];
    int& pays = towards == CombatSide::Attack ? hero.parryValues[i] : hero.attackValues[i];
    // Saturating adds keep extreme values read from a file from wrapping.
    addSaturated(gains, 1);
    addSaturated(pays, -1);
    return true;
}

bool isOpenGroup(const TBasis& basis, int group)
{
    return (group == kExtraGroup || group == kRitualGroup) && groupShown(basis, group);
}

bool canAddTalent(const TBasis& basis, int group)
{
    return isOpenGroup(basis, group) && basis.group(group).count() < kTalentRows;
}

bool canDeleteTalent(const TBasis& basis, int group)
{
    return isOpenGroup(basis, group) && basis.group(group).count() > 0;
}

bool addTalent(TBasis& basis, int group, const TalentEntry& entry)
{
    // An empty name is refused; increases per level are clamped into 0..5.
    if (!canAddTalent(basis, group) || entry.name.isEmpty())
        return false;
    return appendTalent(basis, group, entry.name,
                        withinRange(entry.increasesPerLevel, kIncreasesPerLevelRange));
}

bool setTalentProperties(TBasis& basis, int group, int position, const TalentEntry& entry)
{
    if (!isOpenGroup(basis, group) || !rowShown(basis, group, position) || entry.name.isEmpty())
        return false;
    TTalent& t = *basis.talentAt({group, position});
    t.name = entry.name;
    t.increasesPerLevel = withinRange(entry.increasesPerLevel, kIncreasesPerLevelRange);
    return true;
}

bool applyTalentProperties(THeldentyp& hero, int group, int position, const TalentEntry& entry)
{
    if (!setTalentProperties(hero, group, position, entry))
        return false;
    TTalent& t = *hero.talentAt({group, position});
    // Only raises; a lower number per level leaves increases already open untouched.
    if (t.increasesLeft < t.increasesPerLevel) {
        // Increases opened here need their tries, or a failed try would count below zero.
        if (t.increasesLeft < 1)
            t.triesLeft = kTriesPerIncrease;
        t.increasesLeft = t.increasesPerLevel;
    }
    return true;
}

QString deleteTalentQuestion(const QString& name)
{
    return u"Soll \""_qs + name + u"\" wirklich gelöscht werden?"_qs;
}

bool deleteTalent(TBasis& basis, int group, int position)
{
    return isOpenGroup(basis, group) && rowShown(basis, group, position) &&
           removeTalent(basis, group, position - 1);
}

bool renameRitualGroup(TBasis& basis, const QString& name)
{
    if (!groupShown(basis, kRitualGroup))
        return false;
    // Any text is accepted, including an empty one.
    basis.group(kRitualGroup).groupName = name;
    return true;
}
