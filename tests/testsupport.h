#pragma once

// Small helpers shared by the tests: the file helpers of testfiles.h, the built velk program as a
// black box, and the environment of the tests that start programs as processes.
#include "testfiles.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

#include <csignal>
#include <sys/resource.h>

namespace TestSupport {

struct VelkRun {
    int status = -1; // -1 when velk did not finish in time
    QString out;
    QString err;
};

// input goes to velk's standard input, which is closed after it.
inline VelkRun runVelk(const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral(VELK_BASE_DIR "/velk"), args);
    p.write(input);
    p.closeWriteChannel();
    VelkRun r;
    if (!p.waitForFinished(30000))
        return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Sets (or, with nullopt, removes) an environment variable for as long as it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<QByteArray>& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        set(value);
    }
    ~ScopedEnv() { set(m_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }
    const char* m_name;
    std::optional<QByteArray> m_old;
};

// A runtime folder of the test's own, so that its sockets never meet a real session's.
// Programs started while it lives inherit it.
class PrivateRuntime {
public:
    PrivateRuntime() : m_env("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path())) {}
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    ScopedEnv m_env;
};

// Processes a test starts; killed when the test ends.
class ChildProcesses {
public:
    ~ChildProcesses() { killAll(); }
    // A new process, not yet started.
    QProcess* add()
    {
        m_processes.push_back(std::make_unique<QProcess>());
        return m_processes.back().get();
    }
    void killAll()
    {
        for (auto& p : m_processes) {
            p->kill();
            p->waitForFinished(5000);
        }
        m_processes.clear();
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// Waits until the process prints this line (the child's sign that it is ready).
inline bool waitForLine(QProcess& process, const QByteArray& line, int timeoutMs = 10000)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(timeoutMs))
            return false;
    }
    return process.readLine().trimmed() == line;
}

// Lets every write of this process fail past the given file size, as a full disk would (root
// is bound by it as well, unlike by file rights); a write beyond it fails instead of raising
// SIGXFSZ.
class DiskFullScope {
public:
    explicit DiskFullScope(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        m_ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~DiskFullScope()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    DiskFullScope(const DiskFullScope&) = delete;
    DiskFullScope& operator=(const DiskFullScope&) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace TestSupport
