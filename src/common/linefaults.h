#pragma once

#include "common/outcome.h"

#include <QString>
#include <QStringList>

// The lines of a data file that a loader skipped or cut short. The program tells the first one,
// with its line number, once; the others are only counted.
class LineFaults {
public:
    // lineNumber is 1-based; fault says in German what is wrong with the line.
    void add(int lineNumber, const QString& fault);
    int count() const { return m_count; }
    int firstLine() const { return m_firstLine; }
    // "\"Daten\\kraut.dat\", Zeile 3: ... (Weitere fehlerhafte Zeilen: 2.)"; empty when none.
    QString message(const QString& shownPath) const;
    // A file that was read, with these faults: one note at the first faulty line, worded
    // as message() words it.
    Outcome outcome(const QString& shownPath) const;

private:
    int m_count = 0;
    int m_firstLine = 0;
    QString m_firstFault;
};

// Hands every line that is not blank to readLine, which takes what it can from it and returns
// in German what was wrong (empty when nothing was); the faults are told as LineFaults tells them.
template <typename ReadLine>
Outcome readDataLines(const QStringList& lines, const QString& shownPath, ReadLine readLine)
{
    LineFaults faults;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QString fault = readLine(lines[i]);
        if (!fault.isEmpty())
            faults.add(static_cast<int>(i + 1), fault);
    }
    return faults.outcome(shownPath);
}
