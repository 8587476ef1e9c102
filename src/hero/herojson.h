#pragma once

#include "hero/hero.h"

#include <QJsonObject>

// Every field of a hero type or hero, keyed by its field name. Arrays with a count hold only
// their used entries.
QJsonObject heroTypeToJson(const TPrototyp& type);
QJsonObject heroToJson(const THeldentyp& hero);
