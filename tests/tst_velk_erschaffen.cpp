// velk erschaffen, instantheld, held ap, jugend and voraussetzungen as a black box on the
// shipped data.
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

namespace {

// Builds the path of a shipped hero type. The name comes in as UTF-16 so umlauts such as in
// Söldner survive.
QString type(const char16_t* name)
{
    return QStringLiteral(VELK_BASE_DIR "/Heldentypen/") + QString::fromUtf16(name) + u".p42"_qs;
}

} // namespace

class TstVelkErschaffen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void madeHeroesLoad_data();
    void madeHeroesLoad();
    void usageErrors_data();
    void usageErrors();
    void adventurePoints();
    void youthStory();
    void requirements();

private:
    // Holds all created files and is removed with the object.
    QTemporaryDir m_dir;
};

// Each row is a full creation call plus one line its printout must contain as a whole line, since
// the output is split on newlines before the lookup.
void TstVelkErschaffen::madeHeroesLoad_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("shows"); // a line of the printed hero
    QTest::newRow("wizard, mage with everything")
        << QStringList{u"erschaffen"_qs,
                       u"--typ"_qs,
                       type(u"Hofmagier"),
                       u"--beruf"_qs,
                       u"Schreiber"_qs,
                       u"--fertigkeit"_qs,
                       u"5"_qs,
                       u"--akademie"_qs,
                       u"Akademie der Funken zu Gareth"_qs,
                       u"--regionalmod"_qs,
                       u"Flusstal"_qs,
                       u"--region"_qs,
                       u"Gareth"_qs,
                       u"--muttersprache"_qs,
                       u"Thorwalsch"_qs}
        << u"  Besuchte Magierakademie: Akademie der Funken zu Gareth"_qs;
    // --werte takes all 14 values as one space-separated argument.
    QTest::newRow("wizard, given values, female warrior")
        << QStringList{u"erschaffen"_qs,
                       u"--typ"_qs,
                       type(u"Söldner"),
                       u"--werte"_qs,
                       u"12 10 10 10 10 14 13 2 2 2 3 4 5 4"_qs,
                       u"--akademie"_qs,
                       u"Axtbrüder vom Bergland"_qs,
                       u"--weiblich"_qs}
        << u"Offene Steigerungen: Talente 35, Zauber 0, Rituale 0"_qs;
    // With --werte given, --wiederholen 2 still changes the result: this row expects 30 open
    // talent increases.
    QTest::newRow("wizard, values given after two re-rolls")
        << QStringList{u"erschaffen"_qs,
                       u"--typ"_qs,
                       type(u"Abenteurer"),
                       u"--wiederholen"_qs,
                       u"2"_qs,
                       u"--werte"_qs,
                       u"14 10 10 10 10 10 10 2 4 2 3 4 5 4"_qs}
        << u"Offene Steigerungen: Talente 30, Zauber 0, Rituale 0"_qs;
    QTest::newRow("instant hero of level 30")
        << QStringList{u"instantheld"_qs, u"--typ"_qs, type(u"Söldner"), u"--stufe"_qs, u"30"_qs}
        << u"Abenteuerpunkte: 43500 (nächste Stufe ab 46500)"_qs;
    // The row expects an empty weapon list for this mage.
    QTest::newRow("instant mage, spells from domains")
        << QStringList{u"instantheld"_qs, u"--typ"_qs,     type(u"Hofmagier"),  u"--stufe"_qs,
                       u"7"_qs,           u"--gebiete"_qs, u"Heilung,Kampf"_qs, u"--prozent"_qs,
                       u"100"_qs,         u"--weiblich"_qs}
        << u"Waffen (0):"_qs;
}

// Seed 21 goes in front of every row. Two runs into different files must print the same text and
// write the same bytes.
void TstVelkErschaffen::madeHeroesLoad()
{
    QFETCH(QStringList, args);
    QFETCH(QString, shows);
    const QString a = m_dir.filePath(u"a.h42"_qs);
    const QString b = m_dir.filePath(u"b.h42"_qs);
    const QStringList seeded = QStringList{u"--seed"_qs, u"21"_qs} + args;
    const VelkRun first = runVelk(seeded + QStringList{u"--ausgabe"_qs, a});
    QCOMPARE(first.err, QString());
    QCOMPARE(first.status, 0);
    QVERIFY2(first.out.split(u'\n').contains(shows), qPrintable(first.out));
    const VelkRun again = runVelk(seeded + QStringList{u"--ausgabe"_qs, b});
    QCOMPARE(again.out, first.out);
    QCOMPARE(TestSupport::readBytes(b), TestSupport::readBytes(a));

    // The hero is read back from disk with held zeigen to check the written file loads.
    const VelkRun shown = runVelk({u"held"_qs, u"zeigen"_qs, a});
    QCOMPARE(shown.err, QString());
    QCOMPARE(shown.status, 0);
    // What was printed is what was written, apart from the birth-month message.
    QVERIFY(first.out.endsWith(shown.out));
}

// Each row here is run with --ausgabe appended, so every refusal must come before anything is
// written.
void TstVelkErschaffen::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QStringList mage{u"erschaffen"_qs, u"--typ"_qs, type(u"Hofmagier")};
    const QStringList instant{u"instantheld"_qs, u"--typ"_qs, type(u"Hofmagier"), u"--stufe"_qs};
    QTest::newRow("no type") << QStringList{u"erschaffen"_qs} << u"Aufruf: velk erschaffen"_qs;
    // --fertigkeit accepts only 3, 4 or 5.
    QTest::newRow("skill 6") << mage + QStringList{u"--fertigkeit"_qs, u"6"_qs}
                             << u"3, 4 oder 5"_qs;
    // --werte needs exactly 14 numbers, so 13 are refused.
    QTest::newRow("13 values") << mage + QStringList{u"--werte"_qs,
                                                     u"1 2 3 4 5 6 7 8 9 10 11 12 13"_qs}
                               << u"14 Zahlen"_qs;
    // The first value is 15, one above the 14 that creation allows for a good attribute.
    QTest::newRow("value above 14")
        << mage + QStringList{u"--werte"_qs, u"15 13 13 10 10 10 10 4 4 4 4 4 4 4"_qs}
        << u"Bei der Erschaffung darf keine gute Eigenschaft über 14 liegen!"_qs;
    QTest::newRow("requirements unmet")
        << mage + QStringList{u"--werte"_qs, u"10 12 13 10 10 10 10 4 4 4 4 4 4 4"_qs}
        << u"Die Werte erfüllen noch nicht die Voraussetzungen!"_qs;
    QTest::newRow("unknown profession") << mage + QStringList{u"--beruf"_qs, u"Astronaut"_qs}
                                        << u"Den Beruf \"Astronaut\" gibt es nicht"_qs;
    // The academy is looked up among mage academies only, so a warrior school is refused for a
    // mage type.
    QTest::newRow("warrior academy for a mage")
        << mage + QStringList{u"--akademie"_qs, u"Reiterschule im Seenland"_qs}
        << u"Die Magierakademie \"Reiterschule im Seenland\" gibt es nicht"_qs;
    QTest::newRow("unknown regional modification")
        << mage + QStringList{u"--regionalmod"_qs, u"Mond"_qs} << u"Die Regionalmodifikation"_qs;
    // The birth region is matched case-sensitively, as the namen command does.
    QTest::newRow("region in other case")
        << mage + QStringList{u"--region"_qs, u"GARETH"_qs} << u"Die Geburtsregion \"GARETH\""_qs;
    QTest::newRow("unknown mother tongue")
        << mage + QStringList{u"--muttersprache"_qs, u"Zhayad"_qs} << u"Die Muttersprache"_qs;
    QTest::newRow("re-rolls below 0")
        << mage + QStringList{u"--wiederholen"_qs, u"-1"_qs} << u"Die Zahl der Würfe"_qs;
    // --wiederholen 0 does not bypass the requirement check on the given values.
    QTest::newRow("re-rolls that miss the requirements")
        << mage + QStringList{u"--wiederholen"_qs, u"0"_qs, u"--werte"_qs,
                              u"10 12 13 10 10 10 10 4 4 4 4 4 4 4"_qs}
        << u"Die Werte erfüllen noch nicht die Voraussetzungen!"_qs;
    // Levels 0, 31 and the text "abc" all give the same range message.
    QTest::newRow("level 0") << instant + QStringList{u"0"_qs}
                             << u"Die Stufe muß zwischen 1 und 30 liegen!"_qs;
    QTest::newRow("level 31") << instant + QStringList{u"31"_qs}
                              << u"Die Stufe muß zwischen 1 und 30 liegen!"_qs;
    QTest::newRow("level abc") << instant + QStringList{u"abc"_qs}
                               << u"Die Stufe muß zwischen 1 und 30 liegen!"_qs;
    // "," lists no domain at all.
    QTest::newRow("no domain") << instant + QStringList{u"3"_qs, u"--gebiete"_qs, u","_qs}
                               << u"Wenigstens EIN Zaubergebiet wäre praktisch!"_qs;
    // Domain names are case-sensitive: "kampf" is refused where "Kampf" works.
    QTest::newRow("unknown domain") << instant + QStringList{u"3"_qs, u"--gebiete"_qs, u"kampf"_qs}
                                    << u"Das Zaubergebiet \"kampf\" gibt es nicht"_qs;
    // --prozent accepts only steps of 10 up to 100.
    QTest::newRow("percent 55") << instant + QStringList{u"3"_qs, u"--gebiete"_qs, u"Kampf"_qs,
                                                         u"--prozent"_qs, u"55"_qs}
                                << u"10, 20, ... oder 100 Prozent"_qs;
    QTest::newRow("spell mode with domains")
        << instant + QStringList{u"3"_qs, u"--zauber"_qs, u"typ"_qs, u"--gebiete"_qs, u"Kampf"_qs}
        << u"--zauber kennt nur"_qs;
    // The non-number is refused as a usage error with status 2, before anything is read or
    // written.
    QTest::newRow("points not a number")
        << QStringList{u"held"_qs, u"ap"_qs, u"x.h42"_qs, u"viele"_qs} << u"\"viele\""_qs;
    // An empty name is passed explicitly as its own argument.
    QTest::newRow("story without a name")
        << QStringList{u"jugend"_qs, QString(), u"--geburt"_qs, u"1"_qs, u"1"_qs, u"1"_qs}
        << u"ohne Namen"_qs;
    QTest::newRow("story in month 14")
        << QStringList{u"jugend"_qs, u"Bo"_qs, u"--geburt"_qs, u"1"_qs, u"14"_qs, u"1"_qs}
        << u"Den Monat 14 gibt es nicht"_qs;
    // --geburt needs three numbers, so one number gives the usage line.
    QTest::newRow("story without a date")
        << QStringList{u"jugend"_qs, u"Bo"_qs, u"--geburt"_qs, u"1"_qs} << u"Aufruf"_qs;
    QTest::newRow("requirements of nothing") << QStringList{u"voraussetzungen"_qs} << u"Aufruf"_qs;
}

// Status 2, nothing on stdout, the fragment in stderr, and no output file.
void TstVelkErschaffen::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString output = m_dir.filePath(u"nie.h42"_qs);
    const VelkRun r = runVelk(args + QStringList{u"--ausgabe"_qs, output});
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QVERIFY(!QFile::exists(output));
}

// Builds a level-1 mage with seed 3, then raises it to 600 AP, which is level 4. Three rises allow
// a shift of 3×5 = 15 either way, so 16 is refused and nothing is written.
void TstVelkErschaffen::adventurePoints()
{
    const QString hero = m_dir.filePath(u"stufe1.h42"_qs);
    const QString raised = m_dir.filePath(u"stufe4.h42"_qs);
    QCOMPARE(runVelk({u"--seed"_qs, u"3"_qs, u"erschaffen"_qs, u"--typ"_qs, type(u"Hofmagier"),
                      u"--ausgabe"_qs, hero})
                 .status,
             0);
    const VelkRun tooFar = runVelk({u"held"_qs, u"ap"_qs, hero, u"600"_qs, u"--verschiebung"_qs,
                                    u"16"_qs, u"--ausgabe"_qs, raised});
    QCOMPARE(tooFar.status, 2);
    QVERIFY2(tooFar.err.contains(u"zwischen -15 und 15"_qs), qPrintable(tooFar.err));
    QVERIFY(!QFile::exists(raised));

    const VelkRun r = runVelk({u"held"_qs, u"ap"_qs, hero, u"600"_qs, u"--verschiebung"_qs,
                               u"-15"_qs, u"--ausgabe"_qs, raised});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // Hofmagier: 20 talent and 25 spell increases per level, 5 of them shiftable.
    QCOMPARE(r.out, u"Abenteuerpunkte: 600\nStufe: 4\nOffene Talentsteigerungen: 95\n"
                    "Offene Zaubersteigerungen: 85\nOffene Ritualsteigerungen: 0\n"
                    "Fällige Eigenschaftssteigerungen: 3\n"
                    "Fällige Senkungsversuche schlechter Eigenschaften: 3\n"
                    "Fällige Energiewürfe: 3\nFällige Umwandlungen in AE: 4\n"_qs);
    const VelkRun shown = runVelk({u"held"_qs, u"zeigen"_qs, raised});
    QCOMPARE(shown.status, 0);
    QVERIFY(shown.out.contains(u"\nStufe: 4 (unbekannt)\n"_qs));

    // Back to level 1: nothing is left to shift, and nothing falls below 0.
    const VelkRun down = runVelk({u"held"_qs, u"ap"_qs, raised, u"0"_qs});
    // Dropping to 0 AP takes back the 60 talent increases of the three rises: 95 - 60 = 35. The
    // rolls due return to 0.
    QVERIFY2(down.out.contains(u"Stufe: 1\nOffene Talentsteigerungen: 35\n"_qs),
             qPrintable(down.out));
    QVERIFY(down.out.contains(u"Fällige Energiewürfe: 0\n"_qs));
}

// Seed 4 fixes the story. Birth on 5 13 -12 prints "5. Namenloser 12 v. Hal", and --weiblich gives
// "sie".
void TstVelkErschaffen::youthStory()
{
    const QStringList args{u"--seed"_qs,     u"4"_qs,          u"jugend"_qs,
                           u"Ida Wendel"_qs, u"--weiblich"_qs, u"--geburt"_qs,
                           u"5"_qs,          u"13"_qs,         u"-12"_qs};
    const VelkRun r = runVelk(args);
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.startsWith(u"Die ersten Jahre von Ida Wendel\n\nGeboren wurde sie am 5. "
                             "Namenloser 12 v. Hal\n"_qs));
    QVERIFY(r.out.contains(u"\nDie Kindheit:\n"_qs) && r.out.contains(u"\nDie Jugend:\n"_qs));
    const QString file = m_dir.filePath(u"jugend.txt"_qs);
    QCOMPARE(runVelk(args + QStringList{u"--ausgabe"_qs, file}).status, 0);
    // The file must hold exactly the printed text with CRLF line ends, compared as Latin-1 bytes.
    QCOMPARE(TestSupport::readBytes(file), QString(r.out).replace(u"\n"_qs, u"\r\n"_qs).toLatin1());
}

// Prints the Söldner requirements exactly as the type stores them, including the uneven spacing
// around the operators.
void TstVelkErschaffen::requirements()
{
    const VelkRun r = runVelk({u"voraussetzungen"_qs, type(u"Söldner")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, u"MU > 11\nGE >= 11\nKK >= 12\nAG <=6\nTA <5\nGG >=4\nJZ >3\n"_qs);
    const VelkRun none = runVelk({u"voraussetzungen"_qs, m_dir.filePath(u"fehlt.p42"_qs)});
    // A type file that does not exist exits with status 1, not the usage-error status 2.
    QCOMPARE(none.status, 1);
}

QTEST_GUILESS_MAIN(TstVelkErschaffen)
#include "tst_velk_erschaffen.moc"
