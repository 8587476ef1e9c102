#pragma once

#include "hero/hero.h"

#include <QString>

// How armour encumbrance bears on a combat position (1-based) on the hero sheet.
// "BE", "BE-3", "BE-1", "BE-2" or "ohne BE"; empty outside 1..20.
QString encumbranceLabel(int position);
// The encumbrance a weapon of that talent position suffers: the armour encumbrance less the
// position's allowance, never below 0; 0 for positions without encumbrance.
int weaponEncumbrance(const THeldentyp& hero, int position);
// The same for the sheet's list of combat values, where throwing counts as "BE-3".
int combatListEncumbrance(const THeldentyp& hero, int position);
