#pragma once

#include "common/settings.h"

#include <QList>
#include <QString>

#include <optional>

// The suite messages and the table that says which windows receive them.
inline constexpr int WM_SUITE_DATE = 40000;   // (month - 1) * 30 + (day - 1), year
inline constexpr int WM_SUITE_REGION = 40001; // travel region code, 256 * letter 1 + letter 2
inline constexpr int WM_SUITE_GROUP = 40002;  // 0, 0

// One suite message: its number and two parameters.
struct SuiteMessage {
    int number = 0;
    int first = 0;
    int second = 0;
};

// The first parameter of WM_SUITE_DATE for a date: (month - 1) * 30 + (day - 1).
int dateMessageFirst(const SuiteDate& date);
// The date a WM_SUITE_DATE carries; nullopt when it is no day of the calendar.
std::optional<SuiteDate> dateOfMessage(int first, int second);

// A table with more routes than this is refused.
inline constexpr int kMaxMessageRoutes = 101;

struct MessageTarget {
    QString className;
    QString caption;
};

struct MessageRoute {
    int number = 0;
    QList<MessageTarget> targets;
};

struct MessageRoutesResult {
    QList<MessageRoute> routes;
    QString error; // German
    bool ok() const { return error.isEmpty(); }
};

QString messageRoutesPath(const QString& base);

// Reads base + "Daten\komm.nr" (always this folder, whatever the settings say). A "#" line
// opens a route with its decimal number; each following line is "class caption" (caption =
// everything after the first blank). Empty lines and lines before the first "#" are ignored.
// A missing file or a bad number is an error: the program must not start.
MessageRoutesResult loadMessageRoutes(const QString& base);
