// velk bibliothek, schatz, labor, verschluesseln and entschluesseln as a black box.
#include "testsupport.h"

#include <QTest>

namespace {

// Complete book data, used by the treasure row and by every seeded run.
const QString kComplete = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/bookdata/complete");
// A 52-letter key, first lower case then upper case, that is the alphabet with a and b swapped in
// each case. With it "Geheimgang" enciphers to "Geheimgbng".
const QString kSwapAB = u"bacdefghijklmnopqrstuvwxyzBACDEFGHIJKLMNOPQRSTUVWXYZ"_qs;

// Prepends --basis and the folder. Options such as --seed go at the front of args, before the
// command, as the seeded runs do.
QStringList withBase(const QString& base, const QStringList& args)
{
    return QStringList{u"--basis"_qs, base} + args;
}

} // namespace

class TstVelkRetorte : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runs_data();
    void runs();
    void seedRepeatsOutput_data();
    void seedRepeatsOutput();
};

// Each row gives the arguments, stdin bytes, status, the expected start of stdout, and a stderr
// fragment. An empty expected stdout puts no limit on stdout, since every string starts with the
// empty one.
void TstVelkRetorte::runs_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of stdout
    QTest::addColumn<QString>("err"); // a part of stderr; empty: stderr stays empty
    // The input mixes ASCII, a line break, Ä, ß and digits. The expected cipher changes only a and
    // b, so everything else must pass through unchanged.
    const QByteArray text = "der Geheimgang ist in der Ostwand!\nÄrger mit Maß: 42";
    QTest::newRow("enciphers stdin")
        << QStringList{u"verschluesseln"_qs, kSwapAB} << text << 0
        << u"der Geheimgbng ist in der Ostwbnd!\nÄrger mit Mbß: 42"_qs << QString();
    // Deciphering the enciphered text with the same key must give back the original UTF-8 input.
    QTest::newRow("deciphers stdin")
        << QStringList{u"entschluesseln"_qs, kSwapAB}
        << QByteArray("der Geheimgbng ist in der Ostwbnd!\nÄrger mit Mbß: 42") << 0
        << QString::fromUtf8(text) << QString();
    // This key is still 52 characters long, but 'a' occurs three times while 'b' and 'Z' are
    // missing. The check must therefore test the letters, not only the length.
    QTest::newRow("key with a letter twice")
        << QStringList{u"verschluesseln"_qs, u"a"_qs + kSwapAB.mid(1, 50) + u"a"_qs} << QByteArray()
        << 2 << QString() << u"Der Schlüssel muss aus 52 Buchstaben"_qs;
    QTest::newRow("no key") << QStringList{u"entschluesseln"_qs} << QByteArray() << 2 << QString()
                            << u"Aufruf: velk entschluesseln SCHLUESSEL"_qs;
    // Seed 3 fixes the treasure; only the start, "Gold:" and the indent of the next line, is
    // compared.
    QTest::newRow("treasure") << withBase(kComplete, {u"--seed"_qs, u"3"_qs, u"schatz"_qs, u"1"_qs})
                              << QByteArray() << 0 << u"Gold:\n  "_qs << QString();
    QTest::newRow("price that is no number")
        << withBase(QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/treasure/bad-price"),
                    {u"schatz"_qs, u"3"_qs})
        << QByteArray() << 1 << QString()
        << u"Der Preis \"ein Vermögen\" des Gegenstands \"Silberring\" ist keine Zahl."_qs;
    // The same faulty folder with another command gives status 0, with a note on stderr naming the
    // missing talent file.
    QTest::newRow("missing data is named")
        << withBase(QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/treasure/bad-price"),
                    {u"bibliothek"_qs})
        << QByteArray() << 0 << QString() << u"Hinweis: Die Talentdatei"_qs;
    // Size limits are 0 to 3 for the library and 0 to 2 for the laboratory, as the messages state;
    // 4 and 3 are each one too large.
    QTest::newRow("library size out of range")
        << QStringList{u"bibliothek"_qs, u"--groesse"_qs, u"4"_qs} << QByteArray() << 2 << QString()
        << u"Die Größe muss zwischen 0 und 3 liegen."_qs;
    QTest::newRow("magic share not a number")
        << QStringList{u"bibliothek"_qs, u"--magisch"_qs, u"viel"_qs} << QByteArray() << 2
        << QString() << u"Der magische Anteil \"viel\" ist keine ganze Zahl."_qs;
    QTest::newRow("treasure without a size") << QStringList{u"schatz"_qs} << QByteArray() << 2
                                             << QString() << u"Aufruf: velk schatz 0-3"_qs;
    QTest::newRow("laboratory too large")
        << QStringList{u"labor"_qs, u"3"_qs} << QByteArray() << 2 << QString()
        << u"Die Größe muss zwischen 0 und 2 liegen."_qs;
}

// Passes the row's input bytes to runVelk as stdin and compares the status first, printing stderr
// when it differs.
void TstVelkRetorte::runs()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const TestSupport::VelkRun run = TestSupport::runVelk(args, input);
    QVERIFY2(run.status == status, qPrintable(run.err));
    QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
    // An empty expected fragment means stderr must stay empty, not just unchecked.
    if (err.isEmpty())
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
}

void TstVelkRetorte::seedRepeatsOutput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("library") << QStringList{u"bibliothek"_qs,  u"--groesse"_qs, u"3"_qs,
                                            u"--qualitaet"_qs, u"2"_qs,         u"--magisch"_qs,
                                            u"50"_qs};
    QTest::newRow("treasure") << QStringList{u"schatz"_qs, u"3"_qs};
    QTest::newRow("laboratory") << QStringList{u"labor"_qs, u"2"_qs};
}

// The same seed must repeat stdout exactly, and seed 78 must change it. The first run must also
// leave stderr empty, so the complete fixture gives no notes.
void TstVelkRetorte::seedRepeatsOutput()
{
    QFETCH(QStringList, args);
    // The lambda captures args by reference and puts --basis, the complete fixture and the seed in
    // front of them.
    const auto run = [&](const QString& seed) {
        return TestSupport::runVelk(withBase(kComplete, QStringList{u"--seed"_qs, seed} + args));
    };
    const TestSupport::VelkRun first = run(u"77"_qs);
    QCOMPARE(first.status, 0);
    QVERIFY2(first.err.isEmpty(), qPrintable(first.err));
    QCOMPARE(run(u"77"_qs).out, first.out);
    QVERIFY(run(u"78"_qs).out != first.out);
}

QTEST_GUILESS_MAIN(TstVelkRetorte)
#include "tst_velk_retorte.moc"
