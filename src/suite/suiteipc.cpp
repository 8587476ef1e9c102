/*
 * Implements the suite's local channel. socketFolder finds or creates a private folder, and the
 * endpoint helpers turn titles and captions into socket names inside it. Fixed-size big-endian
 * frames carry raise requests and messages. An Endpoint listens there and serves each connection
 * through serveOneFrame, acknowledging only frames its handleFrame accepts. sendFrame is the
 * blocking sender and Broadcast the non-blocking one for many receivers. Endpoints of this process
 * sit in a registry from a successful listen until destruction, so senders can call them directly.
 */
#include "suite/suiteipc.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QtEndian>

#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SuiteIpc {

namespace {

// Keeps "<folder>/<class>.<caption>.<pid>" inside the 108 bytes of a socket address.
constexpr qsizetype kMaxPartLength = 24;
// Two parts, two dots and ten digits for the process id: 2 × 24 + 2 + 10 = 60 bytes.
constexpr qsizetype kMaxEndpointNameLength = 2 * kMaxPartLength + 2 + 10;
constexpr qsizetype kMaxSocketPathLength = 107;

const QByteArray kMessageMagic("VLKM");
const QByteArray kRaiseMagic("VLKR");
const QByteArray kAckMagic("VLKA");

// Writes the value as four big-endian bytes, so frames read the same on any byte order; intAt
// reads them back.
void appendInt(QByteArray& bytes, qint32 value)
{
    char buffer[4];
    qToBigEndian(value, buffer);
    bytes.append(buffer, 4);
}

// Callers check the size first; offset + 4 must lie within bytes.
qint32 intAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromBigEndian<qint32>(bytes.constData() + offset);
}

QString folderError(const QString& path, const QString& reason)
{
    return QStringLiteral("Der Ordner „%1“ für die Verbindung der Programme %2.").arg(path, reason);
}

#ifdef Q_OS_UNIX
// Checks that the folder is ours and that no one else may enter it (inner) or rename entries
// in it (outer). An inner folder is created with mode 0700 when missing.
bool privateFolder(const QString& path, bool inner, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    // An existing folder (EEXIST) goes on to the checks below; its mode is not changed.
    if (inner && ::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *error = folderError(path, QStringLiteral("kann nicht angelegt werden"));
        return false;
    }
    struct stat info {};
    // lstat does not follow links, so a symbolic link in place of the folder fails the directory
    // test.
    if (::lstat(native.constData(), &info) != 0) {
        *error = folderError(path, QStringLiteral("fehlt"));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        *error = folderError(path, QStringLiteral("ist kein Ordner"));
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        *error = folderError(path, QStringLiteral("gehört einem anderen Benutzer"));
        return false;
    }
    // The inner folder may have no group or other bits at all, while the outer may only lack their
    // write bits. For example, 0755 passes as outer and fails as inner.
    if ((info.st_mode & (inner ? 077 : 022)) != 0) {
        *error = folderError(path, QStringLiteral("ist für andere Benutzer zugänglich"));
        return false;
    }
    return true;
}

QString homeFolder()
{
    // HOME counts only when absolute; otherwise the password entry of the effective user decides.
    QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) {
        if (const passwd* entry = ::getpwuid(::geteuid()))
            home = QFile::decodeName(entry->pw_dir);
    }
    return QDir::isAbsolutePath(home) ? QDir::cleanPath(home) : QString();
}
#endif

} // namespace

QString socketFolder(QString* error)
{
    QString reason;
#if defined(Q_OS_UNIX)
    // XDG_RUNTIME_DIR is made for the user by the system. Without it, a folder below the home
    // folder, which no one else can create first; the host name keeps two machines that share
    // the home folder from taking each other's sockets for stale ones.
    QString outer = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString inner;
    if (QDir::isAbsolutePath(outer)) {
        outer = QDir::cleanPath(outer);
        inner = outer + QStringLiteral("/velk");
    } else {
        outer = homeFolder();
        // The host name passes through endpointPart and is cut to 16 characters, e.g. host
        // "Box.Lan" gives ".velk-box_lan".
        inner = QDir::cleanPath(outer + QStringLiteral("/.velk-") +
                                endpointPart(QSysInfo::machineHostName()).left(16));
    }
    if (outer.isEmpty()) {
        reason = QStringLiteral("Ohne XDG_RUNTIME_DIR und ohne Heimatordner gibt es keinen "
                                "privaten Ordner für die Verbindung der Programme.");
    } else if (QFile::encodeName(inner).size() + 1 + kMaxEndpointNameLength >
               kMaxSocketPathLength) {
        // Reached when the inner path takes more than 46 bytes: 46 + 1 + 60 = 107 still fits, 47 +
        // 1 + 60 does not.
        reason = folderError(inner, QStringLiteral("hat einen zu langen Pfad"));
    } else if (privateFolder(outer, false, &reason) && privateFolder(inner, true, &reason)) {
        // Reached only when both checks pass. The outer folder is checked first, so nothing is
        // created inside one that fails, and a failure leaves its text in reason.
        return inner + u'/';
    }
#else
    // Named pipes: the folder only forms the names; the pipes carry the user's access rights.
    const QString root = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString inner = root + QStringLiteral("/velk");
    // mkpath also succeeds when the folder already exists.
    if (!root.isEmpty() && QDir().mkpath(inner))
        return inner + u'/';
    reason = folderError(inner, QStringLiteral("kann nicht angelegt werden"));
#endif
    // On failure the result is empty, and the reason reaches only callers that passed error.
    if (error)
        *error = reason;
    return {};
}

QString endpointPart(const QString& text)
{
    // e.g. "Velk Reise" becomes "velk_reise"; a dot becomes '_' as well, so a part never contains
    // the separator.
    QString part = text.toLower().left(kMaxPartLength);
    for (QChar& c : part) {
        const char16_t u = c.unicode();
        const bool safe =
            (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        if (!safe)
            c = u'_';
    }
    return part;
}

QString appEndpointName(const QString& title)
{
    // e.g. "VelkReise" and "velkreise" both give "app.velkreise".
    return QStringLiteral("app.") + endpointPart(title);
}

QString messageEndpointPrefix(const QString& className, const QString& caption)
{
    return endpointPart(className) + u'.' + endpointPart(caption) + u'.';
}

QString messageEndpointName(const QString& className, const QString& caption, qint64 pid)
{
    // e.g. class "Held", caption "Reise" and pid 4711 give "held.reise.4711".
    return messageEndpointPrefix(className, caption) + QString::number(pid);
}

bool peerIsSameUser(const QLocalSocket& socket)
{
#if defined(Q_OS_LINUX)
    // SO_PEERCRED reports the peer's credentials; a failed query counts as another user.
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED,
                     &credentials, &length) != 0)
        return false;
    return credentials.uid == ::geteuid();
#elif defined(Q_OS_UNIX)
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(static_cast<int>(socket.socketDescriptor()), &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#else
    Q_UNUSED(socket);
    return true; // the pipe's access rights admit only this user
#endif
}

void removeStaleSocket(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0 && S_ISSOCK(info.st_mode))
        ::unlink(native.constData());
#else
    Q_UNUSED(path);
#endif
}

QByteArray messageFrame(int number, int first, int second)
{
    // Bytes 0–3 magic, 4–7 version, 8–11 number, 12–15 first, 16–19 second: 20 bytes, as
    // kMessageFrameSize.
    QByteArray bytes = kMessageMagic;
    appendInt(bytes, kFrameVersion);
    appendInt(bytes, number);
    appendInt(bytes, first);
    appendInt(bytes, second);
    return bytes;
}

std::optional<SuiteMessage> parseMessageFrame(const QByteArray& bytes)
{
    // Size, magic and version must all match; a frame of another version is refused rather than
    // misread.
    if (bytes.size() != kMessageFrameSize || !bytes.startsWith(kMessageMagic) ||
        intAt(bytes, 4) != kFrameVersion)
        return std::nullopt;
    return SuiteMessage{intAt(bytes, 8), intAt(bytes, 12), intAt(bytes, 16)};
}

QByteArray raiseFrame()
{
    QByteArray bytes = kRaiseMagic;
    appendInt(bytes, kFrameVersion);
    return bytes;
}

bool isRaiseFrame(const QByteArray& bytes)
{
    return bytes.size() == kRaiseFrameSize && bytes.startsWith(kRaiseMagic) &&
           intAt(bytes, 4) == kFrameVersion;
}

QByteArray ackFrame()
{
    // The acknowledgement is the bare four-byte magic, matching kAckSize.
    return kAckMagic;
}

namespace {

// Endpoints of this process.
QList<Endpoint*>& localEndpoints()
{
    // Raw pointers, added by a successful listen and removed by the destructor, so a destroyed
    // endpoint is never listed.
    static QList<Endpoint*> endpoints;
    return endpoints;
}

void serveOneFrame(QLocalSocket* socket, qsizetype frameSize, QPointer<Endpoint> endpoint)
{
    // Deletion is deferred because drop runs from the socket's own signals.
    const auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    if (!peerIsSameUser(*socket)) {
        drop();
        return;
    }
    // A peer that closes first frees the socket; the timer is its child and goes with it.
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, socket, drop);
    // A peer that has not sent a whole frame within kReceiverTimeoutMs is dropped unanswered.
    timer->start(kReceiverTimeoutMs);

    // Shared by every copy of the lambda: readyRead and the queued call below can both run it, and
    // only the first full frame is handled.
    auto done = std::make_shared<bool>(false);
    auto onData = [socket, frameSize, endpoint, done, drop, timer] {
        if (*done || socket->bytesAvailable() < frameSize)
            return;
        *done = true;
        timer->stop();
        // One frame per connection: anything beyond it means the peer speaks another protocol.
        // A frame that arrives after its endpoint was closed is not handled by anyone.
        const bool oversized = socket->bytesAvailable() > frameSize;
        const QByteArray frame = socket->read(frameSize);
        // drop and write must not touch a socket that was deleted while handleFrame ran.
        QPointer<QLocalSocket> alive(socket);
        if (oversized || !endpoint || !endpoint->handleFrame(frame)) {
            if (alive)
                drop();
            return;
        }
        // The handler may have run an event loop in which the peer went away.
        if (!alive)
            return;
        socket->write(ackFrame());
        socket->flush();
        // The disconnect fires disconnected, whose deleteLater connection frees the socket.
        socket->disconnectFromServer();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, onData);
    // Data that arrived before readyRead was connected would signal nothing more, so a queued call
    // checks it once from the event loop.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(socket, onData, Qt::QueuedConnection);
}

} // namespace

Endpoint::Endpoint(const QString& name, qsizetype frameSize, QObject* parent)
    : QObject(parent), m_name(name), m_server(new QLocalServer(this))
{
    // Restricts the socket file to this user, in addition to the private folder and
    // peerIsSameUser.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_server, &QLocalServer::newConnection, this, [this, frameSize] {
        // Several connections can be pending for one signal; the loop takes them all.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // Connections outlive the endpoint and delete themselves.
            socket->setParent(nullptr);
            // Passed as a QPointer, so a frame that arrives after destruction finds the endpoint
            // null.
            serveOneFrame(socket, frameSize, this);
        }
    });
}

Endpoint::~Endpoint()
{
    localEndpoints().removeAll(this);
    m_server->close(); // removes the socket file
}

Endpoint* Endpoint::local(const QString& name)
{
    for (Endpoint* endpoint : localEndpoints()) {
        if (endpoint->m_name == name)
            return endpoint;
    }
    return nullptr;
}

bool Endpoint::listen()
{
    // An endpoint already listening returns true before reaching the registry, so it is never
    // appended twice.
    m_error.clear();
    if (m_server->isListening())
        return true;
    const QString folder = socketFolder(&m_error);
    if (folder.isEmpty())
        return false;
    const QString path = folder + m_name;
    // The lock keeps prepare and listen of two processes apart. It is released when lock leaves
    // scope, after listen.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kReceiverTimeoutMs)) {
        m_error = QStringLiteral("Die Sperre „%1“ ist belegt.").arg(lock.fileName());
        return false;
    }
    if (!prepare(path))
        return false;
    if (!m_server->listen(path)) {
        m_error = m_server->errorString();
        return false;
    }
    // Registered only after listening succeeds, so local finds only serving endpoints.
    localEndpoints().append(this);
    return true;
}

bool sendFrame(const QString& path, const QByteArray& frame, int timeoutMs, bool* refused)
{
    *refused = false;
    // One deadline covers connecting, writing and waiting for the acknowledgement, so timeoutMs
    // bounds the whole call.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        const auto error = socket.error();
        *refused = error == QLocalSocket::ConnectionRefusedError ||
                   error == QLocalSocket::ServerNotFoundError;
        // A timeout leaves refused false: a receiver may exist but be busy.
        return false;
    }
    // A peer of another user gets no frame, and refused stays false.
    if (!peerIsSameUser(socket))
        return false;
    socket.write(frame);
    socket.flush();
    // The acknowledgement may arrive in pieces; the loop waits until four bytes are there or the
    // deadline passes.
    while (socket.bytesAvailable() < kAckSize) {
        if (deadline.hasExpired() ||
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return socket.read(kAckSize) == ackFrame();
}

Broadcast::Broadcast(const QStringList& paths, const QByteArray& frame, int timeoutMs,
                     int acknowledged)
    : QObject(QCoreApplication::instance()), m_frame(frame), m_acknowledged(acknowledged),
      m_pending(int(paths.size()))
{
    // One timer for all receivers; at timeoutMs finish gives up on those still open.
    auto* deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, &Broadcast::finish);
    deadline->start(timeoutMs);
    for (const QString& path : paths) {
        auto* socket = new QLocalSocket(this);
        m_open.append(socket);
        // Settles only once all four acknowledgement bytes are buffered; otherwise it waits for
        // more data.
        const auto answer = [this, socket] {
            if (socket->bytesAvailable() >= kAckSize)
                settle(socket, socket->read(kAckSize) == ackFrame());
        };
        connect(socket, &QLocalSocket::connected, this, [this, socket] {
            if (!peerIsSameUser(*socket)) {
                settle(socket, false);
                return;
            }
            socket->write(m_frame);
            socket->flush();
        });
        connect(socket, &QLocalSocket::readyRead, this, answer);
        // A receiver that writes its acknowledgement and closes at once is read here before the
        // socket counts as failed. If answer already settled it, the second settle does nothing.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, answer] {
            answer();
            settle(socket, false);
        });
        connect(socket, &QLocalSocket::errorOccurred, this,
                [this, socket, path, answer](QLocalSocket::LocalSocketError error) {
                    // Only refused or not-found errors remove the socket file; a timeout leaves
                    // it.
                    if (error == QLocalSocket::ConnectionRefusedError ||
                        error == QLocalSocket::ServerNotFoundError)
                        removeStaleSocket(path);
                    answer();
                    settle(socket, false);
                });
        // On a local socket this mostly connects at once, so the frame is on its way before
        // the constructor returns, in the order the broadcasts were made.
        socket->connectToServer(path);
    }
    // With no paths nothing would ever settle, so finish is queued and the signal comes after the
    // caller could connect.
    if (m_pending == 0)
        QMetaObject::invokeMethod(this, &Broadcast::finish, Qt::QueuedConnection);
}

void Broadcast::settle(QLocalSocket* socket, bool answered)
{
    // Makes settle count once per socket, though readyRead, disconnected and errorOccurred can
    // each reach it.
    if (!m_open.removeOne(socket))
        return;
    // Cut off first, so abort cannot re-enter settle through this object's handlers.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (answered)
        ++m_acknowledged;
    // e.g. three paths and acknowledged 1 from own endpoints: two answer and one is refused, so
    // pending reaches 0 and finished(3) follows.
    if (--m_pending == 0)
        QMetaObject::invokeMethod(this, &Broadcast::finish, Qt::QueuedConnection);
}

void Broadcast::finish()
{
    // Both the deadline and the last settle call finish; only the first counts.
    if (m_finished)
        return;
    m_finished = true;
    // Receivers still silent at the deadline are given up; the frame stays with them.
    for (QLocalSocket* socket : std::as_const(m_open)) {
        socket->disconnect(this);
        socket->abort();
    }
    m_open.clear();
    Q_EMIT finished(m_acknowledged);
    // The sockets are children of this object and go with it.
    deleteLater();
}

} // namespace SuiteIpc

QString suiteRuntimeFolderError()
{
    QString reason;
    if (!SuiteIpc::socketFolder(&reason).isEmpty())
        return {};
    return reason + QStringLiteral(" Ohne ihn finden die Programme der Suite einander nicht: ein "
                                   "zweiter Start wird nicht abgefangen, und Nachrichten wie ein "
                                   "neues Datum kommen nicht an.");
}
