#pragma once

#include "common/random.h"
#include "common/settings.h"
#include "hero/hero.h"
#include "names/names.h"

#include <QString>
#include <QStringList>

#include <optional>

// The instant hero: a finished hero of level 1 to 30 in one step, its values forced into the
// type's requirements, its increases spent by the automatic level-up.

inline constexpr int kInstantLowestLevel = 1;
inline constexpr int kInstantHighestLevel = 30;

// The level field's text as a level; nullopt (the screen says "Die Stufe muß zwischen 1 und 30
// liegen!") unless it is an integer from 1 to 30.
std::optional<int> instantLevel(const QString& text);

struct InstantChoices {
    QString birthRegion;
    QString motherTongue;
    bool male = true;
    int level = 1;
};

// Each attribute W6 + 7 and each bad quality W6 + 1, position by position, forced into the
// type's requirement codes: raised to what "at least" and "more than" ask, bad qualities also
// lowered to what "at most" and "less than" allow. Good attributes have no upper limit here.
void forceBirthValues(THeldentyp& hero, const TPrototyp& type, RandomSource& rng);

// "Erschaffen" of the instant hero window: a new hero of the type with forced values, mother
// tongue, level and its first adventure points, sex, name, the first level's pools and talent
// increases. The hero's spells are still its type's.
void startInstantHero(THeldentyp& hero, const TPrototyp& type, const InstantChoices& choices,
                      const SuiteSettings& settings, const NameTable& names, RandomSource& rng);
// A hero with astral energy and without separately increased rituals chooses its spells next.
bool needsSpellChoice(const THeldentyp& hero);
// The path without spell choice: the other levels, superstitions and automatic weapons.
void finishInstantHero(THeldentyp& hero, const QList<Twaffe>& weaponCatalog, RandomSource& rng);

// Every domain of the spell catalog once (letter case counts), sorted.
QStringList spellDomains(const QList<Tzauber>& catalog);

struct SpellChoice {
    bool fromList = false; // false: the type's spells ("wie im Heldentypen angegeben")
    QStringList domains;   // ticked domains of the list mode
    int percent = 50;      // "bekannte Zauber in %"
};

struct SpellChoiceResult {
    QString refusal;   // German; set when nothing was done (list mode without a domain)
    QStringList notes; // German; spells beyond what a hero holds
};

// "Erschaffen" of the spell choice window: in list mode each catalog spell of a ticked domain
// joins with the percentage's chance (value W12 - 15, W3 increases per level) until the hero
// holds 301 spells; then the spell increases, the other levels and superstitions. No weapons.
SpellChoiceResult finishInstantHeroWithSpells(THeldentyp& hero, const QList<Tzauber>& catalog,
                                              const SpellChoice& choice, RandomSource& rng);
