#pragma once

#include "common/messageroutes.h"
#include "common/settings.h"

#include <QList>

#include <functional>

class QWidget;
class Tkalender;

// The date command (F12 in a framed window, the main menu's date entry): the calendar dialog
// with the suite date; once accepted the suite date changes, the running programs hear of it
// (WM_SUITE_DATE through the routing table) and dateChanged runs.
class DateCommand {
public:
    // date is the program's suite date, changed in place; both must outlive the command.
    DateCommand(SuiteDate& date, const QList<MessageRoute>& routes);
    ~DateCommand();

    // True when the user accepted a date.
    bool run(QWidget* origin = nullptr);
    // The calendar for a birthday: preset with the date, which takes the choice. Accepting
    // sends the date-changed message with the unchanged suite date.
    bool pickDate(SuiteDate& date);
    // A WM_SUITE_DATE from another program: the suite date takes it and dateChanged runs.
    // False (nothing changed) when it carries no day of the calendar.
    bool receive(int first, int second);

    // After the suite date changed (origin: the window the command came from, if any).
    std::function<void(QWidget* origin)> dateChanged;
    // How the message goes out; by default to the windows the routing table names.
    std::function<void(int number, int first, int second)> send;

    Tkalender& calendar();

private:
    void announce();

    SuiteDate& m_date;
    const QList<MessageRoute>& m_routes;
    Tkalender* m_calendar = nullptr; // made when first needed
};
