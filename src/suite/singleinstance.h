#pragma once

#include "suite/suiteipc.h"

#include <QString>

// Asks a running copy of the program with this title ("VelkReise", letter case does not
// matter) to come to the front. True when a running copy answered; false when none runs, its
// socket is stale, or it did not answer in time.
bool bringRunningInstanceToFront(const QString& title);

// The running copy's side: listens on "app.<title>" and reports every request to come to the
// front. The window itself restores and activates on raiseRequested.
class SingleInstanceServer : public SuiteIpc::Endpoint {
    Q_OBJECT
public:
    explicit SingleInstanceServer(const QString& title, QObject* parent = nullptr);

    // listen() is false when another copy already listens (or the socket folder is unusable;
    // see errorString). A socket left by a copy that crashed is removed first.
    bool handleFrame(const QByteArray& frame) override;

Q_SIGNALS:
    void raiseRequested();

protected:
    bool prepare(const QString& path) override;

private:
    QString m_title;
};
