#include "uikit/programframe.h"

#include "common/paths.h"
#include "suite/programstart.h"
#include "suite/singleinstance.h"
#include "suite/suiteipc.h"
#include "uikit/dialogs.h"
#include "uikit/firstpaint.h"
#include "uikit/helpviewer.h"
#include "uikit/keyboardrules.h"
#include "uikit/messageservice.h"
#include "uikit/programicons.h"
#include "uikit/screenfit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLibraryInfo>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <utility>

ProgramFrame::ProgramFrame(ProgramSetup setup, QObject* parent)
    : QObject(parent), m_setup(std::move(setup))
{
}

ProgramFrame::~ProgramFrame()
{
    if (qApp)
        qApp->removeEventFilter(this);
    m_help.reset();
    releaseWindow();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void ProgramFrame::releaseWindow()
{
    delete m_window.data();
    m_window.clear();
}

ProgramFrame::Start ProgramFrame::start(const QString& base)
{
    m_base = base;
    QCoreApplication::setApplicationName(m_setup.title);

    // The very first step: a second copy must not even show a window.
    if (m_setup.instances == ProgramSetup::Instances::Single &&
        bringRunningInstanceToFront(m_setup.title))
        return Start::Raised;

    // Qt's own dialogs and buttons in German.
    m_translator = std::make_unique<QTranslator>();
    if (m_translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_translator.get());
    else
        m_translator.reset();

    m_start = startSuite(base, m_setup.settingsScope);
    if (!m_start.ok()) {
        MessageService::error(nullptr, m_start.error);
        return Start::Failed;
    }

    // Keys of every window and dialog of the program pass the frame first; so do the main
    // window's moves.
    qApp->installEventFilter(this);
    KeyboardRules::install();
    m_window = m_setup.createMainWindow(base, m_start).release();
    placeMainWindow();
    afterFirstPaint(m_window, [this] { windowPainted(); });

    m_server = std::make_unique<SingleInstanceServer>(m_setup.title);
    connect(m_server.get(), &SingleInstanceServer::raiseRequested, this,
            &ProgramFrame::bringMainWindowForward);
    // A copy started at the same moment may have won the socket: hand over to it. Without a
    // socket otherwise the program still works; only a second start cannot find it. A program
    // that may run several times listens once its window is up (windowPainted).
    if (m_setup.instances == ProgramSetup::Instances::Single && !m_server->listen() &&
        bringRunningInstanceToFront(m_setup.title)) {
        releaseWindow();
        return Start::Raised;
    }
    m_window->show();
    // Without a private socket folder the program works alone: say so once, not silently.
    if (const QString error = suiteRuntimeFolderError(); !error.isEmpty())
        MessageService::warning(m_window, error);
    return Start::Shown;
}

void ProgramFrame::windowPainted()
{
    // "VelkWiege" → the icon of Wiege; drawing it need not delay the first window.
    QGuiApplication::setWindowIcon(programIcon(m_setup.title.mid(4)));
    // The first copy of a program that runs several times answers the requests to come forward.
    if (m_setup.instances == ProgramSetup::Instances::Several)
        m_server->listen();
    // Now the user sees what the notes are about.
    for (const StartNote& note : std::exchange(m_start.notes, {})) {
        if (!m_window)
            break;
        if (note.severity == StartNote::Severity::Warning)
            MessageService::warning(m_window, note.text);
        else
            MessageService::error(m_window, note.text);
    }
}

void ProgramFrame::placeMainWindow()
{
    // Settle the size first. A size that show() or the layout sets once the native window
    // exists makes Qt place the inner window at the position, not the frame, so the title bar
    // would end up above the stored place.
    ScreenFit::settleSize(m_window);
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primaryArea = primary ? primary->availableGeometry() : QRect();
    if (!m_setup.remembersPosition) {
        // Its own place beside the others; it never stores one.
        ScreenFit::place(m_window, ScreenFit::firstStartPlace(m_setup.title, primaryArea));
        return;
    }

    const std::optional<QPoint> stored = storedWindowPosition(m_base, m_setup.title);
    QPoint position = stored ? *stored : ScreenFit::firstStartPlace(m_setup.title, primaryArea);
    // A position on a screen that is no longer attached would hide the window for good.
    if (primary && !QGuiApplication::screenAt(position + QPoint(40, 10)))
        position = primaryArea.topLeft() + QPoint(2, 2);
    // Before the window is shown, move() places the frame's top-left corner; a window larger
    // than the screen there shrinks, and one that would reach past its edge moves in.
    ScreenFit::place(m_window, position);
    m_framePosition = m_window->pos();
}

void ProgramFrame::bringMainWindowForward()
{
    if (!m_window)
        return;
    if (m_setup.bringToFront) {
        m_setup.bringToFront(m_window);
        return;
    }
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void ProgramFrame::showHelp(const QWidget* from)
{
    if (!m_help)
        m_help = std::make_unique<HelpViewer>(m_base, m_setup.helpFolder);
    m_help->showPage(from ? helpPageFor(from) : QString());
}

bool ProgramFrame::finish()
{
    if (m_finished)
        return true;
    m_finished = true;
    bool written = true;
    // Settings that could not be read are not written over (the user was told at start).
    if (m_start.settingsReadable && m_setup.remembersPosition && (m_window || m_wasShown)) {
        QPoint position = m_framePosition;
        if (m_window && m_window->isVisible())
            position = m_window->frameGeometry().topLeft();
        else if (m_window && !m_wasShown)
            position = m_window->pos();
        written = saveWindowPosition(m_base, m_setup.title, position).ok();
    }
    // The windows may still change the settings in memory as they go.
    m_help.reset();
    releaseWindow();
    if (m_setup.settingsAtExit == ProgramSetup::SettingsAtExit::Write &&
        m_start.writeSettingsAtExit && m_start.settingsReadable)
        written = saveChangedSuiteSettings(m_start.settings, m_start.settingsAtStart,
                                           m_setup.settingsScope)
                      .ok() &&
                  written;
    if (!written)
        MessageService::error(nullptr,
                              QStringLiteral("Die Einstellungen konnten nicht in „%1“ gespeichert "
                                             "werden.")
                                  .arg(settingsFilePath(m_base)));
    return written;
}

bool ProgramFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // QWindow sees the key before its widgets; the widgets are what counts.
        if (auto* receiver = qobject_cast<QWidget*>(watched))
            return handleKey(receiver, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::Move:
    case QEvent::Show:
        if (watched == m_window && m_window->isVisible() && !m_window->isMinimized()) {
            m_framePosition = m_window->frameGeometry().topLeft();
            m_wasShown = true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ProgramFrame::handleKey(QWidget* receiver, QKeyEvent* event)
{
    // A key that a control leaves alone goes on to its parent: only the first stop counts.
    const bool passedOn = event == m_lastKeyEvent && m_lastKeyReceiver &&
                          m_lastKeyReceiver->parentWidget() == receiver;
    m_lastKeyEvent = event;
    m_lastKeyReceiver = receiver;
    if (passedOn || event->isAutoRepeat())
        return false;

    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->type() == QEvent::KeyRelease) {
        if (!m_setup.reactsToHotkeys)
            return false;
        if (m_hotkeyHandler)
            m_hotkeyHandler(event->key(), modifiers);
        else
            handleHotkey(m_base, m_start.hotkeys, event->key(), modifiers);
        return false;
    }
    if (event->key() == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        showHelp(receiver);
        return true;
    }
    if (event->key() == Qt::Key_Q && modifiers == Qt::ControlModifier) {
        // In the help window it closes the help, not the program.
        if (m_help && receiver->window() == m_help.get()) {
            m_help->close();
            return true;
        }
        // Not from inside a dialog that is waiting for an answer.
        if (!QApplication::activeModalWidget()) {
            const QScopedValueRollback<bool> quitting(s_quitting, true);
            QApplication::closeAllWindows();
        }
        return true;
    }
    return false;
}

bool ProgramFrame::s_quitting = false;

void detachChildren(QObject* window)
{
    for (QObject* child : window->findChildren<QObject*>()) {
        child->disconnect(window);
        child->removeEventFilter(window);
    }
}

int runProgram(int argc, char* argv[], const ProgramSetup& setup)
{
    if (qEnvironmentVariable("VELK_TEST_DIALOGS") == u"1")
        Dialogs::setTestMode(true);
    QApplication app(argc, argv);
    ProgramFrame frame(setup);
    switch (frame.start(baseFolderOf(QCoreApplication::applicationFilePath()))) {
    case ProgramFrame::Start::Raised:
        return 0;
    case ProgramFrame::Start::Failed:
        return 1;
    case ProgramFrame::Start::Shown:
        break;
    }
    const int status = QApplication::exec();
    return frame.finish() ? status : 1;
}
