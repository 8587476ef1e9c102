// The equipment steps of velk held bearbeiten as a black box on the shipped sample hero: what
// they change, what they refuse, the sums they print, and the fully equipped hero on the
// shipped sheet template.
#include "testsupport.h"

#include "common/itemcatalog.h"
#include "hero/herosheet.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

namespace {

// This is the shipped sample hero every run starts from. refused() and fullyEquippedSheet() send
// their output into m_dir.
const QString kHero = QStringLiteral(VELK_BASE_DIR "/Helden/Beispielheld.h42");

// Collects the "name" of each object in the array under the given key. A missing key or a
// non-array value gives an empty list, because QJsonValue::toArray returns an empty array for
// those.
QStringList namesOf(const QJsonObject& hero, const char* list)
{
    QStringList names;
    for (const QJsonValue& v : hero.value(QLatin1String(list)).toArray())
        names << v.toObject().value(u"name").toString();
    return names;
}

// The first n items of the shipped catalog.
QStringList catalogItems(int n)
{
    // If the catalog does not load, the function returns an empty list. fullyEquippedSheet checks
    // for 30 names so that such a failure cannot pass unnoticed.
    ItemCatalog catalog;
    if (!loadItemCatalog(catalog, QStringLiteral(VELK_BASE_DIR "/"), false, false))
        return {};
    QStringList names;
    // mid(0, n) yields fewer than n names when the catalog is shorter. The names keep the
    // catalog's order.
    for (const tgegenstand& item : catalog.items.mid(0, n))
        names << item.name;
    return names;
}

// Builds one velk step per name in the form step:name. For example, "waffe" with "4:Holzfälleraxt"
// gives "waffe:4:Holzfälleraxt", so the weapon category travels inside the name.
QStringList prefixed(const QString& step, const QStringList& names)
{
    QStringList steps;
    for (const QString& name : names)
        steps << step + u':' + name;
    return steps;
}

} // namespace

class TstVelkGepaeck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refused_data();
    void refused();
    void steps_data();
    void steps();
    void sumsAfterEachStep();
    void fullyEquippedSheet();

private:
    // One temporary directory serves every test of this object and is removed with it. Each test
    // uses its own file names in it.
    QTemporaryDir m_dir;
};

// Each row holds steps velk must refuse, the status and a piece of stderr. Rows with status 2
// cannot be parsed: an unknown name, a category or row that is not a number, or an argument where
// none is taken. Rows with status 1 parse but point at a category button or row that does not
// exist.
void TstVelkGepaeck::refused_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("weapon the category lacks")
        << QStringList{u"waffe:11:Kurzbogen"_qs} << 2 << u"keine Waffe \"Kurzbogen\""_qs;
    QTest::newRow("category the page has no button for")
        << QStringList{u"waffe:1:Schlagring"_qs} << 1 << u"keine Waffenkategorie 1"_qs;
    QTest::newRow("category not a number")
        << QStringList{u"waffe:Bogen:Kurzbogen"_qs} << 2 << u"keine Waffenkategorie"_qs;
    QTest::newRow("unknown armour")
        << QStringList{u"ruestung:Mithrilhemd"_qs} << 2 << u"keine Rüstung \"Mithrilhemd\""_qs;
    QTest::newRow("unknown item") << QStringList{u"gegenstand:Fliegender Teppich"_qs} << 2
                                  << u"keinen Gegenstand"_qs;
    // The first step succeeds and empties the weapons, so row 1 no longer exists. The message
    // names the failing step's number and its text.
    QTest::newRow("row behind the weapons")
        << QStringList{u"alleWaffenweg"_qs, u"waffeweg:1"_qs} << 1
        << u"Schritt 2 (waffeweg:1): Es gibt keine gewählte Waffe in Zeile 1."_qs;
    QTest::newRow("row 0") << QStringList{u"ruestungweg:0"_qs} << 1 << u"Zeile 0"_qs;
    QTest::newRow("row not a number")
        << QStringList{u"gegenstandweg:zwei"_qs} << 2 << u"keine Zeilennummer"_qs;
    QTest::newRow("removing all takes no row")
        << QStringList{u"alleGegenstaendeweg:1"_qs} << 2 << u"nimmt keine Angabe"_qs;
}

// Besides the status and message, this checks that no output file appears, even when earlier steps
// in the run succeeded.
void TstVelkGepaeck::refused()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    const QString output = m_dir.filePath(u"nie.h42"_qs);
    const VelkRun r =
        runVelk(QStringList{u"held"_qs, u"bearbeiten"_qs, kHero, u"--ausgabe"_qs, output} + steps);
    QTEST(r.status, "status");
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(output));
}

// Each row gives steps run with --json, the JSON key of the list to inspect, and the names
// expected in it, in order.
void TstVelkGepaeck::steps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("names");
    // The weapons are cleared first so the expected lists do not depend on what the sample hero
    // carries.
    const QStringList three{u"alleWaffenweg"_qs, u"waffe:17:Kurzbogen"_qs,
                            u"waffe:11:Kurzschwert"_qs, u"waffe:18:Wurfbeil"_qs};
    QTest::newRow("the second of three removed")
        << three + QStringList{u"waffeweg:2"_qs} << u"weapons"_qs
        << QStringList{u"Kurzbogen"_qs, u"Wurfbeil"_qs};
    QTest::newRow("the same weapon twice")
        << QStringList{u"alleWaffenweg"_qs, u"waffe:17:Kurzbogen"_qs, u"waffe:17:Kurzbogen"_qs}
        << u"weapons"_qs << QStringList{u"Kurzbogen"_qs, u"Kurzbogen"_qs};
    // Three weapons plus Jagdmesser and Langdolch make five. Bartbeil would be the sixth and is
    // dropped. steps() still demands status 0 and an empty stderr, so the drop is silent.
    QTest::newRow("a sixth weapon is not added")
        << three + QStringList{u"waffe:5:Jagdmesser"_qs, u"waffe:5:Langdolch"_qs,
                               u"waffe:4:Bartbeil"_qs}
        << u"weapons"_qs
        << QStringList{u"Kurzbogen"_qs, u"Kurzschwert"_qs, u"Wurfbeil"_qs, u"Jagdmesser"_qs,
                       u"Langdolch"_qs};
    QTest::newRow("all weapons removed")
        << three + QStringList{u"alleWaffenweg"_qs} << u"weapons"_qs << QStringList{};
    QTest::newRow("armour appended, the first removed")
        << QStringList{u"ruestung:Topfhelm"_qs, u"ruestungweg:1"_qs} << u"armours"_qs
        << QStringList{u"Topfhelm"_qs};
    // The name with a comma arrives as one item. Removing row 1 then leaves only Fackel.
    QTest::newRow("an item with a comma in its name")
        << QStringList{u"alleGegenstaendeweg"_qs, u"gegenstand:Seil, 10 Schritt"_qs,
                       u"gegenstand:Fackel"_qs, u"gegenstandweg:1"_qs}
        << u"items"_qs << QStringList{u"Fackel"_qs};
    // Thirty-one catalog items are offered and the first thirty are expected. The thirty-first is
    // dropped without an error.
    QTest::newRow("a thirty-first item is not added")
        << QStringList{u"alleGegenstaendeweg"_qs} + prefixed(u"gegenstand"_qs, catalogItems(31))
        << u"items"_qs << catalogItems(30);
}

// Every row must end with status 0 and an empty stderr, including the rows where a weapon or item
// is dropped.
void TstVelkGepaeck::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, list);
    const VelkRun r =
        runVelk(QStringList{u"held"_qs, u"bearbeiten"_qs, kHero, u"--json"_qs} + steps);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // The JSON key comes from the row as a QString and reaches namesOf as a const char* through
    // qPrintable.
    QTEST(namesOf(QJsonDocument::fromJson(r.out.toUtf8()).object(), qPrintable(list)), "names");
}

void TstVelkGepaeck::sumsAfterEachStep()
{
    // KK 10 carries 500 ounces: 500 is green, 501 yellow, 1001 red.
    const VelkRun r =
        runVelk({u"held"_qs, u"bearbeiten"_qs, kHero, u"eigenschaft:KK:10"_qs, u"alleWaffenweg"_qs,
                 u"alleRuestungenweg"_qs, u"alleGegenstaendeweg"_qs, u"ruestung:Plattenbrust"_qs,
                 u"ruestung:Eisenhandschuhe"_qs, u"gegenstand:Wolldecke"_qs,
                 u"gegenstand:Perlenohrringe"_qs, u"gegenstand:Kiste mit Schloss"_qs,
                 u"gegenstand:Kiste mit Schloss"_qs, u"gegenstand:Seil, 10 Schritt"_qs,
                 u"gegenstandweg:5"_qs});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QStringList loads;
    // "Gesamtlast: " is 12 characters long, so mid(12) keeps only the sum and its colour.
    for (const QString& line : r.out.split(u'\n')) {
        if (line.startsWith(u"Gesamtlast: "))
            loads << line.mid(12);
    }
    // Step 1 prints no sum, so the sums come from steps 2 to 12. mid(2) skips the two after the
    // weapon and armour clearing. Traced: 0 after clearing the items, 400 with the breastplate,
    // 440 with the gloves, 500 with the blanket, 501 with the earrings, 701 and 901 with the two
    // chests, and 1001 with the rope. Removing row 5, the rope, brings it back to 901.
    QCOMPARE(loads.mid(2),
             (QStringList{u"0 / 500 grün"_qs, u"400 / 500 grün"_qs, u"440 / 500 grün"_qs,
                          u"500 / 500 grün"_qs, u"501 / 500 gelb"_qs, u"701 / 500 gelb"_qs,
                          u"901 / 500 gelb"_qs, u"1001 / 500 rot"_qs, u"901 / 500 gelb"_qs}));
    // After the breastplate and gloves, the armour step prints the protection sum right below the
    // step line.
    QVERIFY2(r.out.contains(u"Schritt 6: ruestung:Eisenhandschuhe\nRüstungsSchutz: 6\n"
                            "BEhinderung: "_qs),
             qPrintable(r.out));
    // Steps of other pages print no sums.
    QVERIFY(!r.out.section(u"Schritt 2"_qs, 0, 0).contains(u"Gesamtlast"_qs));
}

// Equips five weapons, five armours and thirty catalog items, saves the hero into m_dir, and
// prints the sheet. It then checks that every name appears in the RTF and that no placeholder mark
// is left.
void TstVelkGepaeck::fullyEquippedSheet()
{
    const QStringList weapons{u"4:Holzfälleraxt"_qs, u"11:Kurzschwert"_qs, u"15:Bihänderaxt"_qs,
                              u"17:Leichte Armbrust"_qs, u"19:Hirtenschleuder"_qs};
    const QStringList armours{u"Gepolstertes Wams"_qs, u"Lederkappe"_qs, u"Schuppenweste"_qs,
                              u"Eisenhandschuhe"_qs, u"Beinschienen"_qs};
    const QStringList items = catalogItems(30);
    // Without this check, a catalog that failed to load would give an empty item list and a test
    // that proves nothing.
    QCOMPARE(items.size(), 30);
    const QString hero = m_dir.filePath(u"voll.h42"_qs);
    const VelkRun equipped = runVelk(
        QStringList{u"held"_qs, u"bearbeiten"_qs, kHero, u"--ausgabe"_qs, hero, u"alleWaffenweg"_qs,
                    u"alleRuestungenweg"_qs, u"alleGegenstaendeweg"_qs} +
        prefixed(u"waffe"_qs, weapons) + prefixed(u"ruestung"_qs, armours) +
        prefixed(u"gegenstand"_qs, items));
    QCOMPARE(equipped.err, QString());
    QCOMPARE(equipped.status, 0);

    const QString sheet = m_dir.filePath(u"voll.rtf"_qs);
    const VelkRun printed = runVelk({u"bogen"_qs, hero, u"--ausgabe"_qs, sheet});
    QCOMPARE(printed.err, QString());
    QCOMPARE(printed.status, 0);
    // The sheet is read as Latin-1, and names are searched in HeroSheet::rtfEscape form so umlauts
    // match their escaped spelling.
    const QString rtf = QString::fromLatin1(TestSupport::readBytes(sheet));
    QStringList expected = items + armours;
    // Only the name part of each weapon is expected. For example, "4:Holzfälleraxt" becomes
    // "Holzfälleraxt".
    for (const QString& w : weapons)
        expected << w.section(u':', 1);
    for (const QString& name : expected)
        QVERIFY2(rtf.contains(HeroSheet::rtfEscape(name)), qPrintable(name));
    // Every weapon, armour and item mark is filled: none is left over in the sheet.
    for (const char* mark : {"!wn", "!fn", "!rn", "!gna", "!guz"})
        QVERIFY2(!rtf.contains(QLatin1String(mark)), mark);
}

QTEST_GUILESS_MAIN(TstVelkGepaeck)
#include "tst_velk_gepaeck.moc"
