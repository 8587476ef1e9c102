#pragma once

#include "common/random.h"
#include "hero/hero.h"

#include <QString>

#include <array>
#include <optional>

// Advancing a hero: the level its adventure points give, the budget a level change opens, and
// the actions of the basic data page that spend it. Every operation here keeps a talent's or
// spell's triesLeft at 0 whenever its increasesLeft is below 1.

// The top of the adventure point fields: far above the 46,499 points a hero of level 30 can
// have, so that no hero from a file loses levels by leaving the field.
inline constexpr int kMostAdventurePoints = 1000000;

// Every talent's (or spell's) increasesLeft becomes its increasesPerLevel, triesLeft 3 while
// increases are left, else 0: the budget of a first level.
void openTalentIncreases(THeldentyp& hero);
void openSpellIncreases(THeldentyp& hero);

// What a level gain lets the user move between the talent and the spell pool: up to maxShift
// either way. The dialog shows talentIncreases - x "TAW" and spellIncreases + x "ZF".
struct ShiftOffer {
    int levels = 0;
    int talentIncreases = 0; // T
    int maxShift = 0;        // M
    int spellIncreases = 0;  // Z
};

// "1 Stufe" or "n Stufen", for the shift dialog's text.
QString levelsText(int levels);

// Adds (or for a negative levels takes away) the budget of that many levels and changes
// `level`; no count falls below 0. Returns the shift the user may make after a gain.
std::optional<ShiftOffer> changeLevel(THeldentyp& hero, int levels);
// The shift x confirmed in the dialog: the talent pool falls by x, the spell pool rises by x.
// False, and nothing changes, when x lies outside -maxShift..maxShift.
bool applyShift(THeldentyp& hero, const ShiftOffer& offer, int shift);
// Leaving "AbenteuerPunkte": the entry corrected into 0..kMostAdventurePoints, the level change to
// the level those points give, then ap = entry. Returns the shift offer of a gain.
std::optional<ShiftOffer> setAdventurePoints(THeldentyp& hero, int ap);

// The page's advancement controls that are visible now.
struct AdvancementControls {
    bool raiseAttribute = false;                          // "+" beside each attribute
    std::array<bool, kBadQualityCount> lowerBadQuality{}; // "+" beside each bad quality
    bool growLe = false;                                  // "+" beside "LebensEnergie"
    bool growAe = false;                                  // "+" beside "AstralEnergie"
    bool convert = false;                                 // "10 ZF in W6+2 AE umwandeln"
    // "Restliche Steigerung vergessen": while any due count or pool is above 0 (a spell pool
    // below 0 after conversions must not hide open talent increases).
    bool forget = false;
};
AdvancementControls advancementControls(const THeldentyp& hero);

// "+" beside an attribute (0-based): it rises by 1 without upper limit, the combat values
// follow the changed bases. False when no raise is due.
bool raiseAttribute(THeldentyp& hero, int attribute);
// "+" beside a bad quality: one attempt spent; three W20, and if any shows at most the value,
// it falls by 1. Returns whether it fell; false without a roll when no attempt is due.
bool lowerBadQuality(THeldentyp& hero, int badQuality, RandomSource& rng);

// The energy growth that waits for the user's split of a total between LE and AE.
struct EnergySplit {
    int rolls = 0;    // k, the due rolls
    int total = 0;    // t
    int proposal = 0; // t div 2, the dialog's first entry
};
// The dialog's heading: "Ergebnis eines Stufenanstieges" or "Ergebnis von k Stufenanstiegen".
QString energySplitHeading(int rolls);
// "+" beside LE or AE. Separate dice, or a hero without AE: the growth is applied and no roll
// stays due; returns nullopt. Otherwise the total is rolled and returned for the split; the
// rolls stay due until applyEnergySplit.
std::optional<EnergySplit> growEnergy(THeldentyp& hero, RandomSource& rng);
// The split confirmed with x points for LE (0..total, else false and nothing changes).
bool applyEnergySplit(THeldentyp& hero, const EnergySplit& split, int toLe);
// "10 ZF in W6+2 AE umwandeln": AE + W6 + 2, the spell pool - 10 (it may fall below 0).
// False without a roll when no conversion is due.
bool convertToAstralEnergy(THeldentyp& hero, RandomSource& rng);
// "Restliche Steigerung vergessen" after its question: the pools, due counts and every
// talent's and spell's open increases become 0.
void forgetIncreases(THeldentyp& hero);
