#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Asks a running copy of the program with this title ("VelkReise", letter case does not
// matter) to come to the front. True when a running copy answered; false when none runs, its
// socket is stale, or it did not answer in time.
bool bringRunningInstanceToFront(const QString& title);

// The running copy's side: listens on "app.<title>" and reports every request to come to the
// front. The window itself restores and activates on raiseRequested.
class SingleInstanceServer : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceServer(const QString& title, QObject* parent = nullptr);
    ~SingleInstanceServer() override;

    // False when another copy already listens (or the socket folder is unusable; see
    // errorString). A socket left by a copy that crashed is removed first.
    bool listen();
    QString errorString() const { return m_error; }
    QString endpointName() const;

Q_SIGNALS:
    void raiseRequested();

private:
    QString m_title;
    QString m_error;
    QLocalServer* m_server = nullptr;
};
