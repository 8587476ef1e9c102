// The built programs as a user starts them: from a portable folder of their own, offscreen.
#include "suite/singleinstance.h"
#include "suite/suiteipc.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

namespace {
const QString kBuiltBase = QStringLiteral(VELK_BASE_DIR "/");

QString appSocket(const QString& title)
{
    return SuiteIpc::socketFolder() + SuiteIpc::appEndpointName(title);
}

bool someoneListens(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(1000);
}
} // namespace

class TstPrograms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void secondStartRaisesTheFirstAndEnds_data();
    void secondStartRaisesTheFirstAndEnds();
    void staleSocketOfAKilledCopyDoesNotStopANewStart();
    void wildnisRunsTwiceAndTheFirstComesForward();
    void wiegeRunsTwiceAndComesForward();

private:
    // Copies the program and the message table into a fresh base folder.
    QString installProgram(const QString& program);
    QProcess* start(const QString& path);

    std::unique_ptr<TestSupport::PrivateRuntime> m_runtime;
    std::unique_ptr<QTemporaryDir> m_base;
    TestSupport::ChildProcesses m_children;
};

void TstPrograms::init()
{
    m_runtime = std::make_unique<TestSupport::PrivateRuntime>();
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid() && m_base->isValid());
}

void TstPrograms::cleanup()
{
    m_children.killAll();
    m_runtime.reset();
}

QString TstPrograms::installProgram(const QString& program)
{
    const QString base = m_base->path() + u'/';
    QDir().mkpath(base + u"Daten"_qs);
    QFile::copy(kBuiltBase + u"Daten/komm.nr"_qs, base + u"Daten/komm.nr"_qs);
    QFile::copy(kBuiltBase + program, base + program);
    return base + program;
}

QProcess* TstPrograms::start(const QString& path)
{
    QProcess* p = m_children.add();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(u"VELK_TEST_DIALOGS"_qs, u"1"_qs); // nobody answers a question
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(path, {});
    p->waitForStarted(10000);
    return p;
}

void TstPrograms::secondStartRaisesTheFirstAndEnds_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Metrik") << u"Metrik"_qs;
    QTest::newRow("Retorte") << u"Retorte"_qs;
    QTest::newRow("Gruppe") << u"Gruppe"_qs;
    QTest::newRow("Locator") << u"Locator"_qs;
    QTest::newRow("Reise") << u"Reise"_qs;
}

void TstPrograms::secondStartRaisesTheFirstAndEnds()
{
    QFETCH(QString, program);
    const QString path = installProgram(program);
    QProcess* first = start(path);
    QTRY_VERIFY_WITH_TIMEOUT(someoneListens(appSocket(u"Velk"_qs + program)), 20000);
    QProcess* second = start(path);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

void TstPrograms::staleSocketOfAKilledCopyDoesNotStopANewStart()
{
    const QString path = installProgram(u"Metrik"_qs);
    const QString socket = appSocket(u"VelkMetrik"_qs);
    QProcess* crashed = start(path);
    QTRY_VERIFY_WITH_TIMEOUT(someoneListens(socket), 20000);
    ::kill(static_cast<pid_t>(crashed->processId()), SIGKILL);
    QVERIFY(crashed->waitForFinished(10000));
    QVERIFY(QFile::exists(socket)); // left behind by the killed copy
    QVERIFY(!someoneListens(socket));

    // The next start does not hand over to the dead copy but takes over its endpoint.
    QProcess* next = start(path);
    QTRY_VERIFY_WITH_TIMEOUT(someoneListens(socket) || next->state() != QProcess::Running, 20000);
    QCOMPARE(next->state(), QProcess::Running);
    // So a further start now ends at once.
    QProcess* third = start(path);
    QVERIFY(third->waitForFinished(20000));
    QCOMPARE(third->exitCode(), 0);
    QCOMPARE(next->state(), QProcess::Running);
}

void TstPrograms::wildnisRunsTwiceAndTheFirstComesForward()
{
    const QString path = installProgram(u"Wildnis"_qs);
    QProcess* first = start(path);
    QTRY_VERIFY_WITH_TIMEOUT(someoneListens(appSocket(u"VelkWildnis"_qs)), 20000);
    // The second copy runs on beside the first, with a message endpoint of its own.
    QProcess* second = start(path);
    const auto endpoint = [](QProcess* p) {
        return SuiteIpc::socketFolder() + SuiteIpc::messageEndpointName(u"Twildnis_haupt"_qs,
                                                                        u"VelkWildnis"_qs,
                                                                        p->processId());
    };
    QTRY_VERIFY_WITH_TIMEOUT(someoneListens(endpoint(first)) && someoneListens(endpoint(second)),
                             20000);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(second->state(), QProcess::Running);
    // Another program's hotkey still finds a Wildnis to bring forward.
    QVERIFY(bringRunningInstanceToFront(u"VelkWildnis"_qs));
    second->kill();
    QVERIFY(second->waitForFinished(10000));
    QVERIFY(bringRunningInstanceToFront(u"VelkWildnis"_qs));
}

// Wiege may run several times; the first copy still comes forward when asked (a hotkey of
// another program).
void TstPrograms::wiegeRunsTwiceAndComesForward()
{
    const QString path = installProgram(u"Wiege"_qs);
    const QString base = m_base->path() + u'/';
    QVERIFY(QFile::copy(kBuiltBase + u"Daten/talente.dat"_qs, base + u"Daten/talente.dat"_qs));
    QVERIFY(TestSupport::writeBytes(base + u"VelkSuite.ini"_qs, "[Erster]\r\nStart=0\r\n"));
    QProcess* first = start(path);
    QTRY_VERIFY_WITH_TIMEOUT(someoneListens(appSocket(u"VelkWiege"_qs)), 20000);
    // The second copy runs on: it listens for date messages like the first.
    QProcess* second = start(path);
    const QString secondEndpoint =
        SuiteIpc::socketFolder() +
        SuiteIpc::messageEndpointName(u"Th_grundwerte"_qs, u"velkwiege"_qs, second->processId());
    QTRY_VERIFY_WITH_TIMEOUT(someoneListens(secondEndpoint), 20000);
    QCOMPARE(second->state(), QProcess::Running);
    QVERIFY(bringRunningInstanceToFront(u"VelkWiege"_qs));
    QCOMPARE(first->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TstPrograms)
#include "tst_programs.moc"
