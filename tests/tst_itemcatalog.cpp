/*
 * Covers the item catalog kept in a base folder's Daten folder: reading the local file of
 * categories, a "###" divider and semicolon-separated item lines; writing it back as CRLF
 * Windows-1252 text; importing the new file while keeping local items; and the start-up merge.
 * prepareBase copies named fixtures into a temporary base folder so each case starts from known
 * files. The merge cases check when the local file is rewritten and when the new file is deleted
 * or kept after a failed read or write.
 */
#include "common/itemcatalog.h"

#include "testsupport.h"
#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixtures are read straight from the source tree; each case folder holds its own Daten folder.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/itemcatalog/");

// The parameters take weight before category, while the aggregate expects category before weight,
// so item reorders them.
tgegenstand item(const QString& name, const QString& note, const QString& price, int weight,
                 const QString& category, bool valuable)
{
    return {name, note, price, category, weight, valuable};
}

using TestSupport::readBytes;

// A base folder whose Daten folder holds the local and the new file of the named fixtures
// (none for an empty name).
bool prepareBase(const QTemporaryDir& dir, const QString& local, const QString& fresh)
{
    // Any failure returns false, so callers wrap prepareBase in QVERIFY.
    if (!QDir(dir.path()).mkdir(u"Daten"_qs))
        return false;
    const QString to = dir.filePath(u"Daten/"_qs);
    for (const auto& [from, name] :
         {std::pair{local, u"Gegenstände_lokal.dat"_qs}, std::pair{fresh, u"Gegenstände.dat"_qs}}) {
        // An empty fixture name skips that file, leaving it absent from the base folder.
        if (!from.isEmpty() && !QFile::copy(kFixtures + from + u"/Daten/"_qs + name, to + name))
            return false;
    }
    return true;
}

} // namespace

class TstItemCatalog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsLinesAndFaults();
    void writesCrLfWindows1252();
    void importKeepsLocalItems();
    void startUpMerge_data();
    void startUpMerge();
};

void TstItemCatalog::readsLinesAndFaults()
{
    ItemCatalog catalog;
    // A load that is not an import replaces the catalog, so this item must vanish.
    catalog.items << item(u"Alt"_qs, {}, {}, 1, {}, false); // emptied without import
    // A faulty line makes the load succeed with one note rather than fail, and reading stops at
    // that line, 12 in this fixture.
    const Outcome load = loadItemCatalog(catalog, kFixtures + u"format/"_qs, true, false);
    QVERIFY(load.ok());
    QCOMPARE(load.notes().size(), 1);
    QCOMPARE(load.notes().constFirst().line, 12);
    QCOMPARE(itemFaultLine(load), 12);

    QCOMPARE(catalog.categories, (QStringList{u"Waffen"_qs, u"Kräuter"_qs}));
    const QList<tgegenstand> expected = {
        item(u"Kurzschwert"_qs, u"scharf"_qs, u"40D"_qs, 40, u"Waffen"_qs, true),
        item(u"Wundwurz"_qs, {}, u"8S"_qs, 1, u"Kräuter"_qs, false), // flag "1 "
        item(u"Nur ein Name"_qs, {}, {}, 0, {}, false),
        item(u"Ohne Gewicht"_qs, {}, u"2D"_qs, 0, u"Kräuter"_qs, false),
        item(u"Zu viele"_qs, u"x"_qs, u"3D"_qs, 5, u"Waffen"_qs, false), // flag "1;extra"
        item(u"Ring"_qs, {}, u"25D"_qs, 1, u"Schmuck"_qs, true),
        // "Kaputt" has no number as weight: reading ends there, "Danach" is never read.
    };
    QCOMPARE(catalog.items, expected);
    // valuables holds the indices of the items flagged valuable, here Kurzschwert at 0 and Ring at
    // 5.
    QCOMPARE(catalog.valuables, (QList<int>{0, 5}));

    ItemCatalog none;
    // A missing file is an error whose message ends with a closing quote and "fehlt.", and the
    // catalog stays empty.
    const Outcome missing = loadItemCatalog(none, kFixtures + u"nowhere/"_qs, true, false);
    QVERIFY(!missing.ok());
    QVERIFY2(missing.error().message().endsWith(u"\" fehlt."_qs),
             qPrintable(missing.error().message()));
    QVERIFY(none.items.isEmpty());
}

void TstItemCatalog::writesCrLfWindows1252()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Daten"_qs));
    ItemCatalog catalog;
    catalog.categories = {u"Kräuter"_qs, u"Schmuck"_qs};
    catalog.items = {item(u"Wundwurz"_qs, {}, u"8S"_qs, 1, u"Kräuter"_qs, false),
                     item(u"Ring"_qs, u"Mondstein"_qs, u"25D+"_qs, 0, u"Schmuck"_qs, true)};
    QVERIFY(saveItemCatalog(catalog, dir.path()));
    // Categories come first, then "###", then name;note;price;weight;category;flag, each line
    // ending in CRLF, with "ä" as the single Windows-1252 byte 0xE4 and a weight of 0 written as
    // "0".
    QCOMPARE(readBytes(localItemFilePath(dir.path())),
             QByteArray("Kr\xe4uter\r\nSchmuck\r\n###\r\n"
                        "Wundwurz;;8S;1;Kr\xe4uter;0\r\nRing;Mondstein;25D+;0;Schmuck;1\r\n"));

    // Reading the written file back must give the same categories and items.
    ItemCatalog back;
    QVERIFY(loadItemCatalog(back, dir.path(), true, false).ok());
    QCOMPARE(back.categories, catalog.categories);
    QCOMPARE(back.items, catalog.items);
}

void TstItemCatalog::importKeepsLocalItems()
{
    QTemporaryDir dir;
    QVERIFY(prepareBase(dir, u"merge"_qs, u"merge"_qs));
    ItemCatalog catalog;
    QVERIFY(loadItemCatalog(catalog, dir.path(), true, false).ok());
    // The second load imports the new file: categories join in first-seen order, the local
    // Kurzschwert keeps its note "alt", and repeated new items are dropped.
    QVERIFY(loadItemCatalog(catalog, dir.path(), true, true).ok());

    QCOMPARE(catalog.categories, (QStringList{u"Waffen"_qs, u"Kleidung"_qs, u"Elixiere"_qs}));
    const QList<tgegenstand> expected = {
        item(u"Kurzschwert"_qs, u"alt"_qs, u"40D"_qs, 40, u"Waffen"_qs, true),
        item(u"Mantel"_qs, {}, u"3D"_qs, 70, u"Kleidung"_qs, false),
        item(u"Heiltrank"_qs, {}, u"40D"_qs, 5, u"Elixiere"_qs, true), // its repeat is dropped too
    };
    QCOMPARE(catalog.items, expected);
    QCOMPARE(catalog.valuables, (QList<int>{0, 2}));
}

void TstItemCatalog::startUpMerge_data()
{
    QTest::addColumn<QString>("local");   // fixture of the local file, empty for none
    QTest::addColumn<QString>("fresh");   // fixture of the new file, empty for none
    QTest::addColumn<QString>("blocker"); // what stands in place of the local file
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("freshKept");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QByteArray>("written"); // the local file afterwards; empty: not checked

    // The merged bytes match the catalog importKeepsLocalItems builds from the same fixtures.
    const QByteArray merged("Waffen\r\nKleidung\r\nElixiere\r\n###\r\n"
                            "Kurzschwert;alt;40D;40;Waffen;1\r\nMantel;;3D;70;Kleidung;0\r\n"
                            "Heiltrank;;40D;5;Elixiere;1\r\n");
    const QByteArray onlyFresh(
        "Kleidung\r\nElixiere\r\n###\r\n"
        "Kurzschwert;neu;99D;50;Waffen;0\r\nHeiltrank;;40D;5;Elixiere;1\r\n");
    const QByteArray onlyLocal("Waffen\r\nKleidung\r\n###\r\n"
                               "Kurzschwert;alt;40D;40;Waffen;1\r\nMantel;;3D;70;Kleidung;0\r\n");
    const QString m = u"merge"_qs;
    const QString f = u"merge-fault"_qs;
    QTest::newRow("both files") << m << m << QString() << true << false << false << merged;
    QTest::newRow("only the new file")
        << QString() << m << QString() << true << false << false << onlyFresh;
    QTest::newRow("only the local file")
        << m << QString() << QString() << false << false << false << onlyLocal;
    // A failed read or write of the local file must not cost the new file.
    QTest::newRow("local is a folder")
        << QString() << m << u"folder"_qs << false << true << true << QByteArray();
    QTest::newRow("local cannot be rewritten")
        << QString() << m << u"read-only"_qs << false << true << true << QByteArray();
    // Rewriting would drop the local items behind the faulty line.
    QTest::newRow("faulty local file stays as it is")
        << f << m << QString() << false << true << true
        << readBytes(kFixtures + f + u"/Daten/Gegenstände_lokal.dat"_qs);
    // The items behind the faulty line are still only in the new file.
    QTest::newRow("faulty new file is kept")
        << m << f << QString() << true << true << true << merged;
}

// Builds the base folder, puts a blocker at the local path if asked, runs the start-up merge and
// checks the import flag, whether the new file survived, the deletion flag, the messages and the
// rewritten local file.
void TstItemCatalog::startUpMerge()
{
    QFETCH(QString, local);
    QFETCH(QString, fresh);
    QFETCH(QString, blocker);
    QFETCH(bool, message);
    QFETCH(bool, freshKept);
    QFETCH(bool, error);
    QFETCH(QByteArray, written);

    QTemporaryDir dir;
    QVERIFY(prepareBase(dir, local, fresh));
    const QString localPath = localItemFilePath(dir.path());
    // A folder at the local path makes reading the local file fail.
    if (blocker == u"folder") {
        QVERIFY(QDir().mkdir(localPath));
    } else if (blocker == u"read-only") {
        // Readable but not writable even for root: the rewrite must fail after a good read.
        if (!QFileInfo(u"/proc/version"_qs).isReadable())
            QSKIP("no /proc/version to stand for a read-only local file");
        // The symlink reads as a file but cannot be written, so the merge fails only at the
        // rewrite; without /proc, as off Linux, the row is skipped.
        QVERIFY(QFile::link(u"/proc/version"_qs, localPath));
    }

    ItemCatalog catalog;
    const Loaded<ItemMerge> r = mergeNewItemsAtStart(catalog, dir.path());
    QCOMPARE(r.value.imported, message);
    QCOMPARE(QFileInfo::exists(newItemFilePath(dir.path())), freshKept);
    // The new file counts as deleted exactly when one existed and was not kept.
    QCOMPARE(r.value.newFileDeleted, !fresh.isEmpty() && !freshKept);
    const QString said = r.outcome.messages().join(u'\n');
    // A row expects messages exactly when it expects an error.
    QVERIFY2(said.isEmpty() != error, qPrintable(said));
    if (!written.isEmpty())
        QCOMPARE(readBytes(localPath), written);
}

QTEST_GUILESS_MAIN(TstItemCatalog)
#include "tst_itemcatalog.moc"
