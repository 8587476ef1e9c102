#pragma once

#include "common/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>

// The birthplace menu of the hero sheet: the towns of "Geodat\städte.dat" by the regions of
// "Geodat\regionen.dat". Only lines that start with ":" count.
struct BirthplaceRegion {
    QString code; // two letters
    QString name;
    QStringList towns; // in alphabetical order
    friend bool operator==(const BirthplaceRegion&, const BirthplaceRegion&) = default;
};

// The menu keeps the first this many regions of the file.
inline constexpr int kMaxBirthplaceRegions = 101;

// Regions in file order, each with its towns; regions without towns and towns of no known
// region are left out. Lines too short for their fields end the reading of their file.
QList<BirthplaceRegion> birthplacesFromLines(const QStringList& regionLines,
                                             const QStringList& townLines);
// From the files below the base folder; a missing file gives an empty (or partial) menu.
QList<BirthplaceRegion> loadBirthplaces(const QString& base);
// The same, and an error naming each file that is there but cannot be read.
Loaded<QList<BirthplaceRegion>> readBirthplaces(const QString& base);
