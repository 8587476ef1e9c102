/*
 * These tests check how the suite's settings file is read and written. Loading gives defaults for
 * a missing, malformed or garbage file, and saving keeps foreign lines and comments byte for byte
 * with CRLF line ends. Saving writes back only the keys this program changed, over whatever
 * another program left in the file meanwhile. Window positions, base folders, case-insensitive
 * path lookup and the check for plain file names are tested on their own. Each test works in its
 * own QTemporaryDir, so no file carries over from one test to the next.
 */
#include "common/inifile.h"
#include "common/paths.h"
#include "common/settings.h"
#include "common/textfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

// QTest runs each private slot as one test; a slot with a _data partner runs once per row that the
// partner adds.
class TstSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baseFolder_data();
    void baseFolder();
    void missingFileGivesDefaultsAndIsCreated();
    void onlyNegativeYear();
    void badIntegersGiveDefaults_data();
    void badIntegersGiveDefaults();
    void unrelatedLinesSurviveByteForByte();
    void blanksAroundKeysAndValues();
    void textReadsBackAsWritten();
    void heroGeneratorKeys();
    void writesBackOnlyWhatChanged_data();
    void writesBackOnlyWhatChanged();
    void windowPosition_data();
    void windowPosition();
    void garbageFilesLoadWithDefaults_data();
    void garbageFilesLoadWithDefaults();
    void caseInsensitiveLookup();
    void plainFileNames_data();
    void plainFileNames();
};

void TstSettings::baseFolder_data()
{
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("base");
    QTest::newRow("unix") << u"/opt/velk/Metrik"_qs << u"/opt/velk/"_qs;
    QTest::newRow("windows") << u"C:\\Velk\\Metrik.exe"_qs << u"C:\\Velk\\"_qs;
    // The drive-only path has no separator to keep, so the native separator is appended after the
    // drive.
    QTest::newRow("drive only") << u"C:Metrik.exe"_qs << u"C:"_qs + QDir::separator();
    QTest::newRow("root") << u"/Metrik"_qs << u"/"_qs;
}

void TstSettings::baseFolder()
{
    QFETCH(QString, programPath);
    QFETCH(QString, base);
    QCOMPARE(baseFolderOf(programPath), base);
    // A folder given with or without its trailing separator is the same base folder.
    QCOMPARE(normalizedFolder(u"/opt/velk"_qs), normalizedFolder(u"/opt/velk/"_qs));
}

void TstSettings::missingFileGivesDefaultsAndIsCreated()
{
    QTemporaryDir dir;
    // Loading does not create the file; only saveSuiteSettings writes it.
    const SuiteSettings s = loadSuiteSettings(dir.path());
    QCOMPARE(s.pfade.daten, u"Daten\\"_qs);
    QCOMPARE(s.pfade.sonderlisten, u"Sonderfertigkeiten\\"_qs);
    QCOMPARE(s.date, (SuiteDate{1, 1, 30}));
    QCOMPARE(s.travelLandscape, 0);
    QCOMPARE(s.region, u"GA"_qs);
    QVERIFY(!QFile::exists(dir.filePath(u"VelkSuite.ini"_qs)));
    QVERIFY(saveSuiteSettings(s));
    const QByteArray written = readBytes(dir.filePath(u"VelkSuite.ini"_qs));
    // The written file begins with the [Pfade] section and uses CRLF line ends, and every folder
    // value ends in a backslash.
    QVERIFY(written.startsWith(
        "[Pfade]\r\nMagierakademien=MagierAka\\\r\nHeldentypen=Heldentypen\\\r\n"));
    QVERIFY(written.contains("[Datum]\r\nTag=1\r\nMonat=1\r\nJahr=30\r\n"));
    QVERIFY(written.contains("[Reise]\r\nLandschaft=0\r\nRegion=GA\r\n"));
    // The default scope leaves out the hero generator's [Kurzliste] section.
    QVERIFY(!written.contains("[Kurzliste]"));
}

void TstSettings::onlyNegativeYear()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"VelkSuite.ini"_qs);
    QVERIFY(writeBytes(ini, "[Datum]\r\nJahr=-12\r\n"));
    SuiteSettings s = loadSuiteSettings(dir.path());
    // Only the year is given, so day and month take their default of 1.
    QCOMPARE(s.date, (SuiteDate{1, 1, -12}));
    QCOMPARE(s.pfade.helden, u"Helden\\"_qs);
    QVERIFY(saveSuiteSettings(s));
    const SuiteSettings again = loadSuiteSettings(dir.path());
    QCOMPARE(again.date.year, -12);
    const IniFile file = IniFile::load(ini);
    // Saving fills in the keys the file lacked with the program's values, here a folder and the
    // region.
    QCOMPARE(file.value(u"Pfade"_qs, u"Namen"_qs), u"Namen\\"_qs);
    QCOMPARE(file.value(u"Reise"_qs, u"Region"_qs), u"GA"_qs);
}

void TstSettings::badIntegersGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("day");
    // A value counts only if the whole of it, after trimming blanks, is an integer that fits in 32
    // bits. Anything else falls back to day 1.
    QTest::newRow("letters") << QByteArray("zwei") << 1;
    QTest::newRow("empty") << QByteArray("") << 1;
    QTest::newRow("trailing text") << QByteArray("3x") << 1;
    QTest::newRow("beyond 32 bits") << QByteArray("99999999999") << 1;
    QTest::newRow("blanks around") << QByteArray("  7 ") << 7;
    QTest::newRow("negative") << QByteArray("-4") << -4;
}

void TstSettings::badIntegersGiveDefaults()
{
    QFETCH(QByteArray, value);
    QFETCH(int, day);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(u"VelkSuite.ini"_qs),
                       "[datum]\r\ntag=" + value + "\r\nMonat=4\r\n"));
    const SuiteSettings s = loadSuiteSettings(dir.path());
    QCOMPARE(s.date.day, day);
    QCOMPARE(s.date.month, 4); // section and key names ignore letter case
}

void TstSettings::unrelatedLinesSurviveByteForByte()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"VelkSuite.ini"_qs);
    // The non-ASCII bytes in this note must come back unchanged, so the file is compared as raw
    // bytes rather than decoded text.
    const QByteArray head = "; eigene Notiz \xe4\xf6\xfc\r\n[Meister]\r\nName=Alrik\r\n\r\n";
    const QByteArray tail = "\r\n[Zusatz]\r\nx = 1\r\n;Kommentar\r\n";
    QVERIFY(
        writeBytes(ini, head + "[Datum]\r\nTag=3\r\n; Tag des Abenteuers\r\nJahr=1010\r\n" + tail));
    SuiteSettings s = loadSuiteSettings(dir.path());
    s.date = {4, 5, 1011};
    QVERIFY(saveSuiteSettings(s));
    const QByteArray out = readBytes(ini);
    // Changed keys are rewritten in place and the comment between them stays. The key that was
    // missing, Monat, is added after the last key of its section.
    QVERIFY(out.startsWith(head +
                           "[Datum]\r\nTag=4\r\n; Tag des Abenteuers\r\nJahr=1011\r\nMonat=5\r\n"));
    const qsizetype z = out.indexOf("\r\n[Zusatz]");
    QVERIFY(z > 0);
    QCOMPARE(out.mid(z, tail.size()), tail);
    // Window positions keep every other key as well.
    QVERIFY(saveWindowPosition(dir.path(), u"VelkMetrik"_qs, {10, 20}));
    // Saving a window position keeps the whole earlier file as its start and only adds to it at
    // the end.
    QVERIFY(readBytes(ini).startsWith(out));
}

void TstSettings::blanksAroundKeysAndValues()
{
    QTemporaryDir dir;
    // Blanks are trimmed around section names, keys and values. A value may still end in the
    // backslash that marks a folder.
    QVERIFY(writeBytes(dir.filePath(u"VelkSuite.ini"_qs),
                       " [ Reise ] \r\n  Region = Thorwal \r\nLandschaft =  12\r\n"
                       "[Pfade]\r\nDaten = Eigene Daten\\ \r\n"));
    const SuiteSettings s = loadSuiteSettings(dir.path());
    QCOMPARE(s.region, u"Thorwal"_qs);
    QCOMPARE(s.travelLandscape, 12);
    QCOMPARE(s.pfade.daten, u"Eigene Daten\\"_qs);
}

void TstSettings::textReadsBackAsWritten()
{
    // "Ã¤" in Windows-1252 are the UTF-8 bytes of "ä": a file the suite writes must not turn
    // into the other on the next start.
    QTemporaryDir dir;
    SuiteSettings s = loadSuiteSettings(dir.path(), SettingsScope::HeroGenerator);
    s.print.viewerProgram = u"/opt/Ã¤rger/zeige"_qs;
    s.region = u"Ã¤"_qs;
    QVERIFY(saveSuiteSettings(s, SettingsScope::HeroGenerator));
    const QByteArray first = readBytes(dir.filePath(u"VelkSuite.ini"_qs));
    const SuiteSettings again = loadSuiteSettings(dir.path(), SettingsScope::HeroGenerator);
    QCOMPARE(again.print.viewerProgram, s.print.viewerProgram);
    QCOMPARE(again.region, s.region);
    QVERIFY(saveSuiteSettings(again, SettingsScope::HeroGenerator));
    // Comparing the bytes after a second save catches a file that is read in one encoding but
    // written in another.
    QCOMPARE(readBytes(dir.filePath(u"VelkSuite.ini"_qs)), first);
}

void TstSettings::heroGeneratorKeys()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(u"VelkSuite.ini"_qs),
                       "[Kurzliste]\r\nAb TAW=7\r\nAb ZF=x\r\n[Erster]\r\nStart=0\r\n"));
    SuiteSettings s = loadSuiteSettings(dir.path(), SettingsScope::HeroGenerator);
    QCOMPARE(s.print.shortListTalentValue, 7);
    // "x" is no integer, so the spell value keeps its default of 5. Start=0 reads as false.
    QCOMPARE(s.print.shortListSpellValue, 5);
    QCOMPARE(s.print.firstStart, false);
    QCOMPARE(s.print.templateName, u"Standard.rtf"_qs);
    s.print.viewerProgram = u"/usr/bin/libreoffice"_qs;
    s.print.firstStart = false;
    QVERIFY(saveSuiteSettings(s, SettingsScope::HeroGenerator));
    const SuiteSettings again = loadSuiteSettings(dir.path(), SettingsScope::HeroGenerator);
    QCOMPARE(again.print.viewerProgram, s.print.viewerProgram);
    QCOMPARE(again.print.firstStart, false);
    QCOMPARE(again.print.shortListSpellValue, 5);
}

void TstSettings::windowPosition_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("plain") << u"2 2"_qs << QPoint(2, 2);
    QTest::newRow("negative left") << u"-8 300"_qs << QPoint(-8, 300);
    QTest::newRow("letters") << u"abc"_qs << QPoint(0, 0);
    // The position reads the leading integers and treats any other character as a separator. A
    // missing or unreadable part becomes 0, so "40" gives (40, 0) and "--3 9" gives (0, 9).
    QTest::newRow("one number") << u"40"_qs << QPoint(40, 0);
    QTest::newRow("other separator") << u"40;50"_qs << QPoint(40, 50);
    QTest::newRow("double minus") << u"--3 9"_qs << QPoint(0, 9);
    QTest::newRow("too large") << u"99999999999 5"_qs << QPoint(0, 5);
}

void TstSettings::windowPosition()
{
    QFETCH(QString, value);
    QFETCH(QPoint, position);
    QTemporaryDir dir;
    QVERIFY(TextFile::writeLines(dir.filePath(u"VelkSuite.ini"_qs),
                                 {u"[Fenster]"_qs, u"VelkReise="_qs + value}));
    QCOMPARE(loadWindowPosition(dir.path(), u"VelkReise"_qs), position);
    // A window with no key at all gets (2, 2).
    QCOMPARE(loadWindowPosition(dir.path(), u"VelkGruppe"_qs), QPoint(2, 2));
    QVERIFY(saveWindowPosition(dir.path(), u"VelkGruppe"_qs, {-8, 300}));
    QCOMPARE(loadWindowPosition(dir.path(), u"VelkGruppe"_qs), QPoint(-8, 300));
    // Saving one window's position leaves another window's key readable as before.
    QCOMPARE(loadWindowPosition(dir.path(), u"VelkReise"_qs), position);
}

void TstSettings::writesBackOnlyWhatChanged_data()
{
    QTest::addColumn<QByteArray>("atStart"); // the file as the program read it
    QTest::addColumn<QByteArray>("atExit");  // the file as another program left it meanwhile
    QTest::addColumn<QByteArray>("written"); // without the section "Pfade" and blank lines
    // In the file as read at start, the day is 3 and the landscape is 5.
    const QByteArray start = "[Datum]\r\nTag=3\r\n[Reise]\r\nLandschaft=5\r\n";
    // The program changes the day to 9 and nothing else; keys the file lacks get the program's
    // values, so the file holds every key.
    QTest::newRow("another program's travel region stays")
        << start << QByteArray("[Datum]\r\nTag=3\r\n[Reise]\r\nLandschaft=1305\r\n")
        << QByteArray("[Datum]\r\nTag=9\r\nMonat=1\r\nJahr=30\r\n"
                      "[Reise]\r\nLandschaft=1305\r\nRegion=GA\r\n");
    QTest::newRow("a changed day is written over another program's day")
        << start << QByteArray("[Datum]\r\nTag=20\r\n[Reise]\r\nLandschaft=5\r\n")
        << QByteArray("[Datum]\r\nTag=9\r\nMonat=1\r\nJahr=30\r\n"
                      "[Reise]\r\nLandschaft=5\r\nRegion=GA\r\n");
    // When the file is gone by exit, every key is written from the program's values.
    QTest::newRow("file gone meanwhile") << start << QByteArray()
                                         << QByteArray("[Datum]\r\nTag=9\r\nMonat=1\r\nJahr=30\r\n"
                                                       "[Reise]\r\nLandschaft=5\r\nRegion=GA\r\n");
    QTest::newRow("a hand-made entry stays")
        << start << start + "[Eigenes]\r\nx=1\r\n"
        << QByteArray("[Datum]\r\nTag=9\r\nMonat=1\r\nJahr=30\r\n"
                      "[Reise]\r\nLandschaft=5\r\nRegion=GA\r\n[Eigenes]\r\nx=1\r\n");
}

void TstSettings::writesBackOnlyWhatChanged()
{
    QFETCH(QByteArray, atStart);
    QFETCH(QByteArray, atExit);
    QFETCH(QByteArray, written);
    // The bytes are decoded and split as the settings reader would see them.
    const auto lines = [](const QByteArray& bytes) {
        return TextFile::splitLines(TextFile::decode(bytes));
    };
    const SuiteSettings before = suiteSettingsFromLines(lines(atStart), u"/basis/"_qs);
    SuiteSettings now = before;
    now.date.day = 9;
    QStringList kept;
    bool folders = false;
    // Only [Pfade] and blank lines are dropped, so the expected bytes cover every other section,
    // including foreign ones.
    for (const QString& line : changedSuiteSettingsLines(lines(atExit), now, before)) {
        // The flag is set at each section header and stays true only while inside [Pfade].
        if (line.startsWith(u'['))
            folders = line == u"[Pfade]";
        if (!folders && !line.isEmpty())
            kept << line;
    }
    QCOMPARE(TextFile::encodeLines(kept), written);
}

void TstSettings::garbageFilesLoadWithDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray binary;
    // The multiplier is odd, so every 256 consecutive values of i produce each byte value once.
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 7919) & 0xFF));
    QTest::newRow("binary") << binary;
    QTest::newRow("no line ends") << QByteArray("[Datum]Tag=5Monat=3").repeated(2000);
    // One mebibyte of nines is far beyond 32 bits, so the day must fall back to its default.
    QTest::newRow("very long line") << "[Datum]\r\nTag=" + QByteArray(1 << 20, '9') + "\r\n";
    // The length is given explicitly so that the embedded NUL bytes stay in the array instead of
    // ending it.
    QTest::newRow("nul bytes") << QByteArray("[Datum]\0\r\nTag=\0\r\n", 18);
    QTest::newRow("bracket only") << QByteArray("[\r\n]\r\n[]\r\n=\r\n");
}

void TstSettings::garbageFilesLoadWithDefaults()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(u"VelkSuite.ini"_qs), bytes));
    SuiteSettings s = loadSuiteSettings(dir.path(), SettingsScope::HeroGenerator);
    QCOMPARE(s.date, SuiteDate{});
    QCOMPARE(s.pfade.vorlagen, u"Vorlagen\\"_qs);
    QVERIFY(saveSuiteSettings(s, SettingsScope::HeroGenerator));
    // Saving what came from a garbage file must not leave a date that a default-scope load reads
    // differently.
    QCOMPARE(loadSuiteSettings(dir.path()).date, SuiteDate{});
}

void TstSettings::caseInsensitiveLookup()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"Daten/Unter"_qs));
    QVERIFY(TextFile::writeLines(dir.filePath(u"Daten/Unter/Talente.DAT"_qs), {u"x"_qs}));
    const QString base = dir.path() + u'/';
    const QString expected = QDir::toNativeSeparators(dir.filePath(u"Daten/Unter/Talente.DAT"_qs));
    // Each folder and the file name are matched on disk ignoring letter case, and the path comes
    // back in native form with the spelling found on disk.
    QCOMPARE(suitePath(base, u"daten\\UNTER\\"_qs, u"talente.dat"_qs), expected);
    QCOMPARE(suitePath(base, u"Daten\\Unter\\"_qs, u"Talente.DAT"_qs), expected);
    // A missing file keeps the name as given, in the folder found.
    QCOMPARE(suitePath(base, u"DATEN\\"_qs, u"neu.dat"_qs),
             QDir::toNativeSeparators(dir.filePath(u"Daten/neu.dat"_qs)));
    // A folder that does not exist keeps the name as given, and its backslashes turn into native
    // separators.
    QCOMPARE(suitePath(base, u"Fehlt\\"_qs, u"a.dat"_qs),
             QDir::toNativeSeparators(dir.filePath(u"Fehlt/a.dat"_qs)));
}

void TstSettings::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("program") << u"Retorte"_qs << true;
    QTest::newRow("umlaut") << u"Gegenstände.dat"_qs << true;
    // Besides the empty name, "..", both slash kinds and a drive colon make a name not plain,
    // while an umlaut is allowed.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot dot") << u".."_qs << false;
    QTest::newRow("slash") << u"../Retorte"_qs << false;
    QTest::newRow("backslash") << u"x\\y"_qs << false;
    QTest::newRow("drive") << u"C:Retorte"_qs << false;
}

void TstSettings::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(isPlainFileName(name), plain);
}

QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
