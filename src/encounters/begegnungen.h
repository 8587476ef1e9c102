#pragma once

#include "common/constants.h"
#include "common/linefaults.h"
#include "common/outcome.h"
#include "common/random.h"
#include "common/styledtext.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// How many entries one landscape's table holds.
inline constexpr int kEncountersPerLandscape = 101;

enum class EncounterKind : quint8 {
    Plain = 0, // creatures and people
    Game = 1,  // "*": game animals, the quarry of the hunt
    Plant = 2, // "#"
};

struct TbegegnungEntry {
    QString reference; // page reference, "-" for none
    QString amount;    // dice expression: how many appear
    QString name;      // name field, possibly "stem|singular plural"
    EncounterKind kind = EncounterKind::Plain;
    int weight = 0; // 0..9; 0 marks a rare entry
    friend bool operator==(const TbegegnungEntry&, const TbegegnungEntry&) = default;
};

// One landscape's table, entries in file order.
struct Tbegegnung {
    int totalWeight = 0;
    int zeroWeightCount = 0;
    QList<TbegegnungEntry> entries; // at most kEncountersPerLandscape
    int entryCount() const { return static_cast<int>(entries.size()); }
};

// One line of the encounter file: the entry and its (landscape, weight) groups in the order
// they are read, from the end of the line.
struct EncounterLine {
    TbegegnungEntry entry; // weight unset
    QList<std::pair<int, int>> groups;
};

// nullopt for a line of another shape; *fault then says in German what is wrong.
std::optional<EncounterLine> parseEncounterLine(const QString& line, QString* fault = nullptr);

// Singular or plural of a name field: "Bär| en" gives "Bär" and "Bären"; a field without "|"
// serves both.
QString nameForm(const QString& nameField, bool singular);

// A herb search or a hunt lasts at most a day.
inline constexpr int kMaxSearchHours = 24;

// The dark background of the wilderness results, which the hunt's and the herb search's
// colours are chosen for; dark enough that the pure red of a lost track reads well on it.
inline constexpr quint32 kWildResultBackground = 0x0D1510;
// A sighting's and a tracker's colours on the hunting page's dark background.
inline constexpr quint32 kHuntSightingColour = 0xFFFFFF;
inline constexpr quint32 kHuntTrackFoundColour = 0xAAFFAA;
inline constexpr quint32 kHuntTrackLostColour = 0xFF0000;
inline constexpr quint32 kHuntQuietColour = 0xFFFF00;

enum class HuntingGround { VeryGood, Normal, Difficult };
// Modifier of the tracking check: -5, 0, +5.
int huntingGroundModifier(HuntingGround ground);

// A hero who takes part in the hunt. trackCheck rolls "Fährtensuchen (KL/IN/GE)" with the
// given modifier, drawing from the given source, and tells whether it succeeded.
struct Hunter {
    QString name;
    std::function<bool(int modifier, RandomSource& rng)> trackCheck;
};

// The encounter tables of "Daten\begegnungen.dat", one per landscape.
class TBegegnungen {
public:
    static QString filePath(const QString& base);

    // Replaces the tables. Lines of another shape are skipped and entries beyond a landscape's
    // capacity dropped; the result names the first such line.
    Outcome load(const QString& base);
    Outcome loadLines(const QStringList& lines);

    // An empty table for a number outside 0..26.
    const Tbegegnung& landscape(int number) const;

    // The day's encounters for a travel region code (below 100 a landscape, from 100 on a town):
    // one line per encounter, "amount name (Bestiarium S. ref)". Draws continue the source's
    // sequence in a fixed order; a town draws the count and meets nothing.
    StyledText rollEncounters(int regionCode, RandomSource& rng) const;

    // Plural names of the landscape's game animals in entry order; empty for a town.
    QStringList gameList(int regionCode) const;

    // The hunt of `hours` hours: sightings in white, each followed by who picked up the track.
    StyledText hunt(int regionCode, int hours, int modifier, const QList<Hunter>& hunters,
                    RandomSource& rng) const;

private:
    std::array<Tbegegnung, kLandscapeCount> m_landscapes;
};
