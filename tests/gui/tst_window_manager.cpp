// The built programs on a real X server with a window manager that draws frames (Xvfb and
// openbox), for what offscreen cannot show: where the window and its title bar end up, and what
// is stored when the user closes it. Skipped where those tools are not installed.
#include <QDir>
#include <QFile>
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

private:
    struct Frame {
        QString window; // the program's own window, inside the frame
        QPoint topLeft; // of the frame the window manager draws
    };
    // Waits until the program's window sits in its frame, and where that frame is.
    std::optional<Frame> waitForFrame(const QString& programClass);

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
                                 u"1024x768x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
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
            const auto m = line.match(run(u"xwininfo"_qs, {u"-root"_qs, u"-tree"_qs}, m_display));
            std::optional<Frame> now;
            if (m.hasMatch() && (m.captured(2).toInt() != 0 || m.captured(3).toInt() != 0))
                now = Frame{m.captured(1), QPoint(m.captured(4).toInt() - m.captured(2).toInt(),
                                                  m.captured(5).toInt() - m.captured(3).toInt())};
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
    // The first start puts the frame, title bar and all, on the screen.
    QTest::newRow("first start") << QString() << QPoint(2, 2);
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

QTEST_GUILESS_MAIN(TstWindowManager)
#include "tst_window_manager.moc"
