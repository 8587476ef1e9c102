// A peer that does not behave like a suite program, for the cross-process tests.
//   ipc_peer antworte PATH HEX [--uid N]  listens on PATH; answers every whole message frame
//                                         with the bytes HEX (empty: never) and keeps the
//                                         connection open; prints "empfangen" per frame
//   ipc_peer sende PATH [--uid N]         sends one message frame to PATH, prints the answer
//                                         as "antwort HEX" (empty when none) and ends;
//                                         "keine Verbindung" when it cannot connect
// With --uid it runs as that user (only root may); its socket is then open to every user.
#include "suite/suiteipc.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdio>
#include <grp.h>
#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int answer(const QString& path, const QByteArray& reply, bool open)
{
    QLocalServer server;
    if (open)
        server.setSocketOptions(QLocalServer::WorldAccessOption);
    QLocalServer::removeServer(path);
    if (!server.listen(path)) {
        std::fprintf(stderr, "%s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, reply] {
                if (socket->bytesAvailable() < SuiteIpc::kMessageFrameSize)
                    return;
                socket->readAll();
                say("empfangen");
                socket->write(reply);
                socket->flush();
            });
        }
    });
    say("bereit");
    return QCoreApplication::exec();
}

int send(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(5000)) {
        say("keine Verbindung");
        return 1;
    }
    socket.write(SuiteIpc::messageFrame(40002, 0, 0));
    socket.flush();
    QByteArray reply;
    while (socket.waitForReadyRead(5000))
        reply += socket.readAll();
    say("antwort " + reply.toHex());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const qsizetype uidAt = args.indexOf(u"--uid"_qs);
    const bool otherUser = uidAt >= 0 && uidAt + 1 < args.size();
    if (otherUser) {
        const auto id = args[uidAt + 1].toUInt();
        if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0) {
            std::perror("ipc_peer: setuid");
            return 1;
        }
        args.remove(uidAt, 2);
    }
    if (args.size() == 3 && args[0] == u"antworte")
        return answer(args[1], QByteArray::fromHex(args[2].toLatin1()), otherUser);
    if (args.size() == 2 && args[0] == u"sende")
        return send(args[1]);
    std::fputs("ipc_peer antworte PATH HEX [--uid N] | sende PATH [--uid N]\n", stderr);
    return 2;
}
