#pragma once

#include "common/random.h"
#include "hero/hero.h"

// Replaces the notes by the superstition line (none when AG is 0 or less).
void superstitionNotes(THeldentyp& hero, RandomSource& rng);
