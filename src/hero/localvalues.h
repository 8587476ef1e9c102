#pragma once

#include "common/random.h"
#include "hero/academies.h"
#include "hero/hero.h"
#include "names/names.h"

#include <QString>
#include <QStringList>

#include <optional>

// The second step of hero creation: profession, academy, regional modification, birth region,
// sex and mother tongue, and finishing the hero with them.

struct LocalChoices {
    QString profession; // empty: no profession
    int skillValue = 3; // s, the profession's value: 3, 4 or 5
    std::optional<RegionalModification> regional;
    std::optional<WarriorAcademy> warriorAcademy;
    std::optional<MageAcademy> mageAcademy;
    QString birthRegion; // a region of the name table
    QString motherTongue;
};

// R = (s with a profession, else 0) - the warrior academy's number: how many fewer talent
// increases the first level gives.
int firstLevelReduction(const LocalChoices& choices);

// A new example name from the birth region, for the hero's sex; it becomes the hero's name.
QString rollExampleName(THeldentyp& hero, const NameTable& names, const QString& region,
                        RandomSource& rng);

// A mage-type hero without an academy is finished only after the user confirms the question
// "Soll der Magier wirklich keine Akademie besucht haben?".
bool needsAcademyQuestion(const THeldentyp& hero, const LocalChoices& choices);

// "Helden fertigstellen": mother tongue, superstitions, birth region, profession, regional
// modification, academy with its notes and house spells, the first level's pools and
// increases, combat values. Returns German notes for what could not be applied (group 8 full,
// no room for more spells), each said once.
QStringList finishHero(THeldentyp& hero, const LocalChoices& choices, RandomSource& rng);
