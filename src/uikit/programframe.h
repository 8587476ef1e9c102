#pragma once

#include "common/settings.h"
#include "common/startup.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class HelpViewer;
class QKeyEvent;
class QTranslator;
class SingleInstanceServer;

// What makes one program of the suite. Each program's window library has a function that fills
// it, beside the main window's class, and main() hands it to runProgram:
//
//   ProgramSetup gruppeProgram()
//   {
//       ProgramSetup setup;
//       setup.title = Tgruppe_haupt::kCaption;
//       setup.helpFolder = QStringLiteral("Gruppe");
//       setup.createMainWindow = [](const QString& base, SuiteStart& start) {
//           return std::make_unique<Tgruppe_haupt>(base, start);
//       };
//       return setup;
//   }
//
//   int main(int argc, char* argv[]) { return runProgram(argc, argv, gruppeProgram()); }
//
// Window tests start the same setup in a ProgramFrame of their own.
struct ProgramSetup {
    enum class Instances {
        Single,  // a second start brings the running copy to the front and ends
        Several, // every start runs; the first copy still answers requests to come forward
    };
    enum class SettingsAtExit {
        Write, // VelkSuite.ini is written back when the program ends (Wiege, Locator, Reise)
        Never, // the shared keys are never written (the window position still is)
    };

    // "Velk" + the program's name: the application title, by which the running copy is found,
    // and the key of the window position in section "Fenster". The main window sets its own
    // caption.
    QString title;
    // The folder of the program's help pages below "Hilfe" ("Metrik").
    QString helpFolder;
    Instances instances = Instances::Single;
    SettingsAtExit settingsAtExit = SettingsAtExit::Never;
    // HeroGenerator: the print settings too, read at start and written at exit (Wiege).
    SettingsScope settingsScope = SettingsScope::Common;
    // The main window takes its position from "Fenster" and stores it there (not Wiege).
    bool remembersPosition = true;
    // The suite's hotkeys from tasten.def raise or start the other programs (not Wiege, Wildnis).
    bool reactsToHotkeys = true;
    // What a request to come to the front does (a second start, a hotkey of another program);
    // empty: the main window is restored and raised. Wiege raises the window in use instead.
    std::function<void(QWidget* mainWindow)> bringToFront;

    // Builds the main window once the common start-up has run. The window may keep the
    // reference to start: it lives until the settings are written at exit. The window gives
    // itself its caption, its help page (setHelpPage) and the control that has the focus first.
    // What it has to tell about its data it adds to start.notes; the frame shows it.
    std::function<std::unique_ptr<QWidget>(const QString& base, SuiteStart& start)>
        createMainWindow;
};

// The frame around a program's main window. In order, start() does what every program does
// before its window shows:
//  - application title, and Qt's own texts in German;
//  - with Instances::Single: when a copy already runs, asks it to come to the front and ends;
//  - the common start-up (settings, message routes, hotkeys); a missing or bad table is shown
//    as a German error through MessageService and ends the program;
//  - builds the main window, puts it where "Fenster" says (the top-left corner of the window
//    frame, as the window manager draws it), listens for requests to come to the front, shows it;
//  - once the window has painted itself: the program's icon (programicons.h), with
//    Instances::Several the listening for requests to come to the front, and then the notes the
//    window left in SuiteStart::notes, each once, as a warning or an error over the window.
// While the program runs, on every window and dialog of the program (also those made later):
//  - a key released goes to the hotkey table (with reactsToHotkeys);
//  - F1 shows the help page of the focused control or its window (see helpviewer.h);
//  - Ctrl+Q closes all windows and so ends the program; not while a modal dialog waits for an
//    answer, and not when a window refuses to close (its closeEvent ignores the event).
// finish(), after the event loop, stores the window position, destroys the window and then
// writes the settings (per SettingsAtExit); a write that fails is reported, not passed over.
//
// What this leaves to the windows:
//  - questions and errors go through MessageService (messageservice.h), never a QMessageBox;
//  - a window that may lose work asks in its closeEvent, and ignores the event to stay open;
//  - no key filters for the hotkeys, no move() to a stored place, no settings writes of their
//    own: the frame does these;
//  - a window that follows the suite's date, travel region or group owns a SuiteFollower
//    (suitefollower.h);
//  - its destructor starts with detachChildren(this).
//
// runProgram does all of it on the program's own folder as base folder. Tests make a frame
// themselves on a temporary base folder, inside the test's QApplication.
class ProgramFrame : public QObject {
    Q_OBJECT
public:
    enum class Start {
        Shown,  // the main window is shown: run the event loop, then finish()
        Raised, // another copy runs and was asked to come to the front: end with status 0
        Failed, // the start-up failed and the user was told: end with status 1
    };

    explicit ProgramFrame(ProgramSetup setup, QObject* parent = nullptr);
    ~ProgramFrame() override;

    // Needs a QApplication. base is the base folder, with a trailing separator.
    Start start(const QString& base);
    // False when a settings write failed (the user has been told).
    bool finish();

    // True while Ctrl+Q closes the windows: a window that would hand over to another one on
    // closing (a work window bringing back its main menu) lets the program end instead.
    static bool isQuitting() { return s_quitting; }

    QWidget* mainWindow() const { return m_window; }
    SuiteStart& suiteStart() { return m_start; }
    const QString& base() const { return m_base; }
    // The help window, made on the first F1 (nullptr before).
    HelpViewer* helpViewer() const { return m_help.get(); }
    // Shows the help page for this widget (F1 does this for the focused control).
    void showHelp(const QWidget* from);

    // What a hotkey does; by default the bindings of tasten.def (raise or start a program).
    // Tests put a recorder here.
    using HotkeyHandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
    void setHotkeyHandler(HotkeyHandler handler) { m_hotkeyHandler = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    static bool s_quitting;

private:
    void placeMainWindow();
    void bringMainWindowForward();
    bool handleKey(QWidget* receiver, QKeyEvent* event);
    void releaseWindow();
    void windowPainted();

    ProgramSetup m_setup;
    QString m_base;
    SuiteStart m_start;
    std::unique_ptr<QTranslator> m_translator;
    QPointer<QWidget> m_window; // owned; a pointer that notices a window deleting itself
    std::unique_ptr<SingleInstanceServer> m_server;
    std::unique_ptr<HelpViewer> m_help;
    HotkeyHandler m_hotkeyHandler;
    // The frame's top-left corner while the window was last on screen: after it is hidden the
    // window manager has taken the frame away, and the window's own idea of it is wrong.
    QPoint m_framePosition;
    bool m_wasShown = false;
    // The key event last seen and its receiver: an event that a control leaves alone travels
    // on to the control's parent, and must not count twice.
    const QEvent* m_lastKeyEvent = nullptr;
    QPointer<QWidget> m_lastKeyReceiver;
    bool m_finished = false;
};

// For the destructor of a window: QWidget deletes the children after the window's own part of
// the object is gone, and their last signals (a selection or the focus changing as they go) and
// events must not reach it. Cuts every child's connections to window and its event filter.
void detachChildren(QObject* window);

// The whole life of a program: QApplication, start() on the program's own folder, the event
// loop, finish(). Returns the process status. With VELK_TEST_DIALOGS=1 in the environment the
// dialogs are in test mode (dialogs.h): tests that start the built programs set it.
int runProgram(int argc, char* argv[], const ProgramSetup& setup);
