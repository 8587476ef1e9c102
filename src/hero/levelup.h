#pragma once

#include "common/random.h"
#include "hero/hero.h"

#include <QString>

// Grants and spends the increases of `levels` levels; leaves `level` to the caller. Bounded
// for any values a file holds: a talent or spell rises at most 38 times, each pool spends at
// most 100000 increases, the growth dice roll at most 100000 dice, levels beyond what
// adventure points can give count as that many.
void levelUp(THeldentyp& hero, int levels, RandomSource& rng);
// The sum of `times` rolls of a growth dice expression (0 for an invalid one); rolls stop once
// kMaxDicePerTerm dice are rolled, so a hostile count or expression stays quick.
qint64 rollGrowthDice(const QString& dice, int times, RandomSource& rng);
