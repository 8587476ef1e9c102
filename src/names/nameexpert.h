#pragma once

#include "names/names.h"

#include <QString>
#include <QStringList>

// What the name expert offers for a region: lists to pick a first name, a surname and (where
// the custom has them) a by-name from, or none for customs the generator composes itself.
struct NameExpertLists {
    bool pickable = false;   // false: only the generator makes names for this region
    bool hasByNames = false; // the by-names and "Adelig" are offered
    QStringList firstNames;  // sorted, no empty entries
    QStringList surnames;    // the noble names for "Adelig" where offered, else family names
    QStringList byNames;
};

// Empty lists (not pickable) for a region that is not loaded.
NameExpertLists nameExpertLists(const NameTable& table, const QString& region, bool male,
                                bool noble);
// The regions of all loaded name files, sorted.
QStringList nameExpertRegions(const NameTable& table);
// The name composed of the chosen entries (empty for none): first name, by-name, surname,
// each after one blank; never with a blank at either end.
QString composeExpertName(const QString& firstName, const QString& byName, const QString& surname);
