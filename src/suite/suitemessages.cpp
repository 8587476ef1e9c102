#include "suite/suitemessages.h"

#include "suite/suiteipc.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <algorithm>

namespace {

// Receivers of this process. A message to one of them is delivered by a direct call: the
// sender blocks, so it could never answer its own socket.
QList<SuiteMessageReceiver*>& localReceivers()
{
    static QList<SuiteMessageReceiver*> receivers;
    return receivers;
}

struct Endpoint {
    qint64 pid = 0;
    QString name;
};

// "<prefix><pid>" entries of the socket folder, by process id.
QList<Endpoint> endpointsOf(const QString& folder, const QString& prefix)
{
    QList<Endpoint> endpoints;
    const QStringList entries =
        QDir(folder).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries) {
        if (!entry.startsWith(prefix))
            continue;
        bool ok = false;
        const QStringView digits = QStringView(entry).mid(prefix.size());
        const qint64 pid = digits.toLongLong(&ok);
        if (!ok || pid <= 0 ||
            !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        endpoints.append({pid, entry});
    }
    std::sort(endpoints.begin(), endpoints.end(),
              [](const Endpoint& a, const Endpoint& b) { return a.pid < b.pid; });
    return endpoints;
}

} // namespace

SuiteMessageReceiver::SuiteMessageReceiver(const QString& className, const QString& caption,
                                           QObject* parent)
    : QObject(parent), m_endpoint(SuiteIpc::messageEndpointName(
                           className, caption, QCoreApplication::applicationPid())),
      m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A slot may close the window while the frame is answered: the handler checks it still lives.
    QPointer<SuiteMessageReceiver> self(this);
    SuiteIpc::serveConnections(
        m_server, SuiteIpc::kMessageFrameSize, [self](const QByteArray& bytes) {
            const auto frame = SuiteIpc::parseMessageFrame(bytes);
            if (!frame)
                return false;
            if (self)
                Q_EMIT self->messageReceived(frame->number, frame->first, frame->second);
            return true;
        });
}

SuiteMessageReceiver::~SuiteMessageReceiver()
{
    localReceivers().removeAll(this);
    m_server->close(); // removes the socket file
}

bool SuiteMessageReceiver::listen()
{
    m_error.clear();
    if (m_server->isListening())
        return true;
    const QString folder = SuiteIpc::socketFolder(&m_error);
    if (folder.isEmpty())
        return false;
    const QString path = folder + m_endpoint;
    for (const SuiteMessageReceiver* other : localReceivers()) {
        if (other->endpointName() == m_endpoint) {
            m_error =
                QStringLiteral("Das Fenster „%1“ empfängt schon Nachrichten.").arg(m_endpoint);
            return false;
        }
    }
    // The name holds our process id: a socket already there was left by an earlier process
    // that had the same id.
    SuiteIpc::removeStaleSocket(path);
    if (!m_server->listen(path)) {
        m_error = m_server->errorString();
        return false;
    }
    localReceivers().append(this);
    return true;
}

int sendSuiteMessage(const QList<MessageRoute>& routes, int number, int first, int second)
{
    const QString folder = SuiteIpc::socketFolder();
    if (folder.isEmpty())
        return 0;
    const qint64 ownPid = QCoreApplication::applicationPid();
    const QByteArray frame = SuiteIpc::messageFrame(number, first, second);
    int acknowledged = 0;
    for (const MessageRoute& route : routes) {
        if (route.number != number)
            continue;
        for (const MessageTarget& target : route.targets) {
            const QString prefix =
                SuiteIpc::messageEndpointPrefix(target.className, target.caption);
            for (const Endpoint& endpoint : endpointsOf(folder, prefix)) {
                if (endpoint.pid == ownPid) {
                    const auto& receivers = localReceivers();
                    const auto it = std::find_if(receivers.begin(), receivers.end(),
                                                 [&](const SuiteMessageReceiver* r) {
                                                     return r->endpointName() == endpoint.name;
                                                 });
                    if (it != receivers.end()) {
                        Q_EMIT(*it)->messageReceived(number, first, second);
                        ++acknowledged;
                        continue;
                    }
                }
                const QString path = folder + endpoint.name;
                bool refused = false;
                if (SuiteIpc::sendFrame(path, frame, SuiteIpc::kReceiverTimeoutMs, &refused))
                    ++acknowledged;
                else if (refused)
                    SuiteIpc::removeStaleSocket(path);
            }
        }
    }
    return acknowledged;
}
