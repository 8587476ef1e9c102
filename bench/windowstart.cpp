/*
 * Measures how long a program takes from its start until its first window is mapped, and compares
 * that with two yardstick windows. With Xvfb and openbox on the path, WindowStartTimer owns a
 * Display that starts a private server and window manager once, then spawns each command under xcb
 * and watches the root for the first map. Without them, or without xcb support, reportStartup
 * falls back to startupMicros, which measures offscreen self-starts. windowBenchMain is the shared
 * main(): with one argument the process is a child that shows the program or a yardstick and ends,
 * otherwise it reports the start-up and then runs the benchmark's own reactions.
 */
#include "windowstart.h"

#include "benchsupport.h"

#include "uikit/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>

#ifdef VELK_HAVE_XCB
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#endif

// The median comes from a sorted copy; with an even count the upper middle is taken, e.g. index 2
// of 4. An empty list gives 0.
double StartTimes::median() const
{
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Median with the lowest and highest time, one decimal each with a decimal comma, e.g. "12,3 ms
// (11,8–14,0)". An empty list gives an empty string.
QString StartTimes::text() const
{
    if (ms.empty())
        return {};
    const auto [lo, hi] = std::minmax_element(ms.begin(), ms.end());
    return QStringLiteral("%1 ms (%2–%3)")
        .arg(median(), 0, 'f', 1)
        .arg(*lo, 0, 'f', 1)
        .arg(*hi, 0, 'f', 1)
        .replace(u'.', u',');
}

#ifdef VELK_HAVE_XCB

namespace {

// Uses the monotonic clock, so changes of the wall clock do not enter a measured time.
double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// argv or envp for posix_spawn, kept alive with its strings.
struct CStrings {
    // The pointers are taken only after bytes is complete, so no further push_back can move the
    // strings they point into. The trailing nullptr ends the list, as posix_spawn expects.
    explicit CStrings(const QStringList& list)
    {
        for (const QString& s : list)
            bytes.push_back(s.toLocal8Bit());
        for (QByteArray& b : bytes)
            pointers.push_back(b.data());
        pointers.push_back(nullptr);
    }
    std::vector<QByteArray> bytes;
    std::vector<char*> pointers;
};

} // namespace

struct WindowStartTimer::Display {
    QProcess server;
    QProcess windowManager;
    QString name;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    QTemporaryDir runtime; // the programs' sockets, away from any running suite

    ~Display()
    {
        // The connection is closed first, and the window manager is ended before the server it
        // runs on.
        if (connection)
            xcb_disconnect(connection);
        for (QProcess* p : {&windowManager, &server}) {
            p->terminate();
            p->waitForFinished(3000);
        }
    }

    bool start()
    {
        // Xvfb picks a free display and writes its number once it accepts clients.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // Waits up to 10 s for the display number that -displayfd writes.
        if (!server.waitForReadyRead(10000))
            return false;
        // A line "99\n" becomes the display name ":99".
        name = u':' + QString::fromLatin1(server.readLine().trimmed());
        connection = xcb_connect(qPrintable(name), nullptr);
        if (xcb_connection_has_error(connection))
            return false;
        // The root window of the server's first screen.
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name);
        windowManager.setProcessEnvironment(env);
        windowManager.start(QStringLiteral("openbox"), {});
        if (!waitForWindowManager())
            return false;
        // Every window mapped on the root from now on is reported to us.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        return true;
    }

    // An EWMH window manager sets _NET_SUPPORTING_WM_CHECK on the root once it runs. The property
    // is polled up to 400 times, 25 ms apart, about 10 s in all.
    bool waitForWindowManager()
    {
        const QByteArray atomName = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, atomName.size(), atomName.constData()),
            nullptr);
        if (!atom)
            return false;
        bool ready = false;
        for (int i = 0; i < 400 && !ready; ++i) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            // A missing reply or an empty value both count as not ready yet.
            ready = reply && xcb_get_property_value_length(reply) > 0;
            free(reply);
            if (!ready)
                QThread::msleep(25);
        }
        free(atom);
        return ready;
    }

    // The system environment with DISPLAY, QT_QPA_PLATFORM and XDG_RUNTIME_DIR replaced, so the
    // child uses the private server, xcb and the private runtime folder.
    QStringList environment() const
    {
        QStringList env = QProcessEnvironment::systemEnvironment().toStringList();
        env.erase(std::remove_if(env.begin(), env.end(),
                                 [](const QString& e) {
                                     return e.startsWith(u"DISPLAY=") ||
                                            e.startsWith(u"QT_QPA_PLATFORM=") ||
                                            e.startsWith(u"XDG_RUNTIME_DIR=");
                                 }),
                  env.end());
        env << u"DISPLAY="_qs + name << u"QT_QPA_PLATFORM=xcb"_qs
            << u"XDG_RUNTIME_DIR="_qs + runtime.path();
        return env;
    }

    // Milliseconds from spawn to the first map of a window that is not override-redirect. nullopt
    // if the spawn fails, or if 20 s pass without any event.
    std::optional<double> timeToMapped(const QStringList& command)
    {
        QThread::msleep(50); // the window manager tidies up after the last program
        // Drops events queued so far, so maps left by the previous program are not counted.
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection))
            free(e);
        CStrings argv(command);
        CStrings envp(environment());

        const double start = nowMs();
        pid_t pid = 0;
        // posix_spawn does not search PATH, so the first word of the command must be a path.
        if (posix_spawn(&pid, argv.pointers[0], nullptr, nullptr, argv.pointers.data(),
                        envp.pointers.data()) != 0)
            return std::nullopt;
        std::optional<double> mapped;
        while (!mapped) {
            pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
            if (poll(&fd, 1, 20000) <= 0)
                break;
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection)) {
                // With a window manager the frame around the program's window is what maps on
                // the root; override-redirect windows (menus, tips) do not count.
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect)
                    mapped = nowMs() - start;
                free(e);
            }
        }
        // The child is killed once a map is seen or the wait gives up, and waitpid reaps it before
        // the next start.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        // A killed program leaves its socket behind; a user's next start finds none.
        QDir(runtime.path() + QStringLiteral("/velk")).removeRecursively();
        return mapped;
    }
};

// If either program is missing or the display fails to start, m_display stays null and available()
// reports false.
WindowStartTimer::WindowStartTimer()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        return;
    m_display = std::make_unique<Display>();
    if (!m_display->start())
        m_display.reset();
}

// Requires available(), since m_display is dereferenced. Rounds -2 and -1 warm up and are
// discarded, so runs=15 means 17 rounds. The commands take turns within each round, so a slow
// spell of the machine hits all of them. One failed start aborts the whole comparison.
std::optional<std::vector<StartTimes>> WindowStartTimer::compare(const QList<QStringList>& commands,
                                                                 int runs)
{
    std::vector<StartTimes> times(commands.size());
    for (int round = -2; round < runs; ++round) {
        for (qsizetype i = 0; i < commands.size(); ++i) {
            const auto t = m_display->timeToMapped(commands[i]);
            if (!t)
                return std::nullopt;
            if (round >= 0)
                times[i].ms.push_back(*t);
        }
    }
    return times;
}

#else

// Without xcb the display is empty; the timer is never available and compare always fails.
struct WindowStartTimer::Display {};

WindowStartTimer::WindowStartTimer() = default;

std::optional<std::vector<StartTimes>> WindowStartTimer::compare(const QList<QStringList>&, int)
{
    return std::nullopt;
}

#endif

WindowStartTimer::~WindowStartTimer() = default;

bool WindowStartTimer::available() const
{
    return m_display != nullptr;
}

// "bare" shows an empty widget and "text" a label; any other mode returns -1.
int showYardstick(const QString& mode)
{
    if (mode != u"bare" && mode != u"text")
        return -1;
    const auto window = mode == u"text" ? std::make_unique<QLabel>(QStringLiteral("Velk"))
                                        : std::make_unique<QWidget>();
    window->show();
    QApplication::processEvents();
    return 0;
}

bool reportStartup(QTextStream& out, const QString& name, const QString& program,
                   const QString& childMode)
{
    constexpr int kRuns = 15;
    constexpr double kLimit = 1.2;
    // The yardstick program lies next to the benchmark; "--text" makes it show a line of text.
    const QString yardstick =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window");
    StartTimes bare, text, shown;
    QString how;
    WindowStartTimer timer;
    if (timer.available()) {
        const auto times =
            timer.compare({{yardstick}, {yardstick, QStringLiteral("--text")}, {program}}, kRuns);
        if (!times) {
            out << "Ein Programm hat kein Fenster gezeigt.\n";
            return false;
        }
        bare = (*times)[0];
        text = (*times)[1];
        shown = (*times)[2];
        how = QStringLiteral("Xvfb + openbox, xcb, bis das Fenster abgebildet ist, Median aus %1 "
                             "Läufen im Wechsel")
                  .arg(kRuns);
    } else {
        // Offscreen fallback: each list holds the single median of 21 self-starts, turned from µs
        // into ms.
        bare.ms = {startupMicros(QStringLiteral("bare")) / 1000};
        text.ms = {startupMicros(QStringLiteral("text")) / 1000};
        shown.ms = {startupMicros(childMode) / 1000};
        how = QStringLiteral("offscreen, Xvfb/openbox fehlen; Median aus 21 Läufen");
    }
    auto decimal = [](double value) { return QString::number(value, 'f', 2).replace(u'.', u','); };
    // Every program shows text, so the first font load is part of the yardstick.
    const double ratio = shown.median() / std::max(text.median(), 0.001);
    out << "Start (" << how << "):\n"
        << "  leeres Qt-Fenster      " << bare.text() << "\n"
        << "  Qt-Fenster mit Text    " << text.text() << "  (lädt die Schriften)\n"
        << "  " << name.leftJustified(23) << shown.text() << "\n"
        << "  Verhältnis zum Fenster mit Text " << decimal(ratio) << " (Grenze " << decimal(kLimit)
        << ")" << (ratio <= kLimit ? "" : "  ÜBERSCHRITTEN") << "; zum leeren Fenster "
        << decimal(shown.median() / std::max(bare.median(), 0.001)) << "\n";
    return ratio <= kLimit;
}

int windowBenchMain(int argc, char* argv[], const QString& program,
                    const std::function<int()>& showProgram,
                    const std::function<bool(QTextStream&)>& reactions)
{
    // The child mode is the lowercase program name, e.g. "Wildnis" gives "wildnis".
    const QString childMode = program.toLower();
    // Nobody answers a question here.
    Dialogs::setTestMode(true);
    // One argument means the process was started by startupMicros as a child.
    if (argc == 2) {
        QApplication app(argc, argv);
        const QString mode = QString::fromLocal8Bit(argv[1]);
        return mode == childMode ? showProgram() : showYardstick(mode);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const bool shown =
        reportStartup(out, program, QStringLiteral(VELK_BASE_DIR "/") + program, childMode);
    // The reactions run even when the start-up missed its limit, so both reports are printed.
    const bool inLimits = reactions(out);
    return shown && inLimits ? 0 : 1;
}
