#include "suite/suiteipc.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SuiteIpc {

namespace {

// Keeps "<folder>/<class>.<caption>.<pid>" well inside the 108 bytes of a socket address.
constexpr qsizetype kMaxPartLength = 32;

const QByteArray kMessageMagic("VLKM");
const QByteArray kRaiseMagic("VLKR");
const QByteArray kAckMagic("VLKA");

void appendInt(QByteArray& bytes, qint32 value)
{
    char buffer[4];
    qToBigEndian(value, buffer);
    bytes.append(buffer, 4);
}

qint32 intAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromBigEndian<qint32>(bytes.constData() + offset);
}

#ifdef Q_OS_UNIX
// Creates the folder with mode 0700 (or finds it) and checks that it is ours and that no one
// else may enter (inner) or rename entries in it (root).
bool privateFolder(const QString& path, bool inner, QString* reason)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *reason = QStringLiteral("kann nicht angelegt werden");
        return false;
    }
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        *reason = QStringLiteral("ist kein Ordner");
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        *reason = QStringLiteral("gehört einem anderen Benutzer");
        return false;
    }
    if ((info.st_mode & (inner ? 077 : 022)) != 0) {
        *reason = QStringLiteral("ist für andere Benutzer zugänglich");
        return false;
    }
    return true;
}
#endif

} // namespace

QString socketFolder(QString* error)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Without XDG_RUNTIME_DIR Qt would warn on every start and pick its own temp folder.
    QString root = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(root))
        root.clear();
#else
    QString root = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
#ifdef Q_OS_UNIX
    if (root.isEmpty())
        root = QDir::tempPath() + QStringLiteral("/velk-runtime-") + QString::number(::geteuid());
    const QString folder = root + QStringLiteral("/velk");
    QString reason;
    for (const auto& [path, inner] : {std::pair{root, false}, std::pair{folder, true}}) {
        if (!privateFolder(path, inner, &reason)) {
            if (error)
                *error = QStringLiteral("Der Ordner „%1“ für die Verbindung der Programme %2.")
                             .arg(path, reason);
            return {};
        }
    }
#else
    // Named pipes: the folder only forms the names; the pipes carry the user's access rights.
    const QString folder = root + QStringLiteral("/velk");
    if (root.isEmpty() || !QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Der Ordner „%1“ für die Verbindung der Programme kann nicht "
                                    "angelegt werden.")
                         .arg(folder);
        return {};
    }
#endif
    return folder + u'/';
}

QString endpointPart(const QString& text)
{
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
    return QStringLiteral("app.") + endpointPart(title);
}

QString messageEndpointPrefix(const QString& className, const QString& caption)
{
    return endpointPart(className) + u'.' + endpointPart(caption) + u'.';
}

QString messageEndpointName(const QString& className, const QString& caption, qint64 pid)
{
    return messageEndpointPrefix(className, caption) + QString::number(pid);
}

bool peerIsSameUser(const QLocalSocket& socket)
{
#if defined(Q_OS_LINUX)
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
    QByteArray bytes = kMessageMagic;
    appendInt(bytes, kFrameVersion);
    appendInt(bytes, number);
    appendInt(bytes, first);
    appendInt(bytes, second);
    return bytes;
}

std::optional<MessageFrame> parseMessageFrame(const QByteArray& bytes)
{
    if (bytes.size() != kMessageFrameSize || !bytes.startsWith(kMessageMagic) ||
        intAt(bytes, 4) != kFrameVersion)
        return std::nullopt;
    return MessageFrame{intAt(bytes, 8), intAt(bytes, 12), intAt(bytes, 16)};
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
    return kAckMagic;
}

namespace {

void serveOneFrame(QLocalSocket* socket, qsizetype frameSize,
                   std::function<bool(const QByteArray&)> handle)
{
    const auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    if (!peerIsSameUser(*socket)) {
        drop();
        return;
    }
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, socket, drop);
    timer->start(kReceiverTimeoutMs);

    auto done = std::make_shared<bool>(false);
    auto onData = [socket, frameSize, handle = std::move(handle), done, drop, timer] {
        if (*done || socket->bytesAvailable() < frameSize)
            return;
        *done = true;
        timer->stop();
        // One frame per connection: anything beyond it means the peer speaks another protocol.
        const bool oversized = socket->bytesAvailable() > frameSize;
        const QByteArray frame = socket->read(frameSize);
        QPointer<QLocalSocket> alive(socket);
        if (oversized || !handle(frame)) {
            if (alive)
                drop();
            return;
        }
        // The handler may have run an event loop in which the peer went away.
        if (!alive)
            return;
        socket->write(ackFrame());
        socket->flush();
        socket->disconnectFromServer();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, onData);
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(socket, onData, Qt::QueuedConnection);
}

} // namespace

void serveConnections(QLocalServer* server, qsizetype frameSize,
                      std::function<bool(const QByteArray&)> handle)
{
    QObject::connect(server, &QLocalServer::newConnection, server, [server, frameSize, handle] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            socket->setParent(nullptr);
            serveOneFrame(socket, frameSize, handle);
        }
    });
}

bool sendFrame(const QString& path, const QByteArray& frame, int timeoutMs, bool* refused)
{
    *refused = false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        const auto error = socket.error();
        *refused = error == QLocalSocket::ConnectionRefusedError ||
                   error == QLocalSocket::ServerNotFoundError;
        return false;
    }
    if (!peerIsSameUser(socket))
        return false;
    socket.write(frame);
    socket.flush();
    while (socket.bytesAvailable() < kAckSize) {
        if (deadline.hasExpired() ||
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return socket.read(kAckSize) == ackFrame();
}

} // namespace SuiteIpc
