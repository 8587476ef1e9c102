// The equipment rules: what the page offers of the catalogs, choosing and removing weapons,
// armour and items, and the sums with the colour of the load.
#include "hero/equipment.h"

#include <QTest>

#include <memory>

namespace {

// Builds a catalog weapon with only the fields the tests compare.
Twaffe weapon(const QString& name, int talent, int weight, const QString& damage = u"W6"_qs)
{
    Twaffe w;
    w.name = name;
    w.talent = talent;
    w.weight = weight;
    w.damage = damage;
    return w;
}

// Names that sort differently by code point, by case and by German order.
const QList<Twaffe> kWeapons = {
    weapon(u"Säbel"_qs, 10, 60),
    weapon(u"Kurzbogen"_qs, 17, 20),
    weapon(u"Armbrust"_qs, 17, 200),
    weapon(u"Rapier"_qs, 10, 45),
    weapon(u"Streitkolben"_qs, 14, 110),
    weapon(u"entermesser"_qs, 10, 50),
    weapon(u"Rapier"_qs, 10, 40, u"W6+3"_qs), // a later entry of the same name wins
};

// Seven attributes with KK last; only KK varies, because the load capacity depends on it.
std::unique_ptr<THeldentyp> heroWithKk(int kk)
{
    auto h = std::make_unique<THeldentyp>();
    h->attributes = {10, 10, 10, 10, 10, 10, kk};
    return h;
}

// Fills price, note, category and the valuable flag, so tests can see which fields `addItem`
// drops.
tgegenstand item(const QString& name, int weight, const QString& category = u"Beutel"_qs)
{
    tgegenstand i;
    i.name = name;
    i.weight = weight;
    i.category = category;
    i.price = u"3 S"_qs;
    i.note = u"aus Leder"_qs;
    i.valuable = true;
    return i;
}

// Collects the names of any list whose entries have a `name` member.
QStringList names(const auto& list)
{
    QStringList out;
    for (const auto& entry : list)
        out << entry.name;
    return out;
}

} // namespace

// The tests cover the catalog lists, choosing and removing weapons, armour and items, and the load
// sums.
class TstEquipment : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void categoryLists_data();
    void categoryLists();
    void choosing();
    void listsHoldTheirCapacity_data();
    void listsHoldTheirCapacity();
    void removing_data();
    void removing();
    void load_data();
    void load();
    void armourSums();
};

void TstEquipment::categoryLists_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("weapons");
    QTest::addColumn<QString>("secondColumn");
    // Melee category 10 is sorted in German order ignoring case: lowercase "entermesser" comes
    // first, and "Säbel" sorts after "Rapier". Both "Rapier" entries stay in the list.
    QTest::newRow("melee, German order, case ignored")
        << 10 << QStringList{u"entermesser"_qs, u"Rapier"_qs, u"Rapier"_qs, u"Säbel"_qs}
        << u"KK-Bonus"_qs;
    // Only talent 17 counts as ranged. Its third column reads "Entfernungsmod." and its fourth
    // "RW" instead of "WV".
    QTest::newRow("ranged: only talent 17, relabelled")
        << 17 << QStringList{u"Armbrust"_qs, u"Kurzbogen"_qs} << u"Entfernungsmod."_qs;
    QTest::newRow("a category without weapons") << 0 << QStringList{} << u"KK-Bonus"_qs;
}

void TstEquipment::categoryLists()
{
    QFETCH(int, category);
    QTEST(names(weaponsOfCategory(kWeapons, category)), "weapons");
    const QStringList columns = weaponColumns(category);
    // Every category has six columns, whether or not it has weapons.
    QCOMPARE(columns.size(), 6);
    QTEST(columns[2], "secondColumn");
    QCOMPARE(columns[3], isRangedCategory(category) ? u"RW"_qs : u"WV"_qs);
}

void TstEquipment::choosing()
{
    auto h = heroWithKk(10);
    // The same weapon twice, each a copy of the catalog's last entry of that name.
    QVERIFY(addWeapon(*h, kWeapons, 10, u"Rapier"_qs));
    QVERIFY(addWeapon(*h, kWeapons, 10, u"Rapier"_qs));
    QCOMPARE(h->weapons.size(), 2);
    // Both copies equal the last "Rapier" of the catalog (weight 40, damage W6+3), not the first.
    QCOMPARE(h->weapons[0], kWeapons.last());
    QCOMPARE(h->weapons[1], kWeapons.last());
    // A name of another category is not that category's weapon.
    QVERIFY(!catalogHasWeapon(kWeapons, 17, u"Rapier"_qs));
    QVERIFY(catalogHasWeapon(kWeapons, 17, u"Armbrust"_qs));

    // An item keeps only what the hero file keeps.
    QVERIFY(addItem(*h, item(u"Seil"_qs, 60)));
    QCOMPARE(h->items.last().name, u"Seil"_qs);
    QCOMPARE(h->items.last().weight, 60);
    // `addItem` keeps name and weight only; price, category and the valuable flag are cleared.
    // `itemText` shows the weight in Uz.
    QVERIFY(h->items.last().price.isEmpty() && h->items.last().category.isEmpty());
    QVERIFY(!h->items.last().valuable);
    QCOMPARE(itemText(h->items.last()), u"Seil (60 Uz)"_qs);

    ItemCatalog catalog;
    catalog.items = {item(u"Zunder"_qs, 1), item(u"Öl"_qs, 10, u"Licht"_qs), item(u"Angel"_qs, 5)};
    // Only the items of category "Beutel" are listed, sorted by name, so "Öl" in "Licht" is left
    // out.
    QCOMPARE(names(itemsOfCategory(catalog, u"Beutel"_qs)),
             (QStringList{u"Angel"_qs, u"Zunder"_qs}));
    // `findItem` returns a pointer into the catalog itself and matches case-sensitively, so "öl"
    // is not found.
    QCOMPARE(findItem(catalog, u"Öl"_qs), &catalog.items[1]);
    QVERIFY(!findItem(catalog, u"öl"_qs));
}

void TstEquipment::listsHoldTheirCapacity_data()
{
    QTest::addColumn<int>("kind"); // 0 weapons, 1 armours, 2 items
    QTest::addColumn<int>("capacity");
    QTest::newRow("five weapons") << 0 << 5;
    QTest::newRow("five armours") << 1 << 5;
    QTest::newRow("thirty items") << 2 << 30;
}

void TstEquipment::listsHoldTheirCapacity()
{
    QFETCH(int, kind);
    QFETCH(int, capacity);
    auto h = heroWithKk(10);
    // An armour entry is name, protection, encumbrance and weight, as the sums in `armourSums`
    // show.
    const QList<Truestung> armours = {{u"Kettenhemd"_qs, 4, 3, 320}};
    const auto add = [&] {
        switch (kind) {
        case 0:
            return addWeapon(*h, kWeapons, 14, u"Streitkolben"_qs);
        case 1:
            return addArmour(*h, armours, u"Kettenhemd"_qs);
        default:
            return addItem(*h, item(u"Fackel"_qs, 20));
        }
    };
    // The lists hold 5 weapons, 5 armours and 30 items. One more add must fail and leave the hero
    // equal to the full copy.
    for (int i = 0; i < capacity; ++i)
        QVERIFY(add());
    const THeldentyp full = *h;
    QVERIFY(!add());
    QVERIFY(*h == full);
}

void TstEquipment::removing_data()
{
    // An index of -1 means "remove all".
    QTest::addColumn<int>("index"); // -1: all
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("left");
    const QStringList three{u"Säbel"_qs, u"Streitkolben"_qs, u"Kurzbogen"_qs};
    QTest::newRow("the second of three") << 1 << true << QStringList{u"Säbel"_qs, u"Kurzbogen"_qs};
    QTest::newRow("the last") << 2 << true << three.mid(0, 2);
    // An index of 3, just past the end, or -2, before the start, changes nothing and returns
    // false.
    QTest::newRow("behind the list") << 3 << false << three;
    QTest::newRow("before the list") << -2 << false << three;
    QTest::newRow("all") << -1 << true << QStringList{};
}

void TstEquipment::removing()
{
    QFETCH(int, index);
    auto h = heroWithKk(10);
    QVERIFY(addWeapon(*h, kWeapons, 10, u"Säbel"_qs));
    QVERIFY(addWeapon(*h, kWeapons, 14, u"Streitkolben"_qs));
    QVERIFY(addWeapon(*h, kWeapons, 17, u"Kurzbogen"_qs));
    for (int i = 0; i < 3; ++i)
        QVERIFY(addItem(*h, item(u"Ding"_qs + QString::number(i), 1)));
    h->armours = {{u"Helm"_qs, 1, 0, 40}, {u"Kettenhemd"_qs, 4, 3, 320}, {u"Schild"_qs, 0, 1, 100}};
    const bool changed = index == -1 ? removeAllWeapons(*h) : removeWeapon(*h, index);
    QTEST(changed, "changed");
    QTEST(names(h->weapons), "left");
    // The other lists the same way.
    QCOMPARE(index == -1 ? removeAllArmours(*h) : removeArmour(*h, index), changed);
    QCOMPARE(index == -1 ? removeAllItems(*h) : removeItem(*h, index), changed);
    QCOMPARE(h->armours.size(), h->weapons.size());
    QCOMPARE(h->items.size(), h->weapons.size());
    if (index == 1)
        QCOMPARE(names(h->items), (QStringList{u"Ding0"_qs, u"Ding2"_qs}));
    // Emptying an empty list changes nothing.
    if (index == -1)
        QVERIFY(!removeAllWeapons(*h) && !removeAllArmours(*h) && !removeAllItems(*h));
}

void TstEquipment::load_data()
{
    QTest::addColumn<int>("kk");
    // The load is 40 + 60 + itemWeight and the capacity 50 per point of KK; at KK 10 that is 500.
    QTest::addColumn<int>("itemWeight"); // besides a weapon of 40 and an armour of 60
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    // The load is green up to the capacity, yellow up to twice the capacity, and red beyond that:
    // 500 and 1000 are the edges.
    QTest::newRow("KK 10: 500 of 500") << 10 << 400 << u"500 / 500"_qs << u"grün"_qs;
    QTest::newRow("KK 10: 501") << 10 << 401 << u"501 / 500"_qs << u"gelb"_qs;
    QTest::newRow("KK 10: 1000, twice the capacity") << 10 << 900 << u"1000 / 500"_qs << u"gelb"_qs;
    QTest::newRow("KK 10: 1001") << 10 << 901 << u"1001 / 500"_qs << u"rot"_qs;
    // With KK 0 and a negative item weight that cancels the rest, the load is 0 of 0 and still
    // green; any load with no capacity is red.
    QTest::newRow("nothing to carry") << 0 << -100 << u"0 / 0"_qs << u"grün"_qs;
    QTest::newRow("no strength") << 0 << 0 << u"100 / 0"_qs << u"rot"_qs;
    // 40 + 60 + 2147483647 does not fit in an int, and the load is shown held at 2147483647.
    QTest::newRow("file weights beyond int")
        << 30 << 2147483647 << u"2147483647 / 1500"_qs << u"rot"_qs;
}

void TstEquipment::load()
{
    QFETCH(int, kk);
    QFETCH(int, itemWeight);
    auto h = heroWithKk(kk);
    h->weapons = {weapon(u"Rapier"_qs, 10, 40)};
    h->armours = {{u"Helm"_qs, 1, 0, 60}};
    h->items = {item(u"Last"_qs, itemWeight)};
    const EquipmentSums sums = equipmentSums(*h);
    QTEST(sums.loadText(), "text");
    QTEST(loadLevelWord(sums.level), "colour");
}

void TstEquipment::armourSums()
{
    auto h = heroWithKk(12);
    h->beReduction = 2;
    QVERIFY(
        addArmour(*h, {{u"Kettenhemd"_qs, 4, 3, 320}, {u"Helm"_qs, 1, 1, 40}}, u"Kettenhemd"_qs));
    QVERIFY(addArmour(*h, {{u"Helm"_qs, 1, 1, 40}}, u"Helm"_qs));
    EquipmentSums sums = equipmentSums(*h);
    // Protection is 4 + 1 = 5, and encumbrance is 3 + 1 minus the reduction of 2 = 2.
    QCOMPARE(sums.protection, 5);
    QCOMPARE(sums.encumbrance, 2);
    // The load is 320 + 40 = 360 and the capacity 12 × 50 = 600.
    QCOMPARE(sums.load, 360);
    QCOMPARE(sums.capacity, 600);
    QVERIFY(removeArmour(*h, 0));
    sums = equipmentSums(*h);
    // After the chain mail at index 0 is removed, only the helmet's protection of 1 is left.
    QCOMPARE(sums.protection, 1);
    // `armoursByName` sorts by name, so "Brustplatte" comes before "Helm".
    QCOMPARE(armoursByName({{u"Helm"_qs, 1, 1, 40}, {u"Brustplatte"_qs, 2, 2, 100}}).first().name,
             u"Brustplatte"_qs);
}

QTEST_GUILESS_MAIN(TstEquipment)
#include "tst_equipment.moc"
