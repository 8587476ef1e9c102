/*
 * Tests that hero files (.h42) and hero type files (.p42) survive a save and load unchanged and
 * are written as Windows-1252 text with CR LF line ends. They also check that prepared fixtures
 * load into given field values or fail with a given message, and that a re-saved fixture matches
 * its expected file byte for byte. The remaining tests cover the talent, spell and capacity-bound
 * list helpers, the shipped data files and the velk command line. Each test builds its own catalog
 * with catalog() and passes it to every loader, because group 1 to 7 talent names are taken from
 * it.
 */
#include "herotestdata.h"

#include "common/paths.h"
#include "common/settings.h"
#include "common/textfile.h"
#include "hero/herojson.h"

#include "testsupport.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

using namespace HeroTestData;

namespace {

// Root of the fixture tree, built into the binary from the source folder; every fixture path in
// this file is relative to it.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/");

// Every line end is CR LF and the text is Windows-1252 (no UTF-8 sequences).
void verifyWindowsText(const QByteArray& bytes, const QByteArray& encodedWord)
{
    QVERIFY(!bytes.isEmpty());
    // A file must end in CR LF, so the last line also carries its line end.
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts mean every LF is preceded by CR; a single bare LF makes the counts differ.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QVERIFY2(bytes.contains(encodedWord), encodedWord.constData());
    // The expected word was passed in its single-byte form, so the UTF-8 form of that letter must
    // not appear anywhere.
    QVERIFY(!bytes.contains("\xc3"));
}

// The objects the fixtures are loaded into: filled with other data, so that a field the
// loader forgets or a count it leaves stale shows.
TPrototyp usedType(const TTalente& cat)
{
    TPrototyp t;
    // Starts from the default type and then overwrites a few fields, so a fixture that leaves them
    // alone still shows 77, one old spell and two old abilities.
    resetToDefaultHeroType(t, cat);
    t.ae = 77;
    t.spells = {Tzauber{}};
    t.spells[0].name = QStringLiteral("Alter Zauber");
    t.specialAbilities = {u"alt"_qs, u"älter"_qs};
    return t;
}

// Loads the catalogs from the shipped data folder and returns the first talent name of the first
// group; qFatal stops the whole test run if they do not load.
QString catalogNameOfFirstCombatTalent()
{
    tpfade pfade;
    pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/data/");
    Catalogs catalogs;
    if (!loadCatalogs(catalogs, pfade).ok())
        qFatal("the shipped catalogs do not load");
    return catalogs.talents[0].talents[0].name;
}

} // namespace

class TstHeroFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultHeroTypeRoundTrips();
    void fullHeroRoundTrips();
    void writtenLinesKeepTheLayout_data();
    void writtenLinesKeepTheLayout();
    void fixtures_data();
    void fixtures();
    void golden_data();
    void golden();
    void unreadableAndUnwritableFiles();
    void talentAndSpellLists();
    void shippedFilesLoad();
    void velkShows_data();
    void velkShows();
};

void TstHeroFiles::defaultHeroTypeRoundTrips()
{
    // Saves the default hero type, checks the bytes on disk, reads it back and requires equality
    // with the saved object.
    const TTalente cat = catalog();
    TPrototyp type;
    resetToDefaultHeroType(type, cat);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Abenteurer.p42"_qs);
    QVERIFY(saveHeroType(type, path));
    verifyWindowsText(TestSupport::readBytes(path), "mittelst\xe4ndisch");

    TPrototyp loaded;
    const Outcome read = loadHeroType(loaded, path, cat);
    QVERIFY2(read.ok(), qPrintable(read.error().text));
    QVERIFY(loaded == type);
    // Spot checks that entries deep in the lists come back: the twentieth hair colour and the kind
    // of group 9.
    QCOMPARE(loaded.hairColours[19], u"albino"_qs);
    QCOMPARE(loaded.group(9).kind, 2);
}

void TstHeroFiles::fullHeroRoundTrips()
{
    const TTalente cat = catalog();
    const THeldentyp hero = fullHero(cat);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Ilvana.h42"_qs);
    QVERIFY(saveHero(hero, path));
    verifyWindowsText(TestSupport::readBytes(path), "Zunderk\xe4stchen");

    THeldentyp loaded;
    const Outcome read = loadHero(loaded, path, cat);
    QVERIFY2(read.ok(), qPrintable(read.error().text));
    // The JSON comparison comes first because QCOMPARE prints both sides, while the operator==
    // check below only reports true or false.
    QCOMPARE(heroToJson(loaded), heroToJson(hero)); // readable difference first
    QVERIFY(loaded == hero);

    // Ranged weapons end with range modifiers and range, melee ones with threshold and
    // comparison value.
    const QStringList lines = heroLines(hero);
    // mid(bow - 1, 7) takes the line before the name plus six after it; for the bow that is 17,
    // the name, W6+3, 6, 30, the modifier list and the range 50, while the spear ends in 13 and
    // 4/2 instead.
    const qsizetype bow = lines.indexOf(u"Kurzbogen"_qs);
    QCOMPARE(lines.mid(bow - 1, 7), (QStringList{u"17"_qs, u"Kurzbogen"_qs, u"W6+3"_qs, u"6"_qs,
                                                 u"30"_qs, u"+1/0/-1/-3/-5"_qs, u"50"_qs}));
    const qsizetype spear = lines.indexOf(u"Jagdspeer"_qs);
    QCOMPARE(lines.mid(spear - 1, 7), (QStringList{u"12"_qs, u"Jagdspeer"_qs, u"W6+4"_qs, u"4"_qs,
                                                   u"80"_qs, u"13"_qs, u"4/2"_qs}));
}

void TstHeroFiles::writtenLinesKeepTheLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("hero type") << u"herotype/foreign-talent-names/typ.p42"_qs;
    QTest::newRow("hero") << u"hero/valid/held.h42"_qs;
}

void TstHeroFiles::writtenLinesKeepTheLayout()
{
    // Reading forgives a blank too many or too few, so a round trip cannot show a layout
    // fault: written again, a well-formed file must come out line for line.
    QFETCH(QString, file);
    // Reads the fixture as lines, parses them without touching the disk, writes them back as lines
    // and compares the two lists.
    const TTalente cat = catalog();
    const auto fileLines = TextFile::readLines(kFixtures + file);
    QVERIFY(fileLines);
    QStringList expected = *fileLines;
    // Except the talent names of groups 1 to 7, which are the catalog's.
    expected[6] = cat[0].talents[0].name;
    expected[8] = cat[0].talents[1].name;
    expected[13] = cat[1].talents[0].name;

    QStringList written;
    // The extension picks the format: .p42 is parsed as a hero type, anything else as a hero.
    if (file.endsWith(u".p42")) {
        auto type = std::make_unique<TPrototyp>();
        const Outcome read = readHeroType(*type, *fileLines, cat);
        QVERIFY2(read.ok(), qPrintable(read.error().text));
        written = heroTypeLines(*type);
    } else {
        auto hero = std::make_unique<THeldentyp>();
        const Outcome read = readHero(*hero, *fileLines, cat);
        QVERIFY2(read.ok(), qPrintable(read.error().text));
        written = heroLines(*hero);
    }
    QCOMPARE(written, expected);
}

void TstHeroFiles::fixtures_data()
{
    // Each row names a fixture, whether it must load, a piece of the error text, a JSON path into
    // the loaded object and the value expected there.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    // Converts the C strings into a row. An empty errorPart is contained in every string, so such
    // a row checks only the field, even when the load fails.
    const auto row = [](const char* name, const char* file, bool loads, const char* errorPart,
                        const char* field, const QVariant& expected) {
        QTest::newRow(name) << QString::fromUtf8(file) << loads << QString::fromUtf8(errorPart)
                            << QString::fromUtf8(field) << expected;
    };
    const char* foreign = "herotype/foreign-talent-names/typ.p42";
    row("catalog names in group 1", foreign, true, "", "talentGroups/0/talents/0/name",
        u"Raufen"_qs);
    row("catalog names in group 2", foreign, true, "", "talentGroups/1/talents/0/name",
        u"Klettern"_qs);
    row("file names in group 8", foreign, true, "", "talentGroups/7/talents/0/name",
        u"Seilerei (FF/GE/KK)"_qs);
    row("file names in group 9", foreign, true, "", "talentGroups/8/talents/0/name",
        u"Geisterruf"_qs);
    row("group names from the file", foreign, true, "", "talentGroups/1/groupName", u"Körper"_qs);
    row("talent fields", foreign, true, "", "talentGroups/0/talents/1/triesLeft", 3);
    // Type requirements keep their sign and their size above 1000 as read: 1011 here and -1004 in
    // the next row, the four forms that shippedFilesLoad counts.
    row("requirement more than", foreign, true, "", "attributes/2", 1011);
    row("requirement less than", foreign, true, "", "badQualities/2", -1004);
    // A list read from the file replaces the two abilities usedType put in; it is not added to
    // them.
    row("abilities replaced", foreign, true, "", "specialAbilities",
        QStringList{u"Dämmersicht"_qs});
    row("weight offset", foreign, true, "", "weightOffset", 105);

    const char* early = "herotype/ends-early/typ.p42";
    // In a file that ends early, fields past the end take 0, false, an empty text or, for a
    // boolean, true, while the part before the end is kept.
    row("early: read part", early, true, "", "le", 30);
    row("early: integer 0", early, true, "", "ae", 0);
    row("early: count 0", early, true, "", "spellCount", 0);
    row("early: boolean true", early, true, "", "mageType", true);
    row("early: text empty", early, true, "", "hairColours/0", QString());

    const char* malformed = "herotype/malformed-integer/typ.p42";
    // Failed loads still leave the fields read before the bad line: 30 comes from the file, while
    // ae keeps usedType's 77 because reading stopped first.
    row("malformed: fails at the line", malformed, false, "Zeile 42 ", "le", 30);
    row("malformed: later field kept", malformed, false, "", "ae", 77);

    // Only the upper-case FALSE reads as false; the lower-case spelling in the same fixture comes
    // out true.
    row("lower-case false is true", "herotype/lowercase-boolean/typ.p42", true, "", "mageType",
        true);
    row("upper-case FALSE is false", "herotype/lowercase-boolean/typ.p42", true, "", "leAeSeparate",
        false);
    row("short list: fifth read", "herotype/short-number-list/typ.p42", true, "", "attributes/4",
        14);
    row("short list: sixth 0", "herotype/short-number-list/typ.p42", true, "", "attributes/5", 0);
    row("short list: seventh 0", "herotype/short-number-list/typ.p42", true, "", "attributes/6", 0);
    // A negative count reads as 0, and the lines after it are still taken at the right place, as
    // the spell name in the next row shows.
    row("negative count is 0", "herotype/negative-count/typ.p42", true, "", "talentGroups/1/count",
        0);
    row("negative count: rest in place", "herotype/negative-count/typ.p42", true, "",
        "spells/0/name", u"Funkenflug"_qs);
    row("huge list stops at the end", "herotype/huge-ability-count/typ.p42", true, "",
        "hairColours/0", QString());

    // Counts over the capacity fail, but the rows also show what stayed in the object: 7 talents
    // and 1 spell.
    row("22 talents rejected", "herotype/too-many-talents/typ.p42", false, "höchstens 21",
        "talentGroups/1/count", 7);
    row("302 spells rejected", "herotype/too-many-spells/typ.p42", false, "302 Zauber",
        "spellCount", 1);

    const char* valid = "hero/valid/held.h42";
    row("hero name", valid, true, "", "name", u"Ilvana von Wiesengrund"_qs);
    row("birth line", valid, true, "", "birthYear", -4);
    row("open increases line", valid, true, "", "talentIncreasesLeft", 9);
    row("ranged weapon range", valid, true, "", "weapons/1/range", 50);
    row("melee weapon comparison", valid, true, "", "weapons/0/comparison", u"4/2"_qs);
    row("print flag 1 is true", valid, true, "", "printCombatTalent/3", true);
    row("print flag 0 is false", valid, true, "", "printCombatTalent/4", false);
    row("notes replaced", valid, true, "", "notes", QStringList{u"Aberglauben: Katzen, Bäume"_qs});
    row("items read", valid, true, "", "items/1/name", u"Zunderkästchen"_qs);
    row("no item section", "hero/no-items/held.h42", true, "", "itemCount", 0);
    row("no item section: languages", "hero/no-items/held.h42", true, "", "languages/1/name",
        u"Thorwalsch"_qs);
    row("broken item keeps whole items", "hero/broken-item/held.h42", true, "", "itemCount", 1);
    row("hero ends early: level 0", "hero/ends-early/held.h42", true, "", "level", 0);
    row("hero ends early: no weapons", "hero/ends-early/held.h42", true, "", "weaponCount", 0);
    row("hero ends early: flags 0", "hero/ends-early/held.h42", true, "", "printCombatTalent/0",
        false);
    row("malformed weapon counts read ones", "hero/malformed-weapon/held.h42", false, "Zeile",
        "weaponCount", 1);
    // Each capacity: full loads, one more is refused.
    const char* full = "hero/at-capacity/held.h42";
    row("21 talents load", full, true, "", "talentGroups/1/count", 21);
    row("21st talent named by the file", full, true, "", "talentGroups/1/talents/20/name",
        u"Talent 21"_qs);
    row("301 spells load", full, true, "", "spellCount", 301);
    row("301st spell", full, true, "", "spells/300/name", u"Zauber 301"_qs);
    row("5 weapons load", full, true, "", "weaponCount", 5);
    row("5 armours load", full, true, "", "armourCount", 5);
    row("26 languages load", full, true, "", "languageCount", 26);
    row("30 items load", full, true, "", "itemCount", 30);
    row("30th item", full, true, "", "items/29/name", u"Stein 30"_qs);
    row("6 weapons rejected", "hero/too-many-weapons/held.h42", false, "6 Waffen", "weaponCount",
        2);
    row("6 armours rejected", "hero/too-many-armours/held.h42", false, "6 Rüstungen", "armourCount",
        1);
    row("27 languages rejected", "hero/too-many-languages/held.h42", false, "27 Sprachen",
        "languageCount", 2);
    // With 31 items the load fails, yet the first 30 are kept and the 30th is the last one from
    // the file.
    row("31 items: 30 kept", "hero/too-many-items/held.h42", false, "31 Gegenstände", "itemCount",
        30);
    row("31 items: last kept", "hero/too-many-items/held.h42", false, "", "items/29/name",
        u"Stein 30"_qs);
}

void TstHeroFiles::fixtures()
{
    QFETCH(QString, file);
    QFETCH(bool, loads);
    QFETCH(QString, errorPart);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    // Loads into objects already filled with other data: usedType for types, fullHero for heroes.
    // A stale field then shows in the JSON.
    const TTalente cat = catalog();
    Outcome read;
    QJsonObject json;
    if (file.endsWith(u".p42")) {
        TPrototyp type = usedType(cat);
        read = loadHeroType(type, kFixtures + file, cat);
        json = heroTypeToJson(type);
    } else {
        THeldentyp hero = fullHero(cat);
        read = loadHero(hero, kFixtures + file, cat);
        json = heroToJson(hero);
    }
    // Success and an empty error text must agree, and when loading fails the text must contain the
    // row's piece.
    QCOMPARE(read.ok(), loads);
    const QString error = read.error().text;
    QCOMPARE(error.isEmpty(), loads);
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    // fieldAt follows the slash-separated path through the JSON; the expected QVariant is turned
    // into the same JSON form before the comparison.
    QCOMPARE(fieldAt(json, field), QJsonValue::fromVariant(expected));
}

// Every case folder of the two formats that holds an expected file: the fixture is read and
// saved again, and must come out byte for byte as expected (Windows-1252, CR LF, the catalog's
// talent names, what the reader forgave written as it should be).
void TstHeroFiles::golden_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Goes through both formats; each tuple gives the format's folder, the input file name and the
    // expected file name.
    for (const auto& [format, input, expected] :
         {std::tuple{u"hero"_qs, u"held.h42"_qs, u"erwartet.h42"_qs},
          std::tuple{u"herotype"_qs, u"typ.p42"_qs, u"erwartet.p42"_qs}}) {
        const QDir folder(kFixtures + format);
        // Every subfolder becomes a case, but only if it holds an expected file; the row is named
        // format/folder.
        for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir caseFolder(folder.filePath(name));
            if (caseFolder.exists(expected))
                QTest::newRow(qPrintable(format + u'/' + name))
                    << caseFolder.filePath(input) << caseFolder.filePath(expected);
        }
    }
}

void TstHeroFiles::golden()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const TTalente cat = catalog();
    QTemporaryDir dir;
    // The copy is written into a fresh temporary folder under the input's own file name, so the
    // fixture itself is never overwritten.
    const QString written = dir.filePath(QFileInfo(input).fileName());
    if (input.endsWith(u".p42")) {
        auto type = std::make_unique<TPrototyp>();
        const Outcome read = loadHeroType(*type, input, cat);
        QVERIFY2(read.ok(), qPrintable(read.error().message()));
        QVERIFY(saveHeroType(*type, written).ok());
    } else {
        auto hero = std::make_unique<THeldentyp>();
        const Outcome read = loadHero(*hero, input, cat);
        QVERIFY2(read.ok(), qPrintable(read.error().message()));
        QVERIFY(saveHero(*hero, written).ok());
    }
    const QByteArray bytes = TestSupport::readBytes(written);
    // Compared as raw bytes, so encoding, line ends and every forgiven layout fault are checked
    // together.
    QCOMPARE(bytes, TestSupport::readBytes(expected));
}

void TstHeroFiles::unreadableAndUnwritableFiles()
{
    const TTalente cat = catalog();
    QTemporaryDir dir;
    THeldentyp hero = fullHero(cat);
    // A copy is taken before the failing load so the test can show that the object stays
    // untouched.
    const THeldentyp before = hero;
    const Outcome read = loadHero(hero, dir.filePath(u"fehlt.h42"_qs), cat);
    QVERIFY(!read.ok());
    // The message starts with the path in the platform's native separators, followed by the fixed
    // text.
    QCOMPARE(read.error().message(), QDir::toNativeSeparators(dir.filePath(u"fehlt.h42"_qs)) +
                                         u": Die Datei kann nicht gelesen werden."_qs);
    QVERIFY(hero == before);

    // The subfolder kein does not exist in the fresh temporary folder, so the file cannot be
    // created.
    const Outcome saved = saveHero(hero, dir.filePath(u"kein/Ordner.h42"_qs));
    QVERIFY(!saved.ok());
    // The cause names the file that stayed unwritten.
    QVERIFY2(saved.error().message().contains(u"Ordner.h42\" kann nicht geschrieben werden"_qs),
             qPrintable(saved.error().message()));
    // The longest name the file-name rule lets through saves over its own file again.
    hero.name = QString(300, u'ß');
    const QString longPath = dir.filePath(heroFileName(hero.name));
    QVERIFY(saveHero(hero, longPath));
    QVERIFY(saveHero(hero, longPath));
    TPrototyp type;
    // The same rule holds for hero types; a default-constructed type is enough, because the save
    // fails on the path.
    QVERIFY(!saveHeroType(type, dir.filePath(u"kein/Ordner.p42"_qs)));
}

void TstHeroFiles::talentAndSpellLists()
{
    const TTalente cat = catalog();
    THeldentyp hero = fullHero(cat);
    // g is a reference into the hero, so every later count and talent check sees the changes made
    // through removeTalent and appendTalent.
    TTalentgruppe& g = hero.group(2);
    const int n = g.count();

    // Removing from the middle moves every field of the later talents up.
    const TTalentgruppe before = g;
    QVERIFY(removeTalent(hero, 2, 1));
    QCOMPARE(g.count(), n - 1);
    // Removing index 1 moves the old index 2 into its place, with all its fields.
    QCOMPARE(g.talents[1], before.talents[2]);

    // The last talent: only the count falls; a talent appended there starts at 0.
    QVERIFY(removeTalent(hero, 2, g.count() - 1));
    QVERIFY(appendTalent(hero, 2, u"Gauklerei"_qs, 3));
    QCOMPARE(g.count(), n - 1);
    // The count is n - 1 again after removing the last talent and appending one, and the appended
    // talent sits at the freed index n - 2 with only its name and the given 3 set.
    QCOMPARE(g.talents[n - 2], (TTalent{u"Gauklerei"_qs, 0, 0, 3, 0}));

    // An index equal to the count and a group number of 10 are both refused.
    QVERIFY(!removeTalent(hero, 2, g.count()));
    QVERIFY(!removeTalent(hero, 10, 0));
    while (g.count() < kTalentsPerGroup)
        QVERIFY(appendTalent(hero, 2, u"X"_qs, 1));
    QVERIFY(!appendTalent(hero, 2, u"zu viel"_qs, 1));
    QCOMPARE(g.count(), kTalentsPerGroup);

    // Talents by group and position, as the group import and the rules read them.
    QCOMPARE(hero.talentAt({2, 1}), &g.talents[0]);
    QCOMPARE(hero.talentAt({2, g.count() + 1}), nullptr);
    QCOMPARE(hero.talentAt({10, 1}), nullptr);
    QCOMPARE(hero.talentValue({2, 2}), g.talents[1].value);
    // talentValue gives 0 for a position past the end instead of failing.
    QCOMPARE(hero.talentValue({2, g.count() + 1}), 0);
    // In fullHero, group 1 holds Schwert at position 12; a name missing from the group gives
    // nullptr.
    QCOMPARE(hero.findTalent(1, u"Schwert"), hero.talentAt({1, 12}));
    QCOMPARE(hero.findTalent(1, u"Gauklerei"), nullptr);

    // fullHero has two spells; removing index 0 leaves only Nebelhand, and index 1 is then out of
    // range.
    QVERIFY(removeSpell(hero, 0));
    QCOMPARE(hero.spells.size(), 1);
    QCOMPARE(hero.spells[0].name, u"Nebelhand"_qs);
    QVERIFY(!removeSpell(hero, 1));

    // Every list of a hero takes entries up to its capacity and refuses the next one.
    THeldentyp h;
    // Each entry pairs a list name with a lambda that appends one default entry to h, captured by
    // reference, and that list's capacity.
    const std::tuple<const char*, std::function<bool()>, int> lists[] = {
        {"spells", [&] { return appendSpell(h, Tzauber{}); }, kHeroSpellCapacity},
        {"weapons", [&] { return appendWeapon(h, Twaffe{}); }, kHeroWeaponCapacity},
        {"armours", [&] { return appendArmour(h, Truestung{}); }, kHeroArmourCapacity},
        {"languages", [&] { return appendLanguage(h, Tsprache{}); }, kHeroLanguageCapacity},
        {"items", [&] { return appendItem(h, tgegenstand{}); }, kHeroItemCapacity}};
    for (const auto& [what, append, capacity] : lists) {
        // Exactly capacity appends must succeed and the next one must fail; the list name is the
        // failure message.
        for (int k = 0; k < capacity; ++k)
            QVERIFY2(append(), what);
        QVERIFY2(!append(), what);
    }
}

void TstHeroFiles::shippedFilesLoad()
{
    tpfade pfade;
    pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/data/");
    Catalogs catalogs;
    const Outcome result = loadCatalogs(catalogs, pfade);
    QVERIFY2(result.ok(), qPrintable(result.error().message()));

    const QDir types(suitePath(pfade.basis, pfade.heldentypen));
    const QStringList typeFiles = types.entryList({u"*.p42"_qs}, QDir::Files);
    // At least eight hero type files must ship.
    QVERIFY(typeFiles.size() >= 8);
    bool mage = false, rituals = false, karma = false;
    QSet<int> codeForms;
    for (const QString& name : typeFiles) {
        TPrototyp type;
        const Outcome read = loadHeroType(type, types.filePath(name), catalogs.talents);
        QVERIFY2(read.ok(), qPrintable(name + u": "_qs + read.error().text));
        // Names are taken by position, so the groups must match the catalog's.
        for (int g = 0; g < 7; ++g) {
            QCOMPARE(type.talentGroups[std::size_t(g)].count(),
                     catalogs.talents[std::size_t(g)].count());
            QCOMPARE(type.talentGroups[std::size_t(g)].groupName,
                     catalogs.talents[std::size_t(g)].groupName);
        }
        for (const Tzauber& spell : type.spells) {
            // Each spell of a type must exist in the spell catalog under the same name.
            QVERIFY2(std::any_of(catalogs.spells.begin(), catalogs.spells.end(),
                                 [&](const Tzauber& s) { return s.name == spell.name; }),
                     qPrintable(name + u": "_qs + spell.name));
        }
        // The flags record that at least one shipped type has spells, one has rituals and one has
        // karma, so all three paths are covered by real data.
        mage = mage || (type.mageType && type.ae > 0 && !type.spells.isEmpty());
        rituals = rituals || (type.hasRituals && type.group(9).count() > 0 &&
                              type.ritualIncreasesPerLevel > 0);
        karma = karma || type.ke > 0;
        for (int code : type.badQualities) {
            if (code != 0)
                codeForms << (code > 1000 ? 2 : code > 0 ? 1 : code >= -1000 ? -1 : -2);
        }
    }
    QVERIFY(mage);
    QVERIFY(rituals);
    QVERIFY(karma);
    QCOMPARE(codeForms.size(), 4);

    const QDir heroes(suitePath(pfade.basis, pfade.helden));
    // Every shipped hero file must load, but no minimum number of files is required.
    for (const QString& name : heroes.entryList({u"*.h42"_qs}, QDir::Files)) {
        THeldentyp hero;
        const Outcome read = loadHero(hero, heroes.filePath(name), catalogs.talents);
        QVERIFY2(read.ok(), qPrintable(name + u": "_qs + read.error().text));
    }
}

void TstHeroFiles::velkShows_data()
{
    // Each row gives the command line, the exit status expected, a piece of standard output and a
    // piece of standard error; an empty piece matches anything.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outPart");
    QTest::addColumn<QString>("errPart");

    const QString data = QStringLiteral(VELK_SOURCE_DIR "/data");
    const QString hero = kFixtures + u"hero/valid/held.h42"_qs;
    const QString type = kFixtures + u"herotype/foreign-talent-names/typ.p42"_qs;
    QTest::newRow("hero") << QStringList{u"--basis"_qs, data, u"held"_qs, u"zeigen"_qs, hero} << 0
                          << u"Ilvana von Wiesengrund"_qs << QString();
    QTest::newRow("hero type") << QStringList{u"--basis"_qs, data, u"heldentyp"_qs, u"zeigen"_qs,
                                              type}
                               << 0 << u"Grenzjägerin"_qs << QString();
    QTest::newRow("malformed") << QStringList{u"--basis"_qs, data, u"heldentyp"_qs, u"zeigen"_qs,
                                              kFixtures + u"herotype/malformed-integer/typ.p42"_qs}
                               << 1 << QString() << u"keine ganze Zahl"_qs;
    QTest::newRow("missing file") << QStringList{u"--basis"_qs, data, u"held"_qs, u"zeigen"_qs,
                                                 u"/nirgends/x.h42"_qs}
                                  << 1 << QString() << u"kann nicht gelesen werden"_qs;
    // The base folder points at a name under the system temp folder where no catalogs are
    // expected, so loading them fails.
    QTest::newRow("no catalog") << QStringList{u"--basis"_qs,
                                               QDir::tempPath() + u"/velk-ohne-daten"_qs,
                                               u"held"_qs, u"zeigen"_qs, hero}
                                << 1 << QString() << u"Regelkataloge"_qs;
    // Without --basis and a file, the tool reports how to call it and exits with 2.
    QTest::newRow("usage") << QStringList{u"held"_qs, u"zeigen"_qs} << 2 << QString()
                           << u"Aufruf"_qs;
}

void TstHeroFiles::velkShows()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, outPart);
    QFETCH(QString, errPart);
    // Every row runs twice, once as given and once with --json added, and both runs must give the
    // same status and text pieces.
    for (const bool json : {false, true}) {
        const auto [exitStatus, out, err] =
            TestSupport::runVelk(json ? args + QStringList{u"--json"_qs} : args);
        QCOMPARE(exitStatus, status);
        QVERIFY2(err.contains(errPart), qPrintable(err));
        QVERIFY2(out.contains(outPart), qPrintable(out));
        // Successful JSON output must parse, and its first combat talent must carry the catalog's
        // name, not the one stored in the file.
        if (json && status == 0) {
            QJsonParseError parseError;
            const QJsonObject o = QJsonDocument::fromJson(out.toUtf8(), &parseError).object();
            QCOMPARE(parseError.error, QJsonParseError::NoError);
            // Talent names of the combat group come from the shipped catalog.
            QCOMPARE(fieldAt(o, u"talentGroups/0/talents/0/name"_qs).toString(),
                     catalogNameOfFirstCombatTalent());
        }
    }
}

// The tests need no GUI, so a core application object is enough; the .moc include is required
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TstHeroFiles)
#include "tst_herofiles.moc"
