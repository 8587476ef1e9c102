/*
 * Keeps one copy per program title. SingleInstanceServer listens on the "app.<title>" endpoint and
 * turns each raise frame into raiseRequested. bringRunningInstanceToFront sends that frame, and
 * calls the endpoint directly when it lives in this process. Before listening, prepare tells a
 * live copy from a socket file left behind.
 */
#include "suite/singleinstance.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int kRaiseTimeoutMs = 2000;
constexpr int kAnswerCheckMs = 500;

bool someoneListens(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(kAnswerCheckMs);
}

} // namespace

bool bringRunningInstanceToFront(const QString& title)
{
    const QString name = SuiteIpc::appEndpointName(title);
    // A socket send to this same process would wait on a connection nobody serves, so the frame
    // goes straight to handleFrame.
    if (SuiteIpc::Endpoint* own = SuiteIpc::Endpoint::local(name))
        return own->handleFrame(SuiteIpc::raiseFrame());
    const QString folder = SuiteIpc::socketFolder();
    if (folder.isEmpty())
        return false;
    bool refused = false;
    return SuiteIpc::sendFrame(folder + name, SuiteIpc::raiseFrame(), kRaiseTimeoutMs, &refused);
}

SingleInstanceServer::SingleInstanceServer(const QString& title, QObject* parent)
    : SuiteIpc::Endpoint(SuiteIpc::appEndpointName(title), SuiteIpc::kRaiseFrameSize, parent),
      m_title(title)
{
}

bool SingleInstanceServer::handleFrame(const QByteArray& frame)
{
    if (!SuiteIpc::isRaiseFrame(frame))
        return false;
    Q_EMIT raiseRequested();
    return true;
}

bool SingleInstanceServer::prepare(const QString& path)
{
    // With access options QLocalServer binds elsewhere and renames over the path, replacing a
    // running copy's socket without an error: check first.
    if (QFileInfo::exists(path)) {
        // A listener that answers within 500 ms means a copy runs. Otherwise the file is left over
        // and is removed so that listen can bind.
        if (someoneListens(path)) {
            m_error = QStringLiteral("Das Programm „%1“ läuft schon.").arg(m_title);
            return false;
        }
        QLocalServer::removeServer(path);
    }
    return true;
}
