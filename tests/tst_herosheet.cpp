/*
 * Qt tests for the hero sheet: escaping text for RTF, filling the marks of a template from a hero,
 * the combat numbers that encumbrance and strength change, whole sheets checked against fixture
 * files, failure paths, the marked-line limit and the plain-text short list. Most cases start from
 * sheetHero() and run template text through the local filled helper. Cases that write files first
 * copy a fixture folder into a temporary directory and use it as the base folder. Those cases
 * write the sheet both through HeroSheet::writeSheet and through the velk tool, and both outputs
 * must be the same bytes.
 */
#include "sheettestdata.h"

#include "common/paths.h"
#include "common/textfile.h"
#include "hero/catalogs.h"
#include "hero/hero.h"
#include "hero/herosheet.h"

#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace SheetTestData;

namespace {

// Root of the fixture folders; the trailing slash matters because folder names are appended with
// plain string concatenation.
const QString kGolden = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/herosheet/");

// Splits the template on newlines, fills it and joins the result again; on failure it returns the
// error text, so a failing fill shows its message in a QCOMPARE instead of passing silently.
QString filled(const QString& templateText, const THeldentyp& hero)
{
    const HeroSheet::FillResult result = HeroSheet::fillSheet(templateText.split(u'\n'), hero);
    return result.ok() ? result.lines.join(u'\n') : result.error;
}

} // namespace

// Each *_data slot supplies the rows that QTest feeds to the slot of the same name without the
// suffix.
class TstHeroSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escape_data();
    void escape();
    void marks_data();
    void marks();
    void armourAndStrength_data();
    void armourAndStrength();
    void magicModifier_data();
    void magicModifier();
    void valuesAreNeverReadAsMarks();
    void golden_data();
    void golden();
    void shippedTemplateShowsAFullHero_data();
    void shippedTemplateShowsAFullHero();
    void failures();
    void markedLineLimit();
    void shortList();
    void shortListWraps_data();
    void shortListWraps();
    void velkErrors_data();
    void velkErrors();
};

void TstHeroSheet::escape_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rtf");
    QTest::newRow("plain") << u"Ulf Eisen"_qs << u"Ulf Eisen"_qs;
    // The space after \lquote ends the RTF control word, so it is part of the expected output
    // rather than a separator.
    QTest::newRow("apostrophe") << u"d'Orm"_qs << uR"(d\lquote Orm)"_qs;
    // Each of these letters becomes \' followed by two lowercase hex digits.
    QTest::newRow("umlauts") << u"ÄÖÜäöüß"_qs << uR"(\'c4\'d6\'dc\'e4\'f6\'fc\'df)"_qs;
    QTest::newRow("braces") << u"{x}"_qs << uR"(\{x\})"_qs;
    // Opening and closing quotes both become \rdblquote; the delimiting space stays even when the
    // control word ends the value.
    QTest::newRow("double quotes") << u"\"Rose\""_qs << uR"(\rdblquote Rose\rdblquote )"_qs;
    QTest::newRow("signs") << u"§²³°"_qs << uR"(\'a7\'b2\'b3\'b0)"_qs;
    // The backslash is doubled once; the backslashes the later passes bring in stay single.
    QTest::newRow("backslash before apostrophe") << uR"(a\'b)"_qs << uR"(a\\\lquote b)"_qs;
    // Only the listed characters are escaped; other non-ASCII letters pass through unchanged.
    QTest::newRow("other letters stay") << u"Élan ñ"_qs << u"Élan ñ"_qs;
}

void TstHeroSheet::escape()
{
    QFETCH(QString, value);
    QFETCH(QString, rtf);
    QCOMPARE(HeroSheet::rtfEscape(value), rtf);
}

void TstHeroSheet::marks_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("sheet");
    const QString name = uR"(Ilvana \rdblquote Dornrose\rdblquote  von Wiesengrund)"_qs;

    // Every occurrence on a line is replaced, not only the first.
    QTest::newRow("mark twice in a line") << u"!name|!name"_qs << name + u'|' + name;
    QTest::newRow("apostrophe and umlaut") << u"!titel"_qs << uR"(J\'e4gerin d\lquote Orm)"_qs;
    QTest::newRow("numbers") << u"!ap !ae !ke !le !gs !stufe !alt"_qs << u"812 12 5 34 11 4 34"_qs;
    QTest::newRow("attributes and bad qualities") << u"!p1 !p7 !n1 !n7"_qs << u"12 13 4 7"_qs;
    // The longest matching mark wins: !p1a is its own value, while !p1u has no mark of its own, so
    // !p1 matches and the u stays as text.
    QTest::newRow("longer mark before shorter") << u"!p1a|!p1|!p1u"_qs << u"7|12|12u"_qs;
    // Marks for groups the hero has no talent in become empty text: [!7d] gives [].
    QTest::newRow("talent values, beyond the group blank")
        << u"!1a !1c !2a !7c [!7d]"_qs << u"-2 0 1 3 []"_qs;
    QTest::newRow("selected combat talent")
        << u"!kampfa !a1a !p1a !a2a !p2a"_qs << u"Raufen 8 7 6 5"_qs;
    QTest::newRow("combat talent without encumbrance")
        << u"!kampfd !a1d/!p1d !a2d/!p2d"_qs << u"Peitsche 12/8 12/8"_qs;
    QTest::newRow("throwing: full BE-3 off attack, no parry")
        << u"!kampfg !a1g/!p1g !a2g/!p2g"_qs << u"Werfen 11/ 10/"_qs;
    // Unused combat letters print nothing, so only the spaces between the six marks remain.
    QTest::newRow("combat letters left over")
        << u"[!kampfh !a1h !p1h !a2h !p2h !kampft]"_qs << u"[     ]"_qs;
    QTest::newRow("encumbrance labels")
        << u"!bma !bme !bmf !bmh !bmi !bms"_qs << u"BE BE-3 BE-1 ohne BE BE-2 ohne BE"_qs;
    QTest::newRow("melee weapon") << u"!wn1 !wtp1 !w11/!w21 !w31/!w41 !wb1 !wk1 !wv1"_qs
                                  << u"Jagdspeer W6+4+2 10/7 9/6 4 11 4/2"_qs;
    QTest::newRow("ranged weapon")
        << u"!fn1 !ft1 !fr1 !fm1"_qs << u"Kurzbogen W6+3 50 +1/0/-1/-3/-5"_qs;
    QTest::newRow("weapon numbers left over") << u"[!wn2 !wtp2 !w12 !fn2 !fm5]"_qs << u"[    ]"_qs;
    QTest::newRow("armour") << u"!rn1 !rs1 !rb1 [!rn2 !rs5] !rsu !bsu !be-"_qs
                            << u"Lederwams 2 5 [ ] 2 4 1"_qs;
    QTest::newRow("special talents")
        << u"!bna !8a [!bnb !8b]"_qs << u"Seilerei (FF/GE/KK) 4 [ ]"_qs;
    QTest::newRow("rituals") << u"!rtitel: !rna !rwa, !rnb !rwb [!rnc !rwc]"_qs
                             << u"Schamanenrituale: Geisterruf 3, Regentanz -1 [ ]"_qs;
    QTest::newRow("languages") << u"!spa !sp0a !sp1a|!spb !sp0b !sp1b|[!spc !sp0c !sp1c !spj]"_qs
                               << u"Garethi (0) * *|Thorwalsch (2/4) 2 4|[   ]"_qs;
    // Each !zn takes the next spell; once the spells run out, the later rows are blank.
    QTest::newRow("more spell rows than spells") << u"!zn !zg !zu !zw\n!zn !zw\n[!zn !zw]"_qs
                                                 << u"Funkenflug Feuer Gildenmagie 3\n"
                                                    u"Nebelhand -5\n[ ]"_qs;
    // Each mark takes the next spell's value where it stands, whatever row it is in.
    QTest::newRow("list marks fill in the order they stand") << u"!zn !zg\n!zn\n[!zn !zg]"_qs
                                                             << u"Funkenflug Feuer\nNebelhand\n"
                                                                u"[ Illusion]"_qs;
    // Spells beyond the rows the template offers are simply not printed.
    QTest::newRow("fewer spell rows than spells") << u"!zn !zw"_qs << u"Funkenflug 3"_qs;
    QTest::newRow("more item rows than items")
        << u"!gna !guz, !gna !guz\n!gna !guz, !gna !guz"_qs
        << uR"(Seil, 10 Schritt 60, Zunderk\'e4stchen 5)"_qs + u"\nWasserschlauch 40,  "_qs;
    QTest::newRow("fewer item rows than items") << u"!gna"_qs << u"Seil, 10 Schritt"_qs;
    // A multi-line value is written with a newline and \par before each following line, including
    // one after the last line, so the closing brace lands on a \par line.
    QTest::newRow("notes on lines of their own")
        << u"{!bem}"_qs << uR"({Aberglauben: Katzen, B\'e4ume
\par Schuldet dem Wirt zwei Dukaten
\par })"_qs;
    QTest::newRow("special abilities") << u"!son."_qs << u"Linkshand\n\\par ."_qs;
    QTest::newRow("$$$ in a marked line") << u"a!sex$$$b"_qs << u"aw\n\\par b"_qs;
    QTest::newRow("$$$ in an unmarked line") << u"Preis $$$ bleibt"_qs << u"Preis $$$ bleibt"_qs;
    QTest::newRow("person")
        << u"!sex !geb !ort !gro !gew !haar !augen !stand !gott !typ"_qs
        << uR"(w 17. Boron 4 v. Hal Eichhag 181 71 dunkelblond graugr\'fcn mittelst\'e4ndisch Firun Grenzj\'e4gerin)"_qs;
    QTest::newRow("derived values") << u"!atb !pab !fkb !auw !aus !mr !tk !nst !ruf !mf !mp"_qs
                                    << u"7 8 10 9 47 -1 650 1000 unbekannt 3 3"_qs;
    // Unknown marks and a lone ! are left as they stand.
    QTest::newRow("no mark") << u"Achtung! !xyz !"_qs << u"Achtung! !xyz !"_qs;
}

void TstHeroSheet::marks()
{
    QFETCH(QString, templateText);
    QFETCH(QString, sheet);
    QCOMPARE(filled(templateText, sheetHero()), sheet);
}

void TstHeroSheet::armourAndStrength_data()
{
    QTest::addColumn<int>("armour");   // the armour's encumbrance; BE is one less
    QTest::addColumn<int>("strength"); // the weapon's KK threshold; the hero's KK is 13
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("sheet");
    // An odd encumbrance costs the attack its smaller half and the parry its larger one.
    QTest::newRow("BE 3 on a combat talent") << 4 << 11 << u"!a2a/!p2a"_qs << u"7/5"_qs;
    QTest::newRow("BE 1 on a combat talent") << 2 << 11 << u"!a2a/!p2a"_qs << u"8/6"_qs;
    // The weapon rows fit a base of 10/7: armour 6 gives BE 5, less 2 is BE 3, giving 9/5; armour
    // 4 gives BE 3, less 2 is BE 1, giving 10/6.
    QTest::newRow("weapon BE 3 (BE 5 less 2)") << 6 << 11 << u"!w31/!w41"_qs << u"9/5"_qs;
    QTest::newRow("weapon BE 1 (BE 3 less 2)") << 4 << 11 << u"!w31/!w41"_qs << u"10/6"_qs;
    // The damage bonus is the hero's KK 13 minus the threshold 12, giving +1; at or above 13 no
    // bonus is printed.
    QTest::newRow("KK one above the threshold") << 5 << 12 << u"!wtp1"_qs << u"W6+4+1"_qs;
    QTest::newRow("KK at the threshold") << 5 << 13 << u"!wtp1"_qs << u"W6+4"_qs;
    QTest::newRow("KK below the threshold") << 5 << 14 << u"!wtp1"_qs << u"W6+4"_qs;
}

void TstHeroSheet::armourAndStrength()
{
    QFETCH(int, armour);
    QFETCH(int, strength);
    QFETCH(QString, templateText);
    QFETCH(QString, sheet);
    THeldentyp hero = sheetHero();
    hero.armours[0].encumbrance = armour;
    hero.weapons[0].strengthBonus = strength;
    QCOMPARE(filled(templateText, hero), sheet);
}

void TstHeroSheet::magicModifier_data()
{
    QTest::addColumn<int>("bonus");
    QTest::addColumn<QString>("printed");
    // Positive modifiers get an explicit plus sign; zero is printed without a sign.
    QTest::newRow("positive") << 2 << u"+2"_qs;
    QTest::newRow("zero") << 0 << u"0"_qs;
    QTest::newRow("negative") << -1 << u"-1"_qs;
}

void TstHeroSheet::magicModifier()
{
    QFETCH(int, bonus);
    QFETCH(QString, printed);
    THeldentyp hero = sheetHero();
    hero.mrBonus = bonus;
    QCOMPARE(filled(u"(!mb)"_qs, hero), u'(' + printed + u')');
}

// Inserted values are never scanned again for marks: the name Ulf!ap stays as is. The empty
// birthplace turns !!ortn1 into !n1, which is left unfilled, and a spell named !zn prints
// literally while the next !zn still takes the second spell.
void TstHeroSheet::valuesAreNeverReadAsMarks()
{
    THeldentyp hero = sheetHero();
    hero.name = QStringLiteral("Ulf!ap");
    hero.birthplace.clear();
    hero.spells[0].name = QStringLiteral("!zn");
    QCOMPARE(filled(u"!name !!ortn1 !zn !zn"_qs, hero), u"Ulf!ap !n1 !zn Nebelhand"_qs);
}

void TstHeroSheet::golden_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("heroFile");
    // voll: a hero with every mark; ungerade-be: odd encumbrance, KK at the weapon's threshold.
    const QDir fixtures(kGolden);
    // One row per fixture folder; folders whose Helden folder holds no .h42 file or more than one
    // are skipped without a row.
    for (const QString& name : fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QStringList heroes =
            QDir(fixtures.filePath(name + u"/Helden"_qs)).entryList({u"*.h42"_qs});
        if (heroes.size() == 1)
            QTest::newRow(qPrintable(name)) << name << heroes.first();
    }
}

// Each case folder is a base folder: Daten/talente.dat, the hero in Helden/, its template in
// Vorlagen/, and the sheet it must give as erwartet.rtf.
void TstHeroSheet::golden()
{
    QFETCH(QString, folder);
    QFETCH(QString, heroFile);
    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    // The fixture is copied so the sheet is written into the temporary folder and never into the
    // source tree.
    QVERIFY(TestSupport::copyFolder(kGolden + folder, dir.path()));
    const QByteArray expected = TestSupport::readBytes(kGolden + folder + u"/erwartet.rtf"_qs);
    // An empty expected file would make the later byte comparison meaningless.
    QVERIFY(!expected.isEmpty());

    tpfade pfade;
    pfade.basis = base;
    Catalogs catalogs;
    QVERIFY(loadCatalogs(catalogs, pfade).ok());
    THeldentyp hero;
    const QString heroPath = suitePath(base, pfade.helden, heroFile);
    QVERIFY(loadHero(hero, heroPath, catalogs.talents));

    // The progress callback turns done/total into whole percentages using integer division; the
    // run must end at 100 and never step backwards.
    QList<int> steps;
    const QString sheet = HeroSheet::sheetPath(pfade, hero);
    const Outcome result =
        HeroSheet::writeSheet(hero, HeroSheet::templatePath(pfade, hero), sheet,
                              [&steps](int done, int total) { steps << done * 100 / total; });
    QVERIFY2(result.ok(), qPrintable(result.error().text));
    QCOMPARE(TestSupport::readBytes(sheet), expected);
    QCOMPARE(steps.last(), 100);
    QVERIFY(std::is_sorted(steps.cbegin(), steps.cend()));

    // velk writes the same sheet under the same name.
    QVERIFY(QFile::remove(sheet));
    const TestSupport::VelkRun run =
        TestSupport::runVelk({u"--basis"_qs, base, u"bogen"_qs, heroPath});
    QCOMPARE(run.status, 0);
    // velk's output must name the sheet's path with native separators.
    QVERIFY(run.out.contains(QDir::toNativeSeparators(sheet)));
    QCOMPARE(TestSupport::readBytes(sheet), expected);
}

void TstHeroSheet::shippedTemplateShowsAFullHero_data()
{
    QTest::addColumn<bool>("ranged");
    QTest::newRow("five melee weapons") << false;
    QTest::newRow("five ranged weapons") << true;
}

// The sample hero with every list the sheet prints row by row filled to its capacity: the
// shipped template has a place for each value, so nothing the hero has is left off the sheet.
void TstHeroSheet::shippedTemplateShowsAFullHero()
{
    QFETCH(bool, ranged);
    tpfade pfade;
    pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/data/");
    Catalogs catalogs;
    QVERIFY(loadCatalogs(catalogs, pfade).ok());
    THeldentyp hero;
    QVERIFY(loadHero(hero, pfade.basis + u"Helden/Beispielheld.h42"_qs, catalogs.talents));
    // appendTalent returns false once the group is full, so the empty loop fills groups 8 and 9 to
    // capacity.
    for (int group : {8, 9}) {
        while (appendTalent(hero, group, u"Talent"_qs, 1)) {
        }
    }
    hero.weapons.clear();
    for (const Twaffe& weapon : catalogs.weapons) {
        if (weapon.isRanged() == ranged)
            appendWeapon(hero, weapon);
    }
    hero.armours.clear();
    // appendArmour is repeated until it refuses, which fills the armour list with copies of the
    // first catalogue armour.
    while (appendArmour(hero, catalogs.armours.first())) {
    }
    hero.printCombatTalent.fill(true);
    QCOMPARE(hero.weapons.size(), kHeroWeaponCapacity);

    const QString sheet =
        QString::fromLatin1(TestSupport::readBytes(pfade.basis + u"Vorlagen/Standard.rtf"_qs));
    for (const HeroSheet::Mark& mark : HeroSheet::sheetMarks(hero)) {
        // Marks that would print nothing for this hero do not need a place in the template.
        if (!mark.value.isEmpty())
            QVERIFY2(sheet.contains(mark.text), qPrintable(mark.text));
    }
}

void TstHeroSheet::failures()
{
    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    tpfade pfade;
    pfade.basis = base;
    QVERIFY(QDir(base).mkpath(u"Vorlagen"_qs) && QDir(base).mkpath(u"Helden"_qs));
    QVERIFY(TestSupport::writeBytes(base + u"Vorlagen/Bogen.rtf"_qs, "{\\rtf1 !name}\r\n"));
    THeldentyp hero = sheetHero();
    const QString sheet = HeroSheet::sheetPath(pfade, hero);
    // Double quotes in the hero's name become apostrophes in the sheet's file name.
    QCOMPARE(QFileInfo(sheet).fileName(), u"Ilvana 'Dornrose' von Wiesengrund.rtf"_qs);

    // A template name from the hero file never leads out of the templates folder.
    hero.printTemplate = QStringLiteral("../Vorlagen/Bogen.rtf");
    // A template name that would climb out of Vorlagen yields an empty path, and writeSheet
    // reports an empty path as a missing template.
    QVERIFY(HeroSheet::templatePath(pfade, hero).isEmpty());
    Outcome result = HeroSheet::writeSheet(hero, HeroSheet::templatePath(pfade, hero), sheet);
    QVERIFY(!result.ok());
    QCOMPARE(result.error().text, QString::fromUtf16(HeroSheet::kTemplateMissing));

    hero.printTemplate = QStringLiteral("Fehlt.rtf");
    result = HeroSheet::writeSheet(hero, HeroSheet::templatePath(pfade, hero), sheet);
    QCOMPARE(result.error().text, QString::fromUtf16(HeroSheet::kTemplateMissing));
    // A missing template must not leave a sheet file behind.
    QVERIFY(!QFile::exists(sheet));

    // An output that cannot be written: a folder stands where the sheet should go.
    hero.printTemplate = QStringLiteral("Bogen.rtf");
    QVERIFY(QDir().mkpath(sheet));
    result = HeroSheet::writeSheet(hero, HeroSheet::templatePath(pfade, hero), sheet);
    QVERIFY(!result.ok());
    QCOMPARE(result.error().text, QString::fromUtf16(HeroSheet::kSheetFailed));
    QVERIFY(QFileInfo(sheet).isDir());
}

void TstHeroSheet::markedLineLimit()
{
    const THeldentyp hero = sheetHero();
    // Exactly kMaxMarkedLines lines that carry a mark, followed by one line without a mark, still
    // fill; unmarked lines do not count toward the limit.
    QStringList lines(HeroSheet::kMaxMarkedLines, u"!sex"_qs);
    lines << u"ohne Marke"_qs;
    HeroSheet::FillResult result = HeroSheet::fillSheet(lines, hero);
    QVERIFY(result.ok());
    QCOMPARE(result.lines.size(), lines.size());
    QCOMPARE(result.lines.first(), u"w"_qs);
    // One more marked line exceeds the limit, and the error text must name the figure 20000.
    lines << u"!sex"_qs;
    result = HeroSheet::fillSheet(lines, hero);
    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(u"20000"));
}

void TstHeroSheet::shortList()
{
    const QStringList expected = {
        u"Übersicht über Ilvana \"Dornrose\" von Wiesengrund (Grenzjägerin)"_qs,
        {},
        u"MU: 12  KL: 11  IN: 13  CH: 10  FF: 14  GE: 12  KK: 13  "_qs,
        u"AG: 4  HA: 3  RA: 2  TA: 5  NG: 6  GG: 1  JZ: 7  "_qs,
        {},
        u"Geboren am 17. Boron 4 v. Hal in Eichhag. Alter: 34"_qs,
        u"Haarfarbe: dunkelblond, Augen: graugrün, Größe: 181 bei 71 Stein Gewicht"_qs,
        u"Stand der Eltern: mittelständisch"_qs,
        {},
        u"Stufe: 4"_qs,
        u"Besondere Talente:"_qs,
        u"Speere: 10, Degen: 11, Keulen: 12, Wetter: 10, Pflanzen: 11, Tiere: 12, Rechnen: 10, "
        u"Sagen: 11"_qs};
    THeldentyp hero = sheetHero();
    // The two numbers are the talent and spell thresholds: values at or above them are listed, so
    // Speere 10 is included and Nebelhand -5 is not.
    QStringList lines = HeroSheet::shortListLines(hero, 10, 0);
    QCOMPARE(lines.mid(0, expected.size()), expected);
    QCOMPARE(
        lines.mid(expected.size()),
        (QStringList{u"Besondere Rituale:"_qs, {}, u"Besondere Zauber:"_qs, u"Funkenflug: 3"_qs}));
    // The talent threshold holds for the rituals as well.
    hero.group(kRitualGroup).talents[0].value = 12;
    lines = HeroSheet::shortListLines(hero, 10, 0);
    QCOMPARE(lines.mid(expected.size()), (QStringList{u"Besondere Rituale:"_qs,
                                                      u"Geisterruf: 12"_qs,
                                                      {},
                                                      u"Besondere Zauber:"_qs,
                                                      u"Funkenflug: 3"_qs}));

    // Without spells and without rituals those parts are missing; the file is Windows text.
    hero.spells.clear();
    hero.hasRituals = false;
    lines = HeroSheet::shortListLines(hero, 10, 0);
    // Without spells and rituals only a single empty line follows the talents.
    QCOMPARE(lines.mid(expected.size()), QStringList{QString()});

    QTemporaryDir dir;
    const QString path = dir.filePath(HeroSheet::shortListFileName(hero));
    QVERIFY(path.endsWith(u"Ilvana 'Dornrose' von Wiesengrund Kurzliste.txt"));
    QVERIFY(HeroSheet::writeShortList(hero, 10, 0, path));
    // The file is Windows-1252 text with CRLF after every line, including the last one.
    QCOMPARE(TestSupport::readBytes(path),
             TextFile::encodeWindows1252(lines.join(u"\r\n"_qs) + u"\r\n"_qs));
    QCOMPARE(HeroSheet::shortListMessage(u"A Kurzliste.txt"_qs, true),
             u"\"A Kurzliste.txt\" wurde erzeugt!"_qs);
    QCOMPARE(HeroSheet::shortListMessage(u"A Kurzliste.txt"_qs, false),
             u"\"A Kurzliste.txt\" konnte NICHT erzeugt werden!"_qs);
}

void TstHeroSheet::shortListWraps_data()
{
    QTest::addColumn<int>("secondLength");
    QTest::addColumn<QStringList>("talentLines");
    // Entries "<name>: 10"; the first is 50 characters long.
    const QString first = QString(46, u'A') + u": 10"_qs;
    const QString second50 = QString(46, u'B') + u": 10"_qs;
    const QString second51 = QString(47, u'B') + u": 10"_qs;
    // With a second entry of 50 characters, both entries share one line and C wraps to the next
    // line; at 51 characters the second entry starts a new line instead.
    QTest::newRow("line reaches 100")
        << 50 << QStringList{first + u", "_qs + second50 + u',', u"C: 10"_qs};
    QTest::newRow("line would reach 101")
        << 51 << QStringList{first + u',', second51 + u", C: 10"_qs};
}

void TstHeroSheet::shortListWraps()
{
    QFETCH(int, secondLength);
    QFETCH(QStringList, talentLines);
    THeldentyp hero = sheetHero();
    for (TTalentgruppe& g : hero.talentGroups)
        g.talents.clear();
    // The name lengths 46 and secondLength - 4 give entries of 50 and secondLength characters once
    // ": 10" is added.
    hero.group(2).talents = {{QString(46, u'A'), 10, 0, 0, 0},
                             {QString(secondLength - 4, u'B'), 10, 0, 0, 0},
                             {u"C"_qs, 10, 0, 0, 0}};
    // A spell threshold of 99 keeps spells out of the list, so only talent lines follow the
    // header.
    const QStringList lines = HeroSheet::shortListLines(hero, 10, 99);
    const qsizetype at = lines.indexOf(u"Besondere Talente:"_qs);
    QVERIFY(at > 0);
    QCOMPARE(lines.mid(at + 1, talentLines.size()), talentLines);
}

void TstHeroSheet::velkErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString hero = kGolden + u"voll/Helden/Ilvana.h42"_qs;
    // Failures exit with status 1 and a number that cannot be parsed exits with 2; on success the
    // message is looked for on stdout, otherwise on stderr.
    QTest::newRow("missing template")
        << QStringList{u"bogen"_qs, hero, u"--vorlage"_qs, u"fehlt.rtf"_qs} << 1
        << QString::fromUtf16(HeroSheet::kTemplateMissing);
    QTest::newRow("missing hero") << QStringList{u"bogen"_qs, u"fehlt.h42"_qs} << 1
                                  << u"fehlt.h42"_qs;
    QTest::newRow("output not writable")
        << QStringList{u"bogen"_qs, hero, u"--ausgabe"_qs, u"/nicht/da/bogen.rtf"_qs} << 1
        << QString::fromUtf16(HeroSheet::kSheetFailed);
    QTest::newRow("short list not writable")
        << QStringList{u"kurzliste"_qs, hero, u"--ausgabe"_qs, u"/nicht/da/k.txt"_qs} << 1
        << u"\"k.txt\" konnte NICHT erzeugt werden!"_qs;
    QTest::newRow("threshold no number")
        << QStringList{u"kurzliste"_qs, hero, u"--talente-ab"_qs, u"viel"_qs} << 2
        << u"keine ganze Zahl"_qs;
    QTest::newRow("short list to stdout")
        << QStringList{u"kurzliste"_qs, hero, u"--zauber-ab"_qs, u"-5"_qs} << 0
        << u"Funkenflug: 3, Nebelhand: -5"_qs;
}

void TstHeroSheet::velkErrors()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // velk runs against a fresh copy of the full fixture, so each case starts from the same Helden
    // folder.
    QVERIFY(TestSupport::copyFolder(kGolden + u"voll"_qs, dir.path()));
    const TestSupport::VelkRun run =
        TestSupport::runVelk(QStringList{u"--basis"_qs, dir.path()} + args);
    QCOMPARE(run.status, status);
    QVERIFY2((status == 0 ? run.out : run.err).contains(message), qPrintable(run.err));
    // Nothing half written: the templates and heroes folders hold only what they held.
    QCOMPARE(QDir(dir.filePath(u"Helden"_qs)).entryList(QDir::Files).size(), 1);
}

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TstHeroSheet)
#include "tst_herosheet.moc"
