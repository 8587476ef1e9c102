/*
 * Tests the suite's local-socket messaging between programs: routed broadcasts of date, region and
 * group messages to windows found by class name and caption, raising a running copy, the private
 * socket folder, the check of the peer's user, the velk sender and hotkeys. Most receivers are
 * helper processes started by startReceiver that append what they get to one output file, which
 * recorded() reads back. init gives each test function a fresh private runtime and work folder,
 * and cleanup kills every child before the runtime goes. Several tests time the sender against
 * SuiteIpc::kReceiverTimeoutMs, to show that dead, stopped or silent receivers cost at most one
 * time limit in total.
 */
#include "common/hotkeys.h"
#include "common/messageroutes.h"
#include "suite/programstart.h"
#include "suite/singleinstance.h"
#include "suite/suiteipc.h"
#include "suite/suitemessages.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::ScopedEnv;

namespace {

const MessageTarget kReise{u"Treise_haupt"_qs, u"VelkReise"_qs};
const MessageTarget kLocator{u"Tlocator_haupt"_qs, u"VelkLocator"_qs};
// kWildnis gets a receiver only in hungReceiversHoldNoOneUp; in the other routes it is a target
// that no running program serves.
const MessageTarget kWildnis{u"Twildnis_haupt"_qs, u"VelkWildnis"_qs};

// endpointPath stays empty when the process never reported "bereit", and the tests check that
// first.
struct Receiver {
    QProcess* process = nullptr; // ended by cleanup()
    QString endpointPath;
};

// A process id no program has: the endpoint name of a peer that is no suite program.
constexpr qint64 kForeignPid = 4000000;
// The user that peers run as when the test runs as root.
constexpr uid_t kOtherUser = 65534;

// lstat reports a link's own mode, not its target's; only the nine permission bits are compared.
bool hasMode(const QString& path, mode_t mode)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
           (info.st_mode & 0777) == mode;
}

bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Gives the same socket a second name, so it can be reached from a folder with other rights.
bool hardLink(const QString& target, const QString& link)
{
    return ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

} // namespace

class TstSuiteIpc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void deliversAlongRoutes_data();
    void deliversAlongRoutes();
    void staleSocketsDoNotCountOrBlock();
    void raisesTheRunningCopyOnly();
    void ownWindowsAreServedDirectly();
    void malformedFrameIsDropped_data();
    void malformedFrameIsDropped();
    void unansweredFramesDoNotCount_data();
    void unansweredFramesDoNotCount();
    void hungReceiversHoldNoOneUp_data();
    void hungReceiversHoldNoOneUp();
    void senderKeepsRunningWhileItAnnounces();
    void socketFolderIsPrivate_data();
    void socketFolderIsPrivate();
    void peersOfAnotherUserAreRefused_data();
    void peersOfAnotherUserAreRefused();
    void velkSendet_data();
    void velkSendet();
    void hotkeyRaisesOrStarts();

private:
    // Starts the receiving program and waits until it listens.
    Receiver startReceiver(const MessageTarget& target, const QStringList& options = {});
    // Starts a peer that is no suite program (tests/helpers/ipc_peer.cpp); null when it does
    // not get ready.
    QProcess* startPeer(const QStringList& args);
    // The output file's lines, or an empty list before any receiver has written it.
    QStringList recorded() const;
    // A folder of the work folder with this mode.
    QString folderWithMode(const QString& name, mode_t mode);

    // Rebuilt by each init and released by cleanup, so no socket outlives its test function.
    std::unique_ptr<TestSupport::PrivateRuntime> m_runtime;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_outFile;
    // Holds every process startReceiver, startPeer and the tests add; cleanup kills them all.
    TestSupport::ChildProcesses m_children;
};

void TstSuiteIpc::init()
{
    m_runtime = std::make_unique<TestSupport::PrivateRuntime>();
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid() && m_work->isValid());
    // All receivers of a test write to this one file.
    m_outFile = m_work->filePath(u"empfangen.txt"_qs);
}

void TstSuiteIpc::cleanup()
{
    // The children are killed before the runtime is released, the reverse of init's order.
    m_children.killAll();
    m_runtime.reset();
}

Receiver TstSuiteIpc::startReceiver(const MessageTarget& target, const QStringList& options)
{
    QProcess* process = m_children.add();
    // The child's stderr goes straight to the test log; stdout stays readable for waitForLine.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(SUITE_RECEIVER_PATH),
                   QStringList{target.className, target.caption, m_outFile} + options);
    Receiver receiver;
    receiver.process = process;
    // The endpoint name contains the child's process id, so it is only built once the child is
    // ready; otherwise it stays empty.
    if (TestSupport::waitForLine(*process, "bereit")) {
        receiver.endpointPath =
            SuiteIpc::socketFolder() +
            SuiteIpc::messageEndpointName(target.className, target.caption, process->processId());
    }
    return receiver;
}

QProcess* TstSuiteIpc::startPeer(const QStringList& args)
{
    QProcess* process = m_children.add();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(IPC_PEER_PATH), args);
    // Null when the peer never prints "bereit".
    return TestSupport::waitForLine(*process, "bereit") ? process : nullptr;
}

QString TstSuiteIpc::folderWithMode(const QString& name, mode_t mode)
{
    // Peers of another user must be able to pass through the work folder.
    const QString path = m_work->filePath(name);
    // 0711 lets other users pass through the work folder without listing it. The steps
    // short-circuit, so any failure returns an empty path.
    return QDir().mkpath(path) && setMode(m_work->path(), 0711) && setMode(path, mode) ? path
                                                                                       : QString();
}

QStringList TstSuiteIpc::recorded() const
{
    QFile file(m_outFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty part after the final newline.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TstSuiteIpc::deliversAlongRoutes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("received");
    // The date route lists kLocator twice, so it records the message twice; kWildnis has no
    // receiver and adds nothing, which makes the expected count 3.
    QTest::newRow("date: the targets of both routes")
        << WM_SUITE_DATE << 45 << -12
        << QStringList{u"VelkReise 40000 45 -12"_qs, u"VelkLocator 40000 45 -12"_qs,
                       u"VelkLocator 40000 45 -12"_qs};
    // The route spells class and caption in other cases, and the message still arrives, so names
    // match regardless of case. 18241 is 256 × 'G' + 'A'.
    QTest::newRow("region: class and caption in any case")
        << WM_SUITE_REGION << 1205 << 18241 << QStringList{u"VelkLocator 40001 1205 18241"_qs};
    // The group's only target does not run, so nothing is delivered and the count is 0.
    QTest::newRow("group: its only window does not run")
        << WM_SUITE_GROUP << 0 << 0 << QStringList{};
    // The extremes of int come back unchanged in the record.
    QTest::newRow("32-bit parameters")
        << WM_SUITE_DATE << int(0x7fffffff) << int(-0x7fffffff - 1)
        << QStringList{u"VelkReise 40000 2147483647 -2147483648"_qs,
                       u"VelkLocator 40000 2147483647 -2147483648"_qs,
                       u"VelkLocator 40000 2147483647 -2147483648"_qs};
}

void TstSuiteIpc::deliversAlongRoutes()
{
    QFETCH(int, number);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, received);
    // Each receiver sleeps before it records: the list is only complete on return if the
    // sender waited for every handling. The windows handle it side by side, in no set order.
    const QStringList slow{u"--warten"_qs, u"150"_qs};
    auto reise = startReceiver(kReise, slow);
    auto locator = startReceiver(kLocator, slow);
    QVERIFY(!reise.endpointPath.isEmpty() && !locator.endpointPath.isEmpty());
    const QList<MessageRoute> routes{
        {WM_SUITE_DATE, {kReise, kWildnis, kLocator}},
        {WM_SUITE_REGION, {kWildnis, {u"TLOCATOR_HAUPT"_qs, u"velklocator"_qs}}},
        {WM_SUITE_GROUP, {kWildnis}},
        {WM_SUITE_DATE, {kLocator}},
    };
    // The return value counts the deliveries that were handled.
    QCOMPARE(sendSuiteMessageAndWait(routes, number, first, second), received.size());
    QStringList got = recorded();
    // Both lists are sorted because receivers handle the message in no set order.
    got.sort();
    received.sort();
    QCOMPARE(got, received);
}

void TstSuiteIpc::staleSocketsDoNotCountOrBlock()
{
    const QStringList asApp{u"--titel"_qs, u"VelkReise"_qs};
    // With --titel the receiver also serves that program name, which is how
    // bringRunningInstanceToFront finds it.
    auto crashed = startReceiver(kReise, asApp);
    QVERIFY(!crashed.endpointPath.isEmpty());
    // Killing it leaves both its message socket and its program socket behind on disk.
    crashed.process->kill();
    crashed.process->waitForFinished(5000);
    const QString appPath = SuiteIpc::socketFolder() + SuiteIpc::appEndpointName(u"VelkReise"_qs);
    QVERIFY(QFileInfo::exists(crashed.endpointPath));
    QVERIFY(QFileInfo::exists(appPath));

    const QList<MessageRoute> routes{{WM_SUITE_DATE, {kReise}}};
    QElapsedTimer timer;
    timer.start();
    // The stale socket neither counts nor makes the sender wait out the time limit.
    QCOMPARE(sendSuiteMessageAndWait(routes, WM_SUITE_DATE, 0, 1), 0);
    QVERIFY(!bringRunningInstanceToFront(u"VelkReise"_qs));
    QVERIFY(timer.elapsed() < SuiteIpc::kReceiverTimeoutMs); // no wait for a dead receiver
    // The sender removes the message socket it could not reach.
    QVERIFY(!QFileInfo::exists(crashed.endpointPath));

    // A new start takes the crashed copy's place.
    auto restarted = startReceiver(kReise, asApp);
    QVERIFY(!restarted.endpointPath.isEmpty());
    QCOMPARE(sendSuiteMessageAndWait(routes, WM_SUITE_DATE, 0, 1), 1);
    QVERIFY(bringRunningInstanceToFront(u"VelkReise"_qs));
    // The raise is recorded as "nach vorn" after the date message.
    QCOMPARE(recorded(), (QStringList{u"VelkReise 40000 0 1"_qs, u"VelkReise nach vorn"_qs}));
}

void TstSuiteIpc::raisesTheRunningCopyOnly()
{
    QVERIFY(!bringRunningInstanceToFront(u"VelkGruppe"_qs));
    auto gruppe =
        startReceiver({u"Tgruppe_haupt"_qs, u"VelkGruppe"_qs}, {u"--titel"_qs, u"VelkGruppe"_qs});
    QVERIFY(!gruppe.endpointPath.isEmpty());
    // The program name matches whatever its case.
    QVERIFY(bringRunningInstanceToFront(u"velkgruppe"_qs));
    // A second start must not take over the running copy's socket.
    SingleInstanceServer second(u"VelkGruppe"_qs);
    // The running copy keeps its socket; a second server cannot listen on it.
    QVERIFY(!second.listen());
    QVERIFY(bringRunningInstanceToFront(u"VelkGruppe"_qs));
    // Both raises reached the first copy, the second one after the failed takeover.
    QCOMPARE(recorded(), (QStringList{u"VelkGruppe nach vorn"_qs, u"VelkGruppe nach vorn"_qs}));
}

void TstSuiteIpc::ownWindowsAreServedDirectly()
{
    // A program that sends to its own window, or presses its own hotkey, cannot answer its
    // socket while it waits: it must not freeze until the time limit.
    const QList<MessageRoute> routes{{WM_SUITE_DATE, {kReise}}};
    QString endpointPath;
    {
        // Receiver and single-instance server live in this process, which is also the sender.
        SuiteMessageReceiver window(kReise.className, kReise.caption);
        QVERIFY2(window.listen(), qPrintable(window.errorString()));
        endpointPath = SuiteIpc::socketFolder() + window.endpointName();
        QVERIFY(QFileInfo::exists(endpointPath));
        SingleInstanceServer instance(u"VelkReise"_qs);
        QVERIFY2(instance.listen(), qPrintable(instance.errorString()));
        QSignalSpy received(&window, &SuiteMessageReceiver::messageReceived);
        QSignalSpy raised(&instance, &SingleInstanceServer::raiseRequested);

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(sendSuiteMessageAndWait(routes, WM_SUITE_DATE, 3, 4), 1);
        QVERIFY(bringRunningInstanceToFront(u"VelkReise"_qs));
        QVERIFY(timer.elapsed() < SuiteIpc::kReceiverTimeoutMs);
        QCOMPARE(received.size(), 1);
        // The spy holds the message with its number and both parameters unchanged.
        QCOMPARE(received.first(), (QVariantList{WM_SUITE_DATE, 3, 4}));
        QCOMPARE(raised.size(), 1);

        SuiteMessageReceiver twin(kReise.className, kReise.caption);
        // A second receiver with the same class and caption in the same process gets the same
        // endpoint name and cannot listen.
        QVERIFY(!twin.listen());
    }
    // Leaving the scope removes the endpoint file, and later sends find nobody.
    QVERIFY(!QFileInfo::exists(endpointPath));
    QCOMPARE(sendSuiteMessageAndWait(routes, WM_SUITE_DATE, 3, 4), 0);
}

void TstSuiteIpc::malformedFrameIsDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray frame = SuiteIpc::messageFrame(WM_SUITE_DATE, 1, 2);
    QByteArray magic = frame;
    // Byte 0 is altered for the magic row and byte 7 for the version row.
    magic[0] = 'X';
    QByteArray version = frame;
    version[7] = 2;
    QTest::newRow("wrong magic") << magic;
    QTest::newRow("wrong version") << version;
    QTest::newRow("too long") << frame + "mehr";
    // Ten bytes never make a whole frame, so only the receiver's time limit ends this connection.
    QTest::newRow("too short") << frame.left(10);
    // A raise request is not a valid frame on a message endpoint.
    QTest::newRow("raise request") << SuiteIpc::raiseFrame();
}

void TstSuiteIpc::malformedFrameIsDropped()
{
    QFETCH(QByteArray, bytes);
    auto reise = startReceiver(kReise);
    QVERIFY(!reise.endpointPath.isEmpty());

    // The client stays connected: the receiver must close every connection itself, a frame
    // that never gets whole at its time limit.
    QLocalSocket socket;
    socket.connectToServer(reise.endpointPath);
    QVERIFY(socket.waitForConnected(5000));
    socket.write(bytes);
    QVERIFY(socket.waitForBytesWritten(5000));
    // Waits for the receiver to close the connection, with 5 s of slack beyond its time limit.
    QVERIFY(socket.waitForDisconnected(SuiteIpc::kReceiverTimeoutMs + 5000));
    // A dropped frame gets no acknowledgement, not even a partial one.
    QCOMPARE(socket.readAll(), QByteArray());

    const QList<MessageRoute> routes{{WM_SUITE_GROUP, {kReise}}};
    // The receiver still serves ordinary messages afterwards and keeps running.
    QCOMPARE(sendSuiteMessageAndWait(routes, WM_SUITE_GROUP, 0, 0), 1);
    QCOMPARE(recorded(), QStringList{u"VelkReise 40002 0 0"_qs});
    QCOMPARE(reise.process->state(), QProcess::Running);
}

void TstSuiteIpc::unansweredFramesDoNotCount_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("never answers") << QByteArray();
    QTest::newRow("answers something else") << QByteArray("NOPE");
}

void TstSuiteIpc::unansweredFramesDoNotCount()
{
    QFETCH(QByteArray, reply);
    // The endpoint name carries kReise's class and caption, so the sender tries this peer as a
    // kReise window.
    const QString hungPath =
        SuiteIpc::socketFolder() +
        SuiteIpc::messageEndpointName(kReise.className, kReise.caption, kForeignPid);
    // The peer answers with the hex-decoded reply, or with nothing at all when it is empty.
    QVERIFY(startPeer({u"antworte"_qs, hungPath, QString::fromLatin1(reply.toHex())}));
    auto locator = startReceiver(kLocator);
    QVERIFY(!locator.endpointPath.isEmpty());

    // The window after the one that does not answer still gets the message, and the sender
    // is held no longer than the time limit.
    const QList<MessageRoute> routes{{WM_SUITE_DATE, {kReise, kLocator}}};
    QElapsedTimer timer;
    timer.start();
    // Neither silence nor a wrong answer counts: only kLocator's delivery does.
    QCOMPARE(sendSuiteMessageAndWait(routes, WM_SUITE_DATE, 5, 6), 1);
    QVERIFY2(timer.elapsed() < SuiteIpc::kReceiverTimeoutMs + 2000,
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(recorded(), QStringList{u"VelkLocator 40000 5 6"_qs});
}

void TstSuiteIpc::hungReceiversHoldNoOneUp_data()
{
    QTest::addColumn<bool>("stopped"); // else a peer that never answers
    QTest::addColumn<bool>("byVelk");  // else sent from this process
    QTest::newRow("stopped windows, from a window") << true << false;
    QTest::newRow("stopped windows, velk senden") << true << true;
    QTest::newRow("silent peers, from a window") << false << false;
    QTest::newRow("silent peers, velk senden") << false << true;
}

void TstSuiteIpc::hungReceiversHoldNoOneUp()
{
    QFETCH(bool, stopped);
    QFETCH(bool, byVelk);
    const QString base = m_work->filePath(u"basis"_qs);
    QVERIFY(QDir().mkpath(base + u"/Daten"_qs));
    QFile table(base + u"/Daten/komm.nr"_qs);
    QVERIFY(table.open(QIODevice::WriteOnly));
    // velk's route table: a line with a message number after '#', then one class and caption per
    // line, CRLF-ended.
    table.write("#40000\r\nTreise_haupt VelkReise\r\nTwildnis_haupt VelkWildnis\r\n"
                "Tlocator_haupt VelkLocator\r\n");
    table.close();
    // Runs "velk senden" on the base folder; it passes only when velk ends within 15 s with status
    // 0 and exactly the expected stdout.
    const auto velkSends = [&](const QStringList& message, const QByteArray& output) {
        QProcess velk;
        velk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        velk.start(QStringLiteral(VELK_PROGRAM_PATH),
                   QStringList{u"--basis"_qs, base, u"senden"_qs} + message);
        return velk.waitForFinished(15000) && velk.exitCode() == 0 &&
               velk.readAllStandardOutput() == output;
    };
    // What velk needs without anyone to wait for (a message with no route): its own start,
    // which a loaded machine can stretch, is no part of the limit.
    QElapsedTimer timer;
    timer.start();
    // gruppe has no route in the table, so this run times velk's own start alone; ownTime is about
    // 0 when sending from this process.
    if (byVelk)
        QVERIFY(velkSends({u"gruppe"_qs}, "Empfangen von 0 Fenstern.\n"));
    const qint64 ownTime = timer.elapsed();

    QList<QProcess*> hung;
    for (const MessageTarget& target : {kReise, kWildnis}) {
        if (stopped) {
            auto receiver = startReceiver(target);
            QVERIFY(!receiver.endpointPath.isEmpty());
            // SIGSTOP keeps the socket accepting connections while nothing ever answers.
            QCOMPARE(::kill(pid_t(receiver.process->processId()), SIGSTOP), 0);
            hung << receiver.process;
        } else {
            const QString path = SuiteIpc::socketFolder() +
                                 SuiteIpc::messageEndpointName(target.className, target.caption,
                                                               kForeignPid + hung.size());
            // An empty reply makes the peer never answer.
            QProcess* peer = startPeer({u"antworte"_qs, path, QString()});
            QVERIFY(peer);
            hung << peer;
        }
    }
    // The window that works comes last: it must not wait behind the hung ones.
    auto locator = startReceiver(kLocator);
    QVERIFY(!locator.endpointPath.isEmpty());
    const QList<MessageRoute> routes{{WM_SUITE_DATE, {kReise, kWildnis, kLocator}}};

    timer.start();
    if (byVelk)
        QVERIFY(velkSends({u"datum"_qs, u"6"_qs, u"2"_qs, u"7"_qs}, "Empfangen von 1 Fenster.\n"));
    else
        QCOMPARE(sendSuiteMessageAndWait(routes, WM_SUITE_DATE, 35, 7), 1);
    // One limit for all of them, not one each (velk's start may vary by a little).
    const qint64 limit = ownTime + SuiteIpc::kReceiverTimeoutMs + (byVelk ? 1500 : 500);
    QVERIFY2(timer.elapsed() <= limit,
             qPrintable(u"%1 ms, %2 ms of them velk's own"_qs.arg(timer.elapsed()).arg(ownTime)));
    QCOMPARE(recorded(), QStringList{u"VelkLocator 40000 35 7"_qs});

    if (stopped) {
        // The frame waits in a stopped window's socket: it is handled once the window runs.
        for (QProcess* process : hung)
            QCOMPARE(::kill(pid_t(process->processId()), SIGCONT), 0);
        // Silent peers record nothing, so only stopped windows add lines once they run again:
        // kReise and kWildnis plus kLocator make 3.
        QTRY_COMPARE_WITH_TIMEOUT(recorded().size(), 3, 5000);
    }
}

void TstSuiteIpc::senderKeepsRunningWhileItAnnounces()
{
    auto stoppedReise = startReceiver(kReise);
    auto slowLocator = startReceiver(kLocator, {u"--warten"_qs, u"300"_qs});
    QVERIFY(!stoppedReise.endpointPath.isEmpty() && !slowLocator.endpointPath.isEmpty());
    // Stopped, this receiver never acknowledges, so the broadcast ends only at the time limit.
    QCOMPARE(::kill(pid_t(stoppedReise.process->processId()), SIGSTOP), 0);
    SuiteMessageReceiver ownWildnis(kWildnis.className, kWildnis.caption);
    QVERIFY2(ownWildnis.listen(), qPrintable(ownWildnis.errorString()));
    QSignalSpy ownReceived(&ownWildnis, &SuiteMessageReceiver::messageReceived);
    const QList<MessageRoute> routes{{WM_SUITE_DATE, {kReise, kWildnis, kLocator}}};

    int ticks = 0;
    QTimer ticker;
    // Each tick shows one turn of the event loop every 10 ms.
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    QElapsedTimer timer;
    timer.start();
    // sendSuiteMessage returns at once with a Broadcast that reports the count later through
    // finished.
    SuiteIpc::Broadcast* broadcast = sendSuiteMessage(routes, WM_SUITE_DATE, 8, 9);
    const qint64 returnedAfter = timer.elapsed();
    QVERIFY2(returnedAfter < 500, qPrintable(QString::number(returnedAfter)));
    // The own window has handled it already; the others report later.
    QCOMPARE(ownReceived.size(), 1);
    // Creating the spy after the call is enough: ticks is still 0, so no event has run yet and
    // finished cannot have been emitted.
    QSignalSpy finished(broadcast, &SuiteIpc::Broadcast::finished);
    QCOMPARE(ticks, 0);

    QVERIFY(finished.wait(SuiteIpc::kReceiverTimeoutMs + 2000));
    QVERIFY2(timer.elapsed() <= SuiteIpc::kReceiverTimeoutMs + 500,
             qPrintable(QString::number(timer.elapsed())));
    // The stopped kReise does not count; the own window and the slow kLocator do.
    QCOMPARE(finished.first(), QVariantList{2}); // the own window and the slow one
    // At least 20 ticks show that the event loop kept running during the wait.
    QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
    QCOMPARE(recorded(), QStringList{u"VelkLocator 40000 8 9"_qs});
}

void TstSuiteIpc::socketFolderIsPrivate_data()
{
    QTest::addColumn<bool>("runtimeFolder"); // XDG_RUNTIME_DIR set, else only the home folder
    QTest::addColumn<int>("outerMode");      // of the runtime or home folder
    QTest::addColumn<QString>("velk");       // what is already where the velk folder goes
    QTest::addColumn<bool>("longPath");
    QTest::addColumn<QString>("error"); // part of the reason; empty when usable
    QTest::newRow("runtime folder") << true << 0700 << u""_qs << false << u""_qs;
    // An outer folder that others may read is accepted, and an existing 0700 velk folder is used.
    QTest::newRow("runtime folder readable by all")
        << true << 0755 << u"0700"_qs << false << u""_qs;
    QTest::newRow("runtime folder writable by others")
        << true << 0777 << u""_qs << false << u"für andere Benutzer zugänglich"_qs;
    QTest::newRow("velk folder open to the group")
        << true << 0700 << u"0750"_qs << false << u"für andere Benutzer zugänglich"_qs;
    QTest::newRow("velk folder is a link")
        << true << 0700 << u"link"_qs << false << u"ist kein Ordner"_qs;
    QTest::newRow("velk folder of another user")
        << true << 0700 << u"foreign"_qs << false << u"gehört einem anderen Benutzer"_qs;
    // Without XDG_RUNTIME_DIR the folder is made in the home folder, with a name starting
    // ".velk-".
    QTest::newRow("below the home folder") << false << 0755 << u""_qs << false << u""_qs;
    QTest::newRow("home folder writable by others")
        << false << 0777 << u""_qs << false << u"für andere Benutzer zugänglich"_qs;
    // Forty more characters in the outer name make the socket path too long.
    QTest::newRow("path too long for a socket")
        << false << 0700 << u""_qs << true << u"hat einen zu langen Pfad"_qs;
}

void TstSuiteIpc::socketFolderIsPrivate()
{
    QFETCH(bool, runtimeFolder);
    QFETCH(int, outerMode);
    QFETCH(QString, velk);
    QFETCH(bool, longPath);
    QFETCH(QString, error);
    if (velk == u"foreign" && ::geteuid() != 0)
        QSKIP("Only root can give the folder to another user.");

    // The 'l' characters lengthen only this outer folder's name.
    const QString outer = folderWithMode(u"aussen"_qs + (longPath ? QString(40, u'l') : QString()),
                                         mode_t(outerMode));
    QVERIFY(!outer.isEmpty());
    // Sets XDG_RUNTIME_DIR for this scope, or removes it when the row has no runtime folder; HOME
    // always points to the outer folder.
    const ScopedEnv runtime("XDG_RUNTIME_DIR",
                            runtimeFolder ? std::optional(QFile::encodeName(outer)) : std::nullopt);
    const ScopedEnv home("HOME", QFile::encodeName(outer));
    const QString inner = outer + u"/velk"_qs;
    if (velk == u"link") {
        QVERIFY(QDir().mkpath(outer + u"/echt"_qs));
        QVERIFY(QFile::link(outer + u"/echt"_qs, inner));
    } else if (!velk.isEmpty()) {
        QVERIFY(QDir().mkpath(inner));
        // Rows other than "0750" get 0700, and "foreign" then also changes the owner.
        QVERIFY(setMode(inner, velk == u"0750" ? 0750 : 0700));
        if (velk == u"foreign")
            QVERIFY(::chown(QFile::encodeName(inner).constData(), kOtherUser, kOtherUser) == 0);
    }

    QString reason;
    const QString folder = SuiteIpc::socketFolder(&reason);
    SuiteMessageReceiver window(kReise.className, kReise.caption);
    if (error.isEmpty()) {
        QVERIFY2(!folder.isEmpty(), qPrintable(reason));
        const QFileInfo made(QDir::cleanPath(folder));
        // With a runtime folder the sockets go into its velk subfolder; otherwise into a hidden
        // folder in the home folder.
        if (runtimeFolder)
            QCOMPARE(made.filePath(), inner);
        else
            QVERIFY2(made.path() == outer && made.fileName().startsWith(u".velk-"_qs),
                     qPrintable(folder));
        // Whichever folder is used, it ends up as 0700.
        QVERIFY(hasMode(folder, 0700));
        QCOMPARE(suiteRuntimeFolderError(), QString());
        QVERIFY2(window.listen(), qPrintable(window.errorString()));
        QVERIFY(QFileInfo::exists(folder + window.endpointName()));
    } else {
        QCOMPARE(folder, QString());
        QVERIFY2(reason.contains(error), qPrintable(reason));
        // The suite-wide error text and the receiver's error both repeat the same reason.
        QVERIFY(suiteRuntimeFolderError().startsWith(reason));
        QVERIFY(!window.listen());
        QCOMPARE(window.errorString(), reason);
    }
}

void TstSuiteIpc::peersOfAnotherUserAreRefused_data()
{
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<bool>("peerSends"); // else the peer is the receiver
    QTest::newRow("sender of this user") << false << true;
    QTest::newRow("sender of another user") << true << true;
    QTest::newRow("receiver of this user") << false << false;
    QTest::newRow("receiver of another user") << true << false;
}

// The folder's rights keep other users out already; the peer check must hold on its own. So
// the sockets are linked into a folder every user can reach.
void TstSuiteIpc::peersOfAnotherUserAreRefused()
{
    QFETCH(bool, otherUser);
    QFETCH(bool, peerSends);
    if (otherUser && ::geteuid() != 0)
        QSKIP("Only root can start a peer as another user.");
    const QStringList asUser =
        otherUser ? QStringList{u"--uid"_qs, QString::number(kOtherUser)} : QStringList{};
    // Every user can reach this folder, so only the peer check can keep another user out.
    const QString open = folderWithMode(u"offen"_qs, 0777);
    QVERIFY(!open.isEmpty());

    if (peerSends) {
        SuiteMessageReceiver window(kReise.className, kReise.caption);
        QVERIFY2(window.listen(), qPrintable(window.errorString()));
        const QString socket = SuiteIpc::socketFolder() + window.endpointName();
        QVERIFY(hardLink(socket, open + u"/fenster"_qs));
        // The socket itself is opened to all as well, so only the peer check refuses another
        // user's connection.
        QVERIFY(setMode(socket, 0777));
        QSignalSpy received(&window, &SuiteMessageReceiver::messageReceived);
        QProcess* peer = m_children.add();
        QSignalSpy finished(peer, &QProcess::finished);
        peer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer->start(QStringLiteral(IPC_PEER_PATH),
                    QStringList{u"sende"_qs, open + u"/fenster"_qs} + asUser);
        QVERIFY(finished.wait(15000));
        const QByteArray answer = peer->readAllStandardOutput().trimmed();
        QCOMPARE(received.size(), otherUser ? 0 : 1);
        QCOMPARE(answer,
                 otherUser ? QByteArray("antwort") : "antwort " + SuiteIpc::ackFrame().toHex());
    } else {
        const QString socket = open + u"/fenster"_qs;
        QProcess* peer = startPeer(
            QStringList{u"antworte"_qs, socket, QString::fromLatin1(SuiteIpc::ackFrame().toHex())} +
            asUser);
        QVERIFY(peer);
        // The peer's socket is linked into the socket folder under a kReise endpoint name with a
        // foreign pid, so the sender connects to it.
        QVERIFY(hardLink(socket, SuiteIpc::socketFolder() +
                                     SuiteIpc::messageEndpointName(kReise.className, kReise.caption,
                                                                   kForeignPid)));
        const QList<MessageRoute> routes{{WM_SUITE_GROUP, {kReise}}};
        // Even with a correct ack, a receiver run by another user does not count.
        QCOMPARE(sendSuiteMessageAndWait(routes, WM_SUITE_GROUP, 0, 0), otherUser ? 0 : 1);
    }
}

void TstSuiteIpc::velkSendet_data()
{
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<bool>("privateFolder");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // stdout, or a part of stderr when status is not 0
    QTest::addColumn<QStringList>("received");
    // "GA" is packed as 256 × 'G' + 'A' = 18241, and 40001 is the number under which the table
    // routes the message to kReise.
    QTest::newRow("region") << true << true << QStringList{u"region"_qs, u"1205"_qs, u"GA"_qs} << 0
                            << u"Empfangen von 1 Fenster.\n"_qs
                            << QStringList{u"VelkReise 40001 1205 18241"_qs};
    QTest::newRow("date before the epoch")
        << true << true << QStringList{u"datum"_qs, u"3"_qs, u"2"_qs, u"-5"_qs} << 0
        << u"Empfangen von 1 Fenster.\n"_qs << QStringList{u"VelkReise 40000 32 -5"_qs};
    // No route is no error: velk reports 0 windows and exits with 0.
    QTest::newRow("group without a route") << true << true << QStringList{u"gruppe"_qs} << 0
                                           << u"Empfangen von 0 Fenstern.\n"_qs << QStringList{};
    // Invalid arguments end with status 2 and a message on stderr.
    QTest::newRow("sixth nameless day")
        << true << true << QStringList{u"datum"_qs, u"6"_qs, u"13"_qs, u"1"_qs} << 2
        << u"Den Tag 6 gibt es"_qs << QStringList{};
    QTest::newRow("one-letter region")
        << true << true << QStringList{u"region"_qs, u"5"_qs, u"G"_qs} << 2
        << u"genau zwei Buchstaben"_qs << QStringList{};
    // An unusable socket folder and a missing table both end with status 1.
    QTest::newRow("no private folder") << true << false << QStringList{u"gruppe"_qs} << 1
                                       << u"für andere Benutzer zugänglich"_qs << QStringList{};
    QTest::newRow("missing table") << false << true << QStringList{u"gruppe"_qs} << 1
                                   << u"komm.nr“ fehlt."_qs << QStringList{};
}

void TstSuiteIpc::velkSendet()
{
    QFETCH(bool, withTable);
    QFETCH(bool, privateFolder);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QStringList, received);
    const QString base = m_work->filePath(u"basis"_qs);
    QVERIFY(QDir().mkpath(base + u"/Daten"_qs));
    if (withTable) {
        QFile table(base + u"/Daten/komm.nr"_qs);
        QVERIFY(table.open(QIODevice::WriteOnly));
        // Both message numbers in the table route to kReise.
        table.write("#40000\r\nTreise_haupt VelkReise\r\n#40001\r\nTreise_haupt VelkReise\r\n");
    }
    auto reise = startReceiver(kReise);
    QVERIFY(!reise.endpointPath.isEmpty());

    QProcess velk;
    if (!privateFolder) {
        // No runtime folder, and a home folder open to everyone.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"XDG_RUNTIME_DIR"_qs);
        env.insert(u"HOME"_qs, folderWithMode(u"heim"_qs, 0777));
        velk.setProcessEnvironment(env);
    }
    velk.start(QStringLiteral(VELK_PROGRAM_PATH),
               QStringList{u"--basis"_qs, base, u"senden"_qs} + args);
    QVERIFY(velk.waitForFinished(15000));
    QCOMPARE(velk.exitCode(), status);
    if (status == 0)
        QCOMPARE(QString::fromUtf8(velk.readAllStandardOutput()), output);
    else
        QVERIFY(QString::fromUtf8(velk.readAllStandardError()).contains(output));
    QCOMPARE(recorded(), received);
}

void TstSuiteIpc::hotkeyRaisesOrStarts()
{
    const QString base = m_work->filePath(u"basis/"_qs);
    QVERIFY(QDir().mkpath(base));
    // Stand-in program: records each start by its name in its working folder, the base folder.
    const QByteArray script = "#!/bin/sh\nbasename \"$0\" >> gestartet.txt\n";
    for (const QString& path :
         {base + u"Retorte"_qs, base + u"Wildnis"_qs, m_work->filePath(u"Gruppe"_qs)}) {
        QFile program(path);
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(script);
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    }
    QFile plain(base + u"Locator"_qs);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write(script); // not executable
    plain.close();
    // startProgram refuses a path leading out of the base folder, a file that is not executable
    // and a missing file.
    QVERIFY(!startProgram(base, u"../Gruppe"_qs));
    QVERIFY(!startProgram(base, u"Locator"_qs));
    QVERIFY(!startProgram(base, u"Fehlt"_qs));

    QList<ttaste> hotkeys(3);
    hotkeys[0].key = Qt::Key_F3;
    hotkeys[0].program = u"Retorte"_qs;
    hotkeys[1].key = Qt::Key_F4;
    hotkeys[1].modifiers = Qt::ControlModifier;
    hotkeys[1].program = u"../Gruppe"_qs;
    hotkeys[2].key = Qt::Key_F6;
    hotkeys[2].program = u"Wildnis"_qs;
    const auto started = [&] {
        QFile file(base + u"gestartet.txt"_qs);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                   : QStringList();
    };

    // F3 is bound without modifiers, so Shift+F3 matches no hotkey.
    QVERIFY(!handleHotkey(base, hotkeys, Qt::Key_F3, Qt::ShiftModifier));
    QVERIFY(
        handleHotkey(base, hotkeys, Qt::Key_F4, Qt::ControlModifier)); // matches, starts nothing
    QVERIFY(handleHotkey(base, hotkeys, Qt::Key_F3, {}));
    // The script appends its own name once per start, so exactly one line shows that exactly one
    // start happened.
    QTRY_COMPARE_WITH_TIMEOUT(started(), QStringList{u"Retorte"_qs}, 5000);

    // Once it runs, the same key brings it to the front instead of starting it again. A start
    // of another program afterwards marks when a wrong second start would have shown.
    auto retorte = startReceiver({u"Tretorte_haupt"_qs, u"VelkRetorte"_qs},
                                 {u"--titel"_qs, u"VelkRetorte"_qs});
    QVERIFY(!retorte.endpointPath.isEmpty());
    // With a copy answering as VelkRetorte, F3 raises it and starts nothing.
    QVERIFY(handleHotkey(base, hotkeys, Qt::Key_F3, {}));
    QCOMPARE(recorded(), QStringList{u"VelkRetorte nach vorn"_qs});
    QVERIFY(handleHotkey(base, hotkeys, Qt::Key_F6, {}));
    QTRY_VERIFY_WITH_TIMEOUT(started().contains(u"Wildnis"_qs), 5000);
    // By the time Wildnis appears, a second start of Retorte would have written its line as well,
    // so the list must hold exactly these two.
    QCOMPARE(started(), (QStringList{u"Retorte"_qs, u"Wildnis"_qs}));
}

QTEST_GUILESS_MAIN(TstSuiteIpc)
#include "tst_suiteipc.moc"
