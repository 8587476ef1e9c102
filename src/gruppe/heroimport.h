#pragma once

// A group hero from a hero file of the hero generator: its name, its attributes and the
// values of the twenty journey talents, found by their positions in the hero's talent groups.

#include "gruppe/group.h"

#include <QString>

#include <optional>

struct THeldentyp;

// Where talent i of checkTalents() lies in a hero: talent group and entry, both from 0.
struct TalentPosition {
    int group;
    int entry;
};
const std::array<TalentPosition, kCheckTalentCount>& importTalentPositions();

// The mapping itself. A position the hero does not have gives 0.
theldinfo fromHero(const THeldentyp& hero);

// Reads a *.h42 file with the hero reader and maps it; the error is the hero reader's.
Outcome importHeroFile(theldinfo& hero, const QString& path);
