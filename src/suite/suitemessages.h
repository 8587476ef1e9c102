#pragma once

#include "common/messageroutes.h"
#include "suite/suiteipc.h"

#include <QList>
#include <QString>

// A window that receives suite messages registers under its class name and caption (as the
// routing table names it) for as long as this object lives.
class SuiteMessageReceiver : public SuiteIpc::Endpoint {
    Q_OBJECT
public:
    // listen() uses "<class>.<caption>.<pid>" in the socket folder.
    SuiteMessageReceiver(const QString& className, const QString& caption,
                         QObject* parent = nullptr);

    bool handleFrame(const QByteArray& frame) override;

Q_SIGNALS:
    // Emitted while the sender waits; it goes on once every connected slot has returned.
    void messageReceived(int number, int first, int second);

protected:
    bool prepare(const QString& path) override;
};

// For every route with this number (file order) and every target of it (in order), delivers
// the message to each running window with that class and caption. This process's own windows
// handle it before the call returns; all others get it at once, without blocking the caller,
// and the delivery ends when each has handled it or at the latest after the time limit, however
// many hang. Windows that do not run are skipped; sockets left by crashed programs are removed.
// The result reports how many windows acknowledged (its finished signal); it may be ignored.
SuiteIpc::Broadcast* sendSuiteMessage(const QList<MessageRoute>& routes, int number, int first,
                                      int second);

// The same for a program without a window: runs an event loop of its own until the delivery
// has ended and returns how many windows acknowledged.
int sendSuiteMessageAndWait(const QList<MessageRoute>& routes, int number, int first, int second);
