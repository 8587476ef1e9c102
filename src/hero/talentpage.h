#pragma once

#include "common/random.h"
#include "hero/hero.h"
#include "hero/heropage.h"

#include <QString>

#include <optional>

// The rules of the talents and rituals page of the hero sheet: which rows offer "+", how a value
// typed in drags attack and parry along, how the increase pools are charged, the attack/parry
// shift, and the open groups (extra talents, rituals) that the user fills himself. Groups and
// positions are 1-based. The page and "velk held bearbeiten" both call these; the hero type
// editor shares the parts that take a TBasis.

inline constexpr FieldRange kTalentValueRange{-20, 18};
// "Steigerungen/ST" of the new-talent dialog.
inline constexpr FieldRange kIncreasesPerLevelRange{0, 5};
// The page shows at most this many rows of a group; "Talent hinzufügen" stops there.
inline constexpr int kTalentRows = 20;
// The groups the user adds talents to and deletes them from.
inline constexpr int kExtraGroup = 8;
inline constexpr int kLastCombatRowWithParry = 16;

// Whether the page offers a group: group 9 only for a hero with rituals.
bool groupShown(const TBasis& basis, int group);
// Whether the page shows a row (and so its value field, "+", name ...): a group the page offers
// and a position within its first kTalentRows talents.
bool rowShown(const TBasis& basis, int group, int position);
// The next (step 1) or previous (step -1) group after from, cyclically 1..9, that is offered
// and holds a talent; from itself when no other does (nullopt when none at all does).
std::optional<int> steppedGroup(const TBasis& basis, int from, int step);

// "+" of a row: the row's pool (rituals or talents) is open, the talent has increases left and
// its value is below 18.
bool rowIncreasable(const THeldentyp& hero, int group, int position);

// Leaving a value field: the entry, corrected into kTalentValueRange, becomes the value; in the
// combat group attack and parry follow the change. False for a row the page does not show.
bool enterTalentValue(THeldentyp& hero, int group, int position, int entry);

// What one "+" did.
struct TalentIncrease {
    bool rose = false;        // the roll raised the value
    bool poolEmptied = false; // the try spent the pool's last attempt
};
// One try of a row's "+": the increase roll, then its pool pays one attempt whatever the
// outcome; a pool that reaches 0 closes every talent it pays for (the rituals' pool the
// rituals, the talents' pool groups 1 to 8). nullopt (nothing rolled) when the row offers no
// "+".
std::optional<TalentIncrease> increaseTalent(THeldentyp& hero, int group, int position,
                                             RandomSource& rng);

// Whether a click on attack or parry of a combat row moves a point at all (positions 1-7 and
// 9-16 with a value above 0, within the limit of value points above the base).
enum class CombatSide { Attack, Parry };
bool combatShiftPossible(const THeldentyp& hero, int position, CombatSide towards);
// The click: one point from the other side to this one; false (nothing changed) when it cannot.
bool shiftCombatPoint(THeldentyp& hero, int position, CombatSide towards);

// The open groups: extra talents (8) and rituals (9, shown with rituals only).
bool isOpenGroup(const TBasis& basis, int group);
bool canAddTalent(const TBasis& basis, int group);
bool canDeleteTalent(const TBasis& basis, int group);

// The new-talent dialog's answer.
struct TalentEntry {
    QString name;
    int increasesPerLevel = 1; // corrected into kIncreasesPerLevelRange
};
// Adds the talent (value, increases and tries 0) to an open group; false when the page would not
// offer it (group full, not open, empty name).
bool addTalent(TBasis& basis, int group, const TalentEntry& entry);
// The properties dialog as the hero type editor uses it: name and increases per level of a shown
// row of an open group. False when the row is not offered or the name is empty.
bool setTalentProperties(TBasis& basis, int group, int position, const TalentEntry& entry);
// The same for a hero: increases left are raised to the new number per level, and increases
// opened this way come with their three tries.
bool applyTalentProperties(THeldentyp& hero, int group, int position, const TalentEntry& entry);
// "Soll "NAME" wirklich gelöscht werden?"
QString deleteTalentQuestion(const QString& name);
// Removes a shown row of an open group; false when there is none.
bool deleteTalent(TBasis& basis, int group, int position);
// The heading of group 9 edited; false without rituals.
bool renameRitualGroup(TBasis& basis, const QString& name);
