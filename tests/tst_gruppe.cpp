// The hero group: the talent check, the group file and the import from hero files.
#include "common/random.h"
#include "common/textfile.h"
#include "gruppe/heroimport.h"
#include "gruppe/talentcheck.h"
#include "hero/hero.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// Tests the hero group code. checkTalent and talentCheck look up a talent's three attribute codes,
// roll three scripted d20 draws and turn the rest into text. readGroup, parseGroup and writeGroup
// move up to kGroupCapacity heroes through Daten/gruppe.dat. importHeroFile and fromHero fill a
// group hero from a hero file, matching talents by position. ScriptedRandom feeds fixed draws and
// counts them, so each check also proves how many dice were thrown. Reading reports cut-off input
// as notes on an Outcome while still succeeding.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/");
const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");
// The int extremes push the check's sums and the group file's integer lines to the edges of their
// range.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

using Attributes = std::array<int, kGroupAttributeCount>;

// The heroes of the fixtures: attributes 1..7, talents 101..120.
bool hasFixtureValues(const theldinfo& hero)
{
    // Attribute i must equal i + 1 and talent i must equal 101 + i, so a shifted or dropped line
    // in the reader shows up as a mismatch.
    for (int i = 0; i < kGroupAttributeCount; ++i) {
        if (hero.attributes[std::size_t(i)] != i + 1)
            return false;
    }
    for (int i = 0; i < kCheckTalentCount; ++i) {
        if (hero.talents[std::size_t(i)] != 101 + i)
            return false;
    }
    return true;
}

// Heroes are named "Held 1" to "Held count", and each has every talent set to its zero-based
// index. Two lists therefore compare equal only if both order and content survived. Attributes
// keep their defaults.
QList<theldinfo> numberedHeroes(int count)
{
    QList<theldinfo> heroes;
    for (int i = 0; i < count; ++i) {
        theldinfo hero;
        hero.name = QStringLiteral("Held %1").arg(i + 1);
        hero.talents.fill(i);
        heroes << hero;
    }
    return heroes;
}

} // namespace

class TstGruppe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void talentCheck_data();
    void talentCheck();
    void checkOfListedTalent();
    void groupFile_data();
    void groupFile();
    void groupFileGolden_data();
    void groupFileGolden();
    void moreHeroesThanTheGroupHolds();
    void writeAndReadBack();
    void failedWriteKeepsTheOldFile();
    void importFindsTheTalentsByPosition_data();
    void importFindsTheTalentsByPosition();
    void importOfAShortOrBrokenHero();
};

// Rolls are listed as die faces 1 to 20. Fährtensuchen checks KL 12, IN 13 and GE 11 from the
// attribute set below.
void TstGruppe::talentCheck_data()
{
    QTest::addColumn<QString>("talent");
    QTest::addColumn<int>("value");
    QTest::addColumn<Attributes>("attributes");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QList<int>>("rolls");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("text");

    const QString tracking = QStringLiteral("Fährtensuchen (KL/IN/GE)");
    // MU 9, KL 12, IN 13, CH 8, FF 10, GE 11, KK 14: every attribute tells itself apart.
    const Attributes a{9, 12, 13, 8, 10, 11, 14};
    // 14 exceeds KL 12 by 2, 10 stays under IN 13, and 12 exceeds GE 11 by 1, so the rest is 5 - 3
    // = 2.
    QTest::newRow("rest: KL over by 2, GE by 1")
        << tracking << 5 << a << 0 << QList<int>{14, 10, 12} << true << u"gelungen (2 Rest)"_qs;
    // A positive modifier makes the check harder: 5 - 4 - 3 = -2, which fails.
    QTest::newRow("harder by 4: rest -2")
        << tracking << 5 << a << 4 << QList<int>{14, 10, 12} << false << u"mißlungen"_qs;
    // A negative modifier makes it easier: 0 + 3 - 3 = 0 still succeeds.
    QTest::newRow("easier by 3") << tracking << 0 << a << -3 << QList<int>{14, 10, 12} << true
                                 << u"gelungen (0 Rest)"_qs;
    // 2 - 3 = -1 fails, so a rest of 0 is the lowest that succeeds.
    QTest::newRow("rest exactly -1")
        << tracking << 2 << a << 0 << QList<int>{14, 10, 12} << false << u"mißlungen"_qs;
    // Two ones succeed even though value 0 minus the excess of 20 over GE would be negative.
    QTest::newRow("two ones beat a negative rest")
        << tracking << 0 << a << 0 << QList<int>{1, 1, 20} << true
        << u"Meisterlich (zwei Einser!)"_qs;
    QTest::newRow("three ones") << tracking << -30 << a << 5 << QList<int>{1, 1, 1} << true
                                << u"Göttlich (DREI EINSER!!!!)"_qs;
    // Two twenties fail even though value 50 leaves a large positive rest.
    QTest::newRow("two twenties beat a large rest")
        << tracking << 50 << a << 0 << QList<int>{20, 20, 1} << false
        << u"Patzer (zwei Zwanziger!)"_qs;
    QTest::newRow("three twenties") << tracking << 90 << a << -9 << QList<int>{20, 20, 20} << false
                                    << u"Katastrophe (DREI ZWANZIGER!!!!)"_qs;
    // A single 1 and a single 20 trigger neither rule. Only 20 exceeds IN 13, by 7, so the rest is
    // 10 - 7 = 3.
    QTest::newRow("one one and one twenty count as nothing")
        << tracking << 10 << a << 0 << QList<int>{1, 20, 5} << true << u"gelungen (3 Rest)"_qs;
    // The rest starts at 0 - 1 = -1, so no roll can save the check.
    QTest::newRow("value 0, harder by 1: low rolls still fail")
        << tracking << 0 << a << 1 << QList<int>{2, 3, 4} << false << u"mißlungen"_qs;
    QTest::newRow("negative value")
        << tracking << -2 << a << 0 << QList<int>{5, 5, 5} << false << u"mißlungen"_qs;
    // IN 13 once, CH 8 twice: 14 over IN by 1, 9 and 10 over CH by 1 and 2.
    QTest::newRow("IN once, CH twice") << u"Betören (IN/CH/CH)"_qs << 4 << a << 0
                                       << QList<int>{14, 9, 10} << true << u"gelungen (0 Rest)"_qs;
    // XX is no attribute: MU 9 stands in, 12 is over it by 3.
    QTest::newRow("unknown code checks MU")
        << u"Raten (XX/KL/IN)"_qs << 3 << a << 0 << QList<int>{12, 1, 2} << true
        << u"gelungen (0 Rest)"_qs;
    // The check is case sensitive: "kl" falls back to MU 9 just like "XX", so 12 exceeds it by 3
    // and leaves 3 - 3 = 0.
    QTest::newRow("codes in lower case are unknown")
        << u"Raten (kl/KL/IN)"_qs << 3 << a << 0 << QList<int>{12, 1, 2} << true
        << u"gelungen (0 Rest)"_qs;
    // The parenthesis rule: no draw at all unless ")" is 9 places behind "(".
    QTest::newRow("two codes only")
        << u"Kurz (MU/KL)"_qs << 10 << a << 0 << QList<int>{} << false << u"mißlungen"_qs;
    // No parentheses at all: the check fails without a single draw.
    QTest::newRow("no parentheses")
        << u"Feilschen"_qs << 10 << a << 0 << QList<int>{} << false << u"mißlungen"_qs;
    // Four codes push ")" past its place, so again nothing is drawn.
    QTest::newRow("wider parentheses")
        << u"Lang (MU/KL/CH/GE)"_qs << 10 << a << 0 << QList<int>{} << false << u"mißlungen"_qs;
    // 64-bit arithmetic: the rest is shown in full, never wrapped.
    QTest::newRow("largest value, smallest modifier")
        << tracking << kMax << a << kMin << QList<int>{2, 2, 2} << true
        << u"gelungen (4294967295 Rest)"_qs;
    // Each roll of 2 exceeds kMin by 2147483650, three of them by 6442450950, which is far beyond
    // kMax. The check must fail instead of wrapping around into a success.
    const Attributes lowest{kMin, kMin, kMin, kMin, kMin, kMin, kMin};
    QTest::newRow("smallest attributes")
        << tracking << kMax << lowest << 0 << QList<int>{2, 3, 4} << false << u"mißlungen"_qs;
}

// ScriptedRandom draws are zero-based, so each face is lowered by one. Every listed roll must be
// used, which means no draws at all for the parenthesis rows.
void TstGruppe::talentCheck()
{
    QFETCH(QString, talent);
    QFETCH(int, value);
    QFETCH(Attributes, attributes);
    QFETCH(int, modifier);
    QFETCH(QList<int>, rolls);
    QFETCH(bool, success);
    QFETCH(QString, text);

    QList<int> draws;
    for (int roll : rolls)
        draws << roll - 1;
    ScriptedRandom rng(draws, 0);
    const TalentCheckResult result = checkTalent(talent, value, attributes, modifier, rng);
    QCOMPARE(result.text, text);
    QCOMPARE(result.success, success);
    QCOMPARE(rng.drawsUsed(), int(rolls.size()));
}

// By index, every talent of the list names three attributes; outside the list nothing is drawn.
void TstGruppe::checkOfListedTalent()
{
    // Attributes 1 to 7, so each code's value shows which attribute was picked.
    theldinfo hero;
    hero.attributes = {1, 2, 3, 4, 5, 6, 7};
    hero.talents[kHerbTalent] = 3;
    // Pflanzenkunde (KL/IN/FF): rolls 4, 5, 6 exceed 2, 3, 5 by 2 + 2 + 1.
    ScriptedRandom herbs({3, 4, 5});
    // The modifier -2 makes the check easier: 3 + 2 - 5 = 0 rest.
    const TalentCheckResult result = ::talentCheck(kHerbTalent, hero, -2, herbs);
    QCOMPARE(result.text, u"gelungen (0 Rest)"_qs);
    // Every talent inside the list draws exactly three dice, even when the script is empty.
    for (int talent = 0; talent < kCheckTalentCount; ++talent) {
        ScriptedRandom rng({}, 0);
        ::talentCheck(talent, hero, 0, rng);
        QCOMPARE(rng.drawsUsed(), 3);
    }
    // Just outside the list on either side, the check fails without any draw.
    for (int talent : {-1, kCheckTalentCount}) {
        ScriptedRandom rng({}, 0);
        QVERIFY(!::talentCheck(talent, hero, 0, rng).success);
        QCOMPARE(rng.drawsUsed(), 0);
    }
    // Names exist for indices 0 to kCheckTalentCount - 1; outside that range the result is an
    // empty string.
    QCOMPARE(checkTalentName(2), u"Sich verstecken"_qs);
    QVERIFY(!checkTalentName(kCheckTalentCount - 1).isEmpty());
    QCOMPARE(checkTalentName(kCheckTalentCount), QString());
    QCOMPARE(checkTalentName(-1), QString());
}

// Each row names a fixture folder, the heroes that must survive reading, and a part of the note.
void TstGruppe::groupFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("note"); // a part of the note; empty when nothing was cut

    // The second hero is dropped entirely; the note gives the line and the hero's name.
    QTest::newRow("garbage in the second hero")
        << u"garbage-second-hero"_qs << QStringList{u"Alrik"_qs}
        << u"Zeile 40 der Gruppendatei enthält keine ganze Zahl (Held \"Bosper\")"_qs;
    QTest::newRow("file ends inside a hero") << u"ends-in-hero"_qs << QStringList{u"Alrik"_qs}
                                             << u"endet mitten im Helden \"Bosper\""_qs;
    // A number past 32 bits in the first hero leaves no heroes at all.
    QTest::newRow("number beyond 32 bits")
        << u"number-beyond-32-bits"_qs << QStringList{} << u"Zeile 4 der Gruppendatei"_qs;
    QTest::newRow("integer line rules, blank lines at the end")
        << u"integer-line-rules"_qs << QStringList{u"Alrik"_qs} << QString();
    // A missing file still reads ok, with no heroes and no note.
    QTest::newRow("no file") << u"does-not-exist"_qs << QStringList{} << QString();
}

// Every case folder with an expected file: the group is read and written again, and must come
// out byte for byte as expected (what the reader cut is left out, the integer lines written
// plainly, Windows-1252 and CR LF).
void TstGruppe::groupFileGolden_data()
{
    QTest::addColumn<QString>("folder");
    const QDir fixtures(kFixtures + u"gruppe"_qs);
    // Only subfolders holding erwartet.dat become rows.
    for (const QString& name : fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo::exists(fixtures.filePath(name + u"/erwartet.dat"_qs)))
            QTest::newRow(qPrintable(name)) << fixtures.filePath(name);
    }
}

// Reads a fixture group and writes it to a fresh temporary base folder. writeGroup writes into
// Daten under that base, so the folder is created first.
void TstGruppe::groupFileGolden()
{
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    QVERIFY(QDir(base).mkdir(u"Daten"_qs));
    QList<theldinfo> heroes;
    QVERIFY(readGroup(heroes, folder + u'/').ok());
    QVERIFY(writeGroup(base, heroes).ok());
    const QByteArray written = TestSupport::readBytes(base + u"Daten/gruppe.dat"_qs);
    QCOMPARE(written, TestSupport::readBytes(folder + u"/erwartet.dat"_qs));
}

// Every row must read ok, even without a file; anything cut appears only as a note. Each surviving
// hero carries the fixture values and comes back unselected.
void TstGruppe::groupFile()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, names);
    QFETCH(QString, note);

    QList<theldinfo> heroes;
    const Outcome read = readGroup(heroes, kFixtures + u"gruppe/"_qs + fixture);
    QVERIFY(read.ok());
    const QString shown = read.messages().join(u'\n');
    QStringList readNames;
    for (const theldinfo& hero : heroes) {
        readNames << hero.name;
        QVERIFY(hasFixtureValues(hero));
        QVERIFY(!hero.selected);
    }
    QCOMPARE(readNames, names);
    // A note exists exactly when one is expected. An empty note is contained in any text, so the
    // contains check passes trivially for rows without notes.
    QCOMPARE(read.hasNotes(), !note.isEmpty());
    QVERIFY2(shown.contains(note), qPrintable(shown));
    // Every note must also warn that the cut part is lost on saving.
    if (read.hasNotes())
        QVERIFY(shown.contains(u"Beim Speichern entfällt"_qs));
}

// For a full group, one hero more, and 500 heroes, parseGroup keeps the first kGroupCapacity
// heroes. It adds a note only when there were more; the message states the limit as 11.
void TstGruppe::moreHeroesThanTheGroupHolds()
{
    for (int count : {kGroupCapacity, kGroupCapacity + 1, 500}) {
        QList<theldinfo> heroes;
        const Outcome read = parseGroup(heroes, groupLines(numberedHeroes(count)));
        QCOMPARE(heroes, numberedHeroes(std::min(count, kGroupCapacity)));
        QCOMPARE(read.hasNotes(), count > kGroupCapacity);
        QCOMPARE(read.messages().join(u'\n').contains(u"mehr als 11 Helden"_qs),
                 count > kGroupCapacity);
    }
    // Room for a twelfth hero only where it replaces one of the same name.
    const QList<theldinfo> full = numberedHeroes(kGroupCapacity);
    // A full group has no room for a new name but does have room for a hero that replaces one of
    // the same name.
    QVERIFY(!groupHasRoomFor(full, u"Alrik"_qs));
    QVERIFY(groupHasRoomFor(full, u"Held 3"_qs));
    QVERIFY(groupHasRoomFor(numberedHeroes(kGroupCapacity - 1), u"Alrik"_qs));
}

// Round trip with extreme attribute values, a name containing a line break, a selected hero and a
// repeated hero.
void TstGruppe::writeAndReadBack()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Daten"_qs));
    theldinfo marbo;
    marbo.name = u"Marbo Flinkfuß"_qs;
    marbo.attributes = {kMin, kMax, 0, -1, 1, 13, 14};
    marbo.talents.fill(-7);
    marbo.talents[19] = kMax;
    theldinfo twoLines;
    twoLines.name = u"Zwei\nZeilen"_qs;
    twoLines.selected = true;

    // The same hero may appear twice in the list.
    QVERIFY(writeGroup(dir.path(), {marbo, twoLines, marbo}));
    const QByteArray bytes = TestSupport::readBytes(dir.filePath(u"Daten/gruppe.dat"_qs));
    // The name is written in Windows-1252 (ß as one byte) and lines end in CR LF; the attributes
    // follow directly, written plainly.
    QVERIFY(bytes.startsWith("Marbo Flinkfu\xDF\r\n-2147483648\r\n2147483647\r\n0\r\n"));
    // Each hero takes 28 lines: 1 name, 7 attributes and 20 talents. The selected flag adds no
    // line.
    QCOMPARE(bytes.count("\r\n"), 3 * 28);

    QList<theldinfo> heroes;
    // Reading it back must produce no messages at all.
    QVERIFY(readGroup(heroes, dir.path()).messages().isEmpty());
    // The line break in the name comes back as a space, and the selection is not kept.
    theldinfo oneLine = twoLines;
    oneLine.name = u"Zwei Zeilen"_qs;
    oneLine.selected = false;
    QCOMPARE(heroes, (QList<theldinfo>{marbo, oneLine, marbo}));
}

// Writes a one-hero group, then tries to write a full group while DiskFullScope is set just above
// the old file's size.
void TstGruppe::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Daten"_qs));
    const QList<theldinfo> old = numberedHeroes(1);
    QVERIFY(writeGroup(dir.path(), old));
    const QByteArray before = TestSupport::readBytes(groupFilePath(dir.path()));
    {
        TestSupport::DiskFullScope full(before.size() + 10);
        // The write must fail inside the scope.
        QVERIFY(!writeGroup(dir.path(), numberedHeroes(kGroupCapacity)));
    }
    // After the failure, the old bytes are unchanged and Daten holds only gruppe.dat, with no
    // other file left next to it.
    QCOMPARE(TestSupport::readBytes(groupFilePath(dir.path())), before);
    QCOMPARE(QDir(dir.filePath(u"Daten"_qs)).entryList(QDir::Files), QStringList{u"gruppe.dat"_qs});
}

// Every talent comes from the position in the shipped catalog that holds its name.
void TstGruppe::importFindsTheTalentsByPosition_data()
{
    QTest::addColumn<QString>("file");
    // Every hero file shipped in data/Helden becomes a row.
    for (const QString& file : QDir(kData + u"Helden"_qs).entryList({u"*.h42"_qs}))
        QTest::newRow(qPrintable(file)) << file;
}

// Compares the import with a full loadHero of the same file. Name and attributes must match. Each
// check talent's name must appear exactly once across the hero's talent groups, with the same
// value. nonZero > 0 guards against an import that leaves every talent at zero and would otherwise
// pass against a hero without those talents.
void TstGruppe::importFindsTheTalentsByPosition()
{
    QFETCH(QString, file);
    const QString path = kData + u"Helden/"_qs + file;
    theldinfo imported;
    const Outcome read = importHeroFile(imported, path);
    QVERIFY2(read.ok(), qPrintable(read.error().message()));

    auto hero = std::make_unique<THeldentyp>();
    QVERIFY(loadHero(*hero, path, TTalente{}));
    QCOMPARE(imported.name, hero->name);
    QCOMPARE(imported.attributes, hero->attributes);
    int nonZero = 0;
    for (int i = 0; i < kCheckTalentCount; ++i) {
        const QString& text = checkTalents()[std::size_t(i)];
        int found = 0;
        for (const TTalentgruppe& g : hero->talentGroups) {
            for (const TTalent& talent : g.talents) {
                if (talent.name == text) {
                    QCOMPARE(imported.talents[std::size_t(i)], talent.value);
                    ++found;
                }
            }
        }
        QVERIFY2(found == 1, qPrintable(text));
        nonZero += imported.talents[std::size_t(i)] != 0;
    }
    QVERIFY(nonZero > 0);
}

void TstGruppe::importOfAShortOrBrokenHero()
{
    // A hero from a catalog with fewer talents: the missing positions give 0.
    auto hero = std::make_unique<THeldentyp>();
    // Every talent group holds just one talent with value 9, so only positions pointing at entry 0
    // can find it.
    hero->name = u"Kurz"_qs;
    for (TTalentgruppe& g : hero->talentGroups)
        g.talents = {TTalent{u"Erstes"_qs, 9}};
    // Positions past a group's end give 0 instead of failing.
    const theldinfo info = fromHero(*hero);
    for (int i = 0; i < kCheckTalentCount; ++i) {
        const bool firstEntry = importTalentPositions()[std::size_t(i)].entry == 0;
        QCOMPARE(info.talents[std::size_t(i)], firstEntry ? 9 : 0);
    }

    theldinfo none;
    // A malformed file fails with an error text that begins with its line.
    const Outcome broken = importHeroFile(none, kFixtures + u"hero/malformed-weapon/held.h42"_qs);
    QVERIFY(!broken.ok());
    QVERIFY2(broken.error().text.startsWith(u"Zeile "_qs), qPrintable(broken.error().text));
    // A missing file gets its own fixed error text, and the target hero is left untouched.
    const Outcome missing = importHeroFile(none, kFixtures + u"hero/nothing-here.h42"_qs);
    QVERIFY(!missing.ok());
    QCOMPARE(missing.error().text, u"Die Datei kann nicht gelesen werden."_qs);
    QVERIFY(none.name.isEmpty());
}

QTEST_GUILESS_MAIN(TstGruppe)
#include "tst_gruppe.moc"
