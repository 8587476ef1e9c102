#pragma once

// The herb catalog "Daten\kraut.dat" and the herb search: which herbs grow in a landscape on the
// kinds of terrain searched, how often a try turns one up, and which hero recognises it with a
// "Pflanzenkunde" check. QtCore only.

#include "common/outcome.h"
#include "common/random.h"
#include "common/styledtext.h"
#include "encounters/begegnungen.h"
#include "gruppe/group.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Herbs one landscape's list holds, and the positions a search draws from.
inline constexpr int kHerbsPerLandscape = 101;
inline constexpr int kMaxHerbCandidates = 101;
// Terrain flags 0..10; a catalog names the terrains with these numbers.
inline constexpr int kTerrainFlagCount = 11;

// One herb as it grows in one landscape.
struct TKrautDaten {
    QString name;
    QString remainder; // the text after the fourth field: kept, never shown
    QString terrains;  // the terrain numbers, as written ("2,5")
    int rarity = 0;    // 0..5, see rarityChance
    int modifier = 0;  // added to the difficulty of the recognition check
    friend bool operator==(const TKrautDaten&, const TKrautDaten&) = default;
};

// The herbs of one landscape, in file order.
struct TKrautGebiet {
    QList<TKrautDaten> herbs; // at most kHerbsPerLandscape
};

// The eight kinds of terrain the search offers, with the number each selects.
struct HerbTerrain {
    int number;
    QString caption; // "Wiese, Gras"
    QString key;     // a short name for the command line ("wiese")
};
const std::array<HerbTerrain, 8>& herbTerrains();

// One catalog line: the herb (rarity unset) and its (rarity, landscape) placements in line order.
struct HerbLine {
    TKrautDaten herb;
    QList<std::pair<int, int>> placements;
};
// "name;terrains;groups;modifier;rest" with groups such as "2[5,7]4[12]" and an empty modifier
// for 0. nullopt for a line of another shape; *fault then says in German what is wrong.
std::optional<HerbLine> parseHerbLine(const QString& line, QString* fault = nullptr);

// The threshold a draw of 0..99 must not exceed to find a herb of this rarity.
int rarityChance(int rarity);

// Colours of the result lines, chosen for the result area's dark background.
inline constexpr quint32 kHerbNameColour = 0xFFFFFF;
inline constexpr quint32 kHerbFoundColour = 0xAAFFAA;
inline constexpr quint32 kHerbMissedColour = 0xFFAAAA;
inline constexpr quint32 kHerbNoteColour = 0xFFFF00;

// What loading the catalog gave.

class TKraut {
public:
    static QString filePath(const QString& base);

    // Replaces the catalog. Lines of another shape are skipped and herbs beyond a landscape's
    // capacity dropped; the result names the first such line. The terrain flags stay.
    Outcome load(const QString& base);
    Outcome loadLines(const QStringList& lines);

    // An empty list for a number outside 0..26.
    const TKrautGebiet& landscape(int number) const;

    // Numbers outside 0..10 are ignored.
    void setTerrain(int number, bool on);
    bool terrainSelected(int number) const;
    bool anyTerrainSelected() const;

    // Positions in the landscape's list: for each selected terrain 1..10 in turn, every herb whose
    // terrains text holds the terrain's number. A herb on several selected terrains comes once
    // per terrain. Empty in a town (code 100 or more); at most kMaxHerbCandidates.
    QList<int> candidates(int regionCode) const;
    // The candidates' names, in candidate order.
    QStringList occurrenceList(int regionCode) const;

    // The search of `hours` hours by the selected heroes of the group: every find in white, under
    // it who recognised it (the last hero in group order whose check succeeded) in light green, or
    // "nicht gefunden!" in light red. Empty in a town; "keine" where nothing grows; a yellow note
    // instead of draws when the terrains searched hold no herb, and kNothingFoundText when no
    // try found anything.
    static inline const QString kNothingFoundText =
        QStringLiteral("In dieser Zeit wurde kein Kraut entdeckt.");
    StyledText search(int regionCode, int hours, const QList<theldinfo>& group,
                      RandomSource& rng) const;

private:
    std::array<TKrautGebiet, kLandscapeCount> m_landscapes;
    std::array<bool, kTerrainFlagCount> m_terrains{};
};
