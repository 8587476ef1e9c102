/*
 * Turns suite messages from a receiver into typed date, region and group signals.
 */
#include "uikit/suitefollower.h"

#include "common/messageroutes.h"
#include "suite/suitemessages.h"

SuiteFollower::SuiteFollower(const QString& className, const QString& caption, QObject* parent)
    : QObject(parent), m_receiver(new SuiteMessageReceiver(className, caption, this))
{
    connect(m_receiver, &SuiteMessageReceiver::messageReceived, this, &SuiteFollower::receive);
    // The result of listen is kept for listening(); the window works either way.
    m_listening = m_receiver->listen();
}

void SuiteFollower::receive(int number, int first, int second)
{
    switch (number) {
    case WM_SUITE_DATE:
        // A date that dateOfMessage rejects sends no signal.
        if (const auto date = dateOfMessage(first, second))
            Q_EMIT dateChanged(*date);
        break;
    case WM_SUITE_REGION:
        // The first value is passed as it is; the second is turned into a region code.
        Q_EMIT regionChanged(first, regionCodeOfMessage(second));
        break;
    case WM_SUITE_GROUP:
        Q_EMIT groupChanged();
        break;
    default:
        break;
    }
}
