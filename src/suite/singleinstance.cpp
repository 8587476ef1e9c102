#include "suite/singleinstance.h"

#include "suite/suiteipc.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>

namespace {

constexpr int kRaiseTimeoutMs = 2000;
constexpr int kAnswerCheckMs = 500;

// Servers of this process: a copy that asks itself to come to the front (a hotkey naming the
// program it is pressed in) must not wait for its own socket, which it cannot answer.
QList<SingleInstanceServer*>& localServers()
{
    static QList<SingleInstanceServer*> servers;
    return servers;
}

bool someoneListens(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(kAnswerCheckMs);
}

} // namespace

bool bringRunningInstanceToFront(const QString& title)
{
    for (SingleInstanceServer* server : localServers()) {
        if (server->endpointName() == SuiteIpc::appEndpointName(title)) {
            Q_EMIT server->raiseRequested();
            return true;
        }
    }
    const QString folder = SuiteIpc::socketFolder();
    if (folder.isEmpty())
        return false;
    bool refused = false;
    return SuiteIpc::sendFrame(folder + SuiteIpc::appEndpointName(title), SuiteIpc::raiseFrame(),
                               kRaiseTimeoutMs, &refused);
}

SingleInstanceServer::SingleInstanceServer(const QString& title, QObject* parent)
    : QObject(parent), m_title(title), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A raise request may arrive while the window goes away: the handler checks it still lives.
    QPointer<SingleInstanceServer> self(this);
    SuiteIpc::serveConnections(m_server, SuiteIpc::kRaiseFrameSize,
                               [self](const QByteArray& frame) {
                                   if (!SuiteIpc::isRaiseFrame(frame))
                                       return false;
                                   if (self)
                                       Q_EMIT self->raiseRequested();
                                   return true;
                               });
}

SingleInstanceServer::~SingleInstanceServer()
{
    localServers().removeAll(this);
    m_server->close(); // removes the socket file
}

bool SingleInstanceServer::listen()
{
    m_error.clear();
    if (m_server->isListening())
        return true;
    const QString folder = SuiteIpc::socketFolder(&m_error);
    if (folder.isEmpty())
        return false;
    const QString path = folder + SuiteIpc::appEndpointName(m_title);
    // Two copies starting together must not both find the socket stale and remove each
    // other's.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kRaiseTimeoutMs)) {
        m_error = QStringLiteral("Die Sperre „%1“ ist belegt.").arg(lock.fileName());
        return false;
    }
    // With access options QLocalServer binds elsewhere and renames over the path, replacing a
    // running copy's socket without an error: check first.
    if (QFileInfo::exists(path)) {
        if (someoneListens(path)) {
            m_error = QStringLiteral("Das Programm „%1“ läuft schon.").arg(m_title);
            return false;
        }
        QLocalServer::removeServer(path);
    }
    if (!m_server->listen(path)) {
        m_error = m_server->errorString();
        return false;
    }
    localServers().append(this);
    return true;
}

QString SingleInstanceServer::endpointName() const
{
    return SuiteIpc::appEndpointName(m_title);
}
