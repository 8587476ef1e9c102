#pragma once

#include "common/messageroutes.h"

#include <QList>
#include <QObject>
#include <QString>

class QLocalServer;

// A window that receives suite messages registers under its class name and caption (as the
// routing table names it) for as long as this object lives.
class SuiteMessageReceiver : public QObject {
    Q_OBJECT
public:
    SuiteMessageReceiver(const QString& className, const QString& caption,
                         QObject* parent = nullptr);
    ~SuiteMessageReceiver() override; // unregisters

    // Listens on "<class>.<caption>.<pid>" in the socket folder; false with errorString set
    // when that is not possible.
    bool listen();
    QString errorString() const { return m_error; }
    QString endpointName() const { return m_endpoint; }

Q_SIGNALS:
    // Emitted while the sender waits; it goes on once every connected slot has returned.
    void messageReceived(int number, int first, int second);

private:
    QString m_endpoint;
    QString m_error;
    QLocalServer* m_server = nullptr;
};

// For every route with this number (file order) and every target of it (in order), delivers
// the message to each running window with that class and caption and waits until it has been
// handled (at most a few seconds per window). Windows that do not run are skipped; sockets
// left by crashed programs are removed. Returns how many windows acknowledged.
int sendSuiteMessage(const QList<MessageRoute>& routes, int number, int first, int second);
