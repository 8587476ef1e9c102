// velk heldentyp bearbeiten and heldentyp zeigen --tabellen as a black box on the shipped types:
// every step, what is written, and the steps the editor would refuse.
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

namespace {

// The trailing slash lets a file name be appended directly.
const QString kTypes = QStringLiteral(VELK_BASE_DIR "/Heldentypen/");

// Reads a type back through "heldentyp zeigen --json". On failure it only warns, and unparsable
// stdout gives an empty object, because QJsonDocument::fromJson returns a null document. Callers
// therefore check isEmpty.
QJsonObject typeJson(const QString& path)
{
    const VelkRun r = runVelk({u"heldentyp"_qs, u"zeigen"_qs, path, u"--json"_qs});
    if (r.status != 0)
        qWarning("%s", qPrintable(r.err));
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

} // namespace

class TstVelkHeldentyp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void steps_data();
    void steps();
    void refused_data();
    void refused();
    void everyStepLoadsBack();
    void unchangedTypesStayByteIdentical();
    void listsAndTables();
    void heroFromEditedType();

private:
    QTemporaryDir m_dir;
    // The type after the steps on Söldner (ae 0) or a new type, read back as JSON.
    QJsonObject edited(const QStringList& steps, bool fresh = false);
};

// One fixed output file serves every call. It is removed first so each run starts without the
// previous run's file. A failed run warns and returns an empty object. With fresh set, the run
// starts from --neu instead of Söldner.
QJsonObject TstVelkHeldentyp::edited(const QStringList& steps, bool fresh)
{
    const QString out = m_dir.filePath(u"bearbeitet.p42"_qs);
    QFile::remove(out);
    const QStringList start =
        fresh ? QStringList{u"--neu"_qs} : QStringList{kTypes + u"Söldner.p42"_qs};
    const VelkRun r = runVelk(QStringList{u"heldentyp"_qs, u"bearbeiten"_qs} + start +
                              QStringList{u"--ausgabe"_qs, out} + steps);
    if (r.status != 0) {
        qWarning("%s", qPrintable(r.err));
        return {};
    }
    return typeJson(out);
}

// Each row holds steps on Söldner, the JSON field to read back, and its expected value. The value
// is compared via QJsonValue::fromVariant. Several rows show values being corrected rather than
// refused: le 400 becomes 300, and mrBonus -25 becomes -20.
void TstVelkHeldentyp::steps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("integer as typed") << QStringList{u"feld:le:45"_qs} << "le" << QVariant(45);
    QTest::newRow("above range") << QStringList{u"feld:le:400"_qs} << "le" << QVariant(300);
    // A value that is not an integer is not refused. For le it is stored as 1.
    QTest::newRow("no integer") << QStringList{u"feld:le:x"_qs} << "le" << QVariant(1);
    // ae is set first because spellIncreasesPerLevel is locked while ae is 0, as a refused row
    // shows. 150 is then brought down to 100.
    QTest::newRow("spell increases corrected")
        << QStringList{u"feld:ae:12"_qs, u"feld:spellIncreasesPerLevel:150"_qs}
        << "spellIncreasesPerLevel" << QVariant(100);
    QTest::newRow("ae without range") << QStringList{u"feld:ae:2000"_qs} << "ae" << QVariant(2000);
    QTest::newRow("mr bonus below")
        << QStringList{u"feld:mrBonus:-25"_qs} << "mrBonus" << QVariant(-20);
    QTest::newRow("dice upper case")
        << QStringList{u"feld:leGrowthDice:w6+2"_qs} << "leGrowthDice" << QVariant(u"W6+2"_qs);
    // Stray signs and repeated W's are cleaned up. "+2W6WW8-" becomes "2W6+W8".
    QTest::newRow("dice repaired") << QStringList{u"feld:leGrowthDice:+2W6WW8-"_qs}
                                   << "leGrowthDice" << QVariant(u"2W6+W8"_qs);
    QTest::newRow("type name") << QStringList{u"feld:typeName:Seebär"_qs} << "typeName"
                               << QVariant(u"Seebär"_qs);
    QTest::newRow("flag") << QStringList{u"feld:hasRituals:ja"_qs} << "hasRituals"
                          << QVariant(true);
    // ritualIncreasesPerLevel is set only after hasRituals is switched on.
    QTest::newRow("rituals then their increases")
        << QStringList{u"feld:hasRituals:ja"_qs, u"feld:ritualIncreasesPerLevel:7"_qs}
        << "ritualIncreasesPerLevel" << QVariant(7);
    QTest::newRow("height") << QStringList{u"groesse:160+w20"_qs} << "heightDice"
                            << QVariant(u"160+W20"_qs);
    QTest::newRow("weight") << QStringList{u"gewicht:95"_qs} << "weightOffset" << QVariant(95);
    QTest::newRow("at once") << QStringList{u"sofort:ja"_qs} << "allSpecialAbilitiesAtOnce"
                             << QVariant(true);
    // Abilities are separated by ';' and read back as a JSON array in the given order.
    QTest::newRow("abilities") << QStringList{u"faehigkeiten:Stabzauber;Kälteschutz"_qs}
                               << "specialAbilities"
                               << QVariant(QStringList{u"Stabzauber"_qs, u"Kälteschutz"_qs});
}

void TstVelkHeldentyp::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    const QJsonObject type = edited(steps);
    QVERIFY(!type.isEmpty());
    QCOMPARE(type.value(field), QJsonValue::fromVariant(value));
}

// Each row holds steps on Söldner, the status and a text found in stdout or stderr, ignoring case.
// Status 2 follows steps or fields velk does not know. Status 1 follows values the editor refuses,
// several of which velk prints as "Meldung:" lines.
void TstVelkHeldentyp::refused_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("unknown step") << QStringList{u"feld:le:20"_qs, u"heilen:3"_qs} << 2
                                  << u"Unbekannter Schritt"_qs;
    QTest::newRow("unknown field") << QStringList{u"feld:lp:20"_qs} << 2 << u"Unbekanntes Feld"_qs;
    QTest::newRow("talent step later")
        << QStringList{u"talent:1:1:5"_qs} << 2 << u"späteren Ausgabe"_qs;
    QTest::newRow("spell increases while ae is 0")
        << QStringList{u"feld:spellIncreasesPerLevel:5"_qs} << 1 << u"gesperrt"_qs;
    // ae growth dice stay locked unless leAeSeparate is set. everyStepLoadsBack sets it before
    // giving aeGrowthDice.
    QTest::newRow("ae growth without separate flag")
        << QStringList{u"feld:ae:5"_qs, u"feld:aeGrowthDice:W3"_qs} << 1 << u"gesperrt"_qs;
    QTest::newRow("attribute below chooser")
        << QStringList{u"voraussetzung:MU:>=:9"_qs} << 1 << u"nicht an"_qs;
    QTest::newRow("attribute at most")
        << QStringList{u"voraussetzung:MU:<=:12"_qs} << 1 << u"nicht an"_qs;
    QTest::newRow("unknown operator")
        << QStringList{u"voraussetzung:MU:=:12"_qs} << 2 << u"Unbekannter Vergleich"_qs;
    QTest::newRow("no requirement to remove")
        << QStringList{u"voraussetzungweg:HA"_qs} << 1 << u"keine Voraussetzung"_qs;
    // Roll 10 falls in both ranges. In the next row, roll 11 falls in none.
    QTest::newRow("overlap") << QStringList{u"tabelle:haar:1-10=a;10-20=b"_qs} << 1
                             << u"Meldung: Die Bereiche überschneiden sich!"_qs;
    QTest::newRow("gap") << QStringList{u"tabelle:stand:1-10=a;12-20=b"_qs} << 1
                         << u"Meldung: Die Liste ist unvollständig!"_qs;
    QTest::newRow("21 rows") << QStringList{u"tabelle:haar:"_qs +
                                            QStringList(21, u"1=a"_qs).join(u';')}
                             << 1 << u"nur 20 Zeilen"_qs;
    QTest::newRow("missing list") << QStringList{u"sli:/nicht/da.sli"_qs} << 1
                                  << u"nicht gelesen"_qs;
}

// After any refusal, no output file may exist.
void TstVelkHeldentyp::refused()
{
    QFETCH(QStringList, steps);
    QFETCH(int, status);
    QFETCH(QString, said);
    const QString out = m_dir.filePath(u"abgelehnt.p42"_qs);
    QFile::remove(out);
    const VelkRun r = runVelk(QStringList{u"heldentyp"_qs, u"bearbeiten"_qs,
                                          kTypes + u"Söldner.p42"_qs, u"--ausgabe"_qs, out} +
                              steps);
    QCOMPARE(r.status, status);
    QVERIFY2((r.out + r.err).contains(said, Qt::CaseInsensitive), qPrintable(r.out + r.err));
    QVERIFY(!QFile::exists(out));
}

void TstVelkHeldentyp::everyStepLoadsBack()
{
    const QString list = m_dir.filePath(u"liste.sli"_qs);
    // The list file uses CRLF line ends, and its two lines come back as the special abilities.
    QVERIFY(TestSupport::writeBytes(list, "Bannschwert\r\nSchutzkreis\r\n"));
    // Builds a new type through nearly every kind of step and reads it back. The MU requirement is
    // added and then removed, so only the KK, AG and GG requirements remain in the attribute
    // arrays.
    const QJsonObject type =
        edited({u"feld:typeName:Sturmreiter"_qs,
                u"feld:le:40"_qs,
                u"feld:ae:25"_qs,
                u"feld:ke:3"_qs,
                u"feld:mrBonus:2"_qs,
                u"feld:gs:8"_qs,
                u"feld:beReduction:1"_qs,
                u"feld:leAeSeparate:ja"_qs,
                u"feld:leGrowthDice:W6+1"_qs,
                u"feld:aeGrowthDice:W3"_qs,
                u"feld:mageType:ja"_qs,
                u"feld:talentIncreasesPerLevel:20"_qs,
                u"feld:spellIncreasesPerLevel:15"_qs,
                u"feld:talentToSpellShiftPerLevel:5"_qs,
                u"feld:hasRituals:ja"_qs,
                u"feld:ritualIncreasesPerLevel:4"_qs,
                u"voraussetzung:KK:>:14"_qs,
                u"voraussetzung:MU:>=:12"_qs,
                u"voraussetzung:AG:<:5"_qs,
                u"voraussetzung:GG:<=:4"_qs,
                u"voraussetzungweg:MU"_qs,
                u"tabelle:haar:1-5=blond;11-15=blond;6-10=braun;16-20=braun"_qs,
                u"tabelle:stand: 1 - 19 =arm;20=reich"_qs,
                u"groesse:160+W20"_qs,
                u"gewicht:100"_qs,
                u"sli:"_qs + list,
                u"sofort:ja"_qs},
               true);
    QVERIFY(!type.isEmpty());
    const QJsonObject expected{
        {u"typeName"_qs, u"Sturmreiter"_qs},
        {u"le"_qs, 40},
        {u"ae"_qs, 25},
        {u"ke"_qs, 3},
        {u"mrBonus"_qs, 2},
        {u"gs"_qs, 8},
        {u"beReduction"_qs, 1},
        {u"leAeSeparate"_qs, true},
        {u"leGrowthDice"_qs, u"W6+1"_qs},
        {u"aeGrowthDice"_qs, u"W3"_qs},
        {u"mageType"_qs, true},
        {u"talentIncreasesPerLevel"_qs, 20},
        {u"spellIncreasesPerLevel"_qs, 15},
        {u"talentToSpellShiftPerLevel"_qs, 5},
        {u"hasRituals"_qs, true},
        {u"ritualIncreasesPerLevel"_qs, 4},
        {u"attributes"_qs, QJsonArray{0, 0, 0, 0, 0, 0, 1014}},
        {u"badQualities"_qs, QJsonArray{-1005, 0, 0, 0, 0, -4, 0}},
        {u"heightDice"_qs, u"160+W20"_qs},
        {u"weightOffset"_qs, 100},
        {u"specialAbilities"_qs, QJsonArray{u"Bannschwert"_qs, u"Schutzkreis"_qs}},
        {u"allSpecialAbilitiesAtOnce"_qs, true}};
    // Only the listed keys are checked, so the type may hold further fields.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(type.value(it.key()) == it.value(), qPrintable(it.key()));
    const QJsonArray hair = type.value(u"hairColours"_qs).toArray();
    // The hair table is given out of order. Index 5 is roll 6 and index 10 is roll 11, so the
    // array starts at roll 1.
    QCOMPARE(hair[5].toString(), u"braun"_qs);
    QCOMPARE(hair[10].toString(), u"blond"_qs);
    // Index 18 is roll 19, which shows that the spaces in " 1 - 19 " were accepted.
    QCOMPARE(type.value(u"estates"_qs).toArray()[18].toString(), u"arm"_qs);
}

// Rewrites each shipped .p42 with no steps and requires identical bytes. The same output file is
// overwritten on each turn of the loop.
void TstVelkHeldentyp::unchangedTypesStayByteIdentical()
{
    const QDir folder(kTypes);
    for (const QString& name : folder.entryList({u"*.p42"_qs}, QDir::Files)) {
        const QString out = m_dir.filePath(u"kopie.p42"_qs);
        const VelkRun r = runVelk(
            {u"heldentyp"_qs, u"bearbeiten"_qs, folder.filePath(name), u"--ausgabe"_qs, out});
        QCOMPARE(r.status, 0);
        QVERIFY2(TestSupport::readBytes(out) == TestSupport::readBytes(folder.filePath(name)),
                 qPrintable(name));
    }
}

void TstVelkHeldentyp::listsAndTables()
{
    const QString out = m_dir.filePath(u"tabellen.p42"_qs);
    const VelkRun made =
        runVelk({u"heldentyp"_qs, u"bearbeiten"_qs, kTypes + u"Söldner.p42"_qs, u"--ausgabe"_qs,
                 out, u"tabelle:haar:1-5=blond;11-15=blond;6-10=braun;16-20=braun;x=rot"_qs,
                 u"voraussetzung:KK:>:14"_qs, u"voraussetzung:TA:<:5"_qs});
    QCOMPARE(made.status, 0);
    // A row the editor cannot read is told and skipped.
    QVERIFY(made.out.contains(u"Meldung: Formatfehler!"_qs));
    const VelkRun shown = runVelk({u"heldentyp"_qs, u"zeigen"_qs, out, u"--tabellen"_qs});
    QCOMPARE(shown.status, 0);
    // The listing is sorted by roll, and the split ranges stay separate rows instead of being
    // merged.
    QVERIFY2(shown.out.contains(u"Haarfarbe:\n  1-5=blond\n  6-10=braun\n  11-15=blond\n"
                                "  16-20=braun\nStand der Eltern:\n"_qs),
             qPrintable(shown.out));
    QVERIFY(shown.out.contains(u"  KK >14\n"_qs));
    QVERIFY(shown.out.contains(u"  TA <5\n"_qs));
}

// The edited type has a single hair row covering 1–20, so every hair roll gives "kahl". Seed 5
// fixes the remaining rolls of erschaffen.
void TstVelkHeldentyp::heroFromEditedType()
{
    const QString type = m_dir.filePath(u"zaeh.p42"_qs);
    QCOMPARE(
        runVelk({u"heldentyp"_qs, u"bearbeiten"_qs, kTypes + u"Söldner.p42"_qs, u"--ausgabe"_qs,
                 type, u"feld:le:77"_qs, u"feld:typeName:Zäher"_qs, u"tabelle:haar:1-20=kahl"_qs})
            .status,
        0);
    const VelkRun hero = runVelk({u"--seed"_qs, u"5"_qs, u"erschaffen"_qs, u"--typ"_qs, type});
    QCOMPARE(hero.status, 0);
    QVERIFY2(hero.out.contains(u"kahl"_qs), qPrintable(hero.out));
    QVERIFY(hero.out.contains(u"Zäher"_qs));
}

QTEST_GUILESS_MAIN(TstVelkHeldentyp)
#include "tst_velk_heldentyp.moc"
