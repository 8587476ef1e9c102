#pragma once

// The hunt with the group of "Daten\gruppe.dat": who tracks, and what the page lists.

#include "encounters/begegnungen.h"
#include "gruppe/group.h"

#include <QList>
#include <QStringList>

// One hunter per selected hero, in group order; each tracks with the hero's own
// "Fährtensuchen (KL/IN/GE)" check.
QList<Hunter> huntersOf(const QList<theldinfo>& group);

// The landscape's game animals in the order the page lists them: alphabetical, letter case and
// accents aside. Empty in a town.
QStringList sortedGameList(const TBegegnungen& tables, int regionCode);
