/*
 * Computes the values the hero sheet derives from attributes, bad qualities, talents, armour and
 * level. Each sum is formed in qint64 and narrowed through saturatedInt, so values out of int
 * range clamp instead of wrapping. nextLevelAp and levelForAp use the same thresholds: level L+1
 * begins at 50·L·(L+1) adventure points, so level 2 begins at 100 and level 3 at 300.
 */
#include "hero/derivedvalues.h"

#include "common/numbers.h"

#include <algorithm>
#include <limits>

namespace {

qint64 attr(const THeldentyp& h, Attribute a)
{
    // Widened to qint64 here, so a sum of three attributes cannot overflow even with extreme file
    // values.
    return h.attributes[std::size_t(a)];
}

} // namespace

int endurance(const THeldentyp& h)
{
    return saturatedInt(qint64(h.le) + attr(h, KK));
}

int magicResistance(const THeldentyp& h)
{
    // Division truncates before the AG penalty. For example, MU 12, KL 13 and level 2 give 27/3 =
    // 9; AG 3 takes 6 off, leaving 3 plus mrBonus.
    return saturatedInt((attr(h, MU) + attr(h, KL) + h.level) / 3 - 2 * qint64(h.badQualities[AG]) +
                        h.mrBonus);
}

int attackBase(const THeldentyp& h)
{
    // Attack and parry round their sum of three through roundHalfEven with 5, while rangedBase and
    // dodgeBase below truncate a quarter.
    return saturatedInt(roundHalfEven(attr(h, MU) + attr(h, GE) + attr(h, KK), 5));
}

int parryBase(const THeldentyp& h)
{
    return saturatedInt(roundHalfEven(attr(h, IN) + attr(h, GE) + attr(h, KK), 5));
}

int rangedBase(const THeldentyp& h)
{
    // For example, IN 12, FF 13 and KK 11 give 36/4 = 9.
    return saturatedInt((attr(h, IN) + attr(h, FF) + attr(h, KK)) / 4);
}

int dodgeBase(const THeldentyp& h)
{
    return saturatedInt((attr(h, MU) + attr(h, IN) + attr(h, GE)) / 4);
}

int armourProtection(const THeldentyp& h)
{
    qint64 sum = 0;
    for (const Truestung& a : h.armours)
        sum += a.protection;
    return saturatedInt(sum);
}

int armourEncumbrance(const THeldentyp& h)
{
    qint64 sum = 0;
    for (const Truestung& a : h.armours)
        sum += a.encumbrance;
    // beReduction comes off the summed encumbrance, so the result can be negative; encumbranceWith
    // clamps it at 0 for weapons.
    return saturatedInt(sum - h.beReduction);
}

int carryingCapacity(const THeldentyp& h)
{
    // KK 10 carries 500 ounces.
    return saturatedInt(attr(h, KK) * 50);
}

int valueMf(const THeldentyp& h)
{
    using namespace Talents;
    // For example, talents 8, 7 and 9 give 24/4 = 6. Animal lore 15 then adds (15-10)/2 = 2, for
    // 8.
    qint64 value = (qint64(h.talentValue(kWildernessLife)) + h.talentValue(kTracking) +
                    h.talentValue(kTrapping)) /
                   4;
    const qint64 extra = h.talentValue(kAnimalLore);
    if (extra > 10)
        value += (extra - 10) / 2;
    return saturatedInt(value);
}

int valueMp(const THeldentyp& h)
{
    using namespace Talents;
    const qint64 base = (qint64(h.talentValue(kWildernessLife)) + h.talentValue(kTracking) +
                         h.talentValue(kSneaking)) /
                        4;
    qint64 bonus = 0;
    // Only the largest of the three bonuses counts, not their sum. Shooting 16 gives (16-10)/2 = 3
    // and throwing 13 gives 1, so the bonus is 3.
    const std::pair<int, int> weaponBonuses[] = {
        {kShooting, 2}, {kThrowing, 3}, {kSpearsAndStaves, 3}};
    for (const auto& [position, divisor] : weaponBonuses) {
        const qint64 v = h.talentValue({kCombatGroup, position});
        if (v > 10)
            bonus = std::max(bonus, (v - 10) / divisor);
    }
    return saturatedInt(base + bonus);
}

int nextLevelAp(const THeldentyp& h)
{
    // Far beyond any level a hero reaches, the product would not fit even 64 bits.
    const double ap = 50.0 * h.level * (h.level + 1.0);
    // Level 10 gives 50·10·11 = 5500.
    return int(std::clamp(ap, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

int levelForAp(int ap)
{
    // Each level takes 100·level more points. With 250 AP, 100 moves to level 2, then 200 > 150
    // stops, giving 2; 300 AP reaches 3. Zero or negative AP gives 1.
    int level = 1;
    qint64 rest = ap;
    while (100 * qint64(level) <= rest) {
        rest -= 100 * qint64(level);
        ++level;
    }
    return level;
}

QString fameOf(int level)
{
    // Levels above 99 fall through to "unbekannt", as do levels below 5.
    if (level >= 21 && level <= 99)
        return QStringLiteral("übermenschlich");
    if (level >= 18 && level <= 20)
        return QStringLiteral("legendär");
    if (level >= 15 && level <= 17)
        return QStringLiteral("berühmt");
    if (level >= 10 && level <= 14)
        return QStringLiteral("geachtet");
    if (level >= 7 && level <= 9)
        return QStringLiteral("respektabel");
    if (level >= 5 && level <= 6)
        return QStringLiteral("vielversprechend");
    return QStringLiteral("unbekannt");
}
