/*
 * Computes the attack and parry values of the combat talents from their talent values and the
 * hero's bases. combatRule assigns each position one of four rules: an even split between attack
 * and parry, the fixed split of wrestling, attack from three attributes for lance riding, or
 * attack from the ranged base. Only the two split rules write parry. The public functions
 * recompute every held position, shift them after an attribute change, or raise one position after
 * a talent increase, saturating into int throughout.
 */
#include "hero/combatvalues.h"

#include "common/numbers.h"
#include "hero/derivedvalues.h"

#include <algorithm>

namespace {

// The value of a combat talent, 0 when the group does not hold that position.
qint64 combatValue(const THeldentyp& h, int position)
{
    return h.talentValue({Talents::kCombatGroup, position});
}

enum class CombatRule { Split, SpecialSplit, Reasoned, Ranged };

CombatRule combatRule(int position)
{
    if (position == Talents::kWrestling)
        return CombatRule::SpecialSplit;
    if (position == Talents::kLanceRiding)
        return CombatRule::Reasoned;
    if (position >= Talents::kFirstRanged)
        return CombatRule::Ranged;
    return CombatRule::Split;
}

// Sets attack (and parry where the position splits) of one combat position the group holds.
void setCombatValues(THeldentyp& h, int position)
{
    const auto i = std::size_t(position - 1);
    const qint64 v = combatValue(h, position);
    switch (combatRule(position)) {
    case CombatRule::Split: {
        // The larger half goes to attack for positive values.
        const qint64 half = v >= 0 ? v - v / 2 : v / 2;
        h.attackValues[i] = saturatedInt(attackBase(h) + half);
        h.parryValues[i] = saturatedInt(parryBase(h) + v - half);
        break;
    }
    case CombatRule::SpecialSplit: {
        // This does not depend on attributes: c = 9 gives attack 9 - 4 - 7 = -2 and parry 4 - 7 =
        // -3.
        const qint64 c = std::clamp<qint64>(v, 0, 14);
        h.attackValues[i] = saturatedInt(c - c / 2 - 7);
        h.parryValues[i] = saturatedInt(c / 2 - 7);
        break;
    }
    case CombatRule::Reasoned:
        // The sum is taken in qint64, so large attributes cannot overflow before saturating. Parry
        // stays as it was.
        h.attackValues[i] =
            saturatedInt((qint64(h.attributes[KL]) + h.attributes[GE] + h.attributes[KK]) / 5 + v);
        break;
    case CombatRule::Ranged:
        h.attackValues[i] = saturatedInt(rangedBase(h) + v);
        break;
    }
}

} // namespace

void recomputeCombatValues(THeldentyp& h)
{
    // Positions beyond the group's count, or beyond 20, are left untouched.
    const int n = std::min(h.group(Talents::kCombatGroup).count(), Talents::kLastCombatPosition);
    for (int position = 1; position <= n; ++position)
        setCombatValues(h, position);
}

void adjustCombatForAttributes(THeldentyp& h, int oldAttackBase, int oldParryBase)
{
    const qint64 attackShift = qint64(attackBase(h)) - oldAttackBase;
    const qint64 parryShift = qint64(parryBase(h)) - oldParryBase;
    const int n = std::min(h.group(Talents::kCombatGroup).count(), Talents::kLastCombatPosition);
    for (int position = 1; position <= n; ++position) {
        const auto i = std::size_t(position - 1);
        // Split positions are shifted instead of recomputed, which keeps the split that earlier
        // raises produced. Lance riding and ranged positions depend on more than the two bases, so
        // they are computed anew.
        switch (combatRule(position)) {
        case CombatRule::Split:
            addSaturated(h.attackValues[i], attackShift);
            addSaturated(h.parryValues[i], parryShift);
            break;
        case CombatRule::SpecialSplit:
            break;
        case CombatRule::Reasoned:
        case CombatRule::Ranged:
            setCombatValues(h, position);
            break;
        }
    }
}

void raiseCombatValues(THeldentyp& h, int position)
{
    if (position < 1 || position > Talents::kLastCombatPosition)
        return;
    const auto i = std::size_t(position - 1);
    if (combatRule(position) == CombatRule::Split) {
        // Using <= picks attack when both are equal. With attack 10 and parry 9, parry rises to
        // 10.
        int& lower = h.attackValues[i] <= h.parryValues[i] ? h.attackValues[i] : h.parryValues[i];
        addSaturated(lower, 1);
    } else {
        setCombatValues(h, position);
    }
}
