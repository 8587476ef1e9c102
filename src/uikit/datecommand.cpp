/*
 * Runs the calendar dialog for the suite date or for a caller's date, and passes accepted choices
 * on. run and pickDate share one Tkalender, made on first use. After an accepted choice, announce
 * sends WM_SUITE_DATE through send, and run then calls dateChanged. receive takes another
 * program's date without sending anything back.
 */
#include "uikit/datecommand.h"

#include "suite/suitemessages.h"
#include "uikit/calendardialog.h"

DateCommand::DateCommand(SuiteDate& date, const QList<MessageRoute>& routes)
    : m_date(date), m_routes(routes)
{
    send = [this](int number, int first, int second) {
        sendSuiteMessage(m_routes, number, first, second);
    };
}

DateCommand::~DateCommand()
{
    delete m_calendar;
}

Tkalender& DateCommand::calendar()
{
    if (!m_calendar)
        m_calendar = new Tkalender;
    return *m_calendar;
}

void DateCommand::announce()
{
    if (send)
        send(WM_SUITE_DATE, dateMessageParameter(m_date), m_date.year);
}

bool DateCommand::run(QWidget* origin)
{
    // The dialog works on a copy, so cancelling leaves the suite date as it was.
    SuiteDate chosen = m_date;
    if (!calendar().pick(chosen))
        return false;
    m_date = chosen;
    announce();
    if (dateChanged)
        dateChanged(origin);
    return true;
}

bool DateCommand::pickDate(SuiteDate& date)
{
    if (!calendar().pick(date))
        return false;
    announce();
    return true;
}

bool DateCommand::receive(int first, int second)
{
    const std::optional<SuiteDate> date = dateOfMessage(first, second);
    if (!date)
        return false;
    m_date = *date;
    if (dateChanged)
        dateChanged(nullptr);
    return true;
}
