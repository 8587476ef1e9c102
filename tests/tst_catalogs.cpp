/*
 * Loads talent, weapon and spell catalogs from fixture folders and from a temporary folder. It
 * checks the fixed talent groups added after the file's groups, the talent-dependent weapon
 * layout, and the errors and notes a load reports. It also checks the spell sort and the weapon
 * and armour lookups. loadCatalogs fills a Catalogs and returns an Outcome: either ok, possibly
 * with notes in messages(), or an error whose message names the file under Daten and the line. The
 * helpers in the anonymous namespace keep rows short.
 */
#include "common/textfile.h"
#include "hero/catalogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Points the base path at a folder under tests/fixtures/catalogs in the source tree. The loader
// reads its files from the Daten subfolder there, as the error texts and the temporary layout
// below show.
tpfade fixture(const QString& name)
{
    tpfade pfade;
    pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/catalogs/") + name + u'/';
    return pfade;
}

// Builds a spell with only name, origin and domain set, leaving every other field at its default
// so whole records can be compared.
Tzauber spell(const QString& name, const QString& origin, const QString& domain)
{
    Tzauber s;
    s.name = name;
    s.origin = origin;
    s.domain = domain;
    return s;
}

// Builds a weapon from talent, name and damage alone, the fields the lookup rows tell apart;
// everything else keeps its default.
Twaffe weapon(int talent, const QString& name, const QString& damage)
{
    Twaffe w;
    w.talent = talent;
    w.name = name;
    w.damage = damage;
    return w;
}

} // namespace

class TstCatalogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileGroupsAndFixedGroups_data();
    void fileGroupsAndFixedGroups();
    void weaponLayoutDependsOnTalent();
    void ownSpellsAlone();
    void faultsStopTheLoad_data();
    void faultsStopTheLoad();
    void spellsBeyondCapacityAreNoted();
    void sortSpells_data();
    void sortSpells();
    void findWeaponAndArmour();
};

void TstCatalogs::fileGroupsAndFixedGroups_data()
{
    QTest::addColumn<QString>("folder");
    // In the nine-group file, the eighth and ninth blocks are replaced by the fixed groups, so
    // both folders must load to the same result.
    QTest::newRow("seven blocks") << u"seven-groups"_qs;
    QTest::newRow("nine blocks, 8 and 9 replaced") << u"nine-groups"_qs;
}

void TstCatalogs::fileGroupsAndFixedGroups()
{
    QFETCH(QString, folder);
    Catalogs c;
    const Outcome r = loadCatalogs(c, fixture(folder));
    QVERIFY2(r.ok(), qPrintable(r.error().message()));
    QVERIFY(!r.hasNotes());

    const QStringList names = {u"Kampf"_qs,  u"Körper"_qs,   u"Gesellschaft"_qs, u"Natur"_qs,
                               u"Wissen"_qs, u"Handwerk"_qs, u"Intuitiv"_qs};
    // Group 5 holds 21 talents, the most one group takes; the row with 22 talents in
    // faultsStopTheLoad must fail.
    const int counts[] = {2, 1, 0, 1, 21, 1, 1};
    for (int g = 0; g < 7; ++g) {
        const TTalentgruppe& group = c.talents[g];
        QCOMPARE(group.groupName, names[g]);
        QCOMPARE(group.count(), counts[g]);
        QCOMPARE(group.kind, 0);
        for (const TTalent& t : group.talents) {
            QCOMPARE(t.increasesPerLevel, g + 1); // the group's number, as the file gives it
            QCOMPARE(t.value, 0);
        }
    }
    QCOMPARE(c.talents[0].talents[1].name, u"Ringen (MU/GE/KK)"_qs);
    QCOMPARE(c.talents[4].talents[20].name, u"Wissen 21 (KL/KL/IN)"_qs);

    // Groups 8 and 9 never come from the file. Both are empty, the special group keeps kind 0, and
    // the rituals group has kind 2.
    TTalentgruppe special;
    special.groupName = u"Sondertalente/Berufe"_qs;
    TTalentgruppe rituals;
    rituals.groupName = u"Schamanenrituale"_qs;
    rituals.kind = 2;
    QCOMPARE(c.talents[7], special);
    QCOMPARE(c.talents[8], rituals);
}

void TstCatalogs::weaponLayoutDependsOnTalent()
{
    Catalogs c;
    const Outcome r = loadCatalogs(c, fixture(u"weapons"_qs));
    QVERIFY2(r.ok(), qPrintable(r.error().message()));
    QCOMPARE(c.weapons.size(), 3);

    // Talent 17 is read with a ranged layout (range modifiers and range), and talent 16 with
    // strength bonus and comparison values. Both share damage, break factor and weight.
    Twaffe bow = weapon(17, u"Bogen"_qs, u"W6+4"_qs);
    bow.rangeModifiers = u"+1/0/-1"_qs;
    bow.range = 80;
    bow.breakFactor = 4;
    bow.weight = 30;
    QCOMPARE(c.weapons[0], bow);

    Twaffe lance = weapon(16, u"Lanze"_qs, u"W6+5"_qs);
    lance.strengthBonus = 15;
    lance.comparison = u"0/-2"_qs;
    lance.breakFactor = 5;
    lance.weight = 120;
    QCOMPARE(c.weapons[1], lance);
    QVERIFY(!lance.isRanged());

    // The user's own file comes after the base file.
    QCOMPARE(c.weapons[2].name, u"Eigenes Schwert"_qs);
    // With no spell or armour files in the folder, both lists stay empty and the load still
    // succeeds.
    QVERIFY(c.spells.isEmpty());
    QVERIFY(c.armours.isEmpty());
}

void TstCatalogs::ownSpellsAlone()
{
    Catalogs c;
    const Outcome r = loadCatalogs(c, fixture(u"own-spells"_qs));
    QVERIFY2(r.ok(), qPrintable(r.error().message()));
    // Without a base spell file, the own file alone fills the list in file order. Loaded spells
    // start at value -5 with one increase per level.
    const QList<Tzauber> expected = {
        spell(u"Erster"_qs, u"elfisch"_qs, u"Heilung"_qs),
        spell(u"Zweiter"_qs, u"gildenmagisch"_qs, u"Kampf"_qs),
        spell(u"Dritter (Variante)"_qs, u"druidisch"_qs, u"Hellsicht"_qs)};
    QCOMPARE(c.spells, expected);
    QCOMPARE(c.spells[0].value, -5);
    QCOMPARE(c.spells[0].increasesPerLevel, 1);
}

void TstCatalogs::faultsStopTheLoad_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("detail");
    // Each row gives the file the message must name, as Daten/file in native separators, plus a
    // detail. The trailing space or colon keeps a short line number such as 2 from matching inside
    // a longer one such as 28.
    QTest::newRow("talente.dat missing")
        << u"missing-talents"_qs << u"talente.dat"_qs << u"fehlt"_qs;
    QTest::newRow("count is no number") << u"bad-count"_qs << u"talente.dat"_qs << u"Zeile 7 "_qs;
    QTest::newRow("22 talents in a group")
        << u"too-many-talents"_qs << u"talente.dat"_qs << u"Zeile 7:"_qs;
    // A tenth group makes the load fail, while the nine-groups fixture loads.
    QTest::newRow("tenth group") << u"ten-groups"_qs << u"talente.dat"_qs << u"Zeile 28 "_qs;
    QTest::newRow("own weapon file")
        << u"bad-weapon"_qs << u"eigene_waffen.dat"_qs << u"Zeile 6 "_qs;
}

void TstCatalogs::faultsStopTheLoad()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, detail);
    Catalogs c;
    const Outcome r = loadCatalogs(c, fixture(folder));
    QVERIFY(!r.ok());
    QVERIFY2(r.error().message().contains(QDir::toNativeSeparators(u"Daten/"_qs + file)),
             qPrintable(r.error().message()));
    QVERIFY2(r.error().message().contains(detail), qPrintable(r.error().message()));
}

void TstCatalogs::spellsBeyondCapacityAreNoted()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Daten"_qs));
    const QString data = dir.filePath(u"Daten/"_qs);
    // A load fails without talente.dat, so a minimal one with a single group is written first.
    QVERIFY(TextFile::writeLines(data + u"talente.dat"_qs, {u"Kampf"_qs, u"1"_qs, u"0"_qs}));
    QStringList base, own;
    // The base file fills all but one slot. Of the three own spells only the first fits, and the
    // two left over are reported in one note rather than as an error.
    for (int i = 0; i < kCatalogSpellCapacity - 1; ++i)
        base << QStringLiteral("Zauber %1").arg(i) << u"elfisch"_qs << u"Heilung"_qs;
    for (int i = 0; i < 3; ++i)
        own << QStringLiteral("Eigener %1").arg(i) << u"satuarisch"_qs << u"Bewegung"_qs;
    QVERIFY(TextFile::writeLines(data + u"zauber.dat"_qs, base));
    QVERIFY(TextFile::writeLines(data + u"eigene_zauber.dat"_qs, own));

    tpfade pfade;
    pfade.basis = dir.path() + u'/';
    Catalogs c;
    const Outcome r = loadCatalogs(c, pfade);
    QVERIFY2(r.ok(), qPrintable(r.error().message()));
    QCOMPARE(c.spells.size(), kCatalogSpellCapacity);
    QCOMPARE(c.spells.last().name, u"Eigener 0"_qs);
    QCOMPARE(r.messages().size(), 1);
    QVERIFY2(r.messages()[0].startsWith(u"eigene_zauber.dat: 2 Zauber"_qs),
             qPrintable(r.messages()[0]));
}

void TstCatalogs::sortSpells_data()
{
    // Each spell is written "name/origin/domain".
    QTest::addColumn<QStringList>("spells");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");
    // Mode 0 sorts by name with case and umlauts folded, so Ärger sorts among the A names before
    // Axt, and lower-case names mix in with the rest.
    QTest::newRow("name, case and umlauts")
        << QStringList{u"zorn/o/d"_qs, u"Ärger/o/d"_qs, u"bann/o/d"_qs, u"Axt/o/d"_qs} << 0
        << QStringList{u"Ärger/o/d"_qs, u"Axt/o/d"_qs, u"bann/o/d"_qs, u"zorn/o/d"_qs};
    // Mode 1 compares domains first, and compares names only when the domain texts are identical.
    QTest::newRow("domain, then name")
        << QStringList{u"C/o/Kampf"_qs, u"B/o/Heilung"_qs, u"a/o/Kampf"_qs, u"D/o/heilung"_qs} << 1
        << QStringList{u"B/o/Heilung"_qs, u"D/o/heilung"_qs, u"a/o/Kampf"_qs, u"C/o/Kampf"_qs};
    // "Heilung" and "heilung" collate equal but are not the same text: no name comparison.
    QTest::newRow("domains equal only without case")
        << QStringList{u"Zorn/o/heilung"_qs, u"Axt/o/Heilung"_qs} << 1
        << QStringList{u"Zorn/o/heilung"_qs, u"Axt/o/Heilung"_qs};
    // Mode 2 works like mode 1, with origin in place of domain.
    QTest::newRow("origin, then name")
        << QStringList{u"B/satuarisch/x"_qs, u"C/elfisch/x"_qs, u"A/satuarisch/x"_qs} << 2
        << QStringList{u"C/elfisch/x"_qs, u"A/satuarisch/x"_qs, u"B/satuarisch/x"_qs};
    // The exchange sort is not stable: the two equal "B" spells swap places.
    QTest::newRow("equal keys as the exchange sort leaves them")
        << QStringList{u"B/first/x"_qs, u"B/second/x"_qs, u"A/third/x"_qs} << 0
        << QStringList{u"A/third/x"_qs, u"B/second/x"_qs, u"B/first/x"_qs};
}

void TstCatalogs::sortSpells()
{
    QFETCH(QStringList, spells);
    QFETCH(int, mode);
    QFETCH(QStringList, expected);
    QList<Tzauber> list;
    for (const QString& s : spells) {
        const QStringList f = s.split(u'/');
        list << spell(f[0], f[1], f[2]);
    }
    ::sortSpells(list, static_cast<SpellSort>(mode));
    QStringList sorted;
    for (const Tzauber& s : list)
        sorted << QStringList{s.name, s.origin, s.domain}.join(u'/');
    QCOMPARE(sorted, expected);
}

void TstCatalogs::findWeaponAndArmour()
{
    // findWeapon needs both the talent and the exact name to match, and returns the last match.
    // Without a match it returns the list's first entry, and on an empty list it returns a default
    // Twaffe.
    const QList<Twaffe> weapons = {
        weapon(11, u"Schwert"_qs, u"W6+4"_qs), weapon(4, u"Axt"_qs, u"W6+3"_qs),
        weapon(11, u"Schwert"_qs, u"W6+5"_qs), weapon(12, u"Speer"_qs, u"W6+3"_qs)};
    QCOMPARE(findWeapon(weapons, 11, u"Schwert"_qs).damage, u"W6+5"_qs); // the last match
    QCOMPARE(findWeapon(weapons, 12, u"Speer"_qs), weapons[3]);
    QCOMPARE(findWeapon(weapons, 4, u"Schwert"_qs), weapons[0]);  // wrong category
    QCOMPARE(findWeapon(weapons, 11, u"schwert"_qs), weapons[0]); // names compare exactly
    QCOMPARE(findWeapon({}, 11, u"Schwert"_qs), Twaffe{});

    Truestung a, b, c;
    a.name = u"Wams"_qs;
    a.protection = 1;
    b.name = u"Kettenhemd"_qs;
    b.protection = 4;
    c.name = u"Kettenhemd"_qs;
    c.protection = 5;
    const QList<Truestung> armours = {a, b, c};
    // findArmour follows the same rules, matching by name alone: the last match, else the first
    // armour, else a default Truestung.
    QCOMPARE(findArmour(armours, u"Kettenhemd"_qs), c);
    QCOMPARE(findArmour(armours, u"Plattenpanzer"_qs), a);
    QCOMPARE(findArmour({}, u"Wams"_qs), Truestung{});
}

QTEST_GUILESS_MAIN(TstCatalogs)
#include "tst_catalogs.moc"
