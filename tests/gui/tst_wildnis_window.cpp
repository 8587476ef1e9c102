// Wildnis's window driven as a user would: the start, the terrain boxes, hours and hunting
// grounds, the three suite messages (the group message from another process), the program
// frame's help and window position, and files that are missing or faulty.
#include "wildnis_main.h"

#include "common/messageroutes.h"
#include "common/settings.h"
#include "uikit/helpviewer.h"
#include "uikit/messageservice.h"
#include "uikit/programframe.h"
#include "wildnis/jagd.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "../testsupport.h"
#include "guisupport.h"

#include <memory>

namespace {

using GuiSupport::texts;

// Root of the built data; the fixture copies each world file from its Geodat folder and three
// named files from its Daten folder into the test's own base.
const QString kShipped = QStringLiteral(VELK_BASE_DIR "/");
// Travel landscape set before every start; startUp shows that this number is labelled "Mischwald",
// and the expected results pass it to the herb and hunt searches.
constexpr int kMischwald = 4;

// Turns styled search output into plain lines so that QCOMPARE can check it against a QStringList;
// the using declaration above keeps GuiSupport's overload, which is the one calls on list widgets
// pick.
QStringList texts(const StyledText& lines)
{
    return StyledTextFormat::toPlainLines(lines);
}

using GuiSupport::hero;

// One window on its own base folder (the shipped world, herbs and encounters, a group of two)
// and its own runtime folder.
struct Fixture {
    // Owns the whole base folder; it is removed when the fixture is destroyed.
    QTemporaryDir dir;
    TestSupport::PrivateRuntime runtime;
    // Built from dir's path, so it has to stay declared after dir, because members are initialized
    // in declaration order.
    QString base = dir.path() + u'/';
    // Handed to the window by open(); the window adds its start errors to start.notes, where the
    // tests read them.
    SuiteStart start;
    std::unique_ptr<Twildnis_haupt> window;
    std::unique_ptr<ProgramFrame> frame;

    // skip holds file names that are left uncopied so that a file can be missing; the default
    // copies everything.
    explicit Fixture(const QStringList& skip = {})
    {
        for (const QString& folder : {u"Geodat/"_qs, u"Daten/"_qs})
            QDir().mkpath(base + folder);
        for (const QString& name : QDir(kShipped + u"Geodat"_qs).entryList(QDir::Files)) {
            if (!skip.contains(name))
                QFile::copy(kShipped + u"Geodat/"_qs + name, base + u"Geodat/"_qs + name);
        }
        for (const QString& name : {u"kraut.dat"_qs, u"begegnungen.dat"_qs, u"komm.nr"_qs}) {
            if (!skip.contains(name))
                QFile::copy(kShipped + u"Daten/"_qs + name, base + u"Daten/"_qs + name);
        }
        // qFatal ends the whole test process instead of failing a single test, since no test can
        // run without a group file.
        if (!writeGroup(base, {hero(u"Alrik"_qs, 12), hero(u"Bosper"_qs, 14)}).ok())
            qFatal("the group file cannot be written");
        // Set before open(), because the window receives start when it is constructed.
        start.settings.travelLandscape = kMischwald;
    }
    // The window is reset before the frame, and then the shared message service is cleared;
    // faultyFilesAreStartNotes expects that service to be empty.
    ~Fixture()
    {
        window.reset();
        frame.reset();
        MessageService::reset();
    }
    // Waits for the window to become active so that the focus checks hold, then processes events
    // so that work queued at start has run. A failed wait marks the test failed but only returns
    // from open(), not from the test.
    void open()
    {
        window = std::make_unique<Twildnis_haupt>(base, start);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }
    // Looks up a child of the window by object name, so open() has to run first.
    template <typename T> T* find(const QString& name) const
    {
        return GuiSupport::child<T>(*window, name);
    }
    QListWidget* heroes() const { return find<QListWidget>(u"heldenListe"_qs); }
    QSpinBox* hours() const { return find<QSpinBox>(u"stundenFeld"_qs); }
    QString region() const { return find<QLabel>(u"reisegebietLabel"_qs)->text(); }
    // Sets check states directly, without key presses; this marks who takes part and runs no
    // search.
    void tickAllHeroes() const
    {
        for (int i = 0; i < heroes()->count(); ++i)
            heroes()->item(i)->setCheckState(Qt::Checked);
    }
    // Types into the hours field and leaves it with the Enter key.
    void typeHours(const QString& text) const
    {
        QSpinBox* field = hours();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        GuiSupport::type(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

} // namespace

// Every slot builds its own Fixture and window, so the tests share nothing except the message
// service, which the fixture resets.
class TstWildnisWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUp();
    void terrainBoxRunsTheSearchWithItsNumber();
    void startButtonsAndGroundsRunTheirSearch_data();
    void startButtonsAndGroundsRunTheirSearch();
    void herbSearchByKeysOnly();
    void hoursField_data();
    void hoursField();
    void regionMessageNamingATown();
    void dateMessageRunsBothSearches();
    void groupMessageFromAnotherProcess();
    void pagesSwitchHelpAndPicture();
    void frameStoresOnlyThePosition();
    void faultyFilesAreStartNotes_data();
    void faultyFilesAreStartNotes();
};

void TstWildnisWindow::startUp()
{
    Fixture f;
    f.open();
    QCOMPARE(f.window->windowTitle(), u"VelkWildnis"_qs);
    QCOMPARE(f.region(), u"Mischwald"_qs);
    QCOMPARE(texts(f.heroes()), (QStringList{u"Alrik"_qs, u"Bosper"_qs}));
    // Both heroes start unticked even though the first one is current.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(f.heroes()->item(i)->checkState(), Qt::Unchecked);
    QCOMPARE(f.heroes()->currentRow(), 0);
    QCOMPARE(f.window->focusWidget(), f.heroes());
    QCOMPARE(f.hours()->value(), 1);
    // Both searches ran: no terrain is ticked yet, the hunt lists the forest's game.
    QCOMPARE(texts(f.window->herbResult()),
             QStringList{u"Kein Gelände gewählt: bitte ankreuzen, wo gesucht wird."_qs});
    QVERIFY(!f.window->huntResult().isEmpty());
    TBegegnungen tables;
    QVERIFY(tables.load(f.base).ok());
    // The hunt list has to equal the sorted game list that the encounter tables give for the same
    // landscape.
    QCOMPARE(texts(f.find<QListWidget>(u"jagdVorkommen"_qs)), sortedGameList(tables, kMischwald));
    // No terrain box is ticked, so no herbs are listed.
    QVERIFY(f.find<QListWidget>(u"kraeuterVorkommen"_qs)->count() == 0);
    QVERIFY(f.find<QRadioButton>(u"jagdNormal"_qs)->isChecked());
    // The shipped files read without any error, so there are no start notes.
    QVERIFY(f.start.notes.isEmpty());

    // Ticking a hero marks who takes part and runs nothing.
    const StyledText before = f.window->herbResult();
    f.heroes()->item(1)->setCheckState(Qt::Checked);
    // group()[i].selected follows the check state of row i.
    QVERIFY(!f.window->group()[0].selected);
    QVERIFY(f.window->group()[1].selected);
    QCOMPARE(f.window->herbResult(), before);
}

void TstWildnisWindow::terrainBoxRunsTheSearchWithItsNumber()
{
    Fixture f;
    f.open();
    TKraut herbs;
    QVERIFY(herbs.load(f.base).ok());
    // Every box selects its own number: what it lists is what the catalog has on that terrain.
    for (const HerbTerrain& t : herbTerrains()) {
        auto* box = f.find<QCheckBox>(u"gelaende_"_qs + t.key);
        // '&' marks a mnemonic and is removed from both texts before they are compared.
        QCOMPARE(box->text().remove(u'&'), QString(t.caption).remove(u'&'));
        box->click();
        herbs.setTerrain(t.number, true);
        QCOMPARE(texts(f.find<QListWidget>(u"kraeuterVorkommen"_qs)),
                 herbs.occurrenceList(kMischwald));
        box->click();
        herbs.setTerrain(t.number, false);
    }
    // "Steppe" and "Höhlen" in the forest: the steppe has nothing, the caves do.
    f.find<QCheckBox>(u"gelaende_steppe"_qs)->click();
    QCOMPARE(texts(f.window->herbResult()),
             QStringList{u"Im gewählten Gelände wächst hier keines der bekannten Kräuter."_qs});
    // The caves are ticked while the steppe stays ticked, so the list is the union of the two.
    f.find<QCheckBox>(u"gelaende_hoehlen"_qs)->click();
    QCOMPARE(texts(f.find<QListWidget>(u"kraeuterVorkommen"_qs)), QStringList{u"Dunkelschwamm"_qs});
    // The seed is set just before the click because the click runs the search. Clicking the steppe
    // again unticks it and leaves only the caves box ticked, and the mirror catalog gets that one
    // terrain number.
    f.window->random().seedRandom(11);
    f.find<QCheckBox>(u"gelaende_steppe"_qs)->click();
    herbs.setTerrain(9, true);
    // A fresh source with the same seed replays the draws that the window's search consumed.
    RandomSource same(11);
    QCOMPARE(f.window->herbResult(), herbs.search(kMischwald, 1, f.window->group(), same));
}

// Each button runs its page's search with what the page shows; the results are exactly those of
// the domain operations on the same draws.
void TstWildnisWindow::startButtonsAndGroundsRunTheirSearch_data()
{
    // modifier is the value that the expected hunt receives: 0 for the plain start buttons, -5 for
    // the good hunting ground and +5 for the difficult hunt.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("hunt");
    QTest::addColumn<int>("modifier");
    QTest::newRow("Suche starten, herbs") << u"kraeuterSuchen"_qs << false << 0;
    QTest::newRow("Suche starten, hunt") << u"jagdSuchen"_qs << true << 0;
    QTest::newRow("sehr gutes Jagdgebiet") << u"jagdGut"_qs << true << -5;
    QTest::newRow("schwierige Jagd") << u"jagdSchwierig"_qs << true << 5;
}

void TstWildnisWindow::startButtonsAndGroundsRunTheirSearch()
{
    QFETCH(QString, button);
    QFETCH(bool, hunt);
    QFETCH(int, modifier);
    Fixture f;
    f.open();
    // Ticking heroes, a terrain and the hours may already run searches, so the seed is set only
    // afterwards; only the button's search uses the seeded draws.
    f.tickAllHeroes();
    f.find<QCheckBox>(u"gelaende_wald"_qs)->click();
    f.typeHours(u"12"_qs);
    f.window->random().seedRandom(2024);
    f.find<QAbstractButton>(button)->click();

    RandomSource same(2024);
    if (hunt) {
        TBegegnungen tables;
        QVERIFY(tables.load(f.base).ok());
        QCOMPARE(f.window->huntResult(),
                 tables.hunt(kMischwald, 12, modifier, huntersOf(f.window->group()), same));
        QCOMPARE(f.find<QPlainTextEdit>(u"jagdErgebnis"_qs)->toPlainText(),
                 StyledTextFormat::toPlainText(f.window->huntResult()));
    } else {
        TKraut herbs;
        QVERIFY(herbs.load(f.base).ok());
        // The terrain number the test expects for the forest box ticked above.
        herbs.setTerrain(5, true);
        const StyledText expected = herbs.search(kMischwald, 12, f.window->group(), same);
        QCOMPARE(f.window->herbResult(), expected);
        // Makes sure the expected text contains a find, so the comparison is not between two empty
        // results.
        QVERIFY(texts(expected).join(u'\n').contains(u"Gefunden von "_qs));
        QCOMPARE(f.find<QPlainTextEdit>(u"kraeuterErgebnis"_qs)->toPlainText(),
                 StyledTextFormat::toPlainText(expected));
    }
}

void TstWildnisWindow::herbSearchByKeysOnly()
{
    Fixture f;
    f.open();
    // The hero list has the focus and a current hero: Space ticks it, the arrow goes on.
    QCOMPARE(QApplication::focusWidget(), f.heroes());
    QTest::keyClick(f.heroes(), Qt::Key_Space);
    QTest::keyClick(f.heroes(), Qt::Key_Down);
    QTest::keyClick(f.heroes(), Qt::Key_Space);
    for (int i = 0; i < f.heroes()->count(); ++i)
        QCOMPARE(f.heroes()->item(i)->checkState(), Qt::Checked);
    // Alt+S is the hours field's mnemonic and moves the focus there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier); // "Stunden"
    QCOMPARE(QApplication::focusWidget(), f.hours());
    // Ctrl+A selects the current "1" so that the typed "12" replaces it.
    QTest::keyClick(f.hours(), Qt::Key_A, Qt::ControlModifier);
    GuiSupport::type(f.hours(), u"12"_qs);
    // Alt+L ticks the forest box, and leaving the field commits 12. QTRY_VERIFY waits for this to
    // be processed.
    QTest::keyClick(f.hours(), Qt::Key_L, Qt::AltModifier); // "Wälder aller Art"
    QTRY_VERIFY(f.find<QCheckBox>(u"gelaende_wald"_qs)->isChecked());
    QCOMPARE(f.hours()->value(), 12);
    f.window->random().seedRandom(2024);
    // The key goes to whichever widget has the focus; Alt+E reaches the start button through its
    // mnemonic.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier); // "Suche starten"

    RandomSource same(2024);
    TKraut herbs;
    QVERIFY(herbs.load(f.base).ok());
    herbs.setTerrain(5, true);
    const StyledText expected = herbs.search(kMischwald, 12, f.window->group(), same);
    // QTRY_COMPARE keeps checking until the search started by the key has produced its result.
    QTRY_COMPARE(f.window->herbResult(), expected);
}

// Every row first types 5. Values above 24 become 24, and zero, letters or nothing leave 5. With
// "-3" the sign is refused and the remaining "3" is taken.
void TstWildnisWindow::hoursField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("hours");
    QTest::newRow("a valid number") << u"7"_qs << 7;
    QTest::newRow("30 is set back to 24") << u"30"_qs << 24;
    QTest::newRow("past two digits") << u"250"_qs << 24;
    QTest::newRow("zero keeps the old value") << u"0"_qs << 5;
    QTest::newRow("letters are refused") << u"zwölf"_qs << 5;
    QTest::newRow("a sign is refused") << u"-3"_qs << 3;
    QTest::newRow("nothing keeps the old value") << QString() << 5;
}

void TstWildnisWindow::hoursField()
{
    QFETCH(QString, typed);
    QFETCH(int, hours);
    Fixture f;
    f.open();
    // The meadow box gives the herb search a terrain, so a changed value yields a real result.
    f.find<QCheckBox>(u"gelaende_wiese"_qs)->click();
    f.typeHours(u"5"_qs);
    QCOMPARE(f.hours()->value(), 5);
    // The seed comes after 5 has been committed, so only the second typing consumes seeded draws.
    f.window->random().seedRandom(7);
    f.typeHours(typed);
    QCOMPARE(f.hours()->value(), hours);
    // A changed value ran both searches with it.
    if (hours != 5) {
        RandomSource same(7);
        TKraut herbs;
        QVERIFY(herbs.load(f.base).ok());
        // The terrain number the test expects for the meadow box ticked above.
        herbs.setTerrain(2, true);
        QCOMPARE(f.window->herbResult(), herbs.search(kMischwald, hours, f.window->group(), same));
    }
}

void TstWildnisWindow::regionMessageNamingATown()
{
    Fixture f;
    f.open();
    f.find<QCheckBox>(u"gelaende_wiese"_qs)->click();
    // Town 12 in landscape 5, in region "GA".
    GuiSupport::follower(*f.window).receive(WM_SUITE_REGION, 1305, 256 * 'G' + 'A');
    QCOMPARE(f.region(), u"In der Stadt"_qs);
    QCOMPARE(f.window->travelRegionCode(), 1305);
    QCOMPARE(f.window->settings().region, u"GA"_qs);
    // In a town the herb result is empty, the hunt reports "nichts rührt sich", and both
    // occurrence lists are cleared.
    QCOMPARE(f.window->herbResult(), StyledText());
    QCOMPARE(f.find<QPlainTextEdit>(u"kraeuterErgebnis"_qs)->toPlainText(), QString());
    QCOMPARE(texts(f.window->huntResult()), QStringList{u"nichts rührt sich"_qs});
    QCOMPARE(f.find<QListWidget>(u"kraeuterVorkommen"_qs)->count(), 0);
    QCOMPARE(f.find<QListWidget>(u"jagdVorkommen"_qs)->count(), 0);

    // Back out into a landscape: its name, and the meadow herbs there.
    GuiSupport::follower(*f.window).receive(WM_SUITE_REGION, 5, 256 * 'W' + 'E');
    // Code 5 is named "Grasland"; the meadow box is still ticked, so both lists fill again.
    QCOMPARE(f.region(), u"Grasland"_qs);
    QVERIFY(f.find<QListWidget>(u"kraeuterVorkommen"_qs)->count() > 0);
    QVERIFY(f.find<QListWidget>(u"jagdVorkommen"_qs)->count() > 0);
}

void TstWildnisWindow::dateMessageRunsBothSearches()
{
    Fixture f;
    f.open();
    f.find<QCheckBox>(u"gelaende_wald"_qs)->click();
    f.window->random().seedRandom(5);
    // dateMessageParameter packs day, month and year into one parameter, and the year also goes as
    // the second one.
    GuiSupport::follower(*f.window).receive(WM_SUITE_DATE, dateMessageParameter({3, 7, 1021}),
                                            1021);
    QCOMPARE(f.window->settings().date, (SuiteDate{3, 7, 1021}));
    RandomSource same(5);
    TKraut herbs;
    QVERIFY(herbs.load(f.base).ok());
    herbs.setTerrain(5, true);
    TBegegnungen tables;
    QVERIFY(tables.load(f.base).ok());
    // No hero is ticked, so the expected searches get an empty group. The herb search draws from
    // the source first and the hunt after it, the same order the window uses.
    QCOMPARE(f.window->herbResult(), herbs.search(kMischwald, 1, {}, same));
    QCOMPARE(f.window->huntResult(), tables.hunt(kMischwald, 1, 0, {}, same));
    // A date the calendar does not have changes nothing.
    GuiSupport::follower(*f.window).receive(WM_SUITE_DATE, 13 * 30, 1021);
    // The date from the valid message is kept.
    QCOMPARE(f.window->settings().date, (SuiteDate{3, 7, 1021}));
}

void TstWildnisWindow::groupMessageFromAnotherProcess()
{
    Fixture f;
    f.open();
    f.tickAllHeroes();
    f.find<QCheckBox>(u"gelaende_wald"_qs)->click();
    // Heroes are ticked before the reload, so the test can show that the reload clears every tick.
    QVERIFY(f.window->group()[0].selected);

    // Gruppe saved a group of three; velk tells the running programs as Gruppe would.
    QVERIFY(writeGroup(f.base,
                       {hero(u"Alrik"_qs, 12), hero(u"Bosper"_qs, 14), hero(u"Cellinde"_qs, 20)})
                .ok());
    // Error output of velk is forwarded to the test's log; standard output is left to QProcess.
    QProcess sender;
    sender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sender.start(QStringLiteral(VELK_BASE_DIR "/velk"),
                 {u"--basis"_qs, f.base, u"senden"_qs, u"gruppe"_qs});
    // The window answers in this event loop while velk waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QProcess::NotRunning, 20000);
    // Exit code 0 is expected only once velk has finished waiting for the window's answer.
    QCOMPARE(sender.exitCode(), 0);

    // The list is rebuilt from the saved file with three heroes, all unticked.
    QCOMPARE(texts(f.heroes()), (QStringList{u"Alrik"_qs, u"Bosper"_qs, u"Cellinde"_qs}));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.heroes()->item(i)->checkState(), Qt::Unchecked);
        QVERIFY(!f.window->group()[i].selected);
    }
    // Until heroes are ticked again, every find is "nicht gefunden!".
    f.typeHours(u"24"_qs);
    // Typing 24 hours runs a herb search with nobody selected.
    const StyledText result = f.window->herbResult();
    QVERIFY(!result.isEmpty());
    // Checks elements 1, 3, 5 and so on, the text that follows each herb's entry.
    for (qsizetype i = 1; i < result.size(); i += 2)
        QCOMPARE(result[i].text, u"nicht gefunden!"_qs);
}

void TstWildnisWindow::pagesSwitchHelpAndPicture()
{
    Fixture f;
    f.open();
    auto* pages = f.find<QTabWidget>(u"seiten"_qs);
    auto* picture = f.find<QLabel>(u"seitenBild"_qs);
    QCOMPARE(pages->tabText(0).remove(u'&'), u"Kräutersuche"_qs);
    QCOMPARE(pages->tabText(1).remove(u'&'), u"Jagd"_qs);
    // Saved so the picture can be compared after switching pages and back.
    const QImage herbPicture = picture->pixmap().toImage();
    // Each widget maps to the help page of the tab it sits on; the hero list belongs to the herb
    // search.
    QCOMPARE(helpPageFor(f.heroes()), u"kraeutersuche"_qs);

    // Alt+J opens the hunting page; the side panel now shows its help and picture.
    QTest::keyClick(f.window.get(), Qt::Key_J, Qt::AltModifier);
    // Alt+J made the second tab current.
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(helpPageFor(f.hours()), u"jagd"_qs);
    QVERIFY(picture->pixmap().toImage() != herbPicture);
    // Alt+K switches back, and the herb help and picture return.
    QTest::keyClick(f.window.get(), Qt::Key_K, Qt::AltModifier);
    QCOMPARE(helpPageFor(QApplication::focusWidget()), u"kraeutersuche"_qs);
    QCOMPARE(picture->pixmap().toImage(), herbPicture);

    // Every page the window names exists, and links to the program's index.
    const QString help = QStringLiteral(VELK_SOURCE_DIR "/data/Hilfe/Wildnis/");
    // The help pages are read from the source tree, not from the test's base folder.
    for (const QString& page : {u"index"_qs, u"kraeutersuche"_qs, u"jagd"_qs}) {
        const QByteArray html = TestSupport::readBytes(help + page + u".html"_qs);
        QVERIFY2(html.contains("../index.html"), qPrintable(page));
    }
}

void TstWildnisWindow::frameStoresOnlyThePosition()
{
    Fixture f;
    // The settings file is written before the frame starts: landscape 4, region GA and a window
    // position of 60 70, with CRLF line ends.
    TestSupport::writeBytes(f.base + u"VelkSuite.ini"_qs,
                            "[Reise]\r\nLandschaft=4\r\nRegion=GA\r\n[Fenster]\r\n"
                            "VelkWildnis=60 70\r\n");
    // Copies the help pages into the base, where the help viewer looks for them.
    QDir().mkpath(f.base + u"Hilfe/Wildnis"_qs);
    const QString help = QStringLiteral(VELK_SOURCE_DIR "/data/Hilfe/Wildnis/");
    for (const QString& page : QDir(help).entryList(QDir::Files))
        QFile::copy(help + page, f.base + u"Hilfe/Wildnis/"_qs + page);
    f.frame = std::make_unique<ProgramFrame>(wildnisProgram());
    QCOMPARE(f.frame->start(f.base), ProgramFrame::Start::Shown);
    // The frame's main window is taken to be the Wildnis window, so the travel region and messages
    // can be checked on it.
    auto* window = static_cast<Twildnis_haupt*>(f.frame->mainWindow());
    // The landscape is taken from the settings file.
    QCOMPARE(window->travelRegionCode(), 4);
    // The message changes the travel region in memory only; the checks below show that it is not
    // written back.
    GuiSupport::follower(*window).receive(WM_SUITE_REGION, 9, 256 * 'M' + 'R');

    // F1 on the hunting page shows its help.
    window->findChild<QTabWidget*>(u"seiten"_qs)->setCurrentIndex(1);
    // The hero list is passed while the hunting page is current, and the help opened is the
    // hunting page's help.
    f.frame->showHelp(window->findChild<QListWidget*>(u"heldenListe"_qs));
    QVERIFY(f.frame->helpViewer()->currentFile().endsWith(u"Wildnis/jagd.html"_qs));

    // Moving the window gives finish() a new position to store.
    window->move(120, 90);
    QVERIFY(f.frame->finish());
    const QString ini = QString::fromLatin1(TestSupport::readBytes(f.base + u"VelkSuite.ini"_qs));
    // The travel region the message brought stays in memory; the file keeps its own.
    QVERIFY2(ini.contains(u"Landschaft=4\r\nRegion=GA\r\n"_qs), qPrintable(ini));
    // Only that the stored position changed is checked, not its exact numbers.
    QVERIFY2(!ini.contains(u"VelkWildnis=60 70"_qs) && ini.contains(u"VelkWildnis="_qs),
             qPrintable(ini));
    // Finishing adds no sections of its own to the file.
    QVERIFY2(!ini.contains(u"[Pfade]"_qs) && !ini.contains(u"[Datum]"_qs), qPrintable(ini));
}

void TstWildnisWindow::faultyFilesAreStartNotes_data()
{
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QByteArray>("herbs"); // empty: the shipped catalog
    QTest::addColumn<QString>("told");     // the messages together contain this
    QTest::addColumn<QString>("region");
    QTest::addColumn<QStringList>("meadowHerbs"); // "Vorkommen" with "Wiese, Gras" ticked

    // The meadow herbs in the shipped catalog, expected in the rows that keep that catalog.
    const QStringList shipped{u"Wundlinde"_qs, u"Ufertaler"_qs};
    QTest::newRow("a faulty herb line")
        << QStringList() << QByteArray("Wiesling;2;3[4];;\r\nSchief;2;3[44];;\r\n")
        << u"\"Daten\\kraut.dat\", Zeile 2: Die Landschaft 44 gibt es nicht"_qs << u"Mischwald"_qs
        << QStringList{u"Wiesling"_qs};
    // Without a catalog, the meadow list stays empty.
    QTest::newRow("no herb catalog")
        << QStringList{u"kraut.dat"_qs} << QByteArray()
        << u"Der Kräuterkatalog \"Daten\\kraut.dat\" fehlt"_qs << u"Mischwald"_qs << QStringList();
    // Missing encounter tables leave the herb catalog untouched.
    QTest::newRow("no encounter tables")
        << QStringList{u"begegnungen.dat"_qs} << QByteArray()
        << u"Die Begegnungstabelle \"Daten\\begegnungen.dat\" fehlt"_qs << u"Mischwald"_qs
        << shipped;
    // Without the town file the world is empty, and the region label falls back to the landscape
    // number.
    QTest::newRow("no town file: an empty world")
        << QStringList{u"staedte.dat"_qs} << QByteArray() << u"leeren Welt"_qs << u"Landschaft 4"_qs
        << shipped;
}

void TstWildnisWindow::faultyFilesAreStartNotes()
{
    QFETCH(QStringList, missing);
    QFETCH(QByteArray, herbs);
    QFETCH(QString, told);
    QFETCH(QString, region);
    Fixture f(missing);
    // The custom catalog overwrites the copied one before the window reads it.
    if (!herbs.isEmpty())
        TestSupport::writeBytes(f.base + u"Daten/kraut.dat"_qs, herbs);
    f.open();
    // Errors, which the program frame shows once the window is on screen.
    QStringList notes;
    for (const StartNote& note : f.start.notes) {
        // Every note has to be an error.
        QCOMPARE(note.severity, StartNote::Severity::Error);
        notes << note.text;
    }
    QVERIFY2(notes.join(u'\n').contains(told), qPrintable(notes.join(u'\n')));
    // The region label shows whether the world files could be read.
    QCOMPARE(f.region(), region);
    // The window works with what it could read.
    f.find<QCheckBox>(u"gelaende_wiese"_qs)->click();
    // QTEST compares against the meadowHerbs column of the current row.
    QTEST(texts(f.find<QListWidget>(u"kraeuterVorkommen"_qs)), "meadowHerbs");

    // Reading the group again later tells nothing more.
    const int noteCount = int(f.start.notes.size());
    // The group message makes the window read the group file again; it must not add notes or
    // messages.
    GuiSupport::follower(*f.window).receive(WM_SUITE_GROUP, 0, 0);
    QCOMPARE(f.start.notes.size(), noteCount);
    // The fixture clears the message service, so any entry here came from the reread.
    QVERIFY(MessageService::messages().isEmpty());
}

// QTEST_MAIN creates the application for a widget test. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TstWildnisWindow)
#include "tst_wildnis_window.moc"
