// The built programs on a real X server with a window manager that draws frames (Xvfb and
// openbox), for what offscreen cannot show: where the window and its title bar end up, and what
// is stored when the user closes it. Skipped where those tools are not installed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "../testsupport.h"

#include <memory>
#include <optional>

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

const QString kBuiltBase = QStringLiteral(VELK_BASE_DIR "/");

// Without a session bus, libdbus would start one itself by forking from Qt's D-Bus thread; in a
// sanitizer build that child can hang on a lock held at the fork, and the program never shows.
// A bus address that does not exist makes the programs go on without one, as on a plain X server.
const QString kNoSessionBus = QStringLiteral("unix:path=/nonexistent/velk-test-bus");

QString run(const QString& program, const QStringList& args, const QString& display)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

class TstWindowManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void positionSurvivesStartAndClose_data();
    void positionSurvivesStartAndClose();
    void onTheScreenAtTwiceTheScale_data();
    void onTheScreenAtTwiceTheScale();

private:
    struct Frame {
        QString window; // the program's own window, inside the frame
        QPoint topLeft; // of the frame the window manager draws
    };
    // Waits until the program's window sits in its frame, and where that frame is.
    std::optional<Frame> waitForFrame(const QString& programClass);
    // The frames of the program's visible windows, once they hold still.
    QList<QRect> waitForFrames(const QString& programClass);
    QRect outerGeometry(const QString& window);

    QProcess m_xserver;
    QProcess m_windowManager;
    QString m_display;
};

void TstWindowManager::initTestCase()
{
    for (const char* tool : {"Xvfb", "openbox", "xwininfo", "xprop", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(u"%1 is not installed"_qs.arg(QString::fromLatin1(tool))));
    }
    // Xvfb picks a free display and writes its number once it accepts clients.
    m_xserver.start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs,
                                 u"2560x1440x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
    QVERIFY(m_xserver.waitForReadyRead(20000));
    m_display = u':' + QString::fromLatin1(m_xserver.readLine().trimmed());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_qs, m_display);
    m_windowManager.setProcessEnvironment(env);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedChannels);
    m_windowManager.start(u"openbox"_qs, {});
    // A busy machine may take long to bring the window manager up.
    QVERIFY(QTest::qWaitFor(
        [this] {
            return run(u"xprop"_qs, {u"-root"_qs, u"_NET_SUPPORTING_WM_CHECK"_qs}, m_display)
                .contains(u"window id"_qs);
        },
        60000));
}

void TstWindowManager::cleanupTestCase()
{
    for (QProcess* p : {&m_windowManager, &m_xserver}) {
        p->terminate();
        p->waitForFinished(5000);
    }
}

std::optional<TstWindowManager::Frame> TstWindowManager::waitForFrame(const QString& programClass)
{
    // A line of the window tree: id "name": ("instance" "class")  WxH+relX+relY  +absX+absY.
    // Once the window manager has put the window into its frame, the frame's corner is the
    // window's place on the screen less its place in the frame.
    const QRegularExpression line(u"^\\s*(0x[0-9a-f]+) .*\\(\"[^\"]*\" \""_qs + programClass +
                                      u"\"\\)\\s+\\d+x\\d+\\+(-?\\d+)\\+(-?\\d+)\\s+"
                                      u"\\+(-?\\d+)\\+(-?\\d+)"_qs,
                                  QRegularExpression::MultilineOption);
    std::optional<Frame> last;
    int stable = 0;
    const bool settled = QTest::qWaitFor(
        [&] {
            // Qt's unmapped 1×1 helper window has the same class and lies at 0,0 of no frame;
            // the tree lists it before or after the real window.
            std::optional<Frame> now;
            auto it = line.globalMatch(run(u"xwininfo"_qs, {u"-root"_qs, u"-tree"_qs}, m_display));
            while (!now && it.hasNext()) {
                const auto m = it.next();
                if (m.captured(2).toInt() != 0 || m.captured(3).toInt() != 0)
                    now = Frame{m.captured(1),
                                QPoint(m.captured(4).toInt() - m.captured(2).toInt(),
                                       m.captured(5).toInt() - m.captured(3).toInt())};
            }
            stable = now && last && now->topLeft == last->topLeft ? stable + 1 : 0;
            last = now;
            // A loaded machine may show the frame before the window manager has moved it to
            // its place: the corner must hold for a few looks.
            return stable >= 5;
        },
        // A sanitizer build on a machine busy with other tests can take long to map it.
        60000);
    return settled ? last : std::nullopt;
}

void TstWindowManager::positionSurvivesStartAndClose_data()
{
    QTest::addColumn<QString>("stored"); // empty: no settings file
    QTest::addColumn<QPoint>("frame");
    // The first start puts the frame, title bar and all, on the screen, at Metrik's own place:
    // the last of the seven steps right and down (on 2560 × 1440: 140 and 60 pixels each).
    QTest::newRow("first start") << QString() << QPoint(2 + 6 * 140, 2 + 6 * 60);
    QTest::newRow("stored") << u"100 80"_qs << QPoint(100, 80);
}

void TstWindowManager::positionSurvivesStartAndClose()
{
    QFETCH(QString, stored);
    QFETCH(QPoint, frame);
    QTemporaryDir base;
    QTemporaryDir runtime;
    QVERIFY(QDir().mkpath(base.filePath(u"Daten"_qs)));
    QVERIFY(QFile::copy(kBuiltBase + u"Daten/komm.nr"_qs, base.filePath(u"Daten/komm.nr"_qs)));
    QVERIFY(QFile::copy(kBuiltBase + u"Metrik"_qs, base.filePath(u"Metrik"_qs)));
    const QString ini = base.filePath(u"VelkSuite.ini"_qs);
    if (!stored.isEmpty())
        QVERIFY(writeBytes(ini, "[Fenster]\r\nVelkMetrik=" + stored.toLatin1() + "\r\n"));

    // Started and closed twice, once with Ctrl+Q and once through the window manager: the
    // window neither creeps nor loses its title bar.
    for (const QString& closeKey : {u"ctrl+q"_qs, u"alt+F4"_qs}) {
        QProcess metrik;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_qs, m_display);
        env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        env.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_qs, kNoSessionBus);
        metrik.setProcessEnvironment(env);
        metrik.setProcessChannelMode(QProcess::ForwardedChannels);
        metrik.start(base.filePath(u"Metrik"_qs), {});
        const auto shown = waitForFrame(u"VelkMetrik"_qs);
        QVERIFY2(shown, "Metrik did not show a framed window");
        QCOMPARE(shown->topLeft, frame);

        run(u"xdotool"_qs, {u"windowactivate"_qs, u"--sync"_qs, shown->window}, m_display);
        run(u"xdotool"_qs, {u"key"_qs, closeKey}, m_display);
        QVERIFY2(metrik.waitForFinished(20000), qPrintable(closeKey));
        QCOMPARE(metrik.exitCode(), 0);
        QCOMPARE(readBytes(ini), "[Fenster]\r\nVelkMetrik=" + QByteArray::number(frame.x()) + ' ' +
                                     QByteArray::number(frame.y()) + "\r\n");
    }
}

QRect TstWindowManager::outerGeometry(const QString& window)
{
    // The window manager's frame is the window's parent below the root.
    const QString tree = run(u"xwininfo"_qs, {u"-tree"_qs, u"-id"_qs, window}, m_display);
    const auto parent =
        QRegularExpression(u"Parent window id: (0x[0-9a-f]+)( \\(the root)?"_qs).match(tree);
    const QString outer =
        parent.hasMatch() && parent.captured(2).isEmpty() ? parent.captured(1) : window;
    const QString info = run(u"xwininfo"_qs, {u"-id"_qs, outer}, m_display);
    const auto number = [&info](const QString& label) {
        return QRegularExpression(label + u":\\s+(-?\\d+)"_qs).match(info).captured(1).toInt();
    };
    return {number(u"Absolute upper-left X"_qs), number(u"Absolute upper-left Y"_qs),
            number(u"Width"_qs), number(u"Height"_qs)};
}

QList<QRect> TstWindowManager::waitForFrames(const QString& programClass)
{
    QList<QRect> last;
    int stable = 0;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            QList<QRect> now;
            const QStringList windows =
                run(u"xdotool"_qs, {u"search"_qs, u"--onlyvisible"_qs, u"--class"_qs, programClass},
                    m_display)
                    .split(u'\n', Qt::SkipEmptyParts);
            for (const QString& window : windows)
                now << outerGeometry(window.trimmed());
            stable = !now.isEmpty() && now == last ? stable + 1 : 0;
            if (!now.isEmpty())
                last = now;
            return stable >= 5;
        },
        60000));
    // A window still settling after the wait is judged where it was seen last.
    return last;
}

void TstWindowManager::onTheScreenAtTwiceTheScale_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    for (const char* program : {"Metrik", "Retorte", "Gruppe", "Locator", "Wildnis", "Reise"})
        QTest::newRow(program) << QString::fromLatin1(program) << QStringList();
    // Wiege's largest window so far: the basic data page of a hero.
    QTest::newRow("Wiege") << u"Wiege"_qs << QStringList{u"Helden/Beispielheld.h42"_qs};
}

void TstWindowManager::onTheScreenAtTwiceTheScale()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // 2560 × 1440 at 200 %: the 1280 × 720 logical pixels every window must fit. The first
    // start, on the shipped data, beside a settings file of its own.
    QTemporaryDir base;
    QTemporaryDir runtime;
    for (const QFileInfo& entry :
         QDir(kBuiltBase).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // The program itself is a copy: its folder is its base folder.
        if (entry.fileName() == program)
            QVERIFY(QFile::copy(entry.absoluteFilePath(), base.filePath(program)));
        else if (entry.fileName() != u"VelkSuite.ini")
            QVERIFY(QFile::link(entry.absoluteFilePath(), base.filePath(entry.fileName())));
    }
    QProcess started;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_qs, m_display);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    env.insert(u"QT_SCALE_FACTOR"_qs, u"2"_qs);
    env.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_qs, kNoSessionBus);
    env.insert(u"VELK_TEST_DIALOGS"_qs, u"1"_qs);
    started.setProcessEnvironment(env);
    started.setWorkingDirectory(base.path());
    started.setProcessChannelMode(QProcess::ForwardedChannels);
    started.start(base.filePath(program), arguments);
    const QList<QRect> frames = waitForFrames(u"Velk"_qs + program);
    const QString state = started.state() == QProcess::Running
                              ? u"still running"_qs
                              : u"ended with %1"_qs.arg(started.exitCode());
    started.kill();
    started.waitForFinished(10000);
    QVERIFY2(!frames.isEmpty(), qPrintable(u"no window showed; the program "_qs + state));
    const QRect screen(0, 0, 2560, 1440);
    for (const QRect& frame : frames)
        QVERIFY2(screen.contains(frame), qPrintable(u"%1,%2 %3×%4"_qs.arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
}

QTEST_GUILESS_MAIN(TstWindowManager)
#include "tst_window_manager.moc"
