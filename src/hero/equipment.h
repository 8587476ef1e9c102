#pragma once

#include "common/itemcatalog.h"
#include "hero/hero.h"

#include <QList>
#include <QString>

#include <array>

// The rules of the equipment page ("Gepäck"): which catalog entries it offers, what choosing
// and removing them does to the hero, and the sums it shows. The page and "velk held
// bearbeiten" both call these.

// The weapon categories (a weapon's 0-based talent), in the order of the page's buttons; the
// first is chosen when the page is first shown.
inline constexpr std::array<int, 15> kWeaponCategories = {0,  4,  5,  6,  8,  9,  10, 11,
                                                          12, 13, 14, 15, 17, 18, 19};
bool isWeaponCategory(int category);
// The category's name, the hint of its button; empty for a number that is none.
QString weaponCategoryName(int category);
inline bool isRangedCategory(int category)
{
    return category > 16;
}
// The captions of the available weapons' columns: name, "TP", then "KK-Bonus" and "WV" for a
// melee category or "Entfernungsmod." and "RW" for a ranged one, "BF", "Uz".
QStringList weaponColumns(int category);
// One row of the available weapons in the order of weaponColumns.
QStringList weaponRow(const Twaffe& weapon);

// The catalog's weapons of a category and all its armours, sorted by name (equal names keep
// their catalog order).
QList<Twaffe> weaponsOfCategory(const QList<Twaffe>& catalog, int category);
QList<Truestung> armoursByName(const QList<Truestung>& catalog);
// The items of a category, sorted by name.
QList<tgegenstand> itemsOfCategory(const ItemCatalog& catalog, const QString& category);
// An item as the lists show it: name + " (" + weight + " Uz)".
QString itemText(const tgegenstand& item);

// Whether the catalog holds that entry (exact names); the add functions take the catalog's
// copy.
bool catalogHasWeapon(const QList<Twaffe>& catalog, int category, const QString& name);
bool catalogHasArmour(const QList<Truestung>& catalog, const QString& name);
// The first item of that name, or null.
const tgegenstand* findItem(const ItemCatalog& catalog, const QString& name);

// Appends a copy of the catalog entry; false (nothing changed) when the list is full. Only the
// name and weight of an item are kept, as the hero file keeps them.
bool addWeapon(THeldentyp& hero, const QList<Twaffe>& catalog, int category, const QString& name);
bool addArmour(THeldentyp& hero, const QList<Truestung>& catalog, const QString& name);
bool addItem(THeldentyp& hero, const tgegenstand& item);

// Removes the 0-based entry (the ones behind it move up); false when there is none.
bool removeWeapon(THeldentyp& hero, int index);
bool removeArmour(THeldentyp& hero, int index);
bool removeItem(THeldentyp& hero, int index);
// Empties the list; false when it was empty.
bool removeAllWeapons(THeldentyp& hero);
bool removeAllArmours(THeldentyp& hero);
bool removeAllItems(THeldentyp& hero);

// Green up to the carrying capacity, yellow up to twice it, red above.
enum class LoadLevel { Green, Yellow, Red };
LoadLevel loadLevel(qint64 load, qint64 capacity);
// "grün", "gelb", "rot".
QString loadLevelWord(LoadLevel level);

// What the page shows below the lists.
struct EquipmentSums {
    int protection = 0;  // "RüstungsSchutz"
    int encumbrance = 0; // "BEhinderung"
    int load = 0;        // ounces of all items, weapons and armours
    int capacity = 0;    // carrying capacity
    LoadLevel level = LoadLevel::Green;
    // "L / K".
    QString loadText() const;
};
EquipmentSums equipmentSums(const THeldentyp& hero);
