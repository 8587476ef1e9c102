// velk held bearbeiten as a black box on a hero made from the shipped data: steps, questions,
// what is written, and the steps it refuses.
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

// The hero file is made once in initTestCase and shared by every case. No case passes it as
// --ausgabe, and reportAndOutput checks that it stays unchanged.
class TstVelkBearbeiten : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void refused_data();
    void refused();
    void steps_data();
    void steps();
    void reportAndOutput();
    void answers();

private:
    // A level-1 mage: 20 talent and 25 spell increases a level, 5 shiftable, AE 30.
    QString m_hero;
    // Holds the hero and every output file; the QTemporaryDir removes them when the object is
    // destroyed.
    QTemporaryDir m_dir;
    QJsonObject edited(const QStringList& steps, const QStringList& options = {});
};

// Runs once before the first case. Seed 3 makes the same level-1 hero from the shipped Hofmagier
// type on every run.
void TstVelkBearbeiten::initTestCase()
{
    m_hero = m_dir.filePath(u"magier.h42"_qs);
    const VelkRun made = runVelk({u"--seed"_qs, u"3"_qs, u"erschaffen"_qs, u"--typ"_qs,
                                  QStringLiteral(VELK_BASE_DIR "/Heldentypen/Hofmagier.p42"),
                                  u"--ausgabe"_qs, m_hero});
    QCOMPARE(made.status, 0);
}

// Runs the steps with seed 7 and --json and returns the printed hero. On a non-zero status stdout
// holds no JSON, so the object comes back empty; steps() catches that with isEmpty().
QJsonObject TstVelkBearbeiten::edited(const QStringList& steps, const QStringList& options)
{
    const VelkRun r = runVelk(
        QStringList{u"--seed"_qs, u"7"_qs, u"held"_qs, u"bearbeiten"_qs, m_hero, u"--json"_qs} +
        options + steps);
    if (r.status != 0)
        qWarning("%s", qPrintable(r.err));
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// Malformed steps or options exit with status 2. Well-formed steps that the hero's current state
// does not allow exit with status 1, and the message names the step number and text.
void TstVelkBearbeiten::refused_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // A valid first step does not save an unknown second one: the whole call is refused.
    QTest::newRow("unknown step") << QStringList{u"ap:100"_qs, u"heilen"_qs} << 2
                                  << u"Unbekannter Schritt \"heilen\""_qs;
    QTest::newRow("unknown attribute")
        << QStringList{u"plus:XY"_qs} << 2 << u"Unbekannte Eigenschaft \"XY\""_qs;
    // senken only applies to bad attributes, and MU is not one.
    QTest::newRow("lowering an attribute")
        << QStringList{u"senken:MU"_qs} << 2 << u"keine schlechte Eigenschaft"_qs;
    QTest::newRow("number missing") << QStringList{u"ap"_qs} << 2 << u"\"ap\""_qs;
    // umwandeln takes no value, so "umwandeln:2" carries one too many.
    QTest::newRow("one too many") << QStringList{u"umwandeln:2"_qs} << 2
                                  << u"nimmt keine Angabe"_qs;
    QTest::newRow("unknown option") << QStringList{u"--schnell"_qs} << 2 << u"--schnell"_qs;
    QTest::newRow("no such answer")
        << QStringList{u"--antwort"_qs, u"vielleicht"_qs} << 2 << u"vielleicht"_qs;
    // Steps the page does not offer now.
    QTest::newRow("+ with no raise due") << QStringList{u"plus:MU"_qs} << 1
                                         << u"Schritt 1 (plus:MU): Keine Eigenschaftssteigerung"_qs;
    // plus on AG reports the missing lowering attempt, not a missing raise.
    QTest::newRow("lowering with none due")
        << QStringList{u"plus:AG"_qs} << 1 << u"Kein Senkungsversuch"_qs;
    QTest::newRow("energy with none due")
        << QStringList{u"energie:3"_qs} << 1 << u"Kein Energiezuwachs"_qs;
    // 100 AP makes two conversions due, as the conversion row in steps_data shows by emptying them
    // with two. The third umwandeln, step 4, is refused.
    QTest::newRow("conversion after the last one")
        << QStringList{u"ap:100"_qs, u"umwandeln"_qs, u"umwandeln"_qs, u"umwandeln"_qs} << 1
        << u"Schritt 4 (umwandeln): Keine Umwandlung"_qs;
    // The first vergessen clears the open increases, so the second finds none.
    QTest::newRow("forget twice") << QStringList{u"vergessen"_qs, u"vergessen"_qs} << 1
                                  << u"Schritt 2 (vergessen): Es sind keine Steigerungen offen."_qs;
    QTest::newRow("shift without a dialog")
        << QStringList{u"verschiebung:2"_qs} << 1 << u"Kein Verschiebungsdialog offen"_qs;
    // The shift can only answer the dialog of the latest rise. The eigenschaft step in between
    // closes it, so the shift at step 3 is refused.
    QTest::newRow("shift after the dialog was closed")
        << QStringList{u"ap:100"_qs, u"eigenschaft:MU:12"_qs, u"verschiebung:2"_qs} << 1
        << u"Schritt 3 (verschiebung:2)"_qs;
    // Going down from 300 to 100 AP opens no shift dialog.
    QTest::newRow("no shift after a loss")
        << QStringList{u"ap:300"_qs, u"ap:100"_qs, u"verschiebung:1"_qs} << 1 << u"Schritt 3"_qs;
}

// A refused call must write nothing, even when the steps before the refused one succeeded.
void TstVelkBearbeiten::refused()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    const QString output = m_dir.filePath(u"nie.h42"_qs);
    const VelkRun r =
        runVelk(QStringList{u"held"_qs, u"bearbeiten"_qs, m_hero, u"--ausgabe"_qs, output} + steps);
    QTEST(r.status, "status");
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(output));
}

// Each field is "key=value" and compared as an int; "attributes/0" selects index 0 of the
// attributes array.
void TstVelkBearbeiten::steps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("fields"); // "field=value" of the JSON hero after the steps
    // 43500 AP is level 30, the same total instantheld prints for level 30. From level 1 that is
    // 29 rises; talents are 30×20 = 600 and spells 30×25 = 750.
    QTest::newRow("a level-30 hero's points from level 1")
        << QStringList{u"ap:43500"_qs}
        << QStringList{u"ap=43500"_qs, u"level=30"_qs, u"pendingAttributeIncreases=29"_qs,
                       u"talentIncreasesLeft=600"_qs, u"spellIncreasesLeft=750"_qs};
    // AP above 1000000 is cut to 1000000, which is level 141.
    QTest::newRow("points above the field")
        << QStringList{u"ap:5000000"_qs} << QStringList{u"ap=1000000"_qs, u"level=141"_qs};
    // A non-number reads as 0 AP, which drops the hero back to level 1 and removes the energy
    // rolls due.
    QTest::newRow("letters read as 0, level back to 1")
        << QStringList{u"ap:300"_qs, u"ap:viel"_qs}
        << QStringList{u"ap=0"_qs, u"level=1"_qs, u"pendingEnergyRolls=0"_qs};
    // verdient adds 500 to the 100 already set, giving 600 AP and level 4. The last rise is two
    // levels, so the shift is capped at 10. -99 therefore moves 10 from spells to talents: 80+10
    // and 100-10.
    QTest::newRow("earned adds, shift answered")
        << QStringList{u"ap:100"_qs, u"verdient:500"_qs, u"verschiebung:-99"_qs}
        << QStringList{u"ap=600"_qs, u"level=4"_qs, u"talentIncreasesLeft=90"_qs,
                       u"spellIncreasesLeft=90"_qs};
    // Without an answer nothing moves: 20 + 3×20 = 80 talents and 25 + 3×25 = 100 spells.
    QTest::newRow("shift not answered")
        << QStringList{u"ap:600"_qs}
        << QStringList{u"talentIncreasesLeft=80"_qs, u"spellIncreasesLeft=100"_qs};
    // Lower-case "mu" is accepted. After setting 99 and one raise, index 0 is expected at 31.
    QTest::newRow("attribute corrected, + on top")
        << QStringList{u"eigenschaft:mu:99"_qs, u"ap:100"_qs, u"plus:MU"_qs}
        << QStringList{u"attributes/0=31"_qs, u"pendingAttributeIncreases=0"_qs};
    QTest::newRow("energy split as entered")
        << QStringList{u"ap:300"_qs, u"energie:0"_qs}
        << QStringList{u"le=25"_qs, u"pendingEnergyRolls=0"_qs};
    // At level 2 the spell pool is 50, and two conversions bring it to 30, so each conversion
    // takes 10.
    QTest::newRow("conversion lowers the spell pool")
        << QStringList{u"ap:100"_qs, u"umwandeln"_qs, u"umwandeln"_qs}
        << QStringList{u"spellIncreasesLeft=30"_qs, u"pendingAstralConversions=0"_qs};
    QTest::newRow("forget") << QStringList{u"ap:300"_qs, u"vergessen"_qs}
                            << QStringList{u"talentIncreasesLeft=0"_qs, u"pendingEnergyRolls=0"_qs,
                                           u"level=3"_qs};
}

// The key may carry "/index" to reach an array element. The failure message shows the actual
// value.
void TstVelkBearbeiten::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, fields);
    const QJsonObject hero = edited(steps);
    QVERIFY(!hero.isEmpty());
    for (const QString& f : fields) {
        const QString key = f.section(u'=', 0, 0);
        QJsonValue v = hero.value(key.section(u'/', 0, 0));
        if (key.contains(u'/'))
            v = v.toArray().at(key.section(u'/', 1).toInt());
        QVERIFY2(v.toInt() == f.section(u'=', 1).toInt(),
                 qPrintable(u"%1 is %2"_qs.arg(key).arg(v.toInt())));
    }
}

// The text report prints each step as "Schritt N: step", then every changed field as "name: old →
// new".
void TstVelkBearbeiten::reportAndOutput()
{
    const QString output = m_dir.filePath(u"stufe3.h42"_qs);
    const QStringList args{u"--seed"_qs,     u"11"_qs,       u"held"_qs,
                           u"bearbeiten"_qs, m_hero,         u"--ausgabe"_qs,
                           output,           u"ap:300"_qs,   u"verschiebung:4"_qs,
                           u"energie"_qs,    u"senken:AG"_qs};
    const VelkRun r = runVelk(args);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.startsWith(u"Schritt 1: ap:300\n  ap: 0 → 300\n  level: 1 → 3\n"_qs),
             qPrintable(r.out));
    // 300 AP is a rise of two levels: 40 TAW = 2×20, 50 ZF = 2×25, and a shift of at most 2×5 =
    // 10.
    QVERIFY(r.out.contains(
        u"Schritt 2: verschiebung:4\nFrage: Der Held ist soeben um 2 Stufen gestiegen. Das gibt "
        "ihm folgende Steigerungsversuche: 40 TAW, 50 ZF. Jetzt ist die Gelegenheit, einen Teil "
        "dieser Versuche umzuverteilen. (max. 10) – 4\n"_qs));
    QVERIFY(r.out.contains(u"Frage: Ergebnis von 2 Stufenanstiegen: Es stehen "_qs));
    QVERIFY(r.out.contains(u"  pendingEnergyRolls: 2 → 0\n"_qs));
    QVERIFY(r.out.contains(u"Schritt 4: senken:AG\n"_qs));

    // The file holds what --json shows, and the same seed gives the same hero.
    const VelkRun written = runVelk({u"held"_qs, u"zeigen"_qs, output, u"--json"_qs});
    QCOMPARE(written.status, 0);
    // args.mid(0, 5) runs through the hero path and args.mid(7) holds the steps, so this is the
    // same seeded run with --json in place of "--ausgabe output".
    const VelkRun json = runVelk(args.mid(0, 5) + QStringList{u"--json"_qs} + args.mid(7));
    QCOMPARE(json.status, 0);
    QCOMPARE(json.out, written.out);
    // With --json the step report is left out and only the hero is printed.
    QVERIFY(!json.out.contains(u"Schritt"_qs));

    // Nothing is written without --ausgabe.
    const QByteArray before = TestSupport::readBytes(m_hero);
    // Without --ausgabe the source file must stay byte for byte the same.
    QCOMPARE(runVelk({u"held"_qs, u"bearbeiten"_qs, m_hero, u"ap:600"_qs}).status, 0);
    QCOMPARE(TestSupport::readBytes(m_hero), before);
}

// Without --antwort the forgetting question is answered JA, and another question in the same run
// is answered ABBRUCH. With --antwort nein the forgetting question gets NEIN.
void TstVelkBearbeiten::answers()
{
    const QString forget =
        u"Frage: Sicher? Alle Steigerungen von Grundwerten und Talenten bis zur nächsten Stufe "
        "vergessen? – "_qs;
    const QStringList steps{u"held"_qs,   u"bearbeiten"_qs, m_hero,
                            u"ap:100"_qs, u"energie"_qs,    u"vergessen"_qs};
    const VelkRun yes = runVelk(steps);
    QCOMPARE(yes.status, 0);
    QVERIFY(yes.out.contains(forget + u"JA\n"_qs));
    QVERIFY(yes.out.contains(u"um 1 Stufe gestiegen"_qs) && yes.out.contains(u"– ABBRUCH\n"_qs));

    const VelkRun no = runVelk(steps + QStringList{u"--antwort"_qs, u"nein"_qs});
    QCOMPARE(no.status, 0);
    QVERIFY(no.out.contains(forget + u"NEIN\n"_qs));
    QVERIFY(no.out.contains(u"Ergebnis eines Stufenanstieges: "_qs));
    // The split cancelled: the roll stays due; forgetting refused: the pools stay.
    const QJsonObject kept =
        edited({u"ap:100"_qs, u"energie"_qs, u"vergessen"_qs}, {u"--antwort"_qs, u"nein"_qs});
    QCOMPARE(kept.value(u"pendingEnergyRolls").toInt(), 1);
    // 40 is the level-1 pool of 20 plus the 20 from the rise to level 2, untouched because
    // forgetting was refused.
    QCOMPARE(kept.value(u"talentIncreasesLeft").toInt(), 40);
}

QTEST_GUILESS_MAIN(TstVelkBearbeiten)
#include "tst_velk_bearbeiten.moc"
