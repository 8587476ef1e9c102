// The built programs as a user starts them: from a portable folder of their own, offscreen.
#include "suite/suiteipc.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

namespace {
const QString kBuiltBase = QStringLiteral(VELK_BASE_DIR "/");
} // namespace

class TstPrograms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void secondStartRaisesTheFirstAndEnds_data();
    void secondStartRaisesTheFirstAndEnds();
    void staleSocketOfAKilledCopyDoesNotStopANewStart();

private:
    // Copies the program and the message table into a fresh base folder.
    QString installProgram(const QString& program);
    QProcess* start(const QString& path);
    bool waitForSocket(const QString& title, bool present);

    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<QTemporaryDir> m_base;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TstPrograms::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid() && m_base->isValid());
    // Only this test's private runtime folder, never a real session's.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
}

void TstPrograms::cleanup()
{
    for (auto& p : m_processes) {
        p->kill();
        p->waitForFinished(5000);
    }
    m_processes.clear();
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
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(path, {});
    p->waitForStarted(10000);
    m_processes.push_back(std::move(p));
    return m_processes.back().get();
}

bool TstPrograms::waitForSocket(const QString& title, bool present)
{
    const QString path = SuiteIpc::socketFolder() + SuiteIpc::appEndpointName(title);
    return QTest::qWaitFor([&] { return QFile::exists(path) == present; }, 20000);
}

void TstPrograms::secondStartRaisesTheFirstAndEnds_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Metrik") << u"Metrik"_qs;
    QTest::newRow("Locator") << u"Locator"_qs;
    QTest::newRow("Retorte") << u"Retorte"_qs;
    QTest::newRow("Gruppe") << u"Gruppe"_qs;
    QTest::newRow("Reise") << u"Reise"_qs;
}

void TstPrograms::secondStartRaisesTheFirstAndEnds()
{
    QFETCH(QString, program);
    const QString path = installProgram(program);
    QProcess* first = start(path);
    QVERIFY(waitForSocket(u"Velk"_qs + program, true));
    QProcess* second = start(path);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

void TstPrograms::staleSocketOfAKilledCopyDoesNotStopANewStart()
{
    const QString path = installProgram(u"Metrik"_qs);
    QProcess* crashed = start(path);
    QVERIFY(waitForSocket(u"VelkMetrik"_qs, true));
    ::kill(static_cast<pid_t>(crashed->processId()), SIGKILL);
    QVERIFY(crashed->waitForFinished(10000));
    QVERIFY(waitForSocket(u"VelkMetrik"_qs, true)); // left behind by the killed copy

    QProcess* next = start(path);
    QVERIFY(!next->waitForFinished(3000)); // it does not hand over to a dead copy
    // And it took over the endpoint: a further start now ends at once.
    QProcess* third = start(path);
    QVERIFY(third->waitForFinished(20000));
    QCOMPARE(third->exitCode(), 0);
    QCOMPARE(next->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TstPrograms)
#include "tst_programs.moc"
