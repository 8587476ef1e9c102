#pragma once

#include "common/random.h"
#include "hero/hero.h"

// Rolls that raise a talent or spell by one. Groups and talent positions are 1-based (group 1
// the combat talents, group 9 the rituals); spell indices are 0-based.

// Rolls a talent or spell may fail before one of its increases is lost.
inline constexpr int kTriesPerIncrease = 3;

// One increase roll (2W6, 3W6 from value 10); true when the value rose. False without a roll
// when there is no such talent or spell.
bool rollTalentIncrease(THeldentyp& hero, int group, int position, RandomSource& rng);
bool rollSpellIncrease(THeldentyp& hero, int spellIndex, RandomSource& rng);
void resetIncreaseState(THeldentyp& hero);
