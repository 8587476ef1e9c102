/*
 * Checks how an Outcome reports what happened, whether it is built by its factory functions, by
 * chained notes, by merging, or by LineFaults condensing line faults. Each row gives an Outcome
 * with the expected ok flag, its formatted messages and the line of its error, or of its first
 * note when there is no error. tellsWhatHappened checks all of these for one row.
 */
#include "common/linefaults.h"
#include "common/outcome.h"

#include <QTest>

// Registers Outcome as a metatype so that it can be a QTest column read back with QFETCH.
Q_DECLARE_METATYPE(Outcome)

class TstOutcome : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tellsWhatHappened_data();
    void tellsWhatHappened();
};

void TstOutcome::tellsWhatHappened_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("firstLine"); // of the error, else of the first note

    QTest::newRow("success") << Outcome::success() << true << QStringList{} << 0;
    QTest::newRow("bare error") << Outcome::failure(u"kaputt"_qs) << false
                                << QStringList{u"kaputt"_qs} << 0;
    QTest::newRow("error in a file") << Outcome::failure(u"fehlt"_qs, u"Daten\\a.dat"_qs) << false
                                     << QStringList{u"Daten\\a.dat: fehlt"_qs} << 0;
    // With a file and a line, the message reads "file, Zeile N: text"; with only a file, it reads
    // "file: text".
    QTest::newRow("error at a line")
        << Outcome::failure(u"keine Zahl"_qs, u"Daten\\a.dat"_qs, 3) << false
        << QStringList{u"Daten\\a.dat, Zeile 3: keine Zahl"_qs} << 3;
    QTest::newRow("worded error keeps its text")
        << Outcome::wordedFailure(u"Die Datei \"a.dat\" fehlt."_qs, u"a.dat"_qs, 2) << false
        << QStringList{u"Die Datei \"a.dat\" fehlt."_qs} << 2;
    Outcome notes;
    notes.addNote(u"zu lang"_qs, u"b.dat"_qs, 7).addWordedNote(u"So steht es da."_qs, u"c"_qs, 1);
    QTest::newRow("notes keep the file usable")
        << notes << true << QStringList{u"b.dat, Zeile 7: zu lang"_qs, u"So steht es da."_qs} << 7;
    // The first error wins; every note is kept, the error shown before them.
    Outcome merged = Outcome::success().addNote(u"erste"_qs);
    // Fehler A stays the error and Fehler B is dropped; erste and zweite follow in the order they
    // were added.
    merged.merge(Outcome::failure(u"Fehler A"_qs).addNote(u"zweite"_qs));
    merged.merge(Outcome::failure(u"Fehler B"_qs));
    QTest::newRow("merge") << merged << false
                           << QStringList{u"Fehler A"_qs, u"erste"_qs, u"zweite"_qs} << 0;

    LineFaults faults;
    faults.add(4, u"Die Zeile wird übergangen."_qs);
    faults.add(9, u"Auch diese."_qs);
    faults.add(12, u"Und diese."_qs);
    // Only the first fault is spelled out, with the file name quoted; the other two are counted.
    // The outcome stays ok.
    QTest::newRow("line faults: the first, the rest counted")
        << faults.outcome(u"Daten\\kraut.dat"_qs) << true
        << QStringList{u"\"Daten\\kraut.dat\", Zeile 4: Die Zeile wird übergangen. "
                       "(Weitere fehlerhafte Zeilen: 2.)"_qs}
        << 4;
    QTest::newRow("no line faults") << LineFaults().outcome(u"x"_qs) << true << QStringList{} << 0;
}

void TstOutcome::tellsWhatHappened()
{
    QFETCH(Outcome, outcome);
    QFETCH(bool, ok);
    QFETCH(QStringList, messages);
    QFETCH(int, firstLine);

    QCOMPARE(outcome.ok(), ok);
    QCOMPARE(bool(outcome), ok);
    QCOMPARE(outcome.messages(), messages);
    QCOMPARE(outcome.error().text.isEmpty(), ok);
    // With no notes, value(0) yields a default note, whose line the success rows expect to be 0.
    const int line = !ok ? outcome.error().line : outcome.notes().value(0).line;
    QCOMPARE(line, firstLine);
}

QTEST_GUILESS_MAIN(TstOutcome)
#include "tst_outcome.moc"
