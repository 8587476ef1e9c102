#pragma once

#include "common/random.h"
#include "hero/hero.h"

#include <QList>

// Replaces the weapons by up to two catalog weapons for the hero's best combat talents.
void chooseWeapons(THeldentyp& hero, const QList<Twaffe>& weaponCatalog, RandomSource& rng);
