// The name table: loading the name files and the seven naming customs, draw by draw.
#include "names/names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/names/");

} // namespace

class TstNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsSectionsInFixedOrder();
    void keepsTheFirstFiftyOneFiles();
    void customs_data();
    void customs();
};

void TstNames::loadsSectionsInFixedOrder()
{
    NameTable table;
    QVERIFY(!loadNameFiles(table, kFixtures + u"customs"_qs).hasNotes());
    QCOMPARE(table.lists.size(), 8);
    const tnamlist& land = table.lists[findRegion(table, u"land"_qs)];
    QCOMPARE(land.kind, NamingCustom::Standard);
    // Lines before the first marker are ignored, a repeated section appends, an empty line is
    // an entry.
    QCOMPARE(land.maleFirstNames, (QStringList{u"Anno"_qs, u"Bero"_qs, u"Falko"_qs}));
    QCOMPARE(land.femaleFirstNames, (QStringList{u"Cella"_qs, QString()}));
    QCOMPARE(land.familyNames, (QStringList{u"Dürrbach"_qs, u"Eschweg"_qs}));
    QVERIFY(land.nobleNames.isEmpty());

    // Loading again empties the table first. Names that differ in letter case are two regions.
    const Outcome sparse = loadNameFiles(table, kFixtures + u"sparse"_qs);
    QCOMPARE(table.lists.size(), 5);
    QVERIFY(sparse.messages().isEmpty());
    QStringList regions;
    QList<NamingCustom> kinds;
    for (const tnamlist& slot : table.lists) {
        regions << slot.region;
        kinds << slot.kind;
    }
    QCOMPARE(regions,
             (QStringList{u"almada"_qs, u"Leer"_qs, u"leer"_qs, u"maraskan"_qs, u"ohne"_qs}));
    QCOMPARE(kinds, (QList<NamingCustom>{NamingCustom::Almada, NamingCustom::Standard,
                                         NamingCustom::Standard, NamingCustom::Maraskan,
                                         NamingCustom::Standard}));
    QCOMPARE(findRegion(table, u"Leer"_qs), 1);
    QCOMPARE(findRegion(table, u"leer"_qs), 2);
    QCOMPARE(findRegion(table, u"LEER"_qs), -1);

    // A missing folder leaves every person with the fallback name: the user hears why.
    const Outcome missing = loadNameFiles(table, kFixtures + u"fehlt"_qs);
    QVERIFY(missing.ok());
    QVERIFY(table.lists.isEmpty());
    QCOMPARE(missing.messages().size(), 1);
    QVERIFY2(missing.messages().first().contains(u"Im Ordner \"fehlt\" liegen keine "_qs),
             qPrintable(missing.messages().first()));
}

void TstNames::keepsTheFirstFiftyOneFiles()
{
    QTemporaryDir dir;
    for (int i = 0; i < 53; ++i) {
        QFile f(dir.filePath(QStringLiteral("r%1.DAT").arg(i, 2, 10, QChar(u'0'))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("---MVornamen---\r\nAnno\r\n");
    }
    QFile other(dir.filePath(u"liesmich.txt"_qs));
    QVERIFY(other.open(QIODevice::WriteOnly));

    NameTable table;
    const QStringList notes = loadNameFiles(table, dir.path()).messages();
    QCOMPARE(table.lists.size(), 51);
    QCOMPARE(table.lists.last().region, u"r50"_qs);
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes[0].contains(u"\"r51.DAT\" und 1 weitere"_qs), qPrintable(notes[0]));
}

// Each row scripts the draws in the order the custom asks for them; drawsUsed shows that
// empty lists ask for no draw at all.
void TstNames::customs_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("male");
    QTest::addColumn<bool>("noble");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("drawsUsed");

    const auto row = [](const char* tag, const char16_t* fixture, const char16_t* region, bool male,
                        bool noble, QList<int> draws, const char16_t* expected, int used) {
        QTest::newRow(tag) << QString::fromUtf16(fixture) << QString::fromUtf16(region) << male
                           << noble << draws << QString::fromUtf16(expected) << used;
    };
    // first name, family name
    row("standard", u"customs", u"land", true, false, {2, 0}, u"Falko Dürrbach", 2);
    row("standard, empty first name", u"customs", u"land", false, false, {1, 1}, u" Eschweg", 2);
    row("standard, region of other case", u"customs", u"gareth", true, false, {}, u"", 0);
    row("region not loaded", u"customs", u"Nirgendwo", true, false, {}, u"", 0);
    // first, family (unused), father
    row("dwarf son", u"customs", u"zwerge", true, false, {1, 0, 0}, u"Lodrasch, Sohn des Korrim",
        3);
    row("dwarf daughter, father is male", u"customs", u"zwerge", false, false, {0, 0, 1},
        u"Murna, Tochter des Lodrasch", 3);
    // own first, R(2) region, that region's first, family (unused)
    row("maraskan, Gareth prefix", u"customs", u"maraskan", true, false, {0, 0, 0, 0},
        u"Gerojandor", 4);
    row("maraskan, Novadis prefix", u"customs", u"maraskan", false, false, {0, 1, 0, 0},
        u"Jalimaludra", 4);
    row("maraskan, neither loaded", u"sparse", u"maraskan", true, false, {0, 0}, u"jandor", 2);
    // first, family (unused), R(4) parent's gender, parent's first
    row("nivesen, mother", u"customs", u"nivesen", true, false, {1, 0, 3, 1},
        u"Oalo aus Quinas Stamm", 4);
    row("nivesen, father", u"customs", u"nivesen", false, false, {0, 0, 1, 0},
        u"Pirja aus Nokis Stamm", 4);
    // first, family (unused), father
    row("novadi son", u"customs", u"Novadis", true, false, {1, 0, 0}, u"Ismed ben Harun", 3);
    row("novadi daughter", u"customs", u"Novadis", false, false, {0, 0, 1}, u"Jalima saba Ismed",
        3);
    // first, family (unused), R(2) parent's gender, parent's first, R(10) for daughters
    row("thorwal son of a mother", u"customs", u"thorwal", true, false, {0, 0, 1, 1},
        u"Ragnulf Ulvison", 4);
    row("thorwal dotter", u"customs", u"thorwal", false, false, {1, 0, 0, 1, 4},
        u"Ulvi Sverkodotter", 5);
    row("thorwal dottir", u"customs", u"thorwal", false, false, {0, 0, 1, 0, 0},
        u"Tjalda Tjaldadottir", 5);
    // first, by-name, family (unused), noble or new family
    row("almada noble", u"customs", u"almada", true, true, {0, 0, 1, 1},
        u"Vasco der Kühne von Brisal", 4);
    row("almada commoner", u"customs", u"almada", false, false, {0, 0, 0, 1},
        u"Wanda die Stille Zorrez", 4);
    row("almada without by-names", u"sparse", u"almada", true, false, {0, 0, 0}, u"Vasco Yelmar",
        3);
    row("almada noble without noble names", u"sparse", u"almada", true, true, {0, 0}, u"Vasco", 2);
    // empty lists
    row("no section markers", u"sparse", u"ohne", true, true, {}, u"", 0);
    row("no first names", u"sparse", u"leer", true, false, {0}, u" Eiche", 1);
    row("region differs by case only", u"sparse", u"Leer", true, false, {0, 0}, u"Groß Buche", 2);
}

void TstNames::customs()
{
    QFETCH(QString, fixture);
    QFETCH(QString, region);
    QFETCH(bool, male);
    QFETCH(bool, noble);
    QFETCH(QList<int>, draws);
    QFETCH(QString, expected);
    QFETCH(int, drawsUsed);

    NameTable table;
    QVERIFY(loadNameFiles(table, kFixtures + fixture).ok());
    ScriptedRandom rng(draws, 99);
    QCOMPARE(fullName(table, rng, region, male, noble), expected);
    QCOMPARE(rng.drawsUsed(), drawsUsed);
}

QTEST_GUILESS_MAIN(TstNames)
#include "tst_names.moc"
