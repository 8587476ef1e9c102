/*
 * Implements the equipment page's rules. It filters catalog entries by category and sorts them in
 * German order, ignoring case. It builds the weapon table's rows, adds copies of catalog entries
 * to the hero and removes entries by index, each returning whether anything changed. It also
 * computes the load sums with their green, yellow or red level. Adding goes through appendWeapon,
 * appendArmour and appendItem, which report a full list as false.
 */
#include "hero/equipment.h"

#include "common/numbers.h"
#include "hero/derivedvalues.h"

#include <QCollator>

#include <algorithm>

namespace {

// German order without regard to case, whatever the process locale is.
const QCollator& nameOrder()
{
    // Built once on first use with a fixed German locale, so the order does not change with the
    // process locale.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

template <class T> void sortByName(QList<T>& list)
{
    const QCollator& order = nameOrder();
    // The sort is stable, so entries with equal names (compare result 0) keep their catalog order.
    std::stable_sort(list.begin(), list.end(), [&order](const T& a, const T& b) {
        return order.compare(a.name, b.name) < 0;
    });
}

template <class T> bool removeAt(QList<T>& list, int index)
{
    if (index < 0 || index >= list.size())
        return false;
    list.removeAt(index);
    return true;
}

template <class T> bool removeAll(QList<T>& list)
{
    // Returning false for an empty list tells the caller that nothing changed.
    if (list.isEmpty())
        return false;
    list.clear();
    return true;
}

} // namespace

bool isWeaponCategory(int category)
{
    return std::find(kWeaponCategories.begin(), kWeaponCategories.end(), category) !=
           kWeaponCategories.end();
}

QString weaponCategoryName(int category)
{
    // weaponCategory is passed the category plus one, so category 0 asks for 1.
    return isWeaponCategory(category) ? weaponCategory(category + 1) : QString();
}

QStringList weaponColumns(int category)
{
    // Ranged means a category above 16; of the button categories, that is 17, 18 and 19.
    if (isRangedCategory(category))
        return {u"Name"_qs, u"TP"_qs, u"Entfernungsmod."_qs, u"RW"_qs, u"BF"_qs, u"Uz"_qs};
    return {u"Name"_qs, u"TP"_qs, u"KK-Bonus"_qs, u"WV"_qs, u"BF"_qs, u"Uz"_qs};
}

QStringList weaponRow(const Twaffe& w)
{
    // The cells follow weaponColumns: name and TP first, then the two melee or ranged columns,
    // then BF and Uz.
    QStringList row{w.name, w.damage};
    if (w.isRanged())
        row << w.rangeModifiers << QString::number(w.range);
    else
        row << QString::number(w.strengthBonus) << w.comparison;
    return row << QString::number(w.breakFactor) << QString::number(w.weight);
}

QList<Twaffe> weaponsOfCategory(const QList<Twaffe>& catalog, int category)
{
    QList<Twaffe> found;
    for (const Twaffe& w : catalog) {
        // The category is compared directly with the weapon's 0-based talent.
        if (w.talent == category)
            found.append(w);
    }
    sortByName(found);
    return found;
}

QList<Truestung> armoursByName(const QList<Truestung>& catalog)
{
    QList<Truestung> sorted = catalog;
    sortByName(sorted);
    return sorted;
}

QList<tgegenstand> itemsOfCategory(const ItemCatalog& catalog, const QString& category)
{
    QList<tgegenstand> found;
    for (const tgegenstand& item : catalog.items) {
        if (item.category == category)
            found.append(item);
    }
    sortByName(found);
    return found;
}

QString itemText(const tgegenstand& item)
{
    return item.name + u" ("_qs + QString::number(item.weight) + u" Uz)"_qs;
}

bool catalogHasWeapon(const QList<Twaffe>& catalog, int category, const QString& name)
{
    return std::any_of(catalog.begin(), catalog.end(),
                       [&](const Twaffe& w) { return w.talent == category && w.name == name; });
}

bool catalogHasArmour(const QList<Truestung>& catalog, const QString& name)
{
    return std::any_of(catalog.begin(), catalog.end(),
                       [&](const Truestung& a) { return a.name == name; });
}

const tgegenstand* findItem(const ItemCatalog& catalog, const QString& name)
{
    for (const tgegenstand& item : catalog.items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

bool addWeapon(THeldentyp& hero, const QList<Twaffe>& catalog, int category, const QString& name)
{
    return appendWeapon(hero, findWeapon(catalog, category, name));
}

bool addArmour(THeldentyp& hero, const QList<Truestung>& catalog, const QString& name)
{
    return appendArmour(hero, findArmour(catalog, name));
}

bool addItem(THeldentyp& hero, const tgegenstand& item)
{
    // Only name and weight are copied; every other field of the carried item keeps its default.
    tgegenstand carried;
    carried.name = item.name;
    carried.weight = item.weight;
    return appendItem(hero, carried);
}

bool removeWeapon(THeldentyp& hero, int index)
{
    return removeAt(hero.weapons, index);
}

bool removeArmour(THeldentyp& hero, int index)
{
    return removeAt(hero.armours, index);
}

bool removeItem(THeldentyp& hero, int index)
{
    return removeAt(hero.items, index);
}

bool removeAllWeapons(THeldentyp& hero)
{
    return removeAll(hero.weapons);
}

bool removeAllArmours(THeldentyp& hero)
{
    return removeAll(hero.armours);
}

bool removeAllItems(THeldentyp& hero)
{
    return removeAll(hero.items);
}

LoadLevel loadLevel(qint64 load, qint64 capacity)
{
    // With capacity 500, a load of 500 is green, 1000 is yellow and 1001 is red.
    if (load <= capacity)
        return LoadLevel::Green;
    return load <= 2 * capacity ? LoadLevel::Yellow : LoadLevel::Red;
}

QString loadLevelWord(LoadLevel level)
{
    switch (level) {
    case LoadLevel::Green:
        return u"grün"_qs;
    case LoadLevel::Yellow:
        return u"gelb"_qs;
    case LoadLevel::Red:
        // Red leaves the switch and returns "rot" below, as does any value outside the three.
        break;
    }
    return u"rot"_qs;
}

QString EquipmentSums::loadText() const
{
    return QString::number(load) + u" / "_qs + QString::number(capacity);
}

EquipmentSums equipmentSums(const THeldentyp& hero)
{
    // Weights come from files: summed wide so that no hero overflows the sum.
    qint64 load = 0;
    for (const tgegenstand& item : hero.items)
        load += item.weight;
    for (const Twaffe& w : hero.weapons)
        load += w.weight;
    for (const Truestung& a : hero.armours)
        load += a.weight;
    EquipmentSums sums;
    sums.protection = armourProtection(hero);
    sums.encumbrance = armourEncumbrance(hero);
    sums.load = saturatedInt(load);
    sums.capacity = carryingCapacity(hero);
    // The level uses the unsaturated 64-bit load, so the colour stays right even when the shown
    // load saturates.
    sums.level = loadLevel(load, sums.capacity);
    return sums;
}
