#pragma once

#include <QString>

// What loading a line-oriented data file gave.
struct DataFileLoad {
    bool read = false;  // false: the file is missing or cannot be read
    int faultLine = 0;  // 1-based number of the first line skipped or cut short; 0 for none
    int faultCount = 0; // lines skipped or cut short
    QString message;    // German, for the program to show once; empty when all is well
};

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
    // A file that was read, with these faults.
    DataFileLoad result(const QString& shownPath) const;

private:
    int m_count = 0;
    int m_firstLine = 0;
    QString m_firstFault;
};
