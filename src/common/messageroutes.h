#pragma once

#include "common/outcome.h"
#include "common/settings.h"

#include <QList>
#include <QString>
#include <QStringList>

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

QString messageRoutesPath(const QString& base);

// Reads base + "Daten\komm.nr" (always this folder, whatever the settings say). A "#" line
// opens a route with its decimal number; each following line is "class caption" (caption =
// everything after the first blank). Empty lines and lines before the first "#" are ignored.
// A missing file or a bad number is an error: the program must not start. routes is empty
// then.
Outcome loadMessageRoutes(QList<MessageRoute>& routes, const QString& base);
// The same from the file's lines; shownPath names the file in the errors.
Outcome messageRoutesFromLines(QList<MessageRoute>& routes, const QStringList& lines,
                               const QString& shownPath);

// The parameters of the messages, as every sender and receiver reads them.
// Date: first = dayOfYear - 1 (0 for 1 Praios), second = the year.
int dateMessageParameter(const SuiteDate& date);
// nullopt when the parameters name no day of the calendar (a month outside 1..13 or a day
// past the end of the nameless days).
std::optional<SuiteDate> dateOfMessage(int first, int second);
// Region: second = 256 x the Windows-1252 code of the region code's first letter + the second's.
int regionMessageParameter(const QString& regionCode);
QString regionCodeOfMessage(int second);
