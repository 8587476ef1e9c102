// The talent steps of velk held bearbeiten as a black box: what they change, the steps the page
// would not offer, the delete question, and the edited hero on the shipped hero sheet.
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

namespace {

// "talentGroups/8/talents/0/value": a field of the JSON hero.
QJsonValue fieldAt(const QJsonObject& root, const QString& path)
{
    // Each part that parses as an integer indexes an array and any other part is an object key, so
    // "talentGroups/8/talents/0/value" goes key, index 8, key, index 0, key; a path that does not
    // fit yields an undefined value.
    QJsonValue v = root;
    for (const QString& part : path.split(u'/')) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        v = isIndex ? v.toArray().at(index) : v.toObject().value(part);
    }
    return v;
}

} // namespace

// Every slot runs velk as a separate process through runVelk and judges only its exit status, its
// output and the files it writes.
class TstVelkTalente : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void steps_data();
    void steps();
    void unchanged_data();
    void unchanged();
    void refused_data();
    void refused();
    void deleteQuestion();
    void printedSheet();

private:
    // A level-1 shaman with rituals: a level from "ap:100" opens 50 talent and 30 ritual
    // attempts. The sample hero has no rituals and no open attempts.
    QString m_shaman;
    // Holds the shaman made in initTestCase and the output files of the slots; by default
    // QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_dir;
    // "beispiel" selects the shipped sample hero; any other name selects the shaman made in
    // initTestCase.
    QString hero(const QString& which) const
    {
        return which == u"beispiel" ? QStringLiteral(VELK_BASE_DIR "/Helden/Beispielheld.h42")
                                    : m_shaman;
    }
};

void TstVelkTalente::initTestCase()
{
    // The shaman is made once, with seed 3, and every later slot that uses m_shaman starts from
    // this file.
    m_shaman = m_dir.filePath(u"schamanin.h42"_qs);
    const VelkRun made = runVelk({u"--seed"_qs, u"3"_qs, u"erschaffen"_qs, u"--typ"_qs,
                                  QStringLiteral(VELK_BASE_DIR "/Heldentypen/Schamanin.p42"),
                                  u"--ausgabe"_qs, m_shaman});
    QCOMPARE(made.status, 0);
}

void TstVelkTalente::steps_data()
{
    // Each step is appended to the command line of a single run, and the steps are applied in the
    // order given.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("fields"); // "path=value" of the JSON hero after the steps
    const QString sword = u"talentGroups/0/talents/11/value"_qs;
    // Group and row numbers in the steps count from 1 while JSON indices count from 0, so row 12
    // of group 1 is talentGroups/0/talents/11 and attackValues/11.
    QTest::newRow("sword 0 to 7 and back to 5: attack and parry follow")
        << QStringList{u"talent:1:12:7"_qs, u"talent:1:12:5"_qs}
        << QStringList{sword + u"=5"_qs, u"attackValues/11=9"_qs, u"parryValues/11=9"_qs};
    // At value 7, two attack clicks and one parry click are expected to give attack 11 and parry
    // 9.
    QTest::newRow("attack and parry clicks move one point each")
        << QStringList{u"talent:1:12:7"_qs, u"at:12"_qs, u"at:12"_qs, u"pa:12"_qs}
        << QStringList{u"attackValues/11=11"_qs, u"parryValues/11=9"_qs};
    // The expected results are 25 stored as 18, "abc" as 0 and -99 as -20.
    QTest::newRow("entries corrected as the field does")
        << QStringList{u"talent:2:1:25"_qs, u"talent:2:2:abc"_qs, u"talent:2:3:-99"_qs}
        << QStringList{u"talentGroups/1/talents/0/value=18"_qs,
                       u"talentGroups/1/talents/1/value=0"_qs,
                       u"talentGroups/1/talents/2/value=-20"_qs};
    // "ap:100" first opens the 50 talent and 30 ritual attempts; one ritual + leaves 29 and the
    // talent pool untouched at 50.
    QTest::newRow("a ritual's + pays from the ritual pool")
        << QStringList{u"ap:100"_qs, u"tplus:9:1"_qs}
        << QStringList{u"ritualIncreasesLeft=29"_qs, u"talentIncreasesLeft=50"_qs};
    QTest::newRow("a talent's + pays from the talent pool")
        << QStringList{u"ap:100"_qs, u"tplus:2:1"_qs, u"tplus:2:1"_qs}
        << QStringList{u"ritualIncreasesLeft=30"_qs, u"talentIncreasesLeft=48"_qs};
    // A new talent asked for with 9 increases per level is expected to keep 5, with none open
    // until attempts are opened.
    QTest::newRow("new talent: increases corrected, none open yet")
        << QStringList{u"neutalent:8:Seilerei:9"_qs}
        << QStringList{u"talentGroups/7/talents/0/increasesPerLevel=5"_qs,
                       u"talentGroups/7/talents/0/increasesLeft=0"_qs};
    // Setting the properties to 3 is expected to give 3 increases per level, 3 open increases and
    // 3 tries.
    QTest::newRow("properties open increases with their tries")
        << QStringList{u"neutalent:8:Seilerei:-2"_qs, u"talentart:8:1:Gerberei:3"_qs}
        << QStringList{u"talentGroups/7/talents/0/name=Gerberei"_qs,
                       u"talentGroups/7/talents/0/increasesPerLevel=3"_qs,
                       u"talentGroups/7/talents/0/increasesLeft=3"_qs,
                       u"talentGroups/7/talents/0/triesLeft=3"_qs};
    // The delete runs without "--antwort", so the question is answered yes (see deleteQuestion),
    // and the check expects Sturmruf at index 5 of the ritual group afterwards.
    QTest::newRow("a ritual added and deleted")
        << QStringList{u"neutalent:9:Sturmruf:1"_qs, u"talentweg:9:1"_qs}
        << QStringList{u"talentGroups/8/talents/5/name=Sturmruf"_qs};
    // Everything after the first colon is the new name, so "Rufe: alt und neu" arrives whole.
    QTest::newRow("ritual group renamed, colons kept")
        << QStringList{u"ritualgruppe:Rufe: alt und neu"_qs}
        << QStringList{u"talentGroups/8/groupName=Rufe: alt und neu"_qs};
}

void TstVelkTalente::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, fields);
    // "--json" prints the edited hero on stdout, which is parsed here; seed 7 keeps any dice the
    // steps roll the same from run to run.
    const VelkRun r = runVelk(
        QStringList{u"--seed"_qs, u"7"_qs, u"held"_qs, u"bearbeiten"_qs, m_shaman, u"--json"_qs} +
        steps);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QJsonObject hero = QJsonDocument::fromJson(r.out.toUtf8()).object();
    for (const QString& f : fields) {
        // section(u'=', 0, 0) is the text before the first '=', and section(u'=', 1) is everything
        // after it.
        const QString path = f.section(u'=', 0, 0);
        const QJsonValue v = fieldAt(hero, path);
        // Strings compare as text and any other value as an integer, so attackValues/11 gives "9";
        // a value that is not a string or a number reads as 0.
        const QString got = v.isString() ? v.toString() : QString::number(v.toInt());
        QVERIFY2(got == f.section(u'=', 1), qPrintable(u"%1 is %2"_qs.arg(path, got)));
    }
}

void TstVelkTalente::unchanged_data()
{
    QTest::addColumn<QStringList>("steps");
    // Rows 8 and 17 of group 1 have a value but do not react to an attack click.
    QTest::newRow("wrestling does not react") << QStringList{u"talent:1:8:5"_qs, u"at:8"_qs};
    QTest::newRow("lance riding does not react") << QStringList{u"talent:1:17:5"_qs, u"at:17"_qs};
    QTest::newRow("value 0 moves nothing") << QStringList{u"talent:1:12:0"_qs, u"pa:12"_qs};
    // With value 1, the expectation is that the third attack click finds attack at its limit and
    // moves nothing.
    QTest::newRow("attack at its limit")
        << QStringList{u"talent:1:12:1"_qs, u"at:12"_qs, u"at:12"_qs, u"at:12"_qs};
}

void TstVelkTalente::unchanged()
{
    // The last step is a control the page offers that changes nothing: status 0, no change.
    QFETCH(QStringList, steps);
    // Without "--json" the run reports each step as a "Schritt N: step" line.
    const VelkRun r = runVelk(QStringList{u"held"_qs, u"bearbeiten"_qs, m_shaman} + steps);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QString last = u"Schritt %1: %2\n"_qs.arg(steps.size()).arg(steps.last());
    // The output must end with the report of the last step, so that step has printed no message
    // after it.
    QVERIFY2(r.out.endsWith(last), qPrintable(r.out));
}

void TstVelkTalente::refused_data()
{
    QTest::addColumn<QString>("hero");
    QTest::addColumn<QStringList>("steps");
    // Status 2 is expected where an argument cannot be read at all (no such group, letters for a
    // number), status 1 where a readable step is one the page would not offer.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such group")
        << u"schamanin"_qs << QStringList{u"talent:10:1:5"_qs} << 2 << u"Talentgruppe 10"_qs;
    QTest::newRow("letters for a position")
        << u"schamanin"_qs << QStringList{u"tplus:2:x"_qs} << 2 << u"\"x\" ist keine Zahl"_qs;
    QTest::newRow("a row beyond the list")
        << u"schamanin"_qs << QStringList{u"talent:1:21:3"_qs} << 1 << u"keine Zeile 21"_qs;
    QTest::newRow("+ without open attempts")
        << u"beispiel"_qs << QStringList{u"tplus:1:1"_qs} << 1 << u"kein \"+\""_qs;
    // Only the third step is refused, and the message names both its number and its text.
    QTest::newRow("+ hidden at 18")
        << u"schamanin"_qs << QStringList{u"ap:100"_qs, u"talent:2:1:18"_qs, u"tplus:2:1"_qs} << 1
        << u"Schritt 3 (tplus:2:1)"_qs;
    QTest::newRow("rituals without rituals: value")
        << u"beispiel"_qs << QStringList{u"talent:9:1:3"_qs} << 1 << u"nur bei einem Helden"_qs;
    QTest::newRow("rituals without rituals: adding")
        << u"beispiel"_qs << QStringList{u"neutalent:9:Sturmruf:1"_qs} << 1
        << u"nur bei einem Helden"_qs;
    QTest::newRow("rituals without rituals: heading")
        << u"beispiel"_qs << QStringList{u"ritualgruppe:Neu"_qs} << 1 << u"nur bei einem Helden"_qs;
    QTest::newRow("adding to a catalog group")
        << u"schamanin"_qs << QStringList{u"neutalent:4:Fallen:1"_qs} << 1 << u"Gruppe 4"_qs;
    QTest::newRow("adding without a name")
        << u"schamanin"_qs << QStringList{u"neutalent:8::1"_qs} << 1 << u"Ohne Namen"_qs;
    QTest::newRow("properties of a catalog talent")
        << u"schamanin"_qs << QStringList{u"talentart:2:1:Fallen:1"_qs} << 1 << u"Gruppe 2"_qs;
    QTest::newRow("parry beyond row 16")
        << u"schamanin"_qs << QStringList{u"pa:18"_qs} << 1 << u"keine Parade"_qs;
    QTest::newRow("deleting from an empty group")
        << u"schamanin"_qs << QStringList{u"talentweg:8:1"_qs} << 1 << u"keine Zeile 1"_qs;
    // Twenty new talents in group 8 are accepted and the 21st is refused.
    QStringList full;
    for (int k = 1; k <= 21; ++k)
        full << u"neutalent:8:Beruf %1:1"_qs.arg(k);
    QTest::newRow("a 21st talent")
        << u"schamanin"_qs << full << 1 << u"Schritt 21 (neutalent:8:Beruf 21:1)"_qs;
}

void TstVelkTalente::refused()
{
    QFETCH(QString, hero);
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    // Every row uses the same output path and checks that it is never written, so a refused run
    // must leave no file behind.
    const QString output = m_dir.filePath(u"nie.h42"_qs);
    const VelkRun r = runVelk(
        QStringList{u"held"_qs, u"bearbeiten"_qs, this->hero(hero), u"--ausgabe"_qs, output} +
        steps);
    // QTEST compares r.status with the "status" column of the current row.
    QTEST(r.status, "status");
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(output));
}

void TstVelkTalente::deleteQuestion()
{
    const QString question = u"Frage: Soll \"Ruf der Ahnen\" wirklich gelöscht werden? – "_qs;
    const QStringList args{u"held"_qs, u"bearbeiten"_qs, m_shaman, u"--json"_qs,
                           u"talentweg:9:1"_qs};
    // The first pass takes the default answer, the second passes "--antwort nein".
    for (const bool yes : {true, false}) {
        // Dropping index 3 ("--json") gives the text run, in which the question and its answer are
        // printed; with no answer given, the answer is JA.
        const VelkRun r = runVelk(args.mid(0, 3) + args.mid(4) +
                                  (yes ? QStringList{} : QStringList{u"--antwort"_qs, u"nein"_qs}));
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(question + (yes ? u"JA\n"_qs : u"NEIN\n"_qs)), qPrintable(r.out));
        // The same steps with "--json" show the result: the first ritual, "Ruf der Ahnen", stays
        // only when the answer is no.
        const VelkRun json =
            runVelk(args + (yes ? QStringList{} : QStringList{u"--antwort"_qs, u"nein"_qs}));
        const QJsonObject h = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(fieldAt(h, u"talentGroups/8/talents/0/name"_qs).toString() == u"Ruf der Ahnen",
                 !yes);
    }
}

void TstVelkTalente::printedSheet()
{
    // The edited hero on the shipped sheet: new talent, new values, the renamed ritual group.
    const QString edited = m_dir.filePath(u"bogenheld.h42"_qs);
    const QString sheet = m_dir.filePath(u"bogen.rtf"_qs);
    // Adds Seilerei to group 8 at value 17, sets the second ritual to -13 and renames the ritual
    // group, writing the result to a new file so that m_shaman is left as it is.
    const VelkRun r = runVelk({u"held"_qs, u"bearbeiten"_qs, m_shaman, u"--ausgabe"_qs, edited,
                               u"neutalent:8:Seilerei:2"_qs, u"talent:8:1:17"_qs,
                               u"talent:9:2:-13"_qs, u"ritualgruppe:Rituale der Steppe"_qs});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // bogen fills the shipped RTF template with the edited hero.
    const VelkRun printed =
        runVelk({u"bogen"_qs, edited, u"--vorlage"_qs,
                 QStringLiteral(VELK_BASE_DIR "/Vorlagen/Standard.rtf"), u"--ausgabe"_qs, sheet});
    QVERIFY2(printed.status == 0, qPrintable(printed.err));
    // The RTF is read as Latin-1 text so that the regex below can search it.
    const QString rtf = QString::fromLatin1(TestSupport::readBytes(sheet));
    // A talent's value stands in the cell after its name.
    const auto valueAfter = [&rtf](const QString& name) {
        // Matches the name, the end of its cell and the start of the next, centred bold cell, and
        // captures the optionally negative number there.
        const QRegularExpression cell(
            QRegularExpression::escape(name) +
            uR"(\\b0\\cell\s*\\pard\\intbl\\ql \\fs18 \\qc\\b (-?\d+))"_qs);
        return cell.match(rtf).captured(1);
    };
    QCOMPARE(valueAfter(u"Seilerei"_qs), u"17"_qs);
    const VelkRun json = runVelk({u"held"_qs, u"zeigen"_qs, edited, u"--json"_qs});
    const QJsonObject h = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // Ritual row 2 sits at index 1; its name is read from the edited hero, because the steps
    // changed only its value.
    const QString ritual = fieldAt(h, u"talentGroups/8/talents/1/name"_qs).toString();
    QVERIFY(!ritual.isEmpty());
    QCOMPARE(valueAfter(ritual), u"-13"_qs);
    QVERIFY(rtf.contains(u"Rituale der Steppe"_qs));
    // The old ritual heading must be gone from the sheet, not only the new one present.
    QVERIFY(!rtf.contains(u"Schamanenrituale"_qs));
}

QTEST_GUILESS_MAIN(TstVelkTalente)
#include "tst_velk_talente.moc"
