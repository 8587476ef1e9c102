/*
 * Moves a hero between levels and spends the budget a level change opens. changeLevel adds or
 * takes away each level's due counts, pools and per-talent and per-spell increases.
 * setAdventurePoints maps points to a level and calls it. A gain may return a ShiftOffer, which
 * applyShift consumes afterwards. The page's actions read and spend the same due counts, and
 * advancementControls reports which of them are still possible. growEnergy must come before
 * applyEnergySplit; the rolls stay due between the two calls.
 */
#include "hero/levelchange.h"

#include "common/numbers.h"
#include "hero/herorules.h"

#include <algorithm>

namespace {

// The number of tries an open increase gets. Both openIncreases and changeIncreases hand out this
// many.
constexpr int kTriesPerIncrease = 3;

void add(int& field, qint64 delta)
{
    // The sum is formed in 64 bits, so two large ints cannot overflow before saturatedInt narrows
    // the result.
    field = saturatedInt(qint64(field) + delta);
}

// Grows by delta and never ends below 0.
void growNotBelowZero(int& field, qint64 delta)
{
    field = saturatedInt(std::max<qint64>(qint64(field) + delta, 0));
}

template <typename Entry> void openIncreases(Entry& entry)
{
    entry.increasesLeft = entry.increasesPerLevel;
    // An entry with 2 increases per level gets 2 increases and 3 tries. An entry with 0 per level
    // gets 0 and 0.
    entry.triesLeft = entry.increasesLeft > 0 ? kTriesPerIncrease : 0;
}

// A level change on one talent's or spell's counters.
template <typename Entry> void changeIncreases(Entry& entry, int levels)
{
    // A loss can empty the entry: 1 left, 2 per level and levels -1 gives max(-1, 0) = 0, so the
    // tries are cleared. A gain reopens 3 tries only on an entry whose tries were used up, so
    // unfinished tries are kept.
    growNotBelowZero(entry.increasesLeft, qint64(levels) * entry.increasesPerLevel);
    if (entry.increasesLeft < 1)
        entry.triesLeft = 0;
    else if (entry.triesLeft == 0)
        entry.triesLeft = kTriesPerIncrease;
}

} // namespace

void openTalentIncreases(THeldentyp& hero)
{
    for (TTalentgruppe& group : hero.talentGroups) {
        for (TTalent& talent : group.talents)
            openIncreases(talent);
    }
}

void openSpellIncreases(THeldentyp& hero)
{
    for (Tzauber& spell : hero.spells)
        openIncreases(spell);
}

QString levelsText(int levels)
{
    return levels < 2 ? QStringLiteral("1 Stufe") : QString::number(levels) + u" Stufen"_qs;
}

std::optional<ShiftOffer> changeLevel(THeldentyp& h, int levels)
{
    // A change of zero levels touches nothing.
    if (levels == 0)
        return std::nullopt;
    growNotBelowZero(h.pendingAttributeIncreases, levels);
    growNotBelowZero(h.pendingBadQualityReductions, levels);
    growNotBelowZero(h.pendingEnergyRolls, levels);
    // One conversion per level is due only for a mage-type hero. For any other hero the count
    // changes by 0.
    growNotBelowZero(h.pendingAstralConversions, h.mageType ? levels : 0);
    for (TTalentgruppe& group : h.talentGroups) {
        for (TTalent& talent : group.talents)
            changeIncreases(talent, levels);
    }
    for (Tzauber& spell : h.spells)
        changeIncreases(spell, levels);
    growNotBelowZero(h.talentIncreasesLeft, qint64(levels) * h.talentIncreasesPerLevel);
    growNotBelowZero(h.spellIncreasesLeft, qint64(levels) * h.spellIncreasesPerLevel);
    growNotBelowZero(h.ritualIncreasesLeft, qint64(levels) * h.ritualIncreasesPerLevel);
    // Unlike the counts above, the level itself is not held at 0 or above.
    add(h.level, levels);
    // An offer follows only a gain, and only when both pools hold something and a shift is allowed
    // at all.
    if (levels < 0 || h.talentIncreasesLeft <= 0 || h.spellIncreasesLeft <= 0 ||
        h.talentToSpellShiftPerLevel <= 0)
        return std::nullopt;
    // The offer is sized by the levels gained, not by the pools. For 2 levels, 30 talent
    // increases, 5 shift and 20 spell increases per level, the offer is {2, 60, 10, 40}.
    return ShiftOffer{levels, saturatedInt(qint64(levels) * h.talentIncreasesPerLevel),
                      saturatedInt(qint64(levels) * h.talentToSpellShiftPerLevel),
                      saturatedInt(qint64(levels) * h.spellIncreasesPerLevel)};
}

bool applyShift(THeldentyp& hero, const ShiftOffer& offer, int shift)
{
    // The bound is negated in 64 bits, so even an extreme maxShift compares without overflow.
    if (shift < -qint64(offer.maxShift) || shift > offer.maxShift)
        return false;
    add(hero.talentIncreasesLeft, -qint64(shift));
    add(hero.spellIncreasesLeft, shift);
    return true;
}

std::optional<ShiftOffer> setAdventurePoints(THeldentyp& hero, int ap)
{
    ap = std::clamp(ap, 0, kMostAdventurePoints);
    const int level = levelForAp(ap);
    // Computed in 64 bits because a level read from a file may be any int.
    const qint64 levels = qint64(level) - hero.level;
    std::optional<ShiftOffer> offer;
    if (levels != 0)
        offer = changeLevel(hero, saturatedInt(levels));
    // A level from a file can lie further away than one change can reach.
    hero.level = level;
    hero.ap = ap;
    return offer;
}

AdvancementControls advancementControls(const THeldentyp& h)
{
    AdvancementControls c;
    c.raiseAttribute = h.pendingAttributeIncreases > 0;
    for (std::size_t i = 0; i < kBadQualityCount; ++i)
        c.lowerBadQuality[i] = h.pendingBadQualityReductions > 0 && h.badQualities[i] > 0;
    c.growLe = h.pendingEnergyRolls > 0;
    c.growAe = h.pendingEnergyRolls > 0 && h.ae > 0;
    c.convert = h.pendingAstralConversions > 0;
    c.forget = h.pendingAttributeIncreases > 0 || h.pendingBadQualityReductions > 0 ||
               h.pendingEnergyRolls > 0 || h.pendingAstralConversions > 0 ||
               h.talentIncreasesLeft > 0 || h.spellIncreasesLeft > 0 || h.ritualIncreasesLeft > 0;
    return c;
}

bool raiseAttribute(THeldentyp& hero, int attribute)
{
    if (hero.pendingAttributeIncreases <= 0 || attribute < 0 || attribute >= kAttributeCount)
        return false;
    // The bases are taken before the raise, so adjustCombatForAttributes can move the combat
    // values by the change.
    const int oldAttackBase = attackBase(hero);
    const int oldParryBase = parryBase(hero);
    add(hero.attributes[std::size_t(attribute)], 1);
    --hero.pendingAttributeIncreases;
    adjustCombatForAttributes(hero, oldAttackBase, oldParryBase);
    return true;
}

bool lowerBadQuality(THeldentyp& hero, int badQuality, RandomSource& rng)
{
    if (hero.pendingBadQualityReductions <= 0 || badQuality < 0 || badQuality >= kBadQualityCount)
        return false;
    int& value = hero.badQualities[std::size_t(badQuality)];
    if (value <= 0)
        return false;
    // The attempt is spent before rolling, so a failed attempt uses it up too.
    --hero.pendingBadQualityReductions;
    bool falls = false;
    for (int roll = 0; roll < 3; ++roll)
        falls = rollDie(rng, 20) <= value || falls;
    if (falls)
        --value;
    return falls;
}

QString energySplitHeading(int rolls)
{
    return rolls < 2 ? QStringLiteral("Ergebnis eines Stufenanstieges")
                     : u"Ergebnis von "_qs + QString::number(rolls) + u" Stufenanstiegen"_qs;
}

std::optional<EnergySplit> growEnergy(THeldentyp& hero, RandomSource& rng)
{
    const int rolls = hero.pendingEnergyRolls;
    if (rolls <= 0)
        return std::nullopt;
    if (hero.leAeSeparate) {
        // Each due roll grows both, LE first; a hostile count stops where the level-up stops.
        CountingRandom counted(rng);
        for (int k = 0; k < rolls && counted.draws() < kMaxDicePerTerm; ++k) {
            add(hero.le, rollDice(counted, hero.leGrowthDice).value_or(0));
            add(hero.ae, rollDice(counted, hero.aeGrowthDice).value_or(0));
        }
        // The due rolls are cleared even when the dice cap ended the loop early.
        hero.pendingEnergyRolls = 0;
        return std::nullopt;
    }
    const int total = saturatedInt(rollGrowthDice(hero.leGrowthDice, rolls, rng));
    // A hero without AE takes the whole total as LE, and no dialog is needed.
    if (hero.ae < 1) {
        add(hero.le, total);
        hero.pendingEnergyRolls = 0;
        return std::nullopt;
    }
    // For a total of 7 the proposal is 3.
    return EnergySplit{rolls, total, total / 2};
}

bool applyEnergySplit(THeldentyp& hero, const EnergySplit& split, int toLe)
{
    // A negative total is allowed as well: a total of -4 accepts toLe from -4 to 0.
    const int low = std::min(0, split.total);
    const int high = std::max(0, split.total);
    if (toLe < low || toLe > high)
        return false;
    add(hero.le, toLe);
    // The rest goes to AE. A total of 9 with 5 for LE gives AE +4.
    add(hero.ae, qint64(split.total) - toLe);
    hero.pendingEnergyRolls = 0;
    return true;
}

bool convertToAstralEnergy(THeldentyp& hero, RandomSource& rng)
{
    if (hero.pendingAstralConversions <= 0)
        return false;
    --hero.pendingAstralConversions;
    add(hero.ae, rollDie(rng, 6) + 2);
    add(hero.spellIncreasesLeft, -10);
    return true;
}

void forgetIncreases(THeldentyp& hero)
{
    resetIncreaseState(hero);
}
