#pragma once

// The hero group: the few player heroes the game master tracks outside the hero generator,
// each with a name, seven attributes and the values of twenty journey talents. Gruppe edits
// and writes the group file; Wildnis and Reise read it. QtCore only.

#include "common/outcome.h"
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

inline constexpr int kGroupCapacity = 11;      // heroes a group holds
inline constexpr int kGroupAttributeCount = 7; // MU, KL, IN, CH, FF, GE, KK
inline constexpr int kCheckTalentCount = 20;   // talents of checkTalents()
inline constexpr int kHerbTalent = 13;         // "Pflanzenkunde (KL/IN/FF)"
inline constexpr int kTrackingTalent = 10;     // "Fährtensuchen (KL/IN/GE)"

// One hero of the group.
struct theldinfo {
    QString name;
    std::array<int, kGroupAttributeCount> attributes{}; // in the order of attributeCodes()
    std::array<int, kCheckTalentCount> talents{};       // in the order of checkTalents()
    bool selected = false; // Wildnis: the hero takes part; never stored in the file

    friend bool operator==(const theldinfo&, const theldinfo&) = default;
};

// "MU", "KL", "IN", "CH", "FF", "GE", "KK".
const std::array<QString, kGroupAttributeCount>& attributeCodes();
// The twenty talent texts, "Name (A1/A2/A3)", shown unchanged wherever a talent is named.
const std::array<QString, kCheckTalentCount>& checkTalents();
// The talent's name: its text before " (".
QString checkTalentName(int talent);

// The last hero in group order with exactly this name; -1 when there is none.
int lastHeroNamed(const QList<theldinfo>& group, const QString& name);
// Whether a hero of this name can be added: the group has room, or it holds a hero of the same
// name that the new one would replace.
bool groupHasRoomFor(const QList<theldinfo>& group, const QString& name);

// "Daten\gruppe.dat" below the base folder (a fixed folder, whatever the settings say).
QString groupFilePath(const QString& base);

// Per hero 28 lines: the name, the seven attributes, the twenty talent values. Reading stops
// at the first hero that is not complete (a line that is no 32-bit integer, or the end of the
// lines in the middle of a hero): the group is the heroes before it. More than
// kGroupCapacity heroes give the first kGroupCapacity. heroes is replaced (every one with
// selected = false); a file that held more than was read gives a note, for the one program
// that should tell.
Outcome parseGroup(QList<theldinfo>& heroes, const QStringList& lines);
// A missing file gives an empty group; one that is there but cannot be read an empty group and
// an error naming it, so that nobody takes it for an empty group and writes over it.
Outcome readGroup(QList<theldinfo>& heroes, const QString& base);
QStringList groupLines(const QList<theldinfo>& group);
// Rewrites the file atomically; on failure the old file stays as it was.
Outcome writeGroup(const QString& base, const QList<theldinfo>& group);
