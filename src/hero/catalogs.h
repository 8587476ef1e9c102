#pragma once

#include "common/outcome.h"
#include "common/settings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// Fixed capacities of the talent catalog and of every hero and hero type.
inline constexpr int kTalentGroups = 9;
inline constexpr int kTalentsPerGroup = 21;
inline constexpr int kRitualGroup = 9; // 1-based position of the ritual group
inline constexpr int kCatalogSpellCapacity = 1001;
inline constexpr int kCatalogWeaponCapacity = 301;
inline constexpr int kCatalogArmourCapacity = 101;

// One talent: its name (by convention with its check attributes in parentheses), its value and
// the counters of the increase rules.
struct TTalent {
    QString name;
    int value = 0;             // in the catalog always 0
    int increasesLeft = 0;     // increase attempts still open in the current level
    int increasesPerLevel = 0; // attempts granted per level (catalog: the group's number)
    int triesLeft = 0;         // tries left for the attempt under way
    friend bool operator==(const TTalent&, const TTalent&) = default;
};

// A talent group. talents holds at most kTalentsPerGroup entries: the loaders and
// appendTalent refuse more, so code that reads a group never needs to check.
struct TTalentgruppe {
    int kind = 0; // 2 for the ritual group, 0 otherwise
    QString groupName;
    QList<TTalent> talents; // talent k of the group is talents[k - 1]

    int count() const { return int(talents.size()); }
    friend bool operator==(const TTalentgruppe&, const TTalentgruppe&) = default;
};

// Index 0 is group 1 (the combat talents), index 8 group 9 (the rituals).
using TTalente = std::array<TTalentgruppe, kTalentGroups>;

// A talent by its 1-based group and 1-based position in the group, as the rules name it.
struct TalentRef {
    int group = 0;
    int position = 0;
};

// Talent positions with rules of their own: the talent catalog must list its talents so that
// these positions hold them.
namespace Talents {
// Combat talents (group 1); positions 1 to 20 carry attack and parry values.
inline constexpr int kCombatGroup = 1;
inline constexpr int kCloseCombat = 1; // "Nahkampf": unarmed, no weapon of its own
inline constexpr int kWrestling = 8;   // attack and parry from the value limited to 0..14
inline constexpr int kSpearsAndStaves = 13;
inline constexpr int kLanceRiding = 17; // attack from (KL + GE + KK) div 5, parry unchanged
inline constexpr int kFirstRanged = 18; // 18 to 20: attack from the ranged base
inline constexpr int kShooting = 18;
inline constexpr int kThrowing = 19;
inline constexpr int kLastCombatPosition = 20;
// Groups counted apart by the automatic level-up.
inline constexpr int kGiftsGroup = 7;   // like the combat group, three preferred talents
inline constexpr int kSpecialGroup = 8; // "Sondertalente/Berufe", from the hero files only
// Talents that derived values read.
inline constexpr TalentRef kSneaking{2, 7};
inline constexpr TalentRef kTracking{4, 1};
inline constexpr TalentRef kTrapping{4, 2};
inline constexpr TalentRef kAnimalLore{4, 7};
inline constexpr TalentRef kWildernessLife{4, 9};
} // namespace Talents

// The weapon page's category of a combat position (1-based; a weapon's `talent` + 1), empty
// for positions without weapons of their own.
QString weaponCategory(int position);
// Categories of weapons carried in hand: those the automatic weapon choice hands out.
bool isMeleeWeaponCategory(int position);

struct Tzauber {
    QString name;
    QString origin; // "Ursprung"
    QString domain; // "Gebiet"
    int value = -5;
    int increasesPerLevel = 1;
    int increasesLeft = 0;
    int triesLeft = 0;
    friend bool operator==(const Tzauber&, const Tzauber&) = default;
};

struct Twaffe {
    QString name;
    QString damage;         // "TP", a dice expression
    QString comparison;     // "WV", melee only
    QString rangeModifiers; // ranged only
    int talent = 0;         // 0-based position in group 1; above 16 a ranged weapon
    int breakFactor = 0;
    int strengthBonus = 0; // melee only
    int weight = 0;        // ounces
    int range = 0;         // ranged only
    bool isRanged() const { return talent > 16; }
    friend bool operator==(const Twaffe&, const Twaffe&) = default;
};

struct Truestung {
    QString name;
    int protection = 0;  // "RS"
    int encumbrance = 0; // "BE"
    int weight = 0;      // ounces
    friend bool operator==(const Truestung&, const Truestung&) = default;
};

// The four catalogs the hero generator reads from the configured data folder.
struct Catalogs {
    TTalente talents{};
    QList<Tzauber> spells;
    QList<Twaffe> weapons;
    QList<Truestung> armours;
};

// Reads talente.dat, then the spell, weapon and armour files (base file, then the user's own).
// An error means the start must stop; notes tell what was read but not kept (entries beyond
// a capacity).
Outcome loadCatalogs(Catalogs& catalogs, const tpfade& pfade);

// A catalog file's text as the readers take it.
struct CatalogText {
    enum State { Missing, Unreadable, Read };
    State state = Missing;
    QStringList lines;
};
// Gives the text of the file at a path; readCatalogText takes it from the disk.
using CatalogTextSource = std::function<CatalogText(const QString& path)>;
CatalogText readCatalogText(const QString& path);
// loadCatalogs with the files' texts from a source.
Outcome readCatalogs(Catalogs& catalogs, const tpfade& pfade, const CatalogTextSource& source);

// Single files for readers that look elsewhere than the configured data folder (Retorte's
// book data). A talent file must exist; it fills groups 1 to 7 and sets the fixed groups 8
// and 9. A missing spell file adds nothing; spells beyond the capacity are left out with a
// note. Both fail with a German error for a file that cannot be read or is faulty.
Outcome loadTalentFile(TTalente& talents, const QString& path);
Outcome loadSpellFile(QList<Tzauber>& spells, const QString& path);
// The same from a file's text; path names the file in the messages.
Outcome readTalentFile(TTalente& talents, const QString& path, const CatalogText& text);
Outcome readSpellFile(QList<Tzauber>& spells, const QString& path, const CatalogText& text);

enum class SpellSort { ByName = 0, ByDomain = 1, ByOrigin = 2 };
// Exchange sort, so entries with equal keys end where this procedure puts them. Sorts the
// catalog and the spells of a hero type or hero alike.
void sortSpells(QList<Tzauber>& spells, SpellSort mode);

// The last weapon of that talent position and exact name; else the first catalog entry
// (a default weapon when the catalog is empty).
Twaffe findWeapon(const QList<Twaffe>& weapons, int talent, const QString& name);
Truestung findArmour(const QList<Truestung>& armours, const QString& name);
