#pragma once

#include "common/messageroutes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QLocalServer;
class QLocalSocket;

// German text for the user when the programs of the suite cannot reach each other because
// no private socket folder exists; empty when they can. A program shows it once at start.
QString suiteRuntimeFolderError();

// The local channel between the programs of one user: sockets in a private folder, one small
// frame per connection, answered by a short acknowledgement once the frame has been handled.
namespace SuiteIpc {

// The private folder the sockets live in, with a trailing '/': XDG_RUNTIME_DIR + "velk/", or,
// without that variable, ".velk-<host>/" in the home folder (a folder in /tmp could be made
// first by another user). The last folder is created with mode 0700. Empty, with a German
// reason in *error, when no folder can be made private: not ours, open to other users, or
// with a path too long for a socket address. Nothing is listened on or connected to outside.
QString socketFolder(QString* error = nullptr);

// Lower case; everything outside [a-z0-9_-] (dots too, they separate the parts) becomes '_',
// and the part is cut to a length a socket path can hold. No caption can form a path.
QString endpointPart(const QString& text);
QString appEndpointName(const QString& title);
// "<class>.<caption>." without the process id.
QString messageEndpointPrefix(const QString& className, const QString& caption);
QString messageEndpointName(const QString& className, const QString& caption, qint64 pid);

// The socket's peer runs as the same user as this process.
bool peerIsSameUser(const QLocalSocket& socket);

// Removes a socket file whose server is gone; anything that is not a socket stays.
void removeStaleSocket(const QString& path);

inline constexpr int kFrameVersion = 1;
inline constexpr qsizetype kMessageFrameSize = 20; // magic, version, number, first, second
inline constexpr qsizetype kRaiseFrameSize = 8;    // magic, version
inline constexpr qsizetype kAckSize = 4;
// How long a sender waits for a receiver, and a receiver for a whole frame.
inline constexpr int kReceiverTimeoutMs = 3000;

QByteArray messageFrame(int number, int first, int second);
std::optional<SuiteMessage> parseMessageFrame(const QByteArray& bytes);
QByteArray raiseFrame();
bool isRaiseFrame(const QByteArray& bytes);
QByteArray ackFrame();

// A server on one endpoint of the socket folder. Every connection is served on its own:
// exactly frameSize bytes are read and handed to handleFrame, and only after it has returned
// true the acknowledgement is written. A peer of another user, a frame of the wrong size, one
// that handleFrame refuses, or silence past the time limit closes the connection unanswered.
class Endpoint : public QObject {
    Q_OBJECT
public:
    ~Endpoint() override; // stops listening and removes the socket file

    // Listens on the socket folder + endpointName; false with errorString set when not.
    bool listen();
    QString errorString() const { return m_error; }
    QString endpointName() const { return m_name; }

    // Handles a frame as if it had come through the socket; true when it was accepted.
    virtual bool handleFrame(const QByteArray& frame) = 0;

    // The listening endpoint of this process with that name, or null. A program that sends to
    // itself must be served by a direct call: it cannot answer its own socket while it waits.
    static Endpoint* local(const QString& name);

protected:
    Endpoint(const QString& name, qsizetype frameSize, QObject* parent);
    // Runs before listening on path, with a lock held against a second process doing the same;
    // false, with m_error set, refuses.
    virtual bool prepare(const QString& path) = 0;

    QString m_error;

private:
    QString m_name;
    QLocalServer* m_server;
};

// Connects to an endpoint path, sends one frame and waits for the acknowledgement until the
// deadline. *refused is set when nobody listens there (a stale socket or none at all).
bool sendFrame(const QString& path, const QByteArray& frame, int timeoutMs, bool* refused);

// One frame on its way to several endpoint paths at once, without blocking: every connection
// is opened when the object is made and the frame written as soon as it stands, so one hung
// receiver holds up nobody else, and all of them together end at one deadline. Sockets where
// nobody listens are removed. The object belongs to the application and deletes itself once
// it has finished.
class Broadcast : public QObject {
    Q_OBJECT
public:
    // acknowledged: answers already had by other means (the process's own endpoints).
    Broadcast(const QStringList& paths, const QByteArray& frame, int timeoutMs, int acknowledged);

    int acknowledged() const { return m_acknowledged; }
    bool isFinished() const { return m_finished; }

Q_SIGNALS:
    // Once, from the event loop (never while the constructor runs, so a caller can connect
    // after making it): every receiver has answered or failed, or the deadline has passed.
    void finished(int acknowledged);

private:
    void settle(QLocalSocket* socket, bool answered);
    void finish();

    QByteArray m_frame;
    QList<QLocalSocket*> m_open; // not yet answered
    int m_acknowledged = 0;
    int m_pending = 0;
    bool m_finished = false;
};

} // namespace SuiteIpc
