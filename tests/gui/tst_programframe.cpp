// The program frame on a small window of its own, offscreen, on a temporary base folder.
#include "uikit/helpviewer.h"
#include "uikit/messageservice.h"
#include "uikit/programframe.h"

#include "suite/singleinstance.h"
#include "suite/suiteipc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "../testsupport.h"
#include "guisupport.h"

#include <memory>

using MessageService::Answer;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Window title of the probe program. It is also the key of its position under [Fenster] and the
// title on its messages, and in lower case it is the name under which a running instance is
// raised.
const QString kTitle = QStringLiteral("VelkProbe");

// Main window made by every Fixture. The window itself has the help page "fenster", and only the
// field has a page of its own.
class ProbeWindow : public QWidget {
public:
    ProbeWindow()
    {
        setWindowTitle(kTitle);
        setHelpPage(this, QStringLiteral("fenster"));
        auto* layout = new QVBoxLayout(this);
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("feld"));
        setHelpPage(field, QStringLiteral("feld"));
        auto* list = new QListWidget;
        list->setObjectName(QStringLiteral("liste"));
        list->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        auto* button = new QPushButton(QStringLiteral("Knopf"));
        button->setObjectName(QStringLiteral("knopf"));
        layout->addWidget(field);
        layout->addWidget(list);
        layout->addWidget(button);
    }
    // When true, closeEvent ignores the close, as a window with unsaved work would.
    bool refuseClose = false;

protected:
    // An ignored close event keeps the window open; ctrlQClosesTheProgram switches refuseClose to
    // see both outcomes.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuseClose); }
};

// One frame on its own base folder, with the routing table every start needs.
struct Fixture {
    // Declared before base, so the folder exists when base is built from its path; it is removed
    // together with the Fixture.
    QTemporaryDir dir;
    QString base = dir.path() + u'/';
    ProgramSetup setup;
    std::unique_ptr<ProgramFrame> frame;
    // Every key and modifier pair that the frame hands to the hotkey handler, in order.
    QList<std::pair<int, Qt::KeyboardModifiers>> hotkeys;

    Fixture()
    {
        // The routing table must exist before start(); with no table, or a bad number in it, the
        // start fails.
        QDir().mkpath(base + u"Daten"_qs);
        writeBytes(base + u"Daten/komm.nr"_qs, "#40000\r\nTreise_haupt VelkReise\r\n");
        setup.title = kTitle;
        setup.helpFolder = u"Probe"_qs;
        // The factory ignores its arguments and adds no start notes unless a test replaces it.
        setup.createMainWindow = [](const QString&, SuiteStart&) {
            return std::make_unique<ProbeWindow>();
        };
    }
    // The frame is built from setup when start() is called, so tests change setup first; a second
    // call replaces the earlier frame.
    ProgramFrame::Start start()
    {
        frame = std::make_unique<ProgramFrame>(setup);
        // Registered before start(), so keys are recorded from the first window on.
        frame->setHotkeyHandler([this](int key, Qt::KeyboardModifiers m) {
            hotkeys.append({key, m});
        });
        return frame->start(base);
    }
    // Valid only after a start that returned Shown; the cast holds because every factory in these
    // tests makes a ProbeWindow.
    ProbeWindow* window() const { return static_cast<ProbeWindow*>(frame->mainWindow()); }
    template <typename T> T* child(const QString& name) const
    {
        return window()->findChild<T*>(name);
    }
    // The shared settings file at the top of the base folder.
    QString ini() const { return base + u"VelkSuite.ini"_qs; }
};

} // namespace

class TstProgramFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void badRoutingTableIsShownAndStopsTheStart_data();
    void badRoutingTableIsShownAndStopsTheStart();
    void restoresPosition_data();
    void restoresPosition();
    void writesAtExitAsThePolicySays_data();
    void writesAtExitAsThePolicySays();
    void failedWriteIsReported();
    void programsWriteBackOnlyWhatTheyChanged();
    void unreadableSettingsAreToldAndKept();
    void everyWindowPassesKeysToTheHotkeysOnce();
    void f1ShowsTheHelpPageOfTheFocusedControl_data();
    void f1ShowsTheHelpPageOfTheFocusedControl();
    void ctrlQClosesTheProgram();
    void helpWindowKeysAndTitle();
    void raiseRequestBringsTheWindowBack();
    void messagesWithoutAnAnswerTakeTheEscapeAnswer();
    void windowNotesAreShownOnceAfterTheFirstPaint();
    void detachedChildrenNoLongerReachTheWindow();
    void noPrivateSocketFolderIsSaidOnce();
    void shippedHelpPagesLinkToPagesThatExist();

private:
    // The single-instance socket goes into this test's own runtime folder.
    TestSupport::PrivateRuntime m_runtime;
};

void TstProgramFrame::initTestCase()
{
    // The tests only run when this test's own runtime folder for the single-instance socket was
    // set up.
    QVERIFY(m_runtime.isValid());
}

void TstProgramFrame::init()
{
    // Clears the recorded message state before each test function, so lastMessage() and messages()
    // only show what that test caused.
    MessageService::reset();
}

void TstProgramFrame::noPrivateSocketFolderIsSaidOnce()
{
    // A runtime folder that other users may write to is refused; the program runs alone.
    QTemporaryDir open;
    // Sets every permission flag for owner, user, group and others, so every user can write to the
    // folder.
    QVERIFY(QFile::setPermissions(open.path(), QFileDevice::Permissions(0x7777)));
    // The variable is restored when env goes out of scope at the end of the test.
    TestSupport::ScopedEnv env("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    Fixture f;
    // The refusal does not stop the start: the window is still shown.
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    QCOMPARE(MessageService::lastMessage().kind, MessageService::Kind::Warning);
    QCOMPARE(MessageService::lastMessage().text, suiteRuntimeFolderError());
    // Guards against both sides being empty, which would let the comparison above pass trivially.
    QVERIFY(!MessageService::lastMessage().text.isEmpty());
}

void TstProgramFrame::badRoutingTableIsShownAndStopsTheStart_data()
{
    QTest::addColumn<QByteArray>("table"); // empty: no file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << u"fehlt"_qs;
    // A bad number on the first line is reported with its line.
    QTest::newRow("number") << QByteArray("#4000x\r\nTreise_haupt VelkReise\r\n") << u"Zeile 1"_qs;
}

void TstProgramFrame::badRoutingTableIsShownAndStopsTheStart()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, message);
    Fixture f;
    // Removes the fixture's valid table; a non-empty row writes its own table, and an empty row
    // leaves none.
    QFile::remove(f.base + u"Daten/komm.nr"_qs);
    if (!table.isEmpty())
        QVERIFY(writeBytes(f.base + u"Daten/komm.nr"_qs, table));
    // Queued so the error message is answered at once instead of waiting.
    MessageService::setNextAnswer(Answer::Ok);
    QCOMPARE(f.start(), ProgramFrame::Start::Failed);
    // A failed start leaves no main window behind.
    QVERIFY(!f.frame->mainWindow());
    const MessageService::Message shown = MessageService::lastMessage();
    QCOMPARE(shown.kind, MessageService::Kind::Error);
    QCOMPARE(shown.title, kTitle);
    QVERIFY2(shown.text.contains(message), qPrintable(shown.text));
    // Nothing is written by a start that failed.
    f.frame.reset();
    QVERIFY(!QFile::exists(f.ini()));
}

void TstProgramFrame::restoresPosition_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("position");
    // The rows differ in what the program's entry under [Fenster] holds. Two numbers are used as
    // they stand, even a slightly negative one; letters give (0, 0); no file, or a point off every
    // screen, gives (2, 2).
    QTest::newRow("stored") << QByteArray("[Fenster]\r\nVelkProbe=120 80\r\n") << QPoint(120, 80);
    QTest::newRow("left of the screen edge")
        << QByteArray("[Fenster]\r\nVelkProbe=-8 300\r\n") << QPoint(-8, 300);
    QTest::newRow("letters") << QByteArray("[Fenster]\r\nVelkProbe=abc\r\n") << QPoint(0, 0);
    QTest::newRow("no file") << QByteArray() << QPoint(2, 2);
    // A screen that is gone would hide the window: it comes back to the default place.
    QTest::newRow("off every screen")
        << QByteArray("[Fenster]\r\nVelkProbe=90000 90000\r\n") << QPoint(2, 2);
}

void TstProgramFrame::restoresPosition()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, position);
    Fixture f;
    if (!ini.isEmpty())
        QVERIFY(writeBytes(f.ini(), ini));
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    // pos() is read right after start, so the position is set before start returns.
    QCOMPARE(f.window()->pos(), position);
}

void TstProgramFrame::writesAtExitAsThePolicySays_data()
{
    // In the Write row, the keys missing from [Pfade] and [Datum] are written after the existing
    // ones. Existing values such as Jahr=-12 and both positions stay, [Eigenes] stays, and a
    // [Reise] section is appended after an empty line.
    QTest::addColumn<ProgramSetup::SettingsAtExit>("policy");
    QTest::addColumn<bool>("remembersPosition");
    QTest::addColumn<QByteArray>("after");
    // A settings file with only some keys, a position for another program and a section of its
    // own.
    const QByteArray before = "[Pfade]\r\nDaten=daten\\\r\n[Datum]\r\nJahr=-12\r\n"
                              "[Fenster]\r\nVelkReise=5 5\r\nVelkProbe=2 2\r\n[Eigenes]\r\nx=1\r\n";
    QByteArray moved = before;
    // With Never, the only expected change is the program's own position, from the move to (300,
    // 150) in the test.
    moved.replace("VelkProbe=2 2", "VelkProbe=300 150");
    QTest::newRow("never, position") << ProgramSetup::SettingsAtExit::Never << true << moved;
    // Never without a remembered position leaves the file byte for byte as it was.
    QTest::newRow("never, no position") << ProgramSetup::SettingsAtExit::Never << false << before;
    // Every key in place, in the order the settings are written; other lines stay.
    QTest::newRow("write, no position")
        << ProgramSetup::SettingsAtExit::Write << false
        << QByteArray("[Pfade]\r\nDaten=daten\\\r\nMagierakademien=MagierAka\\\r\n"
                      "Heldentypen=Heldentypen\\\r\nHelden=Helden\\\r\n"
                      "Regionalmodifikatoren=Regmod\\\r\nKriegerakademien=KriegerAka\\\r\n"
                      "Sonderlisten=Sonderfertigkeiten\\\r\nNamen=Namen\\\r\n"
                      "Vorlagen=Vorlagen\\\r\n[Datum]\r\nJahr=-12\r\nTag=1\r\nMonat=1\r\n"
                      "[Fenster]\r\nVelkReise=5 5\r\nVelkProbe=2 2\r\n[Eigenes]\r\nx=1\r\n\r\n"
                      "[Reise]\r\nLandschaft=0\r\nRegion=GA\r\n");
}

void TstProgramFrame::writesAtExitAsThePolicySays()
{
    QFETCH(ProgramSetup::SettingsAtExit, policy);
    QFETCH(bool, remembersPosition);
    QFETCH(QByteArray, after);
    Fixture f;
    // The same contents as the data rows' "before", from which the expected results are derived.
    const QByteArray before = "[Pfade]\r\nDaten=daten\\\r\n[Datum]\r\nJahr=-12\r\n"
                              "[Fenster]\r\nVelkReise=5 5\r\nVelkProbe=2 2\r\n[Eigenes]\r\nx=1\r\n";
    QVERIFY(writeBytes(f.ini(), before));
    f.setup.settingsAtExit = policy;
    f.setup.remembersPosition = remembersPosition;
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    // Waits until the window is exposed, so the move below applies to a window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    f.window()->move(300, 150);
    QCOMPARE(readBytes(f.ini()), before); // nothing is written while the program runs
    f.window()->close();
    // finish() returns true when the write the policy asks for succeeded, and it leaves no main
    // window.
    QVERIFY(f.frame->finish());
    QVERIFY(!f.frame->mainWindow());
    QCOMPARE(readBytes(f.ini()), after);
}

void TstProgramFrame::failedWriteIsReported()
{
    Fixture f;
    f.setup.settingsAtExit = ProgramSetup::SettingsAtExit::Write;
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    // A folder where the file should be: no save can replace it (even for root).
    QVERIFY(QDir().mkdir(f.ini()));
    MessageService::setNextAnswer(Answer::Ok);
    // finish() returns false and reports an error that names the file.
    QVERIFY(!f.frame->finish());
    QCOMPARE(MessageService::lastMessage().kind, MessageService::Kind::Error);
    QVERIFY(MessageService::lastMessage().text.contains(u"VelkSuite.ini"_qs));
}

void TstProgramFrame::programsWriteBackOnlyWhatTheyChanged()
{
    // Two programs that write the settings run on one base folder; the second ends first.
    Fixture first;
    // Starting values: day 3 and landscape 5, each changed below by a different program.
    QVERIFY(writeBytes(first.ini(), "[Datum]\r\nTag=3\r\n[Reise]\r\nLandschaft=5\r\n"));
    first.setup.settingsAtExit = ProgramSetup::SettingsAtExit::Write;
    first.setup.remembersPosition = false;
    // Copied after first.setup was changed, so both programs write at exit and remember no
    // position; with its own title, the second one is also shown.
    ProgramSetup secondSetup = first.setup;
    secondSetup.title = u"VelkZweite"_qs;
    QCOMPARE(first.start(), ProgramFrame::Start::Shown);
    ProgramFrame second(secondSetup);
    QCOMPARE(second.start(first.base), ProgramFrame::Start::Shown);

    // Each program changes a different setting in its own copy in memory.
    second.suiteStart().settings.travelLandscape = 1305;
    first.frame->suiteStart().settings.date.day = 9;
    second.mainWindow()->close();
    QVERIFY(second.finish());
    QCOMPARE(loadSuiteSettings(first.base).travelLandscape, 1305);
    // The second program did not change the day, so its write keeps 3 from the file and not the
    // value in its own copy.
    QCOMPARE(loadSuiteSettings(first.base).date.day, 3);

    // The first one's stale travel region does not undo the second one's choice.
    first.window()->close();
    QVERIFY(first.frame->finish());
    const SuiteSettings after = loadSuiteSettings(first.base);
    // The first program writes its day 9 but leaves the landscape it never changed at the second
    // one's 1305.
    QCOMPARE(after.travelLandscape, 1305);
    QCOMPARE(after.date.day, 9);
}

void TstProgramFrame::unreadableSettingsAreToldAndKept()
{
    Fixture f;
    // A folder where the file should be cannot be read, even by root.
    QVERIFY(QDir().mkdir(f.ini()));
    f.setup.settingsAtExit = ProgramSetup::SettingsAtExit::Write;
    MessageService::setNextAnswer(Answer::Ok);
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    // QTRY_COMPARE, because the message comes after the window is shown and not during start().
    QTRY_COMPARE(MessageService::messages().size(), 1);
    QCOMPARE(MessageService::lastMessage().kind, MessageService::Kind::Error);
    QVERIFY2(MessageService::lastMessage().text.contains(u"VelkSuite.ini\" kann nicht gelesen"_qs),
             qPrintable(MessageService::lastMessage().text));
    // Told once at start; at exit nothing is written over it, and nothing more is said.
    f.window()->close();
    QVERIFY(f.frame->finish());
    // Still one message: nothing was written at exit, nothing new was reported, and the folder is
    // left in place.
    QCOMPARE(MessageService::messages().size(), 1);
    QVERIFY(QFileInfo(f.ini()).isDir());
}

void TstProgramFrame::everyWindowPassesKeysToTheHotkeysOnce()
{
    Fixture f;
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    // Controls made after the start and a dialog of the program get the keys too.
    auto* later = new QLineEdit(f.window());
    later->setObjectName(u"spaeter"_qs);
    f.window()->layout()->addWidget(later);
    QDialog dialog(f.window());
    auto* dialogField = new QLineEdit(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QList<QWidget*> targets = {f.child<QLineEdit>(u"feld"_qs),
                                     f.child<QListWidget>(u"liste"_qs),
                                     f.child<QPushButton>(u"knopf"_qs), later, dialogField};
    for (QWidget* target : targets) {
        // Each target's window is activated and waited for, so key events go where a user's keys
        // would.
        target->activateWindow();
        target->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(target->window()));
        // A release that the control leaves alone travels on to its parents: it counts once.
        // (QTest releases Ctrl afterwards, a release of its own.)
        f.hotkeys.clear();
        QTest::keyRelease(target, Qt::Key_F5, Qt::ControlModifier);
        // value(0) gives a default pair when nothing was recorded, so an empty list fails here
        // before [0] is used below.
        QCOMPARE(f.hotkeys.value(0).first, int(Qt::Key_F5));
        QCOMPARE(f.hotkeys.value(0).second, Qt::KeyboardModifiers(Qt::ControlModifier));
        // count() is used rather than size() because the Ctrl release that QTest sends afterwards
        // may add an entry of its own.
        QCOMPARE(f.hotkeys.count(f.hotkeys[0]), 1);
        // Held keys report one release, not one per repeat.
        f.hotkeys.clear();
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_R, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        // The last argument marks this release as an auto-repeat; only the first release is
        // recorded.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_R, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(target, &repeat);
        QCOMPARE(f.hotkeys.size(), 1);
    }

    // A program that may run several times starts beside this one, and ignores the table.
    Fixture quiet;
    // Several instances let it start beside f's running program, and with reactsToHotkeys off its
    // handler is never called.
    quiet.setup.instances = ProgramSetup::Instances::Several;
    quiet.setup.reactsToHotkeys = false;
    QCOMPARE(quiet.start(), ProgramFrame::Start::Shown);
    QTest::keyRelease(quiet.window(), Qt::Key_F5, Qt::ControlModifier);
    QVERIFY(quiet.hotkeys.isEmpty());
}

void TstProgramFrame::f1ShowsTheHelpPageOfTheFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file"); // empty: the note about a missing page
    // The field has its own page, and the list, having none, gets the window's page. The button
    // row points the window at a page that does not exist.
    QTest::newRow("own page") << u"feld"_qs << u"feld.html"_qs;
    QTest::newRow("the window's page") << u"liste"_qs << u"fenster.html"_qs;
    QTest::newRow("page missing") << u"knopf"_qs << QString();
}

void TstProgramFrame::f1ShowsTheHelpPageOfTheFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(QString, file);
    Fixture f;
    // Pages found whatever the letter case of the folder, as with every data folder.
    QVERIFY(QDir().mkpath(f.base + u"hilfe/Probe"_qs));
    QVERIFY(writeBytes(f.base + u"hilfe/Probe/feld.html"_qs, "<p>Feld</p>"));
    QVERIFY(writeBytes(f.base + u"hilfe/Probe/fenster.html"_qs, "<p>Fenster</p>"));
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    if (control == u"knopf")
        setHelpPage(f.window(), u"gibtsnicht"_qs);
    QWidget* target = f.window()->findChild<QWidget*>(control);
    QTest::keyClick(target, Qt::Key_F1);
    HelpViewer* viewer = f.frame->helpViewer();
    QVERIFY(viewer && viewer->isVisible());
    // The viewer does not quit the application when it is closed.
    QVERIFY(!viewer->testAttribute(Qt::WA_QuitOnClose));
    if (file.isEmpty()) {
        // No file is loaded; the viewer shows a note that names the missing page.
        QCOMPARE(viewer->currentFile(), QString());
        QVERIFY(viewer->browser()->toPlainText().contains(u"gibtsnicht"_qs));
    } else {
        // QFileInfo comparison checks that both refer to the same location, not that the strings
        // are equal.
        QCOMPARE(QFileInfo(viewer->currentFile()), QFileInfo(f.base + u"hilfe/Probe/"_qs + file));
    }
}

void TstProgramFrame::ctrlQClosesTheProgram()
{
    Fixture f;
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    // Opens the help first, so the test can see it close together with the program.
    QTest::keyClick(f.window(), Qt::Key_F1);
    QVERIFY(f.frame->helpViewer()->isVisible());

    // A window that refuses (it would ask about unsaved work) keeps the program open.
    f.window()->refuseClose = true;
    // Ctrl+Q is sent to a field; the refused close leaves the window visible.
    QTest::keyClick(f.child<QLineEdit>(u"feld"_qs), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(f.window()->isVisible());

    f.window()->refuseClose = false;
    QTest::keyClick(f.child<QLineEdit>(u"feld"_qs), Qt::Key_Q, Qt::ControlModifier);
    // Once the close is accepted, the main window and the help viewer are both hidden.
    QVERIFY(!f.window()->isVisible());
    QVERIFY(!f.frame->helpViewer()->isVisible());
}

void TstProgramFrame::helpWindowKeysAndTitle()
{
    Fixture f;
    QVERIFY(QDir().mkpath(f.base + u"Hilfe/Probe"_qs));
    // Each page has a title of its own, and the field page links to the index.
    QVERIFY(writeBytes(f.base + u"Hilfe/Probe/feld.html"_qs,
                       "<html><head><meta charset=\"utf-8\"><title>Probe \xe2\x80\x93 "
                       "Feldhilfe</title></head><body><p><a href=\"index.html\">Index</a></p>"
                       "</body></html>"));
    QVERIFY(writeBytes(f.base + u"Hilfe/Probe/index.html"_qs,
                       "<html><head><meta charset=\"utf-8\"><title>Probe \xe2\x80\x93 Hilfe"
                       "</title></head><body><p>Index</p></body></html>"));
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    auto* field = f.child<QLineEdit>(u"feld"_qs);

    // The title names the program and the page, also after a link.
    QTest::keyClick(field, Qt::Key_F1);
    HelpViewer* viewer = f.frame->helpViewer();
    // The window title comes from the page title: the field page gives "Hilfe – Probe: Feldhilfe",
    // and the index page below gives just "Hilfe – Probe".
    QCOMPARE(viewer->windowTitle(), u"Hilfe – Probe: Feldhilfe"_qs);
    // Following a link with setSource updates the title too.
    viewer->browser()->setSource(QUrl(u"index.html"_qs));
    QCOMPARE(viewer->windowTitle(), u"Hilfe – Probe"_qs);

    // Ctrl+Q in the help closes the help only; so does Escape.
    QTest::keyClick(viewer->browser(), Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+Q inside the viewer hides only the viewer.
    QVERIFY(!viewer->isVisible());
    QVERIFY(f.window()->isVisible());
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(viewer->isVisible());
    // The viewer is made active so that Escape reaches it.
    QApplication::setActiveWindow(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(viewer->browser(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    QVERIFY(f.window()->isVisible());
}

void TstProgramFrame::raiseRequestBringsTheWindowBack()
{
    Fixture f;
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    f.window()->showMinimized();
    // The lower-case title names the instance; the call returns true and restores the minimized
    // window.
    QVERIFY(bringRunningInstanceToFront(kTitle.toLower()));
    QVERIFY(!f.window()->isMinimized());
    QVERIFY(f.window()->isVisible());
    // A second frame of a single-instance program hands over to this one and shows nothing.
    Fixture second;
    // The second Fixture has its own base folder but the same title, and its start hands over to
    // the first instead of showing a window.
    QCOMPARE(second.start(), ProgramFrame::Start::Raised);
    QVERIFY(!second.frame->mainWindow());
}

void TstProgramFrame::windowNotesAreShownOnceAfterTheFirstPaint()
{
    Fixture f;
    // The notes are added while the window is being made, before anything is on screen.
    f.setup.createMainWindow = [](const QString&, SuiteStart& start) {
        start.note(StartNote::Severity::Warning, u"Eins"_qs);
        start.note(StartNote::Severity::Error, u"Zwei"_qs);
        return std::make_unique<ProbeWindow>();
    };
    QCOMPARE(f.start(), ProgramFrame::Start::Shown);
    QVERIFY(MessageService::messages().isEmpty()); // the window is not on screen yet
    // Both notes arrive later, in the order they were added, with the program title.
    QTRY_COMPARE(MessageService::messages().size(), 2);
    const QList<MessageService::Message> shown = MessageService::messages();
    QCOMPARE(shown[0].kind, MessageService::Kind::Warning);
    QCOMPARE(shown[0].text, u"Eins"_qs);
    QCOMPARE(shown[0].title, kTitle);
    QCOMPARE(shown[1].kind, MessageService::Kind::Error);
    QCOMPARE(shown[1].text, u"Zwei"_qs);
    // The notes are removed from SuiteStart once they have been shown.
    QVERIFY(f.frame->suiteStart().notes.isEmpty());
    // Shown again and painted again: nothing more to tell.
    f.window()->hide();
    f.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    f.window()->repaint();
    // Posted events are delivered at once, so a note queued by the repaint would be counted below.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(MessageService::messages().size(), 2);
}

void TstProgramFrame::detachedChildrenNoLongerReachTheWindow()
{
    // A local widget that counts every event passed through its filter and lets each one through.
    struct Watcher : QWidget {
        int seen = 0;
        bool eventFilter(QObject*, QEvent*) override { return ++seen, false; }
    } window;
    auto* field = new QLineEdit(&window);
    int changes = 0;
    // The window is the connection's context object and also filters the field's events; after
    // detachChildren, neither may reach it.
    QObject::connect(field, &QLineEdit::textChanged, &window, [&changes] { ++changes; });
    field->installEventFilter(&window);
    detachChildren(&window);
    field->setText(u"x"_qs);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(field, &event);
    // Neither the slot nor the filter ran.
    QCOMPARE(changes, 0);
    QCOMPARE(window.seen, 0);
}

void TstProgramFrame::messagesWithoutAnAnswerTakeTheEscapeAnswer()
{
    // In test mode nobody is asked: the message does not wait.
    using MessageService::Buttons;
    // Without a queued answer, the question returns the escape answer: No for Yes/No, and Cancel
    // for Yes/No/Cancel.
    QCOMPARE(MessageService::question(nullptr, u"Frage?"_qs, Buttons::YesNo), Answer::No);
    QCOMPARE(MessageService::question(nullptr, u"Frage?"_qs, Buttons::YesNoCancel), Answer::Cancel);
    // Answers are used in the order they were queued: the first question takes Yes, the second
    // Cancel.
    MessageService::setNextAnswer(Answer::Yes);
    MessageService::setNextAnswer(Answer::Cancel);
    QCOMPARE(MessageService::question(nullptr, u"Erste?"_qs), Answer::Yes);
    QCOMPARE(MessageService::question(nullptr, u"Zweite?"_qs), Answer::Cancel);
    QCOMPARE(MessageService::lastMessage().text, u"Zweite?"_qs);
    // With the queue empty again, the default buttons give No.
    QCOMPARE(MessageService::question(nullptr, u"Dritte?"_qs), Answer::No);
}

void TstProgramFrame::shippedHelpPagesLinkToPagesThatExist()
{
    // The pages are checked in the source tree, not in the built copy.
    const QDir help(QStringLiteral(VELK_SOURCE_DIR "/data/Hilfe"));
    QDirIterator pages(help.path(), {u"*.html"_qs}, QDir::Files, QDirIterator::Subdirectories);
    // Captures the href value up to the closing quote or a '#', so an anchor is cut off and only
    // the file is checked.
    const QRegularExpression link(u"href=\"([^\"#]*)"_qs);
    int checked = 0;
    while (pages.hasNext()) {
        const QFileInfo page(pages.next());
        const QString html = QString::fromUtf8(readBytes(page.filePath()));
        for (const auto& m : link.globalMatch(html)) {
            // Targets are resolved relative to the folder of the page that links to them.
            const QString target = page.dir().filePath(m.captured(1));
            QVERIFY2(QFileInfo(target).isFile(),
                     qPrintable(page.fileName() + u" -> "_qs + m.captured(1)));
            ++checked;
        }
    }
    // At least one link must be checked, so a wrong or empty folder cannot pass unnoticed.
    QVERIFY(checked > 0);
}

QTEST_MAIN(TstProgramFrame)
#include "tst_programframe.moc"
