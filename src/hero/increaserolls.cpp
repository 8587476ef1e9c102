#include "hero/increaserolls.h"

#include "common/numbers.h"
#include "hero/combatvalues.h"

namespace {

// Talent value from which an increase is rolled with three dice.
constexpr int kThreeDiceFrom = 10;

int rollIncreaseDice(RandomSource& rng, int value)
{
    const int dice = value >= kThreeDiceFrom ? 3 : 2;
    int sum = 0;
    for (int k = 0; k < dice; ++k)
        sum += rollDie(rng, 6);
    return sum;
}

// The shared increase rule on one value and its counters; true on success.
bool rollIncrease(int& value, int& increasesLeft, int increasesPerLevel, int& triesLeft,
                  RandomSource& rng)
{
    if (rollIncreaseDice(rng, value) > value) {
        ++value; // the roll exceeded it, so it is below the largest int
        addSaturated(increasesLeft, -1);
        triesLeft = increasesLeft > 0 ? kTriesPerIncrease : 0;
        return true;
    }
    addSaturated(triesLeft, -1);
    // A counter that is already spent counts as run out, too.
    if (triesLeft <= 0) {
        addSaturated(increasesLeft, -1);
        if (increasesPerLevel != 0) {
            const qint64 step =
                increasesPerLevel < 0 ? -qint64(increasesPerLevel) : qint64(increasesPerLevel);
            increasesLeft = saturatedInt(increasesLeft - floorMod(increasesLeft, step));
        }
        triesLeft = increasesLeft > 0 ? kTriesPerIncrease : 0;
    }
    return false;
}

} // namespace

bool rollTalentIncrease(THeldentyp& h, int group, int position, RandomSource& rng)
{
    TTalent* t = h.talentAt({group, position});
    if (!t || !rollIncrease(t->value, t->increasesLeft, t->increasesPerLevel, t->triesLeft, rng))
        return false;
    if (group == Talents::kCombatGroup)
        raiseCombatValues(h, position);
    return true;
}

bool rollSpellIncrease(THeldentyp& h, int spellIndex, RandomSource& rng)
{
    if (spellIndex < 0 || spellIndex >= h.spells.size())
        return false;
    Tzauber& s = h.spells[spellIndex];
    return rollIncrease(s.value, s.increasesLeft, s.increasesPerLevel, s.triesLeft, rng);
}

void resetIncreaseState(THeldentyp& h)
{
    h.ritualIncreasesLeft = 0;
    h.talentIncreasesLeft = 0;
    h.spellIncreasesLeft = 0;
    h.pendingAttributeIncreases = 0;
    h.pendingBadQualityReductions = 0;
    h.pendingEnergyRolls = 0;
    h.pendingAstralConversions = 0;
    for (TTalentgruppe& g : h.talentGroups) {
        for (TTalent& t : g.talents) {
            t.increasesLeft = 0;
            t.triesLeft = 0;
        }
    }
    for (Tzauber& s : h.spells) {
        s.increasesLeft = 0;
        s.triesLeft = 0;
    }
}
