// The spells page's steps of velk held bearbeiten as a black box on a mage made from the
// shipped data: what they store, the questions, and the steps the page would not offer.
#include "testsupport.h"

#include <QCollator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

// Every test runs velk as a separate process through runVelk and judges only its exit status,
// standard output and error output; the mage built once in initTestCase is where every edit
// starts.
class TstVelkZauber : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void refused_data();
    void refused();
    void steps_data();
    void steps();
    void questions_data();
    void questions();
    void sortingByDomain();
    void reportOfASpellKnownTwice();

private:
    // A level-1 mage: ten spells of the catalog, 25 spell increases open.
    QString m_hero;
    // Holds the mage and every output file the tests write; QTemporaryDir deletes the directory
    // with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    // Runs "held bearbeiten" on the mage with seed 7, so the random parts of the steps come out
    // the same on every run.
    VelkRun edit(const QStringList& steps, const QStringList& options = {});
};

// QTest calls this once before the first test; if creating the mage fails, the QCOMPARE ends it
// and the test functions are not run.
void TstVelkZauber::initTestCase()
{
    m_hero = m_dir.filePath(u"magier.h42"_qs);
    // Seed 3 makes the created mage the same each run, which the fixed row numbers and counts in
    // the other tests rely on.
    const VelkRun made = runVelk({u"--seed"_qs, u"3"_qs, u"erschaffen"_qs, u"--typ"_qs,
                                  QStringLiteral(VELK_BASE_DIR "/Heldentypen/Hofmagier.p42"),
                                  u"--ausgabe"_qs, m_hero});
    QCOMPARE(made.status, 0);
}

VelkRun TstVelkZauber::edit(const QStringList& steps, const QStringList& options)
{
    // Options go between the hero file and the steps, so a row's steps always come last on the
    // command line.
    return runVelk(QStringList{u"--seed"_qs, u"7"_qs, u"held"_qs, u"bearbeiten"_qs, m_hero} +
                   options + steps);
}

void TstVelkZauber::refused_data()
{
    QTest::addColumn<QString>("hero"); // empty: the mage
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Rows whose step text cannot be read expect exit status 2; rows that read but cannot be
    // applied to the hero expect status 1.
    QTest::newRow("unknown spell") << QString() << QStringList{u"zauber:Nirgendlicht"_qs} << 2
                                   << u"keinen Zauber \"Nirgendlicht\""_qs;
    QTest::newRow("unknown order")
        << QString() << QStringList{u"zsortieren:wert"_qs} << 2 << u"Unbekannte Sortierung"_qs;
    QTest::newRow("row no number")
        << QString() << QStringList{u"zst:x:3"_qs} << 2 << u"keine Zeilennummer"_qs;
    QTest::newRow("row 0") << QString() << QStringList{u"zplus:0"_qs} << 2
                           << u"keine Zeilennummer"_qs;
    // The mage has ten spells, so row 11 is one past the end; row 0 is refused earlier, as no row
    // number at all.
    QTest::newRow("row beyond the list")
        << QString() << QStringList{u"zwert:11:5"_qs} << 1 << u"In Zeile 11 steht kein Zauber"_qs;
    QTest::newRow("deleting beyond the list")
        << QString() << QStringList{u"zweg:11"_qs} << 1 << u"Zeile 11"_qs;
    // Setting row 1 to 25 leaves it at its highest value (steps_data shows 25 ending up as 18), so
    // the second step finds no "+" and the message names step 2 with its text.
    QTest::newRow("+ hidden at the top value")
        << QString() << QStringList{u"zwert:1:25"_qs, u"zplus:1"_qs} << 1
        << u"Schritt 2 (zplus:1): Neben Zeile 1 steht kein \"+\""_qs;
    QStringList many;
    // Ten spells plus 290 copies make 300; the 291st step would add a 301st and is the one
    // refused.
    for (int i = 0; i < 291; ++i)
        many << u"zauber:Flammenpfeil"_qs;
    QTest::newRow("a 301st spell")
        << QString() << many << 1
        << u"Schritt 291 (zauber:Flammenpfeil): Der Held kennt schon 300"_qs;
    // The shipped example hero replaces the mage here, to show that spell steps are refused for a
    // hero without astral energy.
    QTest::newRow("a hero without astral energy")
        << QStringLiteral(VELK_BASE_DIR "/Helden/Beispielheld.h42")
        << QStringList{u"zauber:Flammenpfeil"_qs} << 1 << u"nur für Helden mit Astralenergie"_qs;
}

// The output file must not exist afterwards: a refused step leaves nothing written, even when
// earlier steps of the same run succeeded.
void TstVelkZauber::refused()
{
    QFETCH(QString, hero);
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    const QString output = m_dir.filePath(u"nie.h42"_qs);
    // An empty hero column stands for the mage, whose path is set only in initTestCase.
    const VelkRun r =
        runVelk(QStringList{u"held"_qs, u"bearbeiten"_qs, hero.isEmpty() ? m_hero : hero,
                            u"--json"_qs, u"--ausgabe"_qs, output} +
                steps);
    QTEST(r.status, "status");
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(output));
}

void TstVelkZauber::steps_data()
{
    QTest::addColumn<QStringList>("steps");
    // "row/field=value" of the JSON hero's spells after the steps; "count" the number of spells,
    // "pool" the open spell increases.
    QTest::addColumn<QStringList>("fields");
    // The new spell is appended as row 11 with value -5, one increase per level with one open and
    // three tries, while row 1 keeps its value 5.
    QTest::newRow("added at the end, tried at once")
        << QStringList{u"zauber:Flammenpfeil"_qs}
        << QStringList{u"count=11"_qs,           u"11/value=-5"_qs,    u"11/increasesPerLevel=1"_qs,
                       u"11/increasesLeft=1"_qs, u"11/triesLeft=3"_qs, u"1/value=5"_qs};
    // Values are corrected as the page's cell would: 25 becomes 18 and the unreadable "abc"
    // becomes 0.
    QTest::newRow("value corrected as the cell does")
        << QStringList{u"zwert:1:25"_qs, u"zwert:2:abc"_qs}
        << QStringList{u"1/value=18"_qs, u"2/value=0"_qs};
    // Increases per level are held to 1..5 here (9 becomes 5, -2 becomes 1), and the open
    // increases follow the new value.
    QTest::newRow("increases per level corrected, open ones follow")
        << QStringList{u"zst:1:9"_qs, u"zst:2:-2"_qs}
        << QStringList{u"1/increasesPerLevel=5"_qs, u"1/increasesLeft=5"_qs,
                       u"2/increasesPerLevel=1"_qs, u"2/increasesLeft=1"_qs};
    QTest::newRow("increases down to none end the tries")
        << QStringList{u"zst:1:0"_qs} << QStringList{u"1/increasesLeft=0"_qs, u"1/triesLeft=0"_qs};
    // Each "+" on row 3 takes one of the 25 open spell increases, so two presses leave 23 while
    // the number of spells stays 10.
    QTest::newRow("+ spends one attempt")
        << QStringList{u"zplus:3"_qs, u"zplus:3"_qs} << QStringList{u"pool=23"_qs, u"count=10"_qs};
    // Deleting row 2 moves the old row 3, set to -7 first, up to row 2 and leaves nine spells.
    QTest::newRow("deleting moves the later ones up")
        << QStringList{u"zwert:3:-7"_qs, u"zweg:2"_qs}
        << QStringList{u"count=9"_qs, u"2/value=-7"_qs};
    // The second "zalleweg" meets an empty list and does nothing; the spell added afterwards is
    // then the only one.
    QTest::newRow("all gone, then nothing to delete")
        << QStringList{u"zalleweg"_qs, u"zalleweg"_qs, u"zauber:Flammenpfeil"_qs}
        << QStringList{u"count=1"_qs, u"1/increasesLeft=1"_qs};
}

void TstVelkZauber::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, fields);
    const VelkRun r = edit(steps, {u"--json"_qs});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // With --json the run prints the hero as JSON; its "spells" array is in row order, so row n is
    // index n - 1.
    const QJsonObject hero = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray spells = hero.value(u"spells").toArray();
    for (const QString& f : fields) {
        // "11/value=-5" splits into the key "11/value" and the expected -5; the key then gives
        // index 10 and the field "value".
        const QString key = f.section(u'=', 0, 0);
        const int expected = f.section(u'=', 1).toInt();
        int actual = 0;
        // Two keys are no rows: "count" is the length of the array and "pool" the hero's
        // spellIncreasesLeft.
        if (key == u"count")
            actual = int(spells.size());
        else if (key == u"pool")
            actual = hero.value(u"spellIncreasesLeft").toInt();
        else
            actual = spells.at(key.section(u'/', 0, 0).toInt() - 1)
                         .toObject()
                         .value(key.section(u'/', 1))
                         .toInt();
        QVERIFY2(actual == expected, qPrintable(u"%1 is %2"_qs.arg(key).arg(actual)));
    }
}

void TstVelkZauber::questions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question"); // the one question of the run
    QTest::addColumn<int>("count");
    // Deleting after "ja" leaves nine of the ten spells; "nein" keeps all ten.
    QTest::newRow("one, yes") << QStringList{u"zweg:1"_qs} << u"ja"_qs
                              << u"Frage: \"Flammenpfeil\" wirklich löschen? – JA"_qs << 9;
    QTest::newRow("one, no") << QStringList{u"zweg:1"_qs} << u"nein"_qs
                             << u"Frage: \"Flammenpfeil\" wirklich löschen? – NEIN"_qs << 10;
    QTest::newRow("all, no") << QStringList{u"zalleweg"_qs} << u"nein"_qs
                             << u"Frage: Wirklich ALLE Zauber löschen? – NEIN"_qs << 10;
    // After the first "zalleweg" no spell remains, so the second asks nothing and the run shows
    // exactly one question.
    QTest::newRow("all, then all of none: no second question")
        << QStringList{u"zalleweg"_qs, u"zalleweg"_qs} << u"ja"_qs
        << u"Frage: Wirklich ALLE Zauber löschen? – JA"_qs << 0;
}

void TstVelkZauber::questions()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(int, count);
    const QString output = m_dir.filePath(u"fragen.h42"_qs);
    // Removing the file of an earlier row keeps the check below from reading that row's result if
    // this run wrote nothing.
    QFile::remove(output);
    const VelkRun r = edit(steps, {u"--antwort"_qs, answer, u"--ausgabe"_qs, output});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains(question), qPrintable(r.out));
    QCOMPARE(r.out.count(u"Frage:"_qs), 1);
    // The written file is read back with "held zeigen" to count the spells actually stored, not
    // just those reported.
    const VelkRun shown = runVelk({u"held"_qs, u"zeigen"_qs, u"--json"_qs, output});
    QCOMPARE(QJsonDocument::fromJson(shown.out.toUtf8()).object().value(u"spells").toArray().size(),
             count);
}

void TstVelkZauber::sortingByDomain()
{
    // The added spell makes eleven, so the sort has to place the new row among the others.
    const VelkRun r = edit({u"zauber:Flammenpfeil"_qs, u"zsortieren:gebiet"_qs}, {u"--json"_qs});
    QCOMPARE(r.status, 0);
    const QJsonArray spells =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(u"spells").toArray();
    QCOMPARE(spells.size(), 11);
    // Domains and names are compared with German, case-insensitive collation, so umlauts and
    // letter case order as the sort is expected to.
    QCollator german(QLocale(QLocale::German, QLocale::Germany));
    german.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 1; i < spells.size(); ++i) {
        const QJsonObject a = spells[i - 1].toObject();
        const QJsonObject b = spells[i].toObject();
        const QString da = a.value(u"domain").toString();
        const QString db = b.value(u"domain").toString();
        // Neighbours must never fall in domain order; only where two domains are equal as text
        // does the name decide.
        QVERIFY2(german.compare(da, db) <= 0, qPrintable(da + u" / "_qs + db));
        if (da == db)
            QVERIFY(german.compare(a.value(u"name").toString(), b.value(u"name").toString()) <= 0);
    }
}

void TstVelkZauber::reportOfASpellKnownTwice()
{
    // The mage knows "Flammenpfeil" in row 1; the copy is told apart in the report.
    const VelkRun r = edit({u"zauber:Flammenpfeil"_qs, u"zwert:11:3"_qs});
    QCOMPARE(r.status, 0);
    // Only the report from step 2 on is checked, so lines of step 1 can neither satisfy nor break
    // the test.
    const QString second = r.out.mid(r.out.indexOf(u"Schritt 2"_qs));
    // The copy in row 11 is reported as "Flammenpfeil (2)", with its starting value -5 changed to
    // 3.
    QVERIFY2(second.contains(u"  Flammenpfeil (2).value: -5 → 3\n"_qs), qPrintable(r.out));
    // No line of that part may name the spell without the number, which would confuse it with row
    // 1.
    QVERIFY2(!second.contains(u"  Flammenpfeil."_qs), qPrintable(r.out));
}

QTEST_GUILESS_MAIN(TstVelkZauber)
#include "tst_velk_zauber.moc"
