/*
 * Unit tests, run by Qt Test, for the helpers behind the hero-type editor and for
 * HeroTypeDocument. Most slots come in pairs: a _data slot adds typed columns and named rows, and
 * the matching slot QFETCHes one row at a time and compares. Die tables are written as text like
 * "1-5=a;6-20=b", which rowsOf splits into DieRows and tableOf pushes through checkDieRows to get
 * the full per-roll table. The catalogs under the source data folder are loaded once and shared by
 * the round-trip and document tests, and the round trip runs once per .p42 type file found there.
 */
#include "common/settings.h"
#include "common/textfile.h"
#include "hero/herotypedocument.h"
#include "hero/herotypeedit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// VELK_SOURCE_DIR comes from the build as a string literal and is joined by literal concatenation;
// the trailing slash lets folder names be appended directly, as in kData + "Heldentypen".
const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");

// The function-local static runs the lambda only on the first call, so every later test reuses the
// same catalogs; a load failure ends the whole run with qFatal instead of failing one test.
const Catalogs& shippedCatalogs()
{
    static const Catalogs catalogs = [] {
        tpfade pfade;
        pfade.basis = kData;
        Catalogs c;
        if (!loadCatalogs(c, pfade).ok())
            qFatal("the shipped catalogs do not load");
        return c;
    }();
    return catalogs;
}

// The table as the rows of the editor give it: "1-5=a;6-20=b".
DieRows rowsOf(const QString& text)
{
    // Value-initialised, so rows past the last one written stay empty.
    DieRows rows{};
    qsizetype i = 0;
    // SkipEmptyParts drops empty pieces, so "" yields no rows at all (the "nothing" case) and a
    // trailing ";" adds none.
    for (const QString& row : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = row.indexOf(u'=');
        // The range is what stands left of the first "=" and the text what stands right of it:
        // "1-5=a" gives eq 3, range "1-5", text "a"; "=lost" gives an empty range with text
        // "lost".
        rows[std::size_t(i++)] = {row.left(eq), row.mid(eq + 1)};
    }
    return rows;
}

// Builds the per-roll table from a row text the test knows to be complete; it serves as the input
// of compressedRows.
std::array<QString, kDieTableSize> tableOf(const QString& text)
{
    std::array<QString, kDieTableSize> table{};
    // An incomplete fixture ends the run via qFatal rather than yielding a wrong table.
    const TableCheck check = checkDieRows(rowsOf(text));
    if (!check.ok)
        qFatal("the test table is not complete");
    return check.table;
}

} // namespace

// QTest runs the private slots in declaration order; each slot that has a matching _data slot runs
// once per row that slot adds.
class TestHeroTypeEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requirementCodes_data();
    void requirementCodes();
    void requirementLabels_data();
    void requirementLabels();
    void operatorCycles();
    void enabling_data();
    void enabling();
    void rangeParsing_data();
    void rangeParsing();
    void tableCheck_data();
    void tableCheck();
    void compressedDisplay_data();
    void compressedDisplay();
    void helpLists();
    void abilityLists();
    void shippedTypesRoundTrip_data();
    void shippedTypesRoundTrip();
    void documentStates();
};

void TestHeroTypeEdit::requirementCodes_data()
{
    QTest::addColumn<bool>("badQuality");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("code"); // 0: not offered
    // The rows show the encoding: ">=" v gives v, ">" v gives 1000 + v, and for bad qualities "<"
    // v gives -(1000 + v) and "<=" v gives -v. Attributes offer only ">=" and ">", and there 9 and
    // 15 are refused while 12 and 14 are accepted.
    QTest::newRow("MU >=12") << false << ">=" << 12 << 12;
    // The operator text " >" with its leading blank is accepted, and so is ">" without it (the JZ
    // row).
    QTest::newRow("KK >14") << false << " >" << 14 << 1014;
    QTest::newRow("attribute <= not offered") << false << "<=" << 12 << 0;
    QTest::newRow("attribute 9 not offered") << false << ">=" << 9 << 0;
    QTest::newRow("attribute 15 not offered") << false << ">=" << 15 << 0;
    QTest::newRow("AG <5") << true << " <" << 5 << -1005;
    QTest::newRow("HA <=4") << true << "<=" << 4 << -4;
    QTest::newRow("JZ >8") << true << ">" << 8 << 1008;
    // Bad qualities accept 4, 5 and 8 but refuse 1 and 10.
    QTest::newRow("bad quality 1 not offered") << true << ">=" << 1 << 0;
    QTest::newRow("bad quality 10 not offered") << true << "<" << 10 << 0;
}

void TestHeroTypeEdit::requirementCodes()
{
    QFETCH(bool, badQuality);
    QFETCH(QString, op);
    QFETCH(int, value);
    QFETCH(int, code);
    const auto parsed = requirementOperatorFromText(op);
    QVERIFY(parsed);
    // value_or(0) turns a refused combination, an empty optional, into the 0 of the code column.
    QCOMPARE(requirementCode(*parsed, value, badQuality).value_or(0), code);
    // For every offered code the label, blanks removed, must read back as the trimmed operator
    // plus the value, so requirementLabel inverts requirementCode; for "KK >14" code 1014 yields
    // ">14".
    if (code)
        QCOMPARE(requirementLabel(code, badQuality).remove(u' '),
                 op.trimmed() + QString::number(value));
}

void TestHeroTypeEdit::requirementLabels_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("badQuality");
    QTest::addColumn<QString>("label");
    QTest::newRow("none") << 0 << false << "";
    QTest::newRow("at least") << 12 << false << ">=12";
    QTest::newRow("1014") << 1014 << false << ">14";
    // 1000 still means "at least 1000", never "more than 0".
    QTest::newRow("1000") << 1000 << false << ">=1000";
    QTest::newRow("1001") << 1001 << false << ">1";
    // Negative codes get a label only as bad-quality requirements; for an attribute they show
    // nothing.
    QTest::newRow("negative attribute hidden") << -4 << false << "";
    QTest::newRow("-1005") << -1005 << true << "<5";
    QTest::newRow("-4") << -4 << true << "<=4";
    // -1000 mirrors the 1000 case: it reads as "<=1000", not as "<0".
    QTest::newRow("-1000") << -1000 << true << "<=1000";
    QTest::newRow("bad 1008") << 1008 << true << ">8";
}

void TestHeroTypeEdit::requirementLabels()
{
    QFETCH(int, code);
    QFETCH(bool, badQuality);
    QFETCH(QString, label);
    QCOMPARE(requirementLabel(code, badQuality), label);
}

void TestHeroTypeEdit::operatorCycles()
{
    using Op = RequirementOperator;
    // For attributes only the two upward operators alternate.
    QCOMPARE(nextRequirementOperator(Op::AtLeast, false), Op::MoreThan);
    QCOMPARE(nextRequirementOperator(Op::MoreThan, false), Op::AtLeast);
    QStringList shown;
    Op op = Op::AtLeast;
    // With badQuality all four operators cycle, so five steps from AtLeast come back to it; the
    // strict forms are shown as " >" and " <" with a leading blank.
    for (int i = 0; i < 5; ++i) {
        shown << requirementOperatorText(op);
        op = nextRequirementOperator(op, true);
    }
    QCOMPARE(shown, (QStringList{">=", " >", "<=", " <", ">="}));
}

void TestHeroTypeEdit::enabling_data()
{
    QTest::addColumn<int>("ae");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("rituals");
    QTest::addColumn<QString>("enabled"); // the fields that can be edited, beyond the always ones
    QTest::addColumn<QString>("leCaption");
    // A zero or negative AE unlocks none of the gated fields; the "LE/AE" caption appears only
    // when AE is positive and growth is shared.
    QTest::newRow("no AE") << 0 << true << false << ""
                           << "Zuwachs an LE";
    QTest::newRow("negative AE") << -3 << false << false << ""
                                 << "Zuwachs an LE";
    QTest::newRow("AE shared growth")
        << 20 << false << false
        << "leAeSeparate spellIncreasesPerLevel talentToSpellShiftPerLevel mageType"
        << "Zuwachs an LE/AE";
    // Separate growth additionally unlocks aeGrowthDice and keeps the plain LE caption; the order
    // of names in the column does not matter, since only membership is checked.
    QTest::newRow("AE separate growth")
        << 1 << true << false
        << "leAeSeparate aeGrowthDice mageType spellIncreasesPerLevel "
           "talentToSpellShiftPerLevel"
        << "Zuwachs an LE";
    // The rituals flag alone unlocks ritualIncreasesPerLevel, with AE at zero.
    QTest::newRow("rituals") << 0 << false << true << "ritualIncreasesPerLevel"
                             << "Zuwachs an LE";
}

void TestHeroTypeEdit::enabling()
{
    QFETCH(int, ae);
    QFETCH(bool, separate);
    QFETCH(bool, rituals);
    QFETCH(QString, enabled);
    QFETCH(QString, leCaption);
    const TypeEnabling e = typeEnabling(ae, separate, rituals);
    // Fields outside this list must be editable in every case; each listed field must be editable
    // exactly when the row names it.
    const QStringList gated = {u"leAeSeparate"_qs,
                               u"aeGrowthDice"_qs,
                               u"mageType"_qs,
                               u"spellIncreasesPerLevel"_qs,
                               u"talentToSpellShiftPerLevel"_qs,
                               u"ritualIncreasesPerLevel"_qs};
    const QStringList expected = enabled.split(u' ', Qt::SkipEmptyParts);
    // Every basic field is checked, and a failure message names the field.
    for (const TypeField& f : basicTypeFields())
        QVERIFY2(typeFieldEnabled(f, e) == (!gated.contains(f.name) || expected.contains(f.name)),
                 qPrintable(f.name));
    // The spells screen follows AE alone: shown for any positive AE, hidden for zero and below.
    QCOMPARE(e.spellsScreen, ae > 0);
    QCOMPARE(e.leGrowthCaption, leCaption);
}

void TestHeroTypeEdit::rangeParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from"); // 0: an error
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("error");
    QTest::newRow("single") << "15" << 15 << 15 << "";
    QTest::newRow("range") << "2-6" << 2 << 6 << "";
    QTest::newRow("whole die") << "1-20" << 1 << 20 << "";
    QTest::newRow("blanks around") << " 3 - 7 " << 3 << 7 << "";
    // Blanks are dropped even inside a number, so "1 2" reads as 12.
    QTest::newRow("blanks inside a number") << "1 2" << 12 << 12 << "";
    QTest::newRow("descending") << "7-3" << 0 << 0 << kDescendingError;
    // Valid rolls run from 1 to 20 and a range must not descend.
    QTest::newRow("zero") << "0" << 0 << 0 << kOutsideError;
    QTest::newRow("above 20") << "15-21" << 0 << 0 << kOutsideError;
    QTest::newRow("letters") << "x" << 0 << 0 << kFormatError;
    QTest::newRow("open end") << "5-" << 0 << 0 << kFormatError;
    // A leading "-" or "+" is a format error, so signed numbers never reach the bounds check.
    QTest::newRow("negative") << "-5" << 0 << 0 << kFormatError;
    QTest::newRow("two dashes") << "1-2-3" << 0 << 0 << kFormatError;
    QTest::newRow("plus sign") << "+5" << 0 << 0 << kFormatError;
    // A number too long for an int still reports kOutsideError, not a format error.
    QTest::newRow("huge") << "99999999999" << 0 << 0 << kOutsideError;
}

void TestHeroTypeEdit::rangeParsing()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, error);
    const RangeParse parsed = parseDieRange(text);
    QCOMPARE(parsed.error, error);
    // A range must be present exactly when the row expects one, so a parse giving both error and
    // range, or neither, fails.
    QCOMPARE(bool(parsed.range), from != 0);
    if (parsed.range) {
        QCOMPARE(parsed.range->from, from);
        QCOMPARE(parsed.range->to, to);
    }
}

void TestHeroTypeEdit::tableCheck_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("roll7"); // the text of a 7 when the table is complete
    QTest::newRow("one row") << "1-20=grau" << QStringList{} << "grau";
    QTest::newRow("rows in any order") << "11-20=b;1-10=a" << QStringList{} << "a";
    // An overlap or a gap each yield one message and no table.
    QTest::newRow("overlap") << "1-10=a;10-20=b" << QStringList{kOverlapError} << "";
    QTest::newRow("gap") << "1-10=a;12-20=b" << QStringList{kIncompleteError} << "";
    QTest::newRow("empty text leaves its rolls open")
        << "1-10=a;11-20=" << QStringList{kIncompleteError} << "";
    // A malformed row is reported and skipped while the rest are still checked; here 1-10 and
    // 11-20 still cover every roll, so the check succeeds despite the message.
    QTest::newRow("bad range skipped, then incomplete")
        << "1-10=a;7-3=b;11-20=c" << QStringList{kDescendingError} << "a";
    // Skipping "0=b" leaves roll 20 uncovered, since 11-19 ends short, so the outside message is
    // followed by kIncompleteError.
    QTest::newRow("bad range leaves a gap")
        << "1-10=a;0=b;11-19=c" << QStringList{kOutsideError, kIncompleteError} << "";
    // Once 1-20 is taken, "5=b" overlaps and ends the check, so the format error of "x" is never
    // reported.
    QTest::newRow("rows after an overlap unexamined")
        << "1-20=a;5=b;x=c" << QStringList{kOverlapError} << "";
    // A row with an empty range is skipped without a message.
    QTest::newRow("empty range field skipped") << "=lost;1-20=a" << QStringList{} << "a";
    QTest::newRow("nothing") << "" << QStringList{kIncompleteError} << "";
}

void TestHeroTypeEdit::tableCheck()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, messages);
    QFETCH(QString, roll7);
    const TableCheck check = checkDieRows(rowsOf(rows));
    QCOMPARE(check.messages, messages);
    // Success is judged apart from the messages, because a table can be complete while still
    // carrying messages.
    QCOMPARE(check.ok, !roll7.isEmpty());
    if (check.ok)
        QCOMPARE(check.table[6], roll7);
}

void TestHeroTypeEdit::compressedDisplay_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one run") << "1-20=grau"
                             << "1-20=grau";
    // Rows come out in roll order, and equal texts merge only when their rolls touch, so the two
    // blond runs stay separate.
    QTest::newRow("four-row hair table") << "1-5=blond;11-15=blond;6-10=braun;16-20=braun"
                                         << "1-5=blond;6-10=braun;11-15=blond;16-20=braun";
    QTest::newRow("single rolls") << "1=a;2-19=b;20=c"
                                  << "1=a;2-19=b;20=c";
    // Neighbouring rows with the same text merge: 1-3 and 4-9 of "a" show as 1-9.
    QTest::newRow("neighbours merge") << "1-3=a;4-9=a;10-20=b"
                                      << "1-9=a;10-20=b";
}

void TestHeroTypeEdit::compressedDisplay()
{
    QFETCH(QString, rows);
    QFETCH(QString, shown);
    // The expected side goes through rowsOf too, so both sides are DieRows with empty rows after
    // the last one.
    QCOMPARE(compressedRows(tableOf(rows)), rowsOf(shown));
}

void TestHeroTypeEdit::helpLists()
{
    // Hair help gives five titled groups in this order, the last, "sonstige", holding further
    // colours such as the one checked below.
    const QList<HelpGroup> hair = dieTableHelp(DieTable::HairColours, u"Gaukler"_qs);
    QStringList titles;
    for (const HelpGroup& g : hair)
        titles << g.title;
    QCOMPARE(titles, (QStringList{"blond", "rot", "braun", "schwarz", "sonstige"}));
    QVERIFY(hair[4].entries.contains(u"schneeweiß"_qs));
    const QList<HelpGroup> estates = dieTableHelp(DieTable::Estates, u"Gaukler"_qs);
    // Estate help is a single group whose list ends with "Gaukler", the same name passed as the
    // second argument.
    QCOMPARE(estates.size(), 1);
    QCOMPARE(estates[0].entries, (QStringList{"unfrei", "arm", "mittelständisch", "reich", "adelig",
                                              "Findelkind", "Gaukler"}));
}

void TestHeroTypeEdit::abilityLists()
{
    // An empty text gives an empty list.
    QCOMPARE(abilitiesFromText({}), QStringList{});
    // Trailing empty lines are dropped, while an empty line between two abilities is kept as an
    // empty entry.
    QCOMPARE(abilitiesFromText(u"Stabzauber\nFlammenschwert\n\n"_qs),
             (QStringList{"Stabzauber", "Flammenschwert"}));
    QCOMPARE(abilitiesFromText(u"a\n\nb"_qs), (QStringList{"a", "", "b"}));

    // Written in Windows-1252 with CR LF, read back unchanged; UTF-8 from Linux reads too.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste.sli"_qs);
    const QStringList abilities = {u"Kälteschutz"_qs, u"Gespür für Öl"_qs};
    QVERIFY(writeSpecialAbilityList(path, abilities).ok());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file must hold exactly these bytes, one line per ability, each ended by CR LF including
    // the last.
    QCOMPARE(f.readAll(), QByteArray("K\xe4lteschutz\r\nGesp\xfcr f\xfcr \xd6l\r\n"));
    QStringList read;
    QVERIFY(readSpecialAbilityList(path, read).ok());
    QCOMPARE(read, abilities);
    // specialAbilityListLines takes raw bytes; this UTF-8 input with LF ends comes out as two
    // lines, the final newline adding no entry.
    QCOMPARE(specialAbilityListLines("K\xc3\xa4lte\nB\n"), (QStringList{u"Kälte"_qs, u"B"_qs}));
    // A failed read leaves the output list as it was, still holding the earlier abilities.
    QVERIFY(!readSpecialAbilityList(dir.filePath(u"fehlt.sli"_qs), read).ok());
    QCOMPARE(read, abilities);
    // The shipped lists read, one ability a line.
    const QDir shipped(kData + u"Sonderfertigkeiten"_qs);
    const QStringList files = shipped.entryList({u"*.sli"_qs}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& name : files) {
        QStringList list;
        QVERIFY(readSpecialAbilityList(shipped.filePath(name), list).ok());
        // Every shipped list must be non-empty and free of empty lines.
        QVERIFY2(!list.isEmpty() && !list.contains(QString()), qPrintable(name));
    }
    // A save into a folder that does not exist fails and says so.
    QVERIFY(!writeSpecialAbilityList(dir.filePath(u"nicht/da.sli"_qs), abilities).ok());
}

void TestHeroTypeEdit::shippedTypesRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(kData + u"Heldentypen"_qs);
    // One row per .p42 file, named after it; the folder is read when the data slot runs.
    for (const QString& name : folder.entryList({u"*.p42"_qs}, QDir::Files))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestHeroTypeEdit::shippedTypesRoundTrip()
{
    QFETCH(QString, path);
    HeroTypeDocument document;
    const Outcome loaded = document.load(path, shippedCatalogs().talents);
    QVERIFY(loaded.ok());
    // The shipped types must load without notes as well as without errors.
    QVERIFY(!loaded.hasNotes());
    // What the table editor shows validates back to the same table.
    for (const auto* table : {&document.type().hairColours, &document.type().estates}) {
        const TableCheck check = checkDieRows(compressedRows(*table));
        QVERIFY(check.ok);
        QCOMPARE(check.table, *table);
    }
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(path).fileName());
    // Saving into a temporary folder must reproduce the shipped file byte for byte, so any change
    // to the writer's format or encoding fails here.
    QVERIFY(document.save(copy).ok());
    QFile original(path), written(copy);
    QVERIFY(original.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), original.readAll());
}

void TestHeroTypeEdit::documentStates()
{
    HeroTypeDocument document;
    // A new document counts as modified and unnamed, with the default type name "Abenteurer".
    document.startNew(shippedCatalogs().talents);
    QVERIFY(document.isModified());
    QVERIFY(document.currentFileName().isEmpty());
    QCOMPARE(document.type().typeName, u"Abenteurer"_qs);

    // edit hands the type to the lambda for changing; followTypeName then derives the file name
    // from the type name, "/" becoming "_" and ".p42" being added.
    document.edit([](TPrototyp& t) { t.typeName = u"Wächter/Nord"_qs; });
    document.followTypeName();
    // The name stays inside the folder it is saved in.
    QCOMPARE(document.currentFileName(), u"Wächter_Nord.p42"_qs);

    QTemporaryDir dir;
    // Saving into a folder that does not exist fails with a message naming only the file, and the
    // document stays modified.
    const Outcome failed = document.save(dir.filePath(u"fehlt/x.p42"_qs));
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().text, u"\"x.p42\" konnte NICHT gespeichert werden!"_qs);
    QVERIFY(document.isModified());
    // A successful save clears the modified flag.
    QVERIFY(document.save(dir.filePath(u"x.p42"_qs)).ok());
    QVERIFY(!document.isModified());

    // A failed load leaves the current type untouched.
    QVERIFY(!document.load(dir.filePath(u"fehlt.p42"_qs), shippedCatalogs().talents).ok());
    QCOMPARE(document.type().typeName, u"Wächter/Nord"_qs);
    // After a successful load, currentFileName holds just the file name, without its folder.
    QVERIFY(document.load(dir.filePath(u"x.p42"_qs), shippedCatalogs().talents).ok());
    QCOMPARE(document.currentFileName(), u"x.p42"_qs);
}

// Supplies main with a QCoreApplication, so the tests run without a GUI; the .moc include below is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestHeroTypeEdit)
#include "tst_herotypeedit.moc"
