#pragma once

#include "common/settings.h"

#include <QObject>
#include <QString>

class SuiteMessageReceiver;

// A window that follows the suite's date, travel region and group owns one of these: it listens
// for the suite's messages under the window's class name and caption (as the routing table names
// them) and turns them into typed signals. The sender waits until every connected slot has
// returned, so no slot may ask the user anything.
//
//   m_follower = new SuiteFollower(kClassName, kCaption, this);
//   connect(m_follower, &SuiteFollower::dateChanged, this, &Treise_haupt::followDate);
//
// Without a socket the window still works; only the other programs' news miss it.
class SuiteFollower : public QObject {
    Q_OBJECT
public:
    SuiteFollower(const QString& className, const QString& caption, QObject* parent = nullptr);

    // False when the window cannot be reached by the other programs.
    bool listening() const { return m_listening; }

    // A suite message as it arrives: the message number with its two values. Other numbers and
    // dates outside the calendar are passed over. Public for tests, which skip the socket.
    void receive(int number, int first, int second);

Q_SIGNALS:
    void dateChanged(const SuiteDate& date);
    // travelLandscape: the landscape or town code; regionCode: the political region ("GA").
    void regionChanged(int travelLandscape, const QString& regionCode);
    // The group file was written: read it again.
    void groupChanged();

private:
    SuiteMessageReceiver* m_receiver = nullptr;
    bool m_listening = false;
};
