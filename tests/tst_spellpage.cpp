// The spell rules of the hero sheet: what the "+" of a row offers and spends, adding from the
// catalog, what a grid cell stores when it is left, deleting and sorting.
#include "hero/herotype.h"
#include "hero/increaserolls.h"
#include "hero/spellpage.h"

#include <QTest>

namespace {

// The parameters take domain before origin, while Tzauber's initialiser takes origin before
// domain, which the return line reorders.
Tzauber spell(const QString& name, int value = -5, int perLevel = 1, int left = 0, int tries = 0,
              const QString& domain = {}, const QString& origin = {})
{
    return Tzauber{name, origin, domain, value, perLevel, left, tries};
}

// A hero with the spells and the spell pool given.
THeldentyp heroWith(const QList<Tzauber>& spells, int pool)
{
    // The spell pool lives in spellIncreasesLeft; the tests set it directly to steer what the "+"
    // offers.
    THeldentyp h;
    h.ae = 30;
    h.spells = spells;
    h.spellIncreasesLeft = pool;
    return h;
}

} // namespace

class TstSpellPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void increasable_data();
    void increasable();
    void adding_data();
    void adding();
    void cell_data();
    void cell();
    void increase_data();
    void increase();
    void lastAttemptHidesEveryPlus();
    void deleting();
    void sortingByDomainKeepsNamesInOrder();
};

void TstSpellPage::increasable_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("increasesLeft");
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("offered");
    QTest::newRow("open") << 5 << 1 << 1 << 0 << true;
    QTest::newRow("value 17") << 17 << 1 << 1 << 0 << true;
    // 17 still offers a "+" but 18 does not, so the value must be below 18.
    QTest::newRow("value 18 is the top") << 18 << 1 << 1 << 0 << false;
    QTest::newRow("no increases left") << 5 << 0 << 1 << 0 << false;
    QTest::newRow("pool spent") << 5 << 1 << 0 << 0 << false;
    // A negative pool read from a file offers nothing, just as an empty one does.
    QTest::newRow("pool below 0 from a file") << 5 << 1 << -3 << 0 << false;
    QTest::newRow("row beyond the spells") << 5 << 1 << 1 << 1 << false;
    QTest::newRow("negative row") << 5 << 1 << 1 << -1 << false;
}

void TstSpellPage::increasable()
{
    QFETCH(int, value);
    QFETCH(int, increasesLeft);
    QFETCH(int, pool);
    QFETCH(int, row);
    QFETCH(bool, offered);
    // The single spell has three tries, so only value, its increases left, the pool and the row
    // decide the outcome.
    const THeldentyp h = heroWith({spell(u"Flammenpfeil"_qs, value, 1, increasesLeft, 3)}, pool);
    QCOMPARE(spellIncreasable(h, row), offered);
}

void TstSpellPage::adding_data()
{
    QTest::addColumn<int>("known");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("increasesLeft");
    QTest::addColumn<int>("triesLeft");
    // The catalog's increases per level is 1, here 2 to tell it from a constant.
    QTest::newRow("pool open: tried at once") << 0 << 2 << 4 << 2 << 2 << kTriesPerIncrease;
    QTest::newRow("pool empty: no increases") << 0 << 2 << 0 << 2 << 0 << 0;
    // Adding stops at 300 spells: 295 known plus 5 of the 10 chosen, the other five are dropped.
    QTest::newRow("295 known, 10 chosen: 5 added") << 295 << 10 << 1 << 5 << 2 << 3;
    QTest::newRow("300 known: none") << 300 << 1 << 1 << 0 << 0 << 0;
}

void TstSpellPage::adding()
{
    QFETCH(int, known);
    QFETCH(int, chosen);
    QFETCH(int, pool);
    QFETCH(int, added);
    QFETCH(int, increasesLeft);
    QFETCH(int, triesLeft);
    THeldentyp h = heroWith(QList<Tzauber>(known, spell(u"alt"_qs, 7, 1, 0, 0)), pool);
    QList<Tzauber> catalog;
    for (int i = 0; i < chosen; ++i)
        catalog << spell(u"Zauber %1"_qs.arg(i), -5, 2, 0, 0, u"Gebiet"_qs, u"Ursprung"_qs);

    QCOMPARE(addCatalogSpells(h, catalog), added);
    QCOMPARE(h.spells.size(), known + added);
    for (int i = 0; i < added; ++i) {
        const Tzauber& s = h.spells[known + i];
        QCOMPARE(s.name, catalog[i].name); // in the order chosen
        QCOMPARE(s.domain, u"Gebiet"_qs);
        QCOMPARE(s.origin, u"Ursprung"_qs);
        QCOMPARE(s.value, -5);
        QCOMPARE(s.increasesLeft, increasesLeft);
        QCOMPARE(s.triesLeft, triesLeft);
    }
    QCOMPARE(h.spells.first().value, known ? 7 : -5); // the known ones stay
}

void TstSpellPage::cell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("increasesLeft"); // before; increases per level 3, tries 2
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Tzauber>("stored");
    const auto c = [](SpellColumn column) { return int(column); };
    const Tzauber base = spell(u"Flammenpfeil"_qs, 5, 3, 2, 2, u"Kampf"_qs, u"gildenmagisch"_qs);
    // with copies the base spell and applies one change, so each row states only what the cell
    // alters.
    const auto with = [&](auto change) {
        Tzauber s = base;
        change(s);
        return s;
    };
    QTest::newRow("name as typed")
        << c(SpellColumn::Name) << u" Funkenregen "_qs << 2 << u" Funkenregen "_qs
        << with([](Tzauber& s) { s.name = u" Funkenregen "_qs; });
    QTest::newRow("domain") << c(SpellColumn::Domain) << u"Hellsicht"_qs << 2 << u"Hellsicht"_qs
                            << with([](Tzauber& s) { s.domain = u"Hellsicht"_qs; });
    QTest::newRow("origin") << c(SpellColumn::Origin) << u""_qs << 2 << u""_qs
                            << with([](Tzauber& s) { s.origin.clear(); });
    // Values are clamped to -20..18 and text that is no number becomes 0.
    QTest::newRow("value 25 becomes 18") << c(SpellColumn::Value) << u"25"_qs << 2 << u"18"_qs
                                         << with([](Tzauber& s) { s.value = 18; });
    QTest::newRow("value abc becomes 0") << c(SpellColumn::Value) << u"abc"_qs << 2 << u"0"_qs
                                         << with([](Tzauber& s) { s.value = 0; });
    QTest::newRow("value -30 becomes -20") << c(SpellColumn::Value) << u"-30"_qs << 2 << u"-20"_qs
                                           << with([](Tzauber& s) { s.value = -20; });
    QTest::newRow("increases 9 become 5: open ones follow")
        << c(SpellColumn::IncreasesPerLevel) << u"9"_qs << 2 << u"5"_qs
        << with([](Tzauber& s) { s.increasesPerLevel = 5, s.increasesLeft = 4; });
    QTest::newRow("increases -2 become 1: 2 open lose 2 and their tries")
        << c(SpellColumn::IncreasesPerLevel) << u"-2"_qs << 2 << u"1"_qs
        << with([](Tzauber& s) { s.increasesPerLevel = 1, s.increasesLeft = 0, s.triesLeft = 0; });
    QTest::newRow("increases abc become 0: open ones end at 0")
        << c(SpellColumn::IncreasesPerLevel) << u"abc"_qs << 2 << u"0"_qs
        << with([](Tzauber& s) { s.increasesPerLevel = 0, s.increasesLeft = 0, s.triesLeft = 0; });
    QTest::newRow("increases with none open: only the rate")
        << c(SpellColumn::IncreasesPerLevel) << u"1"_qs << 0 << u"1"_qs
        << with([](Tzauber& s) { s.increasesPerLevel = 1, s.increasesLeft = 0; });
    QTest::newRow("increases raised with one open")
        << c(SpellColumn::IncreasesPerLevel) << u"4"_qs << 1 << u"4"_qs
        << with([](Tzauber& s) { s.increasesPerLevel = 4, s.increasesLeft = 2; });
}

void TstSpellPage::cell()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, increasesLeft);
    QFETCH(QString, shown);
    QFETCH(Tzauber, stored);
    Tzauber before =
        spell(u"Flammenpfeil"_qs, 5, 3, increasesLeft, 2, u"Kampf"_qs, u"gildenmagisch"_qs);
    const SpellCell cell = storedSpellCell(before, SpellColumn(column), text);
    QCOMPARE(cell.shown, shown);
    QCOMPARE(spellCellText(cell.spell, SpellColumn(column)), shown);
    // With none open the tries stay at the 2 of the spell before, which the row's expected spell
    // does not state itself.
    if (increasesLeft == 0)
        stored.triesLeft = 2; // untouched when nothing was open
    QCOMPARE(cell.spell, stored);

    // On the hero: a row beyond its spells stores nothing.
    THeldentyp h = heroWith({before}, 1);
    // storeSpellCell reports whether it stored; row 1 is past the one spell, so it stores nothing
    // and the list keeps its size.
    QVERIFY(storeSpellCell(h, 0, SpellColumn(column), text));
    QCOMPARE(h.spells.first(), stored);
    QVERIFY(!storeSpellCell(h, 1, SpellColumn(column), text));
    QCOMPARE(h.spells.size(), 1);
}

void TstSpellPage::increase_data()
{
    QTest::addColumn<int>("triesLeft");
    QTest::addColumn<QList<int>>("draws"); // W6 faces - 1
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("increasesLeft");
    QTest::addColumn<int>("triesAfter");
    QTest::addColumn<bool>("rose");
    // Value 5: two dice must exceed 5.
    QTest::newRow("success") << 3 << QList<int>{2, 2} << 6 << 1 << 3 << true;
    // Faces 1 and 3 total 4, not above 5: the value stays and one try is spent, 3 to 2.
    QTest::newRow("failure costs a try") << 3 << QList<int>{0, 2} << 5 << 2 << 2 << false;
    // With one try left a failure loses an increase, 2 to 1, and the tries start over at 3.
    QTest::newRow("last try fails: an increase is lost")
        << 1 << QList<int>{0, 0} << 5 << 1 << 3 << false;
}

void TstSpellPage::increase()
{
    QFETCH(int, triesLeft);
    QFETCH(QList<int>, draws);
    QFETCH(int, value);
    QFETCH(int, increasesLeft);
    QFETCH(int, triesAfter);
    QFETCH(bool, rose);
    THeldentyp h = heroWith({spell(u"a"_qs, 3, 1, 1, 3), spell(u"b"_qs, 5, 1, 2, triesLeft)}, 5);
    ScriptedRandom rng(draws, 5);
    QCOMPARE(increaseSpell(h, 1, rng), std::optional<bool>(rose));
    // Every attempt uses exactly two draws.
    QCOMPARE(rng.drawsUsed(), 2);
    QCOMPARE(h.spells[1].value, value);
    QCOMPARE(h.spells[1].increasesLeft, increasesLeft);
    QCOMPARE(h.spells[1].triesLeft, triesAfter);
    // The pool drops from 5 to 4 whether the roll succeeds or not.
    QCOMPARE(h.spellIncreasesLeft, 4); // one attempt, whatever the outcome
    // Only the chosen row changes; the other spell stays as it was.
    QCOMPARE(h.spells[0], spell(u"a"_qs, 3, 1, 1, 3));

    // A row the page shows no "+" for: nothing rolled, nothing spent.
    h.spells[1].value = 18;
    ScriptedRandom none({});
    const THeldentyp before = h;
    QCOMPARE(increaseSpell(h, 1, none), std::nullopt);
    QCOMPARE(increaseSpell(h, 2, none), std::nullopt);
    QCOMPARE(none.drawsUsed(), 0);
    QVERIFY(h == before);
}

void TstSpellPage::lastAttemptHidesEveryPlus()
{
    // The pool holds a single attempt, so spending it must leave no spell with increases or tries.
    THeldentyp h = heroWith({spell(u"a"_qs, 3, 2, 2, 3), spell(u"b"_qs, 5, 1, 1, 3)}, 1);
    ScriptedRandom rng({0, 0});
    QCOMPARE(increaseSpell(h, 0, rng), std::optional<bool>(false));
    QCOMPARE(h.spellIncreasesLeft, 0);
    for (const Tzauber& s : h.spells) {
        QCOMPARE(s.increasesLeft, 0);
        QCOMPARE(s.triesLeft, 0);
    }
    // With the pool at 0 no row offers a "+", even one that still had increases before.
    QVERIFY(!spellIncreasable(h, 0));
    QVERIFY(!spellIncreasable(h, 1));
}

void TstSpellPage::deleting()
{
    THeldentyp h = heroWith({spell(u"a"_qs), spell(u"b"_qs), spell(u"c"_qs)}, 0);
    QCOMPARE(deleteSpellQuestion(h.spells[1]), u"\"b\" wirklich löschen?"_qs);
    // Index 3 is past the three spells, so deleteSpell refuses and the list stays whole.
    QVERIFY(!deleteSpell(h, 3));
    QVERIFY(deleteSpell(h, 1));
    QCOMPARE(h.spells, (QList<Tzauber>{spell(u"a"_qs), spell(u"c"_qs)}));
    deleteAllSpells(h);
    QVERIFY(h.spells.isEmpty());
}

void TstSpellPage::sortingByDomainKeepsNamesInOrder()
{
    const QList<Tzauber> spells = {
        spell(u"Zunder"_qs, 0, 1, 0, 0, u"Kampf"_qs, u"elfisch"_qs),
        spell(u"Äther"_qs, 0, 1, 0, 0, u"Verwandlung"_qs, u"gildenmagisch"_qs),
        spell(u"Blitz"_qs, 0, 1, 0, 0, u"Kampf"_qs, u"gildenmagisch"_qs),
        spell(u"adlerauge"_qs, 0, 1, 0, 0, u"Antimagie"_qs, u"druidisch"_qs),
    };
    const auto names = [](const QList<Tzauber>& list) {
        QStringList n;
        for (const Tzauber& s : list)
            n << s.name;
        return n;
    };
    THeldentyp h = heroWith(spells, 0);
    QList<Tzauber> catalog = spells;
    sortHeroAndCatalogSpells(h, catalog, SpellSort::ByDomain);
    // By domain: Antimagie, then Kampf with Blitz before Zunder by name, then Verwandlung; the
    // catalog is sorted the same way.
    QCOMPARE(names(h.spells),
             (QStringList{u"adlerauge"_qs, u"Blitz"_qs, u"Zunder"_qs, u"Äther"_qs}));
    QCOMPARE(names(catalog), names(h.spells));
    sortHeroAndCatalogSpells(h, catalog, SpellSort::ByOrigin);
    // By origin: druidisch, elfisch, then gildenmagisch with Äther before Blitz, so names still
    // break ties.
    QCOMPARE(names(h.spells),
             (QStringList{u"adlerauge"_qs, u"Zunder"_qs, u"Äther"_qs, u"Blitz"_qs}));
    sortHeroAndCatalogSpells(h, catalog, SpellSort::ByName);
    // By name the lowercase "adlerauge" comes first and "Äther" sorts before "Blitz", so the order
    // ignores case and puts Ä with A.
    QCOMPARE(names(h.spells),
             (QStringList{u"adlerauge"_qs, u"Äther"_qs, u"Blitz"_qs, u"Zunder"_qs}));
    QCOMPARE(names(catalog), names(h.spells));
}

QTEST_GUILESS_MAIN(TstSpellPage)
#include "tst_spellpage.moc"
