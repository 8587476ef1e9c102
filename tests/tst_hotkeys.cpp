/*
 * Tests for reading the hotkey table tasten.def and the message route table Daten/komm.nr, for
 * matching a key press against a binding, for starting the suite, and for packing dates and region
 * codes into message parameters. Each test writes its files into a fresh QTemporaryDir through
 * writeFile, then passes that folder with a trailing "/" to the loader as its base folder. The
 * describe helpers turn bindings and routes into short strings, so whole lists compare in one
 * QCOMPARE and failures print readably. The last test runs the same loaders on the shipped data
 * folder.
 */
#include "common/hotkeys.h"
#include "common/messageroutes.h"
#include "common/startup.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets Qt::KeyboardModifiers serve as a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Writes text (LF line ends become CR LF) as Windows-1252 below the folder.
void writeFile(const QString& folder, const QString& relativePath, const QString& text)
{
    const QString path = folder + u'/' + relativePath;
    // Creates parent folders such as "Daten" first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure QVERIFY returns from this helper only; the calling test goes on and fails later
    // at its own checks.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QString crlf = text;
    // Line ends are converted before encoding, so fixtures can be written with plain "\n".
    crlf.replace(u"\n"_qs, u"\r\n"_qs);
    file.write(TextFile::encodeWindows1252(crlf));
}

// "key/modifiers/program/keyName" per binding, modifiers as S, C, A.
QStringList describe(const QList<ttaste>& bindings)
{
    QStringList lines;
    for (const ttaste& b : bindings) {
        QString mods;
        if (b.modifiers & Qt::ShiftModifier)
            mods += u'S';
        if (b.modifiers & Qt::ControlModifier)
            mods += u'C';
        if (b.modifiers & Qt::AltModifier)
            mods += u'A';
        lines << QStringLiteral("%1/%2/%3/%4")
                     .arg(QString::number(b.key, 16), mods, b.program, b.keyName);
    }
    return lines;
}

QStringList describe(const QList<MessageRoute>& routes)
{
    QStringList lines;
    for (const MessageRoute& route : routes) {
        // A route without targets prints as its number and colon alone, e.g. "40001:".
        QString line = QString::number(route.number) + u':';
        for (const MessageTarget& t : route.targets)
            line += QStringLiteral(" [%1|%2]").arg(t.className, t.caption);
        lines << line;
    }
    return lines;
}

QString hex(int key)
{
    // The same base-16 form describe uses, so expected rows can be built from Qt key constants.
    return QString::number(key, 16);
}

} // namespace

class TstHotkeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsHotkeyTable_data();
    void readsHotkeyTable();
    void keepsAtMost51Bindings();
    void matchesExactModifiers_data();
    void matchesExactModifiers();
    void readsMessageRoutes_data();
    void readsMessageRoutes();
    void refusesMoreThan101Routes();
    void startUpStopsWithoutRouteTable();
    void messageParameters_data();
    void messageParameters();
    void regionParameter();
    void shippedTablesLoad();
};

void TstHotkeys::readsHotkeyTable_data()
{
    QTest::addColumn<QString>("content"); // null: no file
    QTest::addColumn<QStringList>("bindings");
    // Records are three lines each: key, modifiers, program; "STRG" is read as Control.
    QTest::newRow("function key with STRG")
        << u"F5\nSTRG\nReise\n"_qs << QStringList{hex(Qt::Key_F5) + u"/C/Reise/F5"_qs};
    QTest::newRow("letter without modifier")
        << u"R\n\nRetorte\n"_qs << QStringList{u"52//Retorte/R"_qs};
    // A lower-case letter keeps its own character code as the key (72 for "r", against 52 for
    // "R"), while the key name is upper-cased.
    QTest::newRow("lower case key as written, name upper case")
        << u"f12\nALT\nMetrik\nr\n\nRetorte\n"_qs
        << QStringList{hex(Qt::Key_F12) + u"/A/Metrik/F12"_qs, u"72//Retorte/R"_qs};
    QTest::newRow("every modifier, any order")
        << u"1\nALT+SHIFT+STRG\nGruppe\n"_qs << QStringList{u"31/SCA/Gruppe/1"_qs};
    // "F13" is not taken as a function key: it binds the letter F, code 46, under the name "F13".
    QTest::newRow("F13 is the letter F")
        << u"F13\n\nWiege\n"_qs << QStringList{u"46//Wiege/F13"_qs};
    QTest::newRow("umlaut key") << u"Ä\n\nWiege\n"_qs
                                << QStringList{hex(Qt::Key_Adiaeresis) + u"//Wiege/Ä"_qs};
    // An empty key line still yields a binding, with key 0 and an empty name.
    QTest::newRow("empty key line binds no key")
        << u"\nSTRG\nWiege\n"_qs << QStringList{u"0/C/Wiege/"_qs};
    // A record cut off after its key line is still kept, with empty modifiers and program.
    QTest::newRow("truncated last record")
        << u"F2\n\nWiege\nF3\n"_qs
        << QStringList{hex(Qt::Key_F2) + u"//Wiege/F2"_qs, hex(Qt::Key_F3) + u"///F3"_qs};
    // An empty file, or none at all, gives no bindings and no failure.
    QTest::newRow("empty file") << u""_qs << QStringList{};
    QTest::newRow("missing file") << QString() << QStringList{};
}

void TstHotkeys::readsHotkeyTable()
{
    QFETCH(QString, content);
    QFETCH(QStringList, bindings);
    QTemporaryDir base;
    // Null content means the file is not written at all, which differs from an empty file.
    if (!content.isNull())
        writeFile(base.path(), u"tasten.def"_qs, content);
    QCOMPARE(describe(loadHotkeys(base.path() + u'/')), bindings);
}

void TstHotkeys::keepsAtMost51Bindings()
{
    QTemporaryDir base;
    QString content;
    // 60 records with keys 0 to 9; record i names "Programm" plus i % 10.
    for (int i = 0; i < 60; ++i)
        content += QStringLiteral("%1\n\nProgramm%1\n").arg(i % 10);
    writeFile(base.path(), u"tasten.def"_qs, content);
    const QList<ttaste> bindings = loadHotkeys(base.path() + u'/');
    QCOMPARE(bindings.size(), kMaxHotkeys);
    // Only the first kMaxHotkeys records are kept: the 51st has i = 50, and 50 % 10 = 0.
    QCOMPARE(bindings.last().program, u"Programm0"_qs); // record 51
}

void TstHotkeys::matchesExactModifiers_data()
{
    QTest::addColumn<QString>("keyLine");
    QTest::addColumn<QString>("modifierLine");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("matches");
    // Default-constructed flags, meaning no modifier.
    const Qt::KeyboardModifiers none;
    QTest::newRow("F5 STRG: Ctrl+F5") << u"F5"_qs << u"STRG"_qs << int(Qt::Key_F5)
                                      << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("F5 STRG: F5 alone")
        << u"F5"_qs << u"STRG"_qs << int(Qt::Key_F5) << none << false;
    // Modifiers must match exactly; an extra Shift defeats the Ctrl binding.
    QTest::newRow("F5 STRG: Ctrl+Shift+F5")
        << u"F5"_qs << u"STRG"_qs << int(Qt::Key_F5)
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("F5 STRG: Ctrl+F6") << u"F5"_qs << u"STRG"_qs << int(Qt::Key_F6)
                                      << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("R: R") << u"R"_qs << u""_qs << int(Qt::Key_R) << none << true;
    QTest::newRow("R: Shift+R") << u"R"_qs << u""_qs << int(Qt::Key_R)
                                << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    // The keypad flag is ignored when comparing modifiers.
    QTest::newRow("keypad flag does not count")
        << u"1"_qs << u""_qs << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    // A binding with key 0 never matches, not even a press given as key 0 without modifiers.
    QTest::newRow("no key never matches") << u""_qs << u""_qs << 0 << none << false;
}

void TstHotkeys::matchesExactModifiers()
{
    QFETCH(QString, keyLine);
    QFETCH(QString, modifierLine);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, matches);
    QTemporaryDir base;
    // The program line is fixed; only key and modifiers vary per row.
    writeFile(base.path(), u"tasten.def"_qs, keyLine + u'\n' + modifierLine + u"\nReise\n"_qs);
    const QList<ttaste> bindings = loadHotkeys(base.path() + u'/');
    QCOMPARE(bindings.size(), 1);
    QCOMPARE(hotkeyMatches(bindings.first(), key, modifiers), matches);
}

void TstHotkeys::readsMessageRoutes_data()
{
    QTest::addColumn<QString>("fileName"); // below the base folder
    QTest::addColumn<QString>("content");  // null: no file
    QTest::addColumn<QStringList>("routes");
    QTest::addColumn<QString>("error"); // a part of the expected error text
    const QString table = u"Daten/komm.nr"_qs;
    // A "#" line opens a route and each following "Class Caption" line adds a target; a number
    // that occurs twice gives two routes, kept in file order, not merged.
    QTest::newRow("two routes with one number, in file order")
        << table
        << u"#40000\nTreise_haupt VelkReise\n#40001\nTwildnis_haupt VelkWildnis\n"
           u"#40000\nTlocator_haupt VelkLocator\nTwildnis_haupt VelkWildnis\n"_qs
        << QStringList{u"40000: [Treise_haupt|VelkReise]"_qs,
                       u"40001: [Twildnis_haupt|VelkWildnis]"_qs,
                       u"40000: [Tlocator_haupt|VelkLocator] [Twildnis_haupt|VelkWildnis]"_qs}
        << QString();
    // Lines before the first "#" and empty lines add nothing; a "#" with no targets still yields a
    // route.
    QTest::newRow("lines before the first route and empty lines are ignored")
        << table
        << u"Kommentar ohne Raute\nTreise_haupt VelkReise\n\n#40002\n\n"
           u"Treise_haupt VelkReise\n#40001\n"_qs
        << QStringList{u"40002: [Treise_haupt|VelkReise]"_qs, u"40001:"_qs} << QString();
    // Blanks around the number are allowed; the caption is everything after the first blank, inner
    // blanks kept, and a line without a blank gets an empty caption.
    QTest::newRow("caption is everything after the first blank")
        << table << u"# 40000 \nTfenster Velk Reise  Tagebuch\nTnurklasse\n"_qs
        << QStringList{u"40000: [Tfenster|Velk Reise  Tagebuch] [Tnurklasse|]"_qs} << QString();
    // Folder and file names are matched regardless of letter case.
    QTest::newRow("folder and file found in any letter case")
        << u"daten/KOMM.NR"_qs << u"#40000\nTreise_haupt VelkReise\n"_qs
        << QStringList{u"40000: [Treise_haupt|VelkReise]"_qs} << QString();
    // A bad number reports its line and text, and the routes read before it are dropped, leaving
    // the list empty.
    QTest::newRow("number that is not decimal")
        << table << u"#40000\nTreise_haupt VelkReise\n#abc\n"_qs << QStringList{}
        << u"Zeile 3: „#abc“ ist keine Nachrichtennummer."_qs;
    QTest::newRow("number with trailing text")
        << table << u"#40000x\n"_qs << QStringList{} << u"Zeile 1: „#40000x“"_qs;
    QTest::newRow("missing file") << table << QString() << QStringList{} << u"komm.nr“ fehlt."_qs;
    // The table is looked up only under "Daten", so a file in another folder counts as absent.
    QTest::newRow("table in another folder")
        << u"Daten2/komm.nr"_qs << u"#40000\n"_qs << QStringList{} << u"fehlt"_qs;
}

void TstHotkeys::readsMessageRoutes()
{
    QFETCH(QString, fileName);
    QFETCH(QString, content);
    QFETCH(QStringList, routes);
    QFETCH(QString, error);
    QTemporaryDir base;
    if (!content.isNull())
        writeFile(base.path(), fileName, content);
    QList<MessageRoute> read;
    const Outcome result = loadMessageRoutes(read, base.path() + u'/');
    QCOMPARE(describe(read), routes);
    // Error texts are matched as substrings; an expected success prints the error text when it
    // fails.
    if (error.isEmpty())
        QVERIFY2(result.ok(), qPrintable(result.error().message()));
    else
        QVERIFY2(result.error().message().contains(error), qPrintable(result.error().message()));
}

void TstHotkeys::refusesMoreThan101Routes()
{
    // The limit itself must load; one route more must fail.
    for (const int count : {kMaxMessageRoutes, kMaxMessageRoutes + 1}) {
        // A fresh folder per count, so each pass sees only its own file.
        QTemporaryDir base;
        QString content;
        for (int i = 0; i < count; ++i)
            content += QStringLiteral("#%1\nTreise_haupt VelkReise\n").arg(40000 + i);
        writeFile(base.path(), u"Daten/komm.nr"_qs, content);
        QList<MessageRoute> routes;
        const Outcome result = loadMessageRoutes(routes, base.path() + u'/');
        if (count == kMaxMessageRoutes) {
            QVERIFY2(result.ok(), qPrintable(result.error().message()));
            QCOMPARE(routes.size(), kMaxMessageRoutes);
        } else {
            // Over the limit nothing is kept: the output list stays empty.
            QVERIFY(result.error().message().contains(u"mehr als 101 Nachrichten"_qs));
            QVERIFY(routes.isEmpty());
        }
    }
}

void TstHotkeys::startUpStopsWithoutRouteTable()
{
    QTemporaryDir base;
    const QString folder = base.path() + u'/';
    writeFile(base.path(), u"tasten.def"_qs, u"F3\n\nRetorte\n"_qs);
    writeFile(base.path(), u"VelkSuite.ini"_qs, u"[Datum]\nJahr=-12\n"_qs);

    // With tasten.def and VelkSuite.ini present but no route table, start fails with a "fehlt"
    // message, settings are not to be written back at exit, and no hotkeys are returned.
    const SuiteStart failed = startSuite(folder);
    QVERIFY(failed.error.contains(u"fehlt"_qs));
    QVERIFY(!failed.writeSettingsAtExit);
    QVERIFY(failed.hotkeys.isEmpty());

    // Adding the table is enough for start to succeed; the year -12 from the [Datum] section, the
    // routes and the hotkeys then all arrive in the result.
    writeFile(base.path(), u"Daten/komm.nr"_qs, u"#40002\nTreise_haupt VelkReise\n"_qs);
    const SuiteStart started = startSuite(folder);
    QVERIFY2(started.ok(), qPrintable(started.error));
    QVERIFY(started.writeSettingsAtExit);
    QCOMPARE(started.settings.date.year, -12);
    QCOMPARE(describe(started.routes), QStringList{u"40002: [Treise_haupt|VelkReise]"_qs});
    QCOMPARE(describe(started.hotkeys), QStringList{hex(Qt::Key_F3) + u"//Retorte/F3"_qs});
}

void TstHotkeys::messageParameters_data()
{
    // first is a day index within the year, second the year itself, which may be negative.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("valid");
    // The rows fit twelve months of 30 days on indices 0 to 359, then five Namenlose days on 360
    // to 364; 365 and above are refused, as is any negative index.
    QTest::newRow("1 Praios 1") << 0 << 1 << true;
    QTest::newRow("30 Rahja, before the era") << 359 << -12 << true;
    QTest::newRow("5 Namenloser") << 364 << 22 << true;
    QTest::newRow("6 Namenloser") << 365 << 22 << false;
    QTest::newRow("month 14") << 390 << 22 << false;
    QTest::newRow("negative") << -1 << 22 << false;
}

void TstHotkeys::messageParameters()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, valid);
    // An empty optional marks an invalid pair; for a valid one the year passes through and
    // dateMessageParameter gives back the day index.
    const auto date = dateOfMessage(first, second);
    QCOMPARE(bool(date), valid);
    if (date) {
        QCOMPARE(date->year, second);
        QCOMPARE(dateMessageParameter(*date), first);
    }
}

void TstHotkeys::regionParameter()
{
    // A two-character region code packs as 256 * first character + second.
    QCOMPARE(regionMessageParameter(u"GA"_qs), 256 * 'G' + 'A');
    // "Ö" packs by its single-byte code 0xd6, and regionCodeOfMessage turns the number back into
    // the same code.
    QCOMPARE(regionMessageParameter(u"Ö1"_qs), 256 * 0xd6 + '1');
    QCOMPARE(regionCodeOfMessage(256 * 0xd6 + '1'), u"Ö1"_qs);
}

void TstHotkeys::shippedTablesLoad()
{
    const QString base = QStringLiteral(VELK_SOURCE_DIR "/data/");
    QStringList expected;
    const char* programs[] = {"Wiege",   "Retorte", "Gruppe", "Locator",
                              "Wildnis", "Reise",   "Metrik"};
    // The shipped table binds F2 to F8, without modifiers, to the seven programs in this order: i
    // = 0 gives F2 and Wiege, i = 6 gives F8 and Metrik; Key_F2 + i relies on Qt's function key
    // codes being consecutive.
    for (int i = 0; i < 7; ++i)
        expected << QStringLiteral("%1//%2/F%3")
                        .arg(hex(Qt::Key_F2 + i), QLatin1String(programs[i]))
                        .arg(i + 2);
    QCOMPARE(describe(loadHotkeys(base)), expected);

    QList<MessageRoute> routes;
    const Outcome loaded = loadMessageRoutes(routes, base);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error().message()));
    // Each of the three shipped routes ends with the Wildnis and Reise targets in that order;
    // 40000 also starts with two targets of its own.
    const QString wildnisReise = u" [Twildnis_haupt|VelkWildnis] [Treise_haupt|VelkReise]"_qs;
    QCOMPARE(describe(routes),
             (QStringList{u"40000: [Th_grundwerte|velkwiege] [Tlocator_haupt|VelkLocator]"_qs +
                              wildnisReise,
                          u"40001:"_qs + wildnisReise, u"40002:"_qs + wildnisReise}));
}

// Supplies main with a QCoreApplication, so these tests run without a GUI.
QTEST_GUILESS_MAIN(TstHotkeys)
#include "tst_hotkeys.moc"
