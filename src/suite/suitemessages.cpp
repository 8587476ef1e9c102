/*
 * Delivers numbered suite messages. SuiteMessageReceiver is an endpoint named by class, caption
 * and process id that emits each frame it parses. sendSuiteMessage finds receivers by listing the
 * socket folder for each routed target's name prefix. Receivers in this process get the frame by
 * direct call and count toward the result; all others go into one Broadcast, which reports the
 * total.
 */
#include "suite/suitemessages.h"

#include "suite/suiteipc.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include <algorithm>

namespace {

struct EndpointFile {
    qint64 pid = 0;
    QString name;
};

// "<prefix><pid>" entries of the socket folder, by process id.
QList<EndpointFile> endpointsOf(const QString& folder, const QString& prefix)
{
    QList<EndpointFile> endpoints;
    // QDir lists sockets only with System; Hidden lets names that start with a dot through.
    const QStringList entries =
        QDir(folder).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries) {
        if (!entry.startsWith(prefix))
            continue;
        bool ok = false;
        const QStringView digits = QStringView(entry).mid(prefix.size());
        const qint64 pid = digits.toLongLong(&ok);
        // toLongLong would also take a sign or spaces, so the digit check rejects e.g.
        // "held.reise.+42"; a pid of 0 or less is skipped.
        if (!ok || pid <= 0 ||
            !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        endpoints.append({pid, entry});
    }
    // Sorted so delivery follows process ids, not directory order.
    std::sort(endpoints.begin(), endpoints.end(),
              [](const EndpointFile& a, const EndpointFile& b) { return a.pid < b.pid; });
    return endpoints;
}

} // namespace

SuiteMessageReceiver::SuiteMessageReceiver(const QString& className, const QString& caption,
                                           QObject* parent)
    : SuiteIpc::Endpoint(
          SuiteIpc::messageEndpointName(className, caption, QCoreApplication::applicationPid()),
          SuiteIpc::kMessageFrameSize, parent)
{
}

bool SuiteMessageReceiver::handleFrame(const QByteArray& bytes)
{
    const auto message = SuiteIpc::parseMessageFrame(bytes);
    if (!message)
        return false;
    Q_EMIT messageReceived(message->number, message->first, message->second);
    return true;
}

bool SuiteMessageReceiver::prepare(const QString& path)
{
    // A second receiver with the same class and caption in this process is refused.
    if (SuiteIpc::Endpoint::local(endpointName())) {
        m_error =
            QStringLiteral("Das Fenster „%1“ empfängt schon Nachrichten.").arg(endpointName());
        return false;
    }
    // The name holds our process id: a socket already there was left by an earlier process
    // that had the same id.
    SuiteIpc::removeStaleSocket(path);
    return true;
}

SuiteIpc::Broadcast* sendSuiteMessage(const QList<MessageRoute>& routes, int number, int first,
                                      int second)
{
    const QByteArray frame = SuiteIpc::messageFrame(number, first, second);
    const QString folder = SuiteIpc::socketFolder();
    if (folder.isEmpty())
        return new SuiteIpc::Broadcast({}, frame, SuiteIpc::kReceiverTimeoutMs, 0);
    const qint64 ownPid = QCoreApplication::applicationPid();
    QStringList paths;
    int acknowledged = 0;
    for (const MessageRoute& route : routes) {
        if (route.number != number)
            continue;
        for (const MessageTarget& target : route.targets) {
            const QString prefix =
                SuiteIpc::messageEndpointPrefix(target.className, target.caption);
            for (const EndpointFile& endpoint : endpointsOf(folder, prefix)) {
                // A socket with our pid but no local endpoint was left by an earlier process. It
                // is sent to like any other, and Broadcast removes it when refused.
                if (endpoint.pid == ownPid) {
                    if (SuiteIpc::Endpoint* own = SuiteIpc::Endpoint::local(endpoint.name)) {
                        if (own->handleFrame(frame))
                            ++acknowledged;
                        continue;
                    }
                }
                paths.append(folder + endpoint.name);
            }
        }
    }
    return new SuiteIpc::Broadcast(paths, frame, SuiteIpc::kReceiverTimeoutMs, acknowledged);
}

int sendSuiteMessageAndWait(const QList<MessageRoute>& routes, int number, int first, int second)
{
    SuiteIpc::Broadcast* broadcast = sendSuiteMessage(routes, number, first, second);
    int acknowledged = 0;
    QEventLoop loop;
    // finished is never emitted inside the constructor, so connecting after creation misses
    // nothing.
    QObject::connect(broadcast, &SuiteIpc::Broadcast::finished, &loop, [&](int count) {
        acknowledged = count;
        loop.quit();
    });
    // Blocks until finished, at most about kReceiverTimeoutMs after sending; other objects' slots
    // still run in this loop.
    loop.exec();
    return acknowledged;
}
