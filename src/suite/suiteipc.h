#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// The local channel between the programs of one user: sockets in a private folder, one small
// frame per connection, answered by a short acknowledgement once the frame has been handled.
namespace SuiteIpc {

// Runtime folder (or a private folder in temp) + "velk/", created with mode 0700. Empty, with a
// German reason in *error, when the folder cannot be made private: not ours, or open to the
// group or others. Nothing is ever listened on or connected to outside it.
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
inline constexpr int kReceiverTimeoutMs = 3000;

struct MessageFrame {
    int number = 0;
    int first = 0;
    int second = 0;
};

QByteArray messageFrame(int number, int first, int second);
std::optional<MessageFrame> parseMessageFrame(const QByteArray& bytes);
QByteArray raiseFrame();
bool isRaiseFrame(const QByteArray& bytes);
QByteArray ackFrame();

// Serves every connection of the server: reads exactly frameSize bytes, calls handle, and only
// after it has returned true writes the acknowledgement and closes. A peer of another user, a
// frame of the wrong size, one that handle refuses, or silence past the time limit closes the
// connection without an answer. Connections outlive the server's owner and delete themselves.
void serveConnections(QLocalServer* server, qsizetype frameSize,
                      std::function<bool(const QByteArray&)> handle);

// Connects to an endpoint path, sends one frame and waits for the acknowledgement until the
// deadline. *refused is set when nobody listens there (a stale socket or none at all).
bool sendFrame(const QString& path, const QByteArray& frame, int timeoutMs, bool* refused);

} // namespace SuiteIpc
