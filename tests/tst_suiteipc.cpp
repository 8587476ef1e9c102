#include "common/hotkeys.h"
#include "common/messageroutes.h"
#include "suite/programstart.h"
#include "suite/singleinstance.h"
#include "suite/suiteipc.h"
#include "suite/suitemessages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const MessageTarget kReise{u"Treise_haupt"_qs, u"VelkReise"_qs};
const MessageTarget kLocator{u"Tlocator_haupt"_qs, u"VelkLocator"_qs};
const MessageTarget kWildnis{u"Twildnis_haupt"_qs, u"VelkWildnis"_qs};

struct Receiver {
    QProcess* process = nullptr; // ended by cleanup()
    QString endpointPath;
};

} // namespace

class TstSuiteIpc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void deliversAlongRoutesInOrder_data();
    void deliversAlongRoutesInOrder();
    void staleSocketsDoNotCountOrBlock();
    void raisesTheRunningCopyOnly();
    void ownWindowsAreServedDirectly();
    void malformedFrameIsDropped_data();
    void malformedFrameIsDropped();
    void velkSendet_data();
    void velkSendet();
    void hotkeyRaisesOrStarts();

private:
    // Starts the receiving program and waits until it listens.
    Receiver startReceiver(const MessageTarget& target, const QStringList& options = {});
    QStringList recorded() const;

    // Every test gets its own runtime folder, so no real session is ever touched.
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_outFile;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TstSuiteIpc::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid() && m_work->isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    m_outFile = m_work->filePath(u"empfangen.txt"_qs);
}

void TstSuiteIpc::cleanup()
{
    for (auto& process : m_processes) {
        process->kill();
        process->waitForFinished(5000);
    }
    m_processes.clear();
}

Receiver TstSuiteIpc::startReceiver(const MessageTarget& target, const QStringList& options)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(SUITE_RECEIVER_PATH),
                   QStringList{target.className, target.caption, m_outFile} + options);
    const bool ready = process->waitForStarted(10000) && process->waitForReadyRead(10000) &&
                       process->readLine().trimmed() == "bereit";
    Receiver receiver;
    if (ready) {
        receiver.endpointPath =
            SuiteIpc::socketFolder() +
            SuiteIpc::messageEndpointName(target.className, target.caption, process->processId());
    }
    receiver.process = process.get();
    m_processes.push_back(std::move(process));
    return receiver;
}

QStringList TstSuiteIpc::recorded() const
{
    QFile file(m_outFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TstSuiteIpc::deliversAlongRoutesInOrder_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("received");
    QTest::newRow("date: both routes, first route first")
        << WM_SUITE_DATE << 45 << -12
        << QStringList{u"VelkReise 40000 45 -12"_qs, u"VelkLocator 40000 45 -12"_qs,
                       u"VelkLocator 40000 45 -12"_qs};
    QTest::newRow("region: class and caption in any case")
        << WM_SUITE_REGION << 1205 << 18241 << QStringList{u"VelkLocator 40001 1205 18241"_qs};
    QTest::newRow("group: its only window does not run")
        << WM_SUITE_GROUP << 0 << 0 << QStringList{};
    QTest::newRow("32-bit parameters")
        << WM_SUITE_DATE << int(0x7fffffff) << int(-0x7fffffff - 1)
        << QStringList{u"VelkReise 40000 2147483647 -2147483648"_qs,
                       u"VelkLocator 40000 2147483647 -2147483648"_qs,
                       u"VelkLocator 40000 2147483647 -2147483648"_qs};
}

void TstSuiteIpc::deliversAlongRoutesInOrder()
{
    QFETCH(int, number);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, received);
    // Each receiver sleeps before it records: the list is only complete on return if the
    // sender waited for every handling.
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
    QCOMPARE(sendSuiteMessage(routes, number, first, second), received.size());
    QCOMPARE(recorded(), received);
}

void TstSuiteIpc::staleSocketsDoNotCountOrBlock()
{
    const QStringList asApp{u"--titel"_qs, u"VelkReise"_qs};
    auto crashed = startReceiver(kReise, asApp);
    QVERIFY(!crashed.endpointPath.isEmpty());
    crashed.process->kill();
    crashed.process->waitForFinished(5000);
    const QString appPath = SuiteIpc::socketFolder() + SuiteIpc::appEndpointName(u"VelkReise"_qs);
    QVERIFY(QFileInfo::exists(crashed.endpointPath));
    QVERIFY(QFileInfo::exists(appPath));

    const QList<MessageRoute> routes{{WM_SUITE_DATE, {kReise}}};
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(sendSuiteMessage(routes, WM_SUITE_DATE, 0, 1), 0);
    QVERIFY(!bringRunningInstanceToFront(u"VelkReise"_qs));
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(!QFileInfo::exists(crashed.endpointPath));

    // A new start takes the crashed copy's place.
    auto restarted = startReceiver(kReise, asApp);
    QVERIFY(!restarted.endpointPath.isEmpty());
    QCOMPARE(sendSuiteMessage(routes, WM_SUITE_DATE, 0, 1), 1);
    QVERIFY(bringRunningInstanceToFront(u"VelkReise"_qs));
    QCOMPARE(recorded(), (QStringList{u"VelkReise 40000 0 1"_qs, u"VelkReise nach vorn"_qs}));
}

void TstSuiteIpc::raisesTheRunningCopyOnly()
{
    QVERIFY(!bringRunningInstanceToFront(u"VelkGruppe"_qs));
    auto gruppe =
        startReceiver({u"Tgruppe_haupt"_qs, u"VelkGruppe"_qs}, {u"--titel"_qs, u"VelkGruppe"_qs});
    QVERIFY(!gruppe.endpointPath.isEmpty());
    QVERIFY(bringRunningInstanceToFront(u"velkgruppe"_qs));
    // A second start must not take over the running copy's socket.
    SingleInstanceServer second(u"VelkGruppe"_qs);
    QVERIFY(!second.listen());
    QVERIFY(bringRunningInstanceToFront(u"VelkGruppe"_qs));
    QCOMPARE(recorded(), (QStringList{u"VelkGruppe nach vorn"_qs, u"VelkGruppe nach vorn"_qs}));
}

void TstSuiteIpc::ownWindowsAreServedDirectly()
{
    // A program that sends to its own window, or presses its own hotkey, cannot answer its
    // socket while it waits: it must not freeze until the time limit.
    const QList<MessageRoute> routes{{WM_SUITE_DATE, {kReise}}};
    QString endpointPath;
    {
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
        QCOMPARE(sendSuiteMessage(routes, WM_SUITE_DATE, 3, 4), 1);
        QVERIFY(bringRunningInstanceToFront(u"VelkReise"_qs));
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first(), (QVariantList{WM_SUITE_DATE, 3, 4}));
        QCOMPARE(raised.size(), 1);

        SuiteMessageReceiver twin(kReise.className, kReise.caption);
        QVERIFY(!twin.listen());
    }
    QVERIFY(!QFileInfo::exists(endpointPath));
    QCOMPARE(sendSuiteMessage(routes, WM_SUITE_DATE, 3, 4), 0);
}

void TstSuiteIpc::malformedFrameIsDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray frame = SuiteIpc::messageFrame(WM_SUITE_DATE, 1, 2);
    QByteArray magic = frame;
    magic[0] = 'X';
    QByteArray version = frame;
    version[7] = 2;
    QTest::newRow("wrong magic") << magic;
    QTest::newRow("wrong version") << version;
    QTest::newRow("too long") << frame + "mehr";
    QTest::newRow("too short") << frame.left(10);
    QTest::newRow("raise request") << SuiteIpc::raiseFrame();
}

void TstSuiteIpc::malformedFrameIsDropped()
{
    QFETCH(QByteArray, bytes);
    auto reise = startReceiver(kReise);
    QVERIFY(!reise.endpointPath.isEmpty());

    QLocalSocket socket;
    socket.connectToServer(reise.endpointPath);
    QVERIFY(socket.waitForConnected(5000));
    socket.write(bytes);
    QVERIFY(socket.waitForBytesWritten(5000));
    if (bytes.size() < SuiteIpc::kMessageFrameSize)
        socket.disconnectFromServer();
    else
        QVERIFY(socket.waitForDisconnected(5000)); // closed by the receiver, unanswered
    QCOMPARE(socket.readAll(), QByteArray());

    const QList<MessageRoute> routes{{WM_SUITE_GROUP, {kReise}}};
    QCOMPARE(sendSuiteMessage(routes, WM_SUITE_GROUP, 0, 0), 1);
    QCOMPARE(recorded(), QStringList{u"VelkReise 40002 0 0"_qs});
    QCOMPARE(reise.process->state(), QProcess::Running);
}

void TstSuiteIpc::velkSendet_data()
{
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // stdout, or a part of stderr when status is not 0
    QTest::addColumn<QStringList>("received");
    QTest::newRow("region") << true << QStringList{u"region"_qs, u"1205"_qs, u"GA"_qs} << 0
                            << u"Empfangen von 1 Fenster.\n"_qs
                            << QStringList{u"VelkReise 40001 1205 18241"_qs};
    QTest::newRow("date before the epoch")
        << true << QStringList{u"datum"_qs, u"3"_qs, u"2"_qs, u"-5"_qs} << 0
        << u"Empfangen von 1 Fenster.\n"_qs << QStringList{u"VelkReise 40000 32 -5"_qs};
    QTest::newRow("group without a route") << true << QStringList{u"gruppe"_qs} << 0
                                           << u"Empfangen von 0 Fenstern.\n"_qs << QStringList{};
    QTest::newRow("sixth nameless day")
        << true << QStringList{u"datum"_qs, u"6"_qs, u"13"_qs, u"1"_qs} << 2
        << u"Den Tag 6 gibt es"_qs << QStringList{};
    QTest::newRow("one-letter region") << true << QStringList{u"region"_qs, u"5"_qs, u"G"_qs} << 2
                                       << u"genau zwei Buchstaben"_qs << QStringList{};
    QTest::newRow("missing table")
        << false << QStringList{u"gruppe"_qs} << 1 << u"komm.nr“ fehlt."_qs << QStringList{};
}

void TstSuiteIpc::velkSendet()
{
    QFETCH(bool, withTable);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QStringList, received);
    const QString base = m_work->filePath(u"basis"_qs);
    QVERIFY(QDir().mkpath(base + u"/Daten"_qs));
    if (withTable) {
        QFile table(base + u"/Daten/komm.nr"_qs);
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write("#40000\r\nTreise_haupt VelkReise\r\n#40001\r\nTreise_haupt VelkReise\r\n");
    }
    auto reise = startReceiver(kReise);
    QVERIFY(!reise.endpointPath.isEmpty());

    QProcess velk;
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
    // Stand-in program: records each start in its working folder, the base folder.
    const QByteArray script = "#!/bin/sh\necho gestartet >> gestartet.txt\n";
    for (const QString& path : {base + u"Retorte"_qs, m_work->filePath(u"Gruppe"_qs)}) {
        QFile program(path);
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(script);
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    }
    QFile plain(base + u"Locator"_qs);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write(script); // not executable
    plain.close();
    QVERIFY(!startProgram(base, u"../Gruppe"_qs));
    QVERIFY(!startProgram(base, u"Locator"_qs));
    QVERIFY(!startProgram(base, u"Fehlt"_qs));

    QList<ttaste> hotkeys(2);
    hotkeys[0].key = Qt::Key_F3;
    hotkeys[0].program = u"Retorte"_qs;
    hotkeys[1].key = Qt::Key_F4;
    hotkeys[1].modifiers = Qt::ControlModifier;
    hotkeys[1].program = u"../Gruppe"_qs;
    const QString started = base + u"gestartet.txt"_qs;
    const auto starts = [&] {
        QFile file(started);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    };

    QVERIFY(!handleHotkey(base, hotkeys, Qt::Key_F3, Qt::ShiftModifier));
    QVERIFY(
        handleHotkey(base, hotkeys, Qt::Key_F4, Qt::ControlModifier)); // matches, starts nothing
    QVERIFY(handleHotkey(base, hotkeys, Qt::Key_F3, {}));
    QTRY_COMPARE_WITH_TIMEOUT(starts(), 1, 5000);

    // Once it runs, the same key brings it to the front instead of starting it again.
    auto retorte = startReceiver({u"Tretorte_haupt"_qs, u"VelkRetorte"_qs},
                                 {u"--titel"_qs, u"VelkRetorte"_qs});
    QVERIFY(!retorte.endpointPath.isEmpty());
    QVERIFY(handleHotkey(base, hotkeys, Qt::Key_F3, {}));
    QCOMPARE(recorded(), QStringList{u"VelkRetorte nach vorn"_qs});
    QTest::qWait(300);
    QCOMPARE(starts(), 1);
}

QTEST_GUILESS_MAIN(TstSuiteIpc)
#include "tst_suiteipc.moc"
