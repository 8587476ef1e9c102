#pragma once

#include "hero/hero.h"

#include <QString>

// The values the rules derive from a hero's attributes, talents, armour and level. Values that
// would not fit an int saturate, so absurd file values never overflow.
int endurance(const THeldentyp& hero);
int magicResistance(const THeldentyp& hero);
int attackBase(const THeldentyp& hero);
int parryBase(const THeldentyp& hero);
int rangedBase(const THeldentyp& hero);
int dodgeBase(const THeldentyp& hero);
int armourProtection(const THeldentyp& hero);
int armourEncumbrance(const THeldentyp& hero);
int carryingCapacity(const THeldentyp& hero); // ounces
int valueMf(const THeldentyp& hero);
int valueMp(const THeldentyp& hero);
// Adventure points at which the next level begins.
int nextLevelAp(const THeldentyp& hero);

int levelForAp(int ap);
QString fameOf(int level);
