// The "Sonstiges" steps of velk held bearbeiten and velk namen experte as a black box on the
// shipped sample hero: languages with their points and messages, abilities, advancement
// parameters, the youth story with both answers, the name expert's lists and names.
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

// Test class for hero editing and the name expert. initTestCase runs once and copies a base folder
// that every test shares, so files written by one test remain for the next unless it removes them.
class TstVelkSonst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void steps_data();
    void steps();
    void refused_data();
    void refused();
    void youthStory();
    void learnedLanguagesArePrinted();
    void nameExpert_data();
    void nameExpert();
    void expertRandomIsTheGenerator();

private:
    // A base folder of our own: the youth story is written into its heroes' folder.
    QTemporaryDir m_dir;
    // Ends with '/', so folder and file names are appended directly.
    QString m_base;
    // The sample hero inside the copied Helden folder; every edit starts from this file.
    QString m_hero;
    VelkRun edit(const QStringList& steps, const QStringList& options = {});
};

// Copies Daten, Helden and Namen from VELK_BASE_DIR into the temporary folder, so files the runs
// write land there.
void TstVelkSonst::initTestCase()
{
    m_base = m_dir.path() + u'/';
    for (const char* folder : {"Daten", "Helden", "Namen"})
        TestSupport::copyFolder(QStringLiteral(VELK_BASE_DIR "/") + QString::fromLatin1(folder),
                                m_base + QString::fromLatin1(folder));
    // Rondrik: mother tongue Garethi, Thorwalsch 2; language talent 0, old languages 3; FF 12.
    m_hero = m_base + u"Helden/Beispielheld.h42"_qs;
    // A failed check in initTestCase stops all tests of the class, so no test runs without the
    // hero.
    QVERIFY(QFile::exists(m_hero));
}

// Every edit uses seed 7 and the same hero file, and options come before the steps. Two runs of
// the same steps therefore start from the same state.
VelkRun TstVelkSonst::edit(const QStringList& steps, const QStringList& options)
{
    return runVelk(QStringList{u"--basis"_qs, m_base, u"--seed"_qs, u"7"_qs, u"held"_qs,
                               u"bearbeiten"_qs, m_hero} +
                   options + steps);
}

// Each row gives the steps, the report lines that must appear in this order, and key=JSON pairs
// the hero's JSON must contain afterwards.
void TstVelkSonst::steps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("lines");  // in the report, in this order
    QTest::addColumn<QStringList>("fields"); // "key=JSON" of the hero afterwards
    const QString adjusted =
        u"Meldung: Da sich das Sprachen-Talent verringert hat, mußten die Sprachen angepaßt "
        "werden!"_qs;
    // The hero starts with Thorwalsch 2, language talent 0 and 3 old-language points. After the
    // step only Garethi 4 remains, 0 points are left for languages, and the 3 old-language points
    // stay.
    QTest::newRow("the school gives up Thorwalsch, then no points are left")
        << QStringList{u"sprache:Atak"_qs}
        << QStringList{adjusted, u"Meldung: Es sind nicht genug Punkte übrig!"_qs,
                       u"Punkte für Sprachen: 0"_qs, u"Punkte für alte Sprachen: 3"_qs}
        << QStringList{uR"(languages=[{"name":"Garethi","value":4}])"_qs};
    // Worked through: old-language points start at 3, the first step leaves 2 and the second 1.
    // The third is refused because Bosparano already stands at 2, so the points stay at 1 and the
    // JSON shows value 2.
    QTest::newRow("an old language raised to its complexity")
        << QStringList{u"sprache:*Bosparano"_qs, u"sprache:*Bosparano"_qs, u"sprache:*Bosparano"_qs}
        << QStringList{u"Punkte für alte Sprachen: 2"_qs, u"Punkte für alte Sprachen: 1"_qs,
                       u"Meldung: Der Held beherrscht diese Sprache bereits perfekt!"_qs,
                       u"Punkte für alte Sprachen: 1"_qs}
        << QStringList{
               uR"(languages=[{"name":"Garethi","value":4},{"name":"*Bosparano","value":2}])"_qs};
    // Angram takes an old-language point. Garethi is then refused for lack of points and stays at
    // 4 without a second entry.
    QTest::newRow("the mother tongue is not learned again")
        << QStringList{u"sprache:*Angram"_qs, u"sprache:Garethi"_qs}
        << QStringList{u"Meldung: Es sind nicht genug Punkte übrig!"_qs}
        << QStringList{
               uR"(languages=[{"name":"Garethi","value":4},{"name":"*Angram","value":1}])"_qs};
    // Learning and forgetting Angram moves the old-language points from 3 to 2 and back to 3.
    // Forgetting Garethi leaves it in the JSON.
    QTest::newRow("forgetting; the mother tongue stays")
        << QStringList{u"sprache:*Angram"_qs, u"spracheweg:*Angram"_qs, u"spracheweg:Garethi"_qs}
        << QStringList{u"Punkte für alte Sprachen: 2"_qs, u"Punkte für alte Sprachen: 3"_qs}
        << QStringList{uR"(languages=[{"name":"Garethi","value":4}])"_qs};
    // Everything after the step's first colon is the note, so the colon inside the note survives,
    // and the notes become exactly one entry.
    QTest::newRow("notes replaced, colons kept")
        << QStringList{u"notiz:Schuldet Alrik: 3 Dukaten"_qs} << QStringList{}
        << QStringList{uR"(notes=["Schuldet Alrik: 3 Dukaten"])"_qs};
    // The ability is appended after Schildwall in acquiredAbilities, while specialAbilities must
    // be empty.
    QTest::newRow("an ability learned")
        << QStringList{u"faehigkeit:Schneller Zug"_qs} << QStringList{}
        << QStringList{uR"(acquiredAbilities=["Schildwall","Schneller Zug"])"_qs,
                       u"specialAbilities=[]"_qs};
    // Worked through: gs 25 ends at 20, reported as "10 → 20"; mrBonus -21 ends at -20; "2w6x"
    // becomes "2W6". Out-of-range or untidy values are therefore adjusted, not refused.
    QTest::newRow("parameters corrected as the fields correct them")
        << QStringList{u"wert:gs:25"_qs, u"wert:mrBonus:-21"_qs, u"wert:leGrowthDice:2w6x"_qs}
        << QStringList{u"  gs: 10 → 20"_qs}
        << QStringList{u"gs=20"_qs, u"mrBonus=-20"_qs, uR"(leGrowthDice="2W6")"_qs};
    // ritualIncreasesPerLevel is accepted only after hasRituals is switched on. The refused table
    // checks the same field with the switch off.
    QTest::newRow("a switch opens its field")
        << QStringList{u"schalter:hasRituals"_qs, u"wert:ritualIncreasesPerLevel:7"_qs}
        << QStringList{u"  hasRituals: false → true"_qs}
        << QStringList{u"hasRituals=true"_qs, u"ritualIncreasesPerLevel=7"_qs};
}

// Runs the steps twice, once for the text report and once with --json to read the resulting hero;
// the fixed seed makes both runs start alike.
void TstVelkSonst::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, fields);
    const VelkRun r = edit(steps);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // Each search starts one character past the previous match, so the lines must appear in the
    // listed order. Appending '\n' requires each text to end a line.
    qsizetype at = 0;
    for (const QString& line : lines) {
        at = r.out.indexOf(line + u'\n', at);
        QVERIFY2(at >= 0, qPrintable(line + u"\nnot in order in\n"_qs + r.out));
        ++at;
    }
    // Only the object is read; unparsable output would give an empty object and fail every field
    // comparison.
    const QJsonObject hero =
        QJsonDocument::fromJson(edit(steps, {u"--json"_qs}).out.toUtf8()).object();
    for (const QString& f : fields) {
        const QString key = f.section(u'=', 0, 0);
        // The value is wrapped in brackets so that any JSON value, even a bare number or true,
        // parses as a one-element array. For "gs=20" the key is "gs" and "[20]" yields 20;
        // section(u'=', 1) keeps everything after the first '='.
        const QJsonDocument expected =
            QJsonDocument::fromJson(u"[%1]"_qs.arg(f.section(u'=', 1)).toUtf8());
        QCOMPARE(hero.value(key), expected.array().first());
    }
}

// The rows split two ways: status 2 for steps rejected as such, and status 1 for steps that name a
// language not spoken or a field locked in the hero's current state.
void TstVelkSonst::refused_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("a language the school does not teach")
        << QStringList{u"sprache:Elfenlied"_qs} << 2 << u"nicht erlernbar"_qs;
    // "Garethi 4", with its value, is not taken as the name Garethi.
    QTest::newRow("a language with its digit")
        << QStringList{u"sprache:Garethi 4"_qs} << 2 << u"nicht erlernbar"_qs;
    QTest::newRow("forgetting one not spoken")
        << QStringList{u"spracheweg:Isdira"_qs} << 1 << u"spricht \"Isdira\" nicht"_qs;
    QTest::newRow("an ability not on the list")
        << QStringList{u"faehigkeit:Fliegen"_qs} << 2 << u"nicht erlernbar"_qs;
    QTest::newRow("an unknown field")
        << QStringList{u"wert:stufe:3"_qs} << 2 << u"Unbekanntes Feld \"stufe\""_qs;
    QTest::newRow("a switch as a value")
        << QStringList{u"wert:mageType:1"_qs} << 2 << u"ist ein Schalter"_qs;
    QTest::newRow("a value as a switch")
        << QStringList{u"schalter:gs"_qs} << 2 << u"ist kein Schalter"_qs;
    QTest::newRow("a spell field without astral energy")
        << QStringList{u"wert:spellIncreasesPerLevel:3"_qs} << 1 << u"gesperrt"_qs;
    QTest::newRow("the mage switch without astral energy")
        << QStringList{u"schalter:mageType"_qs} << 1 << u"gesperrt"_qs;
    QTest::newRow("rituals while the switch is off")
        << QStringList{u"wert:ritualIncreasesPerLevel:3"_qs} << 1 << u"gesperrt"_qs;
}

// Writes the result to a fresh --ausgabe path and demands that no file appears there, so a refused
// step writes no hero.
void TstVelkSonst::refused()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    const QString output = m_dir.filePath(u"nie.h42"_qs);
    const VelkRun r = edit(steps, {u"--ausgabe"_qs, output});
    // QTEST compares with the row's status column directly, without a QFETCH for it.
    QTEST(r.status, "status");
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(output));
}

// The order of the runs matters. The "nein" run must leave no file, the next run creates it, and
// the file is removed again before the protected-folder run.
void TstVelkSonst::youthStory()
{
    const QString file = m_base + u"Helden/Jugend des Rondrik Eisenfaust.txt"_qs;
    const QString question =
        u"Frage: Kann die Jugend nicht finden! Soll sie neu erzeugt werden? – "_qs;
    // The answer is echoed in capitals right after the question.
    const VelkRun no = edit({u"jugend"_qs}, {u"--antwort"_qs, u"nein"_qs});
    QCOMPARE(no.status, 0);
    QVERIFY2(no.out.contains(question + u"NEIN\n"_qs), qPrintable(no.out));
    QVERIFY(!QFile::exists(file));

    const VelkRun yes = edit({u"jugend"_qs, u"jugend"_qs});
    QCOMPARE(yes.status, 0);
    QVERIFY(QFile::exists(file));
    // Asked once; shown both times.
    QCOMPARE(yes.out.count(question), 1);
    QCOMPARE(yes.out.count(u"Die ersten Jahre von Rondrik Eisenfaust\n"_qs), 2);
    QVERIFY(yes.out.contains(u"Geboren wurde er am "_qs));

    // Heroes folder write-protected: the message, and the hero unchanged.
    QVERIFY(QFile::remove(file));
    // Owner read and execute only, without write. Full owner permissions are restored right after
    // the run, so the folder stays usable and removable.
    QFile::setPermissions(m_base + u"Helden"_qs, QFile::ReadOwner | QFile::ExeOwner);
    const VelkRun failed = edit({u"jugend"_qs});
    QFile::setPermissions(m_base + u"Helden"_qs,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Still status 0: a story that could not be written is reported in the output, not by the exit
    // status.
    QCOMPARE(failed.status, 0);
    if (!QFile::exists(file)) // root writes anyway
        QVERIFY(failed.out.contains(u"Meldung: Die Jugend konnte nicht erzeugt werden!\n"_qs));
}

// Saves the edited hero to a separate file, prints it with the Standard.rtf template, and checks
// the raw bytes of the sheet.
void TstVelkSonst::learnedLanguagesArePrinted()
{
    const QString learned = m_dir.filePath(u"sprachen.h42"_qs);
    const QString sheet = m_dir.filePath(u"sprachen.rtf"_qs);
    QCOMPARE(edit({u"sprache:*Bosparano"_qs, u"sprache:*Bosparano"_qs, u"sprache:*Angram"_qs},
                  {u"--ausgabe"_qs, learned})
                 .status,
             0);
    const VelkRun printed = runVelk({u"--basis"_qs, m_base, u"bogen"_qs, learned, u"--vorlage"_qs,
                                     QStringLiteral(VELK_BASE_DIR "/Vorlagen/Standard.rtf"),
                                     u"--ausgabe"_qs, sheet});
    QCOMPARE(printed.status, 0);
    const QByteArray rtf = TestSupport::readBytes(sheet);
    // Bosparano, raised twice and refused a third time, appears as 2/2. Angram, learned once,
    // appears as 1/4, and Garethi appears with (0).
    for (const char* entry : {"Garethi (0)", "*Bosparano (2/2)", "*Angram (1/4)"})
        QVERIFY2(rtf.contains(entry), entry);
    QVERIFY(!rtf.contains("!sp"));
}

// "out" is compared with the start of stdout when the status is 0, and with the start of stderr
// otherwise.
void TstVelkSonst::nameExpert_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of the output, or of the error
    QTest::newRow("lists of a region")
        << QStringList{u"Gareth"_qs, u"--listen"_qs} << 0 << u"Vornamen:\nAlbert\n"_qs;
    QTest::newRow("noble surnames and by-names")
        << QStringList{u"almada"_qs, u"--listen"_qs, u"--adelig"_qs, u"--weiblich"_qs} << 0
        << u"Vornamen:\n"_qs;
    QTest::newRow("a region composed by the generator")
        << QStringList{u"zwerge"_qs, u"--listen"_qs} << 0
        << u"Namen aus dieser Region werden speziell erstellt und können deshalb nicht "
           "ausgewählt werden\n"_qs;
    // The surname alone prints exactly as given, without a blank in front.
    QTest::newRow("a surname alone, without a leading blank")
        << QStringList{u"Gareth"_qs, u"--nachname"_qs, u"Birkenbach"_qs} << 0 << u"Birkenbach\n"_qs;
    QTest::newRow("first, by- and surname")
        << QStringList{u"almada"_qs,     u"--weiblich"_qs, u"--adelig"_qs,
                       u"--vorname"_qs,  u"Allena"_qs,     u"--beiname"_qs,
                       u"die Fromme"_qs, u"--nachname"_qs, u"vom Weinberg"_qs}
        << 0 << u"Allena die Fromme vom Weinberg\n"_qs;
    QTest::newRow("a name the list lacks")
        << QStringList{u"Gareth"_qs, u"--vorname"_qs, u"Zork"_qs} << 2
        << u"velk: Der Vorname \"Zork\" steht nicht in der Liste"_qs;
    QTest::newRow("an unknown region")
        << QStringList{u"Mond"_qs, u"--listen"_qs} << 2 << u"velk: Die Region \"Mond\""_qs;
}

// Runs that list noble names must also contain a Nachnamen section whose first entry starts with
// "vom " and a Beinamen section whose first entry starts with "die ".
void TstVelkSonst::nameExpert()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    const VelkRun r =
        runVelk(QStringList{u"--basis"_qs, m_base, u"namen"_qs, u"experte"_qs} + args);
    QTEST(r.status, "status");
    const QString shown = r.status == 0 ? r.out : r.err;
    QVERIFY2(shown.startsWith(out), qPrintable(shown));
    if (args.contains(u"--adelig"_qs) && args.contains(u"--listen"_qs)) {
        QVERIFY(shown.contains(u"\nNachnamen:\nvom "_qs));
        QVERIFY(shown.contains(u"\nBeinamen:\ndie "_qs));
    }
}

// With the same base and seed 4, the expert's random noble name for almada must equal the plain
// generator's output, so both draw the same way.
void TstVelkSonst::expertRandomIsTheGenerator()
{
    const QStringList seed{u"--basis"_qs, m_base, u"--seed"_qs, u"4"_qs};
    const VelkRun expert = runVelk(seed + QStringList{u"namen"_qs, u"experte"_qs, u"almada"_qs,
                                                      u"--zufall"_qs, u"--adelig"_qs});
    const VelkRun generator =
        runVelk(seed + QStringList{u"namen"_qs, u"almada"_qs, u"--adelig"_qs});
    QCOMPARE(expert.status, 0);
    // Checked as non-empty first, so two empty outputs cannot pass as equal.
    QVERIFY(!expert.out.trimmed().isEmpty());
    QCOMPARE(expert.out, generator.out);
}

QTEST_GUILESS_MAIN(TstVelkSonst)
#include "tst_velk_sonst.moc"
