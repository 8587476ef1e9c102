#pragma once

#include "hero/hero.h"

// Attack and parry values of the combat talents (group 1, positions 1 to 20). Values that would
// not fit an int saturate.

// Attack (and, where the position splits, parry) of every combat talent the hero holds.
void recomputeCombatValues(THeldentyp& hero);
// After an attribute changed: split positions move by the change of the attack and parry
// bases, positions 17 to 20 are computed anew, wrestling stays.
void adjustCombatForAttributes(THeldentyp& hero, int oldAttackBase, int oldParryBase);
// After the combat talent at that position rose by one: a split position raises the lower of
// attack and parry (attack when they are equal), the others are computed anew. Positions
// outside 1..20 have no combat values.
void raiseCombatValues(THeldentyp& hero, int position);
