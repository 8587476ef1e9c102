#pragma once

#include "common/random.h"
#include "hero/hero.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules the hero generator applies to a hero. Groups and talent positions are 1-based
// (group 1 the combat talents, group 9 the rituals); spell indices are 0-based. Values that
// would not fit an int saturate, so absurd file values never overflow.

// Derived values.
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

// Attack (and, where the position splits, parry) of every combat talent the hero holds.
void recomputeCombatValues(THeldentyp& hero);
// After an attribute changed: split positions move by the change of the attack and parry
// bases, positions 17 to 20 are computed anew, wrestling stays.
void adjustCombatForAttributes(THeldentyp& hero, int oldAttackBase, int oldParryBase);

// One increase roll (2W6, 3W6 from value 10); true when the value rose. False without a roll
// when there is no such talent or spell.
bool rollTalentIncrease(THeldentyp& hero, int group, int position, RandomSource& rng);
bool rollSpellIncrease(THeldentyp& hero, int spellIndex, RandomSource& rng);
void resetIncreaseState(THeldentyp& hero);

// Grants and spends the increases of `levels` levels; leaves `level` to the caller. Bounded
// for any values a file holds: a talent or spell rises at most 38 times, each pool spends at
// most 100000 increases, the growth dice roll at most 100000 dice, levels beyond what
// adventure points can give count as that many.
void levelUp(THeldentyp& hero, int levels, RandomSource& rng);
// The sum of `times` rolls of a growth dice expression (0 for an invalid one); rolls stop once
// kMaxDicePerTerm dice are rolled, so a hostile count or expression stays quick.
qint64 rollGrowthDice(const QString& dice, int times, RandomSource& rng);

// "Name digit" texts; the digit is the language's complexity.
QStringList languageList(const THeldentyp& hero, bool withRareLanguages);
// The mother tongues a new hero may have: the common languages without their complexity, in
// the order of languageList ("Atak" first only when FF is above 11).
QStringList motherTongueChoices(const THeldentyp& hero);
// Replaces the notes by the superstition line (none when AG is 0 or less).
void superstitionNotes(THeldentyp& hero, RandomSource& rng);
// Replaces the weapons by up to two catalog weapons for the hero's best combat talents.
void chooseWeapons(THeldentyp& hero, const QList<Twaffe>& weaponCatalog, RandomSource& rng);

// The digit at the end of the last entry of the list with rare languages that contains the
// name; 0 when none does.
int languageComplexity(const THeldentyp& hero, const QString& name);

// How armour encumbrance bears on a combat position (1-based) on the hero sheet.
// "BE", "BE-3", "BE-1", "BE-2" or "ohne BE"; empty outside 1..20.
QString encumbranceLabel(int position);
// The encumbrance a weapon of that talent position suffers: the armour encumbrance less the
// position's allowance, never below 0; 0 for positions without encumbrance.
int weaponEncumbrance(const THeldentyp& hero, int position);
// The same for the sheet's list of combat values, where throwing counts as "BE-3".
int combatListEncumbrance(const THeldentyp& hero, int position);
