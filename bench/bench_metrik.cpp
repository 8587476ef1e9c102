// Metrik's start-up as the user waits for it, against a bare Qt window, and its reaction times.
//
//   cmake --build build/release --target bench_metrik && build/release/bench/bench_metrik
//
// With Xvfb and openbox installed it runs its own X server with that window manager and times
// each program from process start until its window is mapped (xcb platform, the real base
// folder of the build). Without them it times offscreen, from process start until the first
// window is shown, and says so.
#include "metrik_main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#ifdef VELK_HAVE_XCB
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kStartRuns = 15;
constexpr double kStartLimit = 1.2;
constexpr qint64 kReactionLimitMicros = 4000;
const QString kBuiltBase = QStringLiteral(VELK_BASE_DIR "/");

struct Timing {
    std::vector<double> ms;
    double median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    QString text() const
    {
        const auto [lo, hi] = std::minmax_element(ms.begin(), ms.end());
        return QStringLiteral("%1 ms (%2–%3)")
            .arg(median(), 0, 'f', 1)
            .arg(*lo, 0, 'f', 1)
            .arg(*hi, 0, 'f', 1);
    }
};

// Median of several runs, in microseconds.
qint64 medianMicros(int runs, const std::function<void()>& work)
{
    std::vector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

#ifdef VELK_HAVE_XCB

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// An X server of our own with openbox on it, so other windows on the machine do not count.
class XServer {
public:
    ~XServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        for (QProcess* p : {&m_wm, &m_server}) {
            p->terminate();
            p->waitForFinished(3000);
        }
    }

    bool start()
    {
        // Xvfb picks a free display and writes its number once it accepts clients.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!m_server.waitForReadyRead(10000))
            return false;
        m_display = u':' + QString::fromLatin1(m_server.readLine().trimmed());
        m_connection = xcb_connect(qPrintable(m_display), nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_wm.setProcessEnvironment(env);
        m_wm.start(QStringLiteral("openbox"), {});
        if (!waitForWindowManager())
            return false;
        // Every window mapped on the root from now on is reported to us.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }

    const QString& display() const { return m_display; }

    // Starts the program and returns the time until its first window is mapped.
    std::optional<double> timeToMapped(const QStringList& command, const QStringList& environment)
    {
        drainEvents();
        std::vector<QByteArray> argBytes;
        for (const QString& a : command)
            argBytes.push_back(QFile::encodeName(a));
        std::vector<char*> argv;
        for (QByteArray& a : argBytes)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<QByteArray> envBytes;
        for (const QString& e : environment)
            envBytes.push_back(e.toLocal8Bit());
        std::vector<char*> envp;
        for (QByteArray& e : envBytes)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        const double start = nowMs();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
            return std::nullopt;
        std::optional<double> mapped;
        while (!mapped) {
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            if (poll(&fd, 1, 20000) <= 0)
                break;
            while (xcb_generic_event_t* e = xcb_poll_for_event(m_connection)) {
                // With a window manager the frame around the program's window is what maps
                // on the root; override-redirect windows (menus, tips) do not count.
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect)
                    mapped = nowMs() - start;
                free(e);
            }
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return mapped;
    }

private:
    bool waitForWindowManager()
    {
        const QByteArray name = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, name.size(), name.constData()), nullptr);
        if (!atom)
            return false;
        bool ready = false;
        for (int i = 0; i < 200 && !ready; ++i) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, m_root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                nullptr);
            ready = reply && xcb_get_property_value_length(reply) > 0;
            free(reply);
            if (!ready)
                QThread::msleep(25);
        }
        free(atom);
        return ready;
    }

    void drainEvents()
    {
        QThread::msleep(50); // the window manager tidies up after the last program
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_connection))
            free(e);
    }

    QProcess m_server;
    QProcess m_wm;
    QString m_display;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

#endif

// Offscreen fallback: a child that builds the window, shows it and ends once it is exposed.
int showOnce(const QString& kind)
{
    struct QuitOnExpose : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Expose && watched->isWindowType())
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return false;
        }
    } quitOnExpose;
    qApp->installEventFilter(&quitOnExpose);
    if (kind != u"metrik") {
        const auto window = kind == u"text" ? std::make_unique<QLabel>(QStringLiteral("Velk"))
                                            : std::make_unique<QWidget>();
        window->show();
        return QApplication::exec();
    }
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ProgramFrame frame(metrikProgram());
    if (frame.start(kBuiltBase) != ProgramFrame::Start::Shown)
        return 1;
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--show") == 0) {
        QApplication app(argc, argv);
        return showOnce(QString::fromLatin1(argv[2]));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const QString bare =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window");
    const QString metrik = kBuiltBase + QStringLiteral("Metrik");
    QTemporaryDir runtime; // the programs' sockets, away from any running suite
    Timing bareTimes, textTimes, metrikTimes;
    QString how;

#ifdef VELK_HAVE_XCB
    XServer x;
    const bool haveX = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
                       !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() &&
                       x.start();
    if (haveX) {
        how = QStringLiteral("Xvfb + openbox, xcb, bis das Fenster abgebildet ist");
        QStringList env = QProcessEnvironment::systemEnvironment().toStringList();
        env.erase(std::remove_if(env.begin(), env.end(),
                                 [](const QString& e) {
                                     return e.startsWith(u"DISPLAY=") ||
                                            e.startsWith(u"QT_QPA_PLATFORM=") ||
                                            e.startsWith(u"XDG_RUNTIME_DIR=");
                                 }),
                  env.end());
        env << u"DISPLAY="_qs + x.display() << u"QT_QPA_PLATFORM=xcb"_qs
            << u"XDG_RUNTIME_DIR="_qs + runtime.path();
        const QString sockets = runtime.path() + QStringLiteral("/velk");
        for (int i = -2; i < kStartRuns; ++i) { // two rounds to warm the caches
            const auto b = x.timeToMapped({bare}, env);
            const auto t = x.timeToMapped({bare, QStringLiteral("--text")}, env);
            const auto m = x.timeToMapped({metrik}, env);
            // A killed Metrik leaves its socket behind; a user's next start finds none.
            QDir(sockets).removeRecursively();
            if (!b || !t || !m) {
                out << "Ein Programm hat kein Fenster gezeigt.\n";
                return 1;
            }
            if (i >= 0) {
                bareTimes.ms.push_back(*b);
                textTimes.ms.push_back(*t);
                metrikTimes.ms.push_back(*m);
            }
        }
    }
#else
    const bool haveX = false;
#endif
    if (!haveX) {
        how = QStringLiteral("offscreen (Xvfb/openbox fehlen), bis das Fenster gezeigt ist");
        auto once = [](const QString& kind) {
            QElapsedTimer timer;
            timer.start();
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--show"), kind});
            p.waitForFinished(30000);
            return timer.nsecsElapsed() / 1e6;
        };
        for (int i = -2; i < kStartRuns; ++i) {
            const double b = once(QStringLiteral("bare"));
            const double t = once(QStringLiteral("text"));
            const double m = once(QStringLiteral("metrik"));
            if (i >= 0) {
                bareTimes.ms.push_back(b);
                textTimes.ms.push_back(t);
                metrikTimes.ms.push_back(m);
            }
        }
    }

    // Reactions inside the running window.
    Tmetrik_haupt window;
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("ZapEdit1"));
    auto* to = window.findChild<QListWidget*>(QStringLiteral("nach"));
    window.selectCategory(Metrik::Category::Waehrungen);
    int row = 0;
    const qint64 change = medianMicros(101, [&] {
        to->setCurrentRow(row++ % to->count());
        field->setText(QString::number(row) + QStringLiteral(",5"));
        QApplication::processEvents();
    });
    const qint64 switchCategory = medianMicros(31, [&] {
        window.selectCategory(row++ % 2 ? Metrik::Category::Waehrungen
                                        : Metrik::Category::Zeitrechnungen);
        QApplication::processEvents();
    });

    const double ratio = metrikTimes.median() / std::max(bareTimes.median(), 0.001);
    out << "Start (" << how << ", Median aus " << kStartRuns << " Läufen im Wechsel):\n"
        << "  leeres Qt-Fenster      " << bareTimes.text() << "\n"
        << "  Qt-Fenster mit Text    " << textTimes.text() << "  (lädt die Schriften)\n"
        << "  Metrik                 " << metrikTimes.text() << "\n"
        << "  Verhältnis " << QString::number(ratio, 'f', 2).replace(u'.', u',') << " (Grenze "
        << QString::number(kStartLimit, 'f', 2).replace(u'.', u',') << ")"
        << (ratio <= kStartLimit ? "" : "  ÜBERSCHRITTEN") << "\n";
    out << "Wert/Einheit ändern: " << change << " µs (Grenze " << kReactionLimitMicros << " µs)\n";
    out << "Kategorie wechseln: " << switchCategory << " µs (Grenze " << kReactionLimitMicros
        << " µs)\n";
    return 0;
}
