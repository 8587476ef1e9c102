#pragma once

#include "hero/hero.h"

#include <QJsonObject>

// Every field of a hero type or hero, keyed by its field name; each list also gives its count
// ("count" of a group, "spellCount", "weaponCount" ...), as the files do.
QJsonObject heroTypeToJson(const TPrototyp& type);
QJsonObject heroToJson(const THeldentyp& hero);
