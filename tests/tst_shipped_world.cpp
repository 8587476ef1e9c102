// The shipped world: all five files load cleanly, every town lies on the map inside one of its
// regions, every landscape occurs, and the birthplace and book town lists name the same towns.
#include "common/settings.h"
#include "common/textfile.h"
#include "geo/geodat.h"
#include "geo/geolines.h"
#include "geo/mappoints.h"

#include <QPolygon>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");

// The codes as Locator reads them: two characters at every third position from the second;
// what the bracket rule leaves after the bracket ("] 1") is no code.
QStringList codesOf(const TRegion& item)
{
    QStringList codes;
    for (qsizetype i = 0; i <= item.regionCodes.size() / 3; ++i) {
        const QString code = item.regionCodes.mid(3 * i + 1, 2);
        if (code.size() == 2 && code[0].isLetter() && code[1].isLetter())
            codes << code;
    }
    return codes;
}

} // namespace

class TstShippedWorld : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void regionsAndCodes();
    void everyTownInsideOneOfItsRegions();
    void everyLandscapeOccurs();
    void townCoordinatesUseEveryNotation();
    void birthplaceAndBookListsNameTheSameTowns();
    void firstStartTravelsFromATown();

private:
    TGeoDat m_geo;
};

void TstShippedWorld::initTestCase()
{
    const Outcome result = m_geo.load(kData);
    QVERIFY2(result.messages().isEmpty(), qPrintable(result.messages().join(u'\n')));
    QCOMPARE(m_geo.fileReports().size(), 5);
}

void TstShippedWorld::regionsAndCodes()
{
    QSet<QString> codes;
    QSet<int> climates;
    for (const TRegion& r : m_geo.regions) {
        QVERIFY2(r.regionCodes.size() == 2 && r.regionCodes[0].isUpper() &&
                     r.regionCodes[1].isUpper(),
                 qPrintable(r.regionCodes));
        QVERIFY2(!codes.contains(r.regionCodes), qPrintable(r.regionCodes));
        QVERIFY(!r.name.isEmpty() && !r.polygons.isEmpty());
        codes << r.regionCodes;
        climates << r.climate;
    }
    QVERIFY(codes.size() >= 20);
    for (const char16_t* code : {u"GA", u"WE", u"DR", u"NO", u"NA"})
        QVERIFY2(codes.contains(QString::fromUtf16(code)), "region of the settings or history");
    QCOMPARE(climates, (QSet<int>{0, 1, 2}));

    // Every code an item names is a region.
    const auto check = [&](const TRegion& item) {
        for (const QString& c : codesOf(item))
            QVERIFY2(codes.contains(c), qPrintable(item.name + QStringLiteral(": ") + c));
        QVERIFY2(!codesOf(item).isEmpty(), qPrintable(item.name));
    };
    for (const auto* list : {&m_geo.places, &m_geo.rivers, &m_geo.towns})
        for (const TRegion& item : *list)
            check(item);
    for (const TRegion& l : m_geo.landscapes)
        check(l);
}

void TstShippedWorld::everyTownInsideOneOfItsRegions()
{
    QCOMPARE(m_geo.towns.size(), 40);
    for (const TRegion& town : m_geo.towns) {
        QVERIFY2(!town.polygons.isEmpty() && !town.polygons[0].isEmpty(), qPrintable(town.name));
        QVERIFY2(!town.sourceInfo.isEmpty(), qPrintable(town.name));
        const QPoint pixel = MapPoints::townPixel(town.polygons[0][0]);
        bool inside = false;
        for (const QString& code : codesOf(town)) {
            const TRegion& region = m_geo.regions[m_geo.findRegion(code)];
            for (const TPoly& poly : region.polygons) {
                QPolygon outline;
                for (const QPointF& p : poly)
                    outline << MapPoints::mapPixel(p);
                inside = inside || outline.containsPoint(pixel, Qt::OddEvenFill);
            }
        }
        QVERIFY2(
            inside,
            qPrintable(QStringLiteral("%1 at %2,%3").arg(town.name).arg(pixel.x()).arg(pixel.y())));
    }
}

void TstShippedWorld::everyLandscapeOccurs()
{
    QSet<int> used, withPlace;
    for (const TRegion& p : m_geo.places)
        withPlace << p.landscape;
    used = withPlace;
    for (const auto* list : {&m_geo.rivers, &m_geo.towns})
        for (const TRegion& item : *list)
            used << item.landscape;
    for (int l = 0; l < TGeoDat::kLandscapeCount; ++l) {
        QVERIFY2(!m_geo.landscapes[l].name.isEmpty(), qPrintable(QString::number(l)));
        QVERIFY(!m_geo.landscapes[l].landscapeText.isEmpty());
        // A landscape hit shows its places on the map.
        QVERIFY2(withPlace.contains(l), qPrintable(m_geo.landscapes[l].name));
    }
    QCOMPARE(used.size(), TGeoDat::kLandscapeCount);
    QCOMPARE(m_geo.landscapes[17].name, u"Sandwüste"_qs); // the one with sandstorms

    int unnamed = 0, several = 0;
    for (const TRegion& p : m_geo.places) {
        unnamed += !p.named;
        several += p.polygonCount() > 1;
    }
    QVERIFY(m_geo.places.size() >= 60 && unnamed > 0 && several > 0);
    QCOMPARE(m_geo.rivers.size(), 15);
}

void TstShippedWorld::townCoordinatesUseEveryNotation()
{
    const auto lines = TextFile::readLines(geoFilePath(kData, GeoFile::Staedte));
    QVERIFY(lines);
    QSet<int> bases;
    bool point = false, comma = false;
    for (qsizetype i = 0; i + 1 < lines->size(); ++i) {
        if (!lines->at(i).startsWith(u':'))
            continue;
        const QString& coords = lines->at(i + 1);
        if (coords[0].isLetter()) {
            for (const QString& code : coords.split(u' '))
                bases << (code[0].unicode() % 3) * 3 + 19;
        }
        point = point || coords.contains(u'.');
        comma = comma || coords.contains(u',');
    }
    QCOMPARE(bases, (QSet<int>{19, 22, 25}));
    QVERIFY(point && comma);
}

void TstShippedWorld::birthplaceAndBookListsNameTheSameTowns()
{
    QSet<QString> towns;
    for (const TRegion& t : m_geo.towns)
        towns << t.name;

    // The hero sheet's birthplace list: ":NN Name (GA)", name from character 5 to the sixth
    // from last, the code in the third and second from last.
    const auto birthplaces = TextFile::readLines(kData + u"Geodat/städte.dat"_qs);
    QVERIFY(birthplaces);
    QSet<QString> born;
    for (const QString& line : *birthplaces) {
        QVERIFY2(line.startsWith(u':') && line.endsWith(u')'), qPrintable(line));
        const QString name = line.mid(4, line.size() - 4 - 5);
        const QString code = line.mid(line.size() - 3, 2);
        const int town = int(std::find_if(m_geo.towns.begin(), m_geo.towns.end(),
                                          [&](const TRegion& t) { return t.name == name; }) -
                             m_geo.towns.begin());
        QVERIFY2(town < m_geo.towns.size(), qPrintable(name));
        QVERIFY2(m_geo.towns[town].regionCodes.contains(code), qPrintable(line));
        // The birthplace reader takes region names from the same regionen.dat lines.
        QVERIFY(m_geo.findRegion(code) >= 0);
        born << name;
    }
    QCOMPARE(born, towns);

    const auto book = TextFile::readLines(kData + u"Daten/städte.dat"_qs);
    QVERIFY(book);
    QSet<QString> listed;
    for (const QString& line : *book) {
        if (!line.startsWith(u'-'))
            listed << line;
    }
    QCOMPARE(listed, towns);
}

QTEST_GUILESS_MAIN(TstShippedWorld)
#include "tst_shipped_world.moc"

void TstShippedWorld::firstStartTravelsFromATown()
{
    // The settings shipped for the first start put the travel region in a town of the heartland
    // whose region lists it, not in the eternal ice of landscape 0.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(VELK_SOURCE_DIR "/firststart/VelkSuite.ini"),
                        dir.filePath(u"VelkSuite.ini"_qs)));
    const SuiteSettings settings = loadSuiteSettings(dir.path() + u'/');
    const int town = settings.travelLandscape / 100 - 1;
    QVERIFY(town >= 0 && town < m_geo.towns.size());
    QCOMPARE(m_geo.towns[town].landscape, settings.travelLandscape % 100);
    QVERIFY(codesOf(m_geo.towns[town]).contains(settings.region));
    QVERIFY(m_geo.findRegion(settings.region) >= 0);
}
