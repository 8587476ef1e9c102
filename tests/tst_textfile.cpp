#include "common/textfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TstTextFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyByteRoundTrips();
    void writtenTextReadsBackExactly_data();
    void writtenTextReadsBackExactly();
    void decodesUtf8AndWindows1252_data();
    void decodesUtf8AndWindows1252();
    void splitsLines_data();
    void splitsLines();
    void writesCrLfWindows1252();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void savingRemovesLeftoverCopies_data();
    void savingRemovesLeftoverCopies();
    void missingAndUnreadableFiles();
    void leadingNumberRule_data();
    void leadingNumberRule();
    void integerLine_data();
    void integerLine();
    void readerPastTheEnd();
    void realsUseDecimalComma();
};

void TstTextFile::everyByteRoundTrips()
{
    QByteArray bytes;
    for (int b = 0x20; b <= 0xFF; ++b)
        bytes.append(static_cast<char>(b));
    const QString text = TextFile::decodeWindows1252(bytes);
    QCOMPARE(text.size(), bytes.size());
    QCOMPARE(TextFile::encodeWindows1252(text), bytes);
    QCOMPARE(text.at(0x80 - 0x20), QChar(0x20AC)); // euro sign
    QCOMPARE(text.at(0xE4 - 0x20), QChar(u'ä'));
    QCOMPARE(TextFile::encodeWindows1252(QStringLiteral("日")), QByteArray("?"));

    // Every pair of characters the table holds (a lead byte meeting a following one) reads back
    // as written: then no byte can turn into another character.
    for (const QChar first : text) {
        for (const QChar second : text) {
            const QStringList pair{QString(first) + second};
            const QStringList back =
                TextFile::splitLines(TextFile::decode(TextFile::encodeLines(pair)));
            if (back != pair)
                QFAIL(qPrintable(u"U+%1 U+%2"_qs.arg(int(first.unicode()), 4, 16, QChar(u'0'))
                                     .arg(int(second.unicode()), 4, 16, QChar(u'0'))));
        }
    }
}

void TstTextFile::writtenTextReadsBackExactly_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("asWindows1252");
    QTest::newRow("plain") << QStringList{u"Rüstung"_qs, u"€ 5"_qs} << true;
    // Their Windows-1252 bytes would be valid UTF-8 holding "ä", "€" and U+FEFF.
    QTest::newRow("two-byte form") << QStringList{u"Ã¤rger"_qs} << false;
    QTest::newRow("three-byte form") << QStringList{u"x"_qs, u"â‚¬"_qs} << false;
    QTest::newRow("looks like a byte-order mark") << QStringList{u"ï»¿Mut"_qs} << false;
    // A byte-order mark in front of bytes that are no UTF-8 at all.
    QTest::newRow("mark before non-UTF-8") << QStringList{u"ï»¿\u00ff"_qs} << false;
}

void TstTextFile::writtenTextReadsBackExactly()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, asWindows1252);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"held.h42"_qs);
    QVERIFY(TextFile::writeLines(path, lines));
    QCOMPARE(*TextFile::readLines(path), lines);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.startsWith("\xef\xbb\xbf"), !asWindows1252);
}

void TstTextFile::decodesUtf8AndWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("windows-1252") << QByteArray("R\xfcstung") << QStringLiteral("Rüstung");
    QTest::newRow("utf-8") << QByteArray("R\xc3\xbcstung") << QStringLiteral("Rüstung");
    QTest::newRow("utf-8 bom") << QByteArray("\xef\xbb\xbfMut") << QStringLiteral("Mut");
    QTest::newRow("ascii") << QByteArray("Mut") << QStringLiteral("Mut");
    // Looks like a lead byte but is not followed by a continuation byte.
    QTest::newRow("broken utf-8 is 1252") << QByteArray("\xc3(") << QStringLiteral("Ã(");
    QTest::newRow("overlong is 1252") << QByteArray("\xc0\xaf") << QStringLiteral("À¯");
    QTest::newRow("truncated at end") << QByteArray("a\xe2\x82") << QStringLiteral("aâ‚");
}

void TstTextFile::decodesUtf8AndWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFile::decode(bytes), text);
}

void TstTextFile::splitsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("lf") << QStringLiteral("a\nb\n") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("no final end") << QStringLiteral("a\r\nb") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("empty lines") << QStringLiteral("\r\n\r\nx")
                                 << QStringList{u""_qs, u""_qs, u"x"_qs};
    QTest::newRow("lone cr stays") << QStringLiteral("a\rb\n") << QStringList{u"a\rb"_qs};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TstTextFile::splitsLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::splitLines(text), lines);
}

void TstTextFile::writesCrLfWindows1252()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.dat"_qs);
    QVERIFY(TextFile::writeLines(path, {u"Körperkraft"_qs, u""_qs, u"€"_qs}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("K\xf6rperkraft\r\n\r\n\x80\r\n"));
    QCOMPARE(*TextFile::readLines(path), (QStringList{u"Körperkraft"_qs, u""_qs, u"€"_qs}));
    QVERIFY(!TextFile::readLines(dir.filePath(u"missing"_qs)));
}

void TstTextFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("sizeLimit"); // bytes the disk takes; 0 for no limit
    QTest::addColumn<int>("newSize");
    // Small text is buffered and reaches the disk only when the save is committed; large text
    // fails while it is written.
    QTest::newRow("disk full on commit") << 8 << 1000 << 2000;
    QTest::newRow("disk full while writing") << 8 << 1000 << 200000;
    // The new file is complete, but the name it waits under to replace the old one would be
    // too long: the last step of the save fails.
    QTest::newRow("no name to wait under") << 250 << 0 << 20;
}

void TstTextFile::failedWriteKeepsOldFile()
{
    QFETCH(int, nameLength);
    QFETCH(int, sizeLimit);
    QFETCH(int, newSize);
    QTemporaryDir dir;
    const QString name = QString(nameLength - 4, u'h') + u".dat"_qs;
    const QString path = dir.filePath(name);
    const QStringList old{u"alt"_qs, u"Zeile"_qs};
    QVERIFY(TextFile::writeLines(path, old));
    const QStringList replacement(newSize / 10, u"neue Zeile"_qs);
    {
        std::optional<TestSupport::DiskFullScope> limit;
        if (sizeLimit > 0) {
            limit.emplace(rlim_t(sizeLimit));
            QVERIFY(limit->ok());
        }
        QVERIFY(!TextFile::writeLines(path, replacement));
    }
    QCOMPARE(*TextFile::readLines(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    if (sizeLimit > 0) {
        // Once the disk has room again, the same save succeeds.
        QVERIFY(TextFile::writeLines(path, replacement));
        QCOMPARE(*TextFile::readLines(path), replacement);
    }
}

void TstTextFile::savingRemovesLeftoverCopies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    // What a save killed before it put its copy in place leaves: six letters of both cases.
    QTest::newRow("leftover") << u"gruppe.dat.WqOkRK"_qs << true;
    QTest::newRow("leftover, one capital inside") << u"gruppe.dat.faAJxp"_qs << true;
    QTest::newRow("user's copy, a word") << u"gruppe.dat.backup"_qs << false;
    QTest::newRow("user's copy, capitalised") << u"gruppe.dat.Kopien"_qs << false;
    QTest::newRow("user's copy, capitals") << u"gruppe.dat.SICHER"_qs << false;
    QTest::newRow("digits") << u"gruppe.dat.Ab12Cd"_qs << false;
    QTest::newRow("five letters") << u"gruppe.dat.WqOkR"_qs << false;
    QTest::newRow("seven letters") << u"gruppe.dat.WqOkRKx"_qs << false;
    QTest::newRow("another file's leftover") << u"termine.dat.WqOkRK"_qs << false;
    QTest::newRow("the copy kept on a question") << u"gruppe.dat.bak"_qs << false;
}

void TstTextFile::savingRemovesLeftoverCopies()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString target = dir.filePath(u"gruppe.dat"_qs);
    const QString other = dir.filePath(name);
    QVERIFY(TestSupport::writeBytes(other, "old\r\n"));
    QVERIFY(TextFile::writeLines(target, {u"new"_qs}));
    QCOMPARE(!QFileInfo::exists(other), removed);
    QCOMPARE(TestSupport::readBytes(target), QByteArray("new\r\n"));
}

void TstTextFile::missingAndUnreadableFiles()
{
    QTemporaryDir dir;
    const TextFile::FileLines missing = TextFile::readFileLines(dir.filePath(u"fehlt.dat"_qs));
    QVERIFY(missing.missing);
    QVERIFY(missing.outcome.ok());
    QVERIFY(missing.lines.isEmpty());

    // Tests may run as root, whom no file mode keeps out: a folder of the name cannot be read
    // as a file by anyone.
    QVERIFY(QDir(dir.path()).mkdir(u"gesperrt.dat"_qs));
    const TextFile::FileLines locked =
        TextFile::readFileLines(dir.filePath(u"gesperrt.dat"_qs), u"Daten\\gesperrt.dat"_qs);
    QVERIFY(!locked.missing);
    QVERIFY(!locked.outcome.ok());
    QVERIFY2(locked.outcome.error().message().startsWith(
                 u"Die Datei \"Daten\\gesperrt.dat\" kann nicht gelesen werden: "_qs),
             qPrintable(locked.outcome.error().message()));
}

void TstTextFile::leadingNumberRule_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("seven") << u"12 -3 0 8 9 10 11 "_qs << QList<int>{12, -3, 0, 8, 9, 10, 11};
    QTest::newRow("short list") << u"1 2 3 4 5 "_qs << QList<int>{1, 2, 3, 4, 5, 0, 0};
    QTest::newRow("letters") << u"abc"_qs << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("minus only") << u"- 4"_qs << QList<int>{0, 4, 0, 0, 0, 0, 0};
    QTest::newRow("double minus") << u"--5 6"_qs << QList<int>{0, 6, 0, 0, 0, 0, 0};
    QTest::newRow("too large") << u"99999999999 7"_qs << QList<int>{0, 7, 0, 0, 0, 0, 0};
    QTest::newRow("no separator") << u"12x34"_qs << QList<int>{12, 34, 0, 0, 0, 0, 0};
}

void TstTextFile::leadingNumberRule()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, numbers);
    QCOMPARE(TextFile::numberList(line, 7), numbers);
}

void TstTextFile::integerLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QStringList{u"42"_qs} << true << 42;
    QTest::newRow("blanks and empty lines first")
        << QStringList{u""_qs, u"   "_qs, u"  -7 Rest"_qs} << true << -7;
    QTest::newRow("plus sign") << QStringList{u"+3"_qs} << true << 3;
    QTest::newRow("text") << QStringList{u"zwölf"_qs} << false << 0;
    QTest::newRow("sign only") << QStringList{u"-"_qs} << false << 0;
    QTest::newRow("beyond 32 bits") << QStringList{u"2147483648"_qs} << false << 0;
    QTest::newRow("past the end") << QStringList{} << true << 0;
}

void TstTextFile::integerLine()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    QFETCH(int, value);
    LineReader reader(lines);
    const auto read = reader.intLine();
    QCOMPARE(read.has_value(), ok);
    if (ok)
        QCOMPARE(*read, value);
}

void TstTextFile::readerPastTheEnd()
{
    LineReader reader({u"Name"_qs, u"false"_qs, u"FALSE"_qs});
    QCOMPARE(reader.textLine(), u"Name"_qs);
    QCOMPARE(reader.boolLine(), true); // only "FALSE" is false
    QCOMPARE(reader.boolLine(), false);
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.textLine(), QString());
    QCOMPARE(reader.boolLine(), true);
    QCOMPARE(reader.numberListLine(4), (QList<int>{0, 0, 0, 0}));
}

void TstTextFile::realsUseDecimalComma()
{
    QCOMPARE(TextFile::realToText(0.5), u"0,5"_qs);
    QCOMPARE(TextFile::realToText(1000.0), u"1000"_qs);
    QCOMPARE(TextFile::realToText(1.0 / 3.0), u"0,3333333333"_qs);
    QCOMPARE(TextFile::textToReal(u"1,5"_qs), 1.5);
    QVERIFY(!TextFile::textToReal(u"1.5"_qs));
    QVERIFY(!TextFile::textToReal(u"abc"_qs));
}

QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_textfile.moc"
