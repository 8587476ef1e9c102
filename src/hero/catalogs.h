#pragma once

#include "common/settings.h"

#include <QList>
#include <QString>

#include <array>
#include <span>

// Fixed capacities of the talent catalog and of every hero and hero type.
inline constexpr int kTalentGroups = 9;
inline constexpr int kTalentsPerGroup = 21;
inline constexpr int kRitualGroup = 9; // 1-based position of the ritual group
inline constexpr int kCatalogSpellCapacity = 1001;
inline constexpr int kCatalogWeaponCapacity = 301;
inline constexpr int kCatalogArmourCapacity = 101;

struct TTalentgruppe {
    int count = 0; // 0..21
    int kind = 0;  // 2 for the ritual group, 0 otherwise
    QString groupName;
    std::array<QString, kTalentsPerGroup> names{};
    std::array<int, kTalentsPerGroup> values{};
    std::array<int, kTalentsPerGroup> increasesLeft{};
    std::array<int, kTalentsPerGroup> increasesPerLevel{};
    std::array<int, kTalentsPerGroup> triesLeft{};
    friend bool operator==(const TTalentgruppe&, const TTalentgruppe&) = default;
};

// Index 0 is group 1 (the combat talents), index 8 group 9 (the rituals).
using TTalente = std::array<TTalentgruppe, kTalentGroups>;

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

struct CatalogLoadResult {
    bool ok = false;
    QString error;     // German; set when the start must stop
    QStringList notes; // German; what was read but not kept (entries beyond a capacity)
};

// Reads talente.dat, then the spell, weapon and armour files (base file, then the user's own).
CatalogLoadResult loadCatalogs(Catalogs& catalogs, const tpfade& pfade);

// Single files for readers that look elsewhere than the configured data folder (Retorte's
// book data). A talent file must exist; it fills groups 1 to 7 and sets the fixed groups 8
// and 9. A missing spell file adds nothing; spells beyond the capacity are left out with a
// note. Both return false with a German error for a file that cannot be read or is faulty.
bool loadTalentFile(TTalente& talents, const QString& path, QString& error);
bool loadSpellFile(QList<Tzauber>& spells, const QString& path, QStringList& notes, QString& error);

enum class SpellSort { ByName = 0, ByDomain = 1, ByOrigin = 2 };
// Exchange sort, so entries with equal keys end where this procedure puts them.
// Works on the catalog (a QList) and on the used entries of a hero's spell array alike.
void sortSpells(std::span<Tzauber> spells, SpellSort mode);

// The last weapon of that talent position and exact name; else the first catalog entry
// (a default weapon when the catalog is empty).
Twaffe findWeapon(const QList<Twaffe>& weapons, int talent, const QString& name);
Truestung findArmour(const QList<Truestung>& armours, const QString& name);
