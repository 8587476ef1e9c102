#pragma once

#include "common/outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

// A Windows-style initialisation file that is changed in place: setting a value rewrites only
// that key's line (or adds it), so unrelated sections, keys, comments and order survive.
// Section and key names compare without regard to letter case.
class IniFile {
public:
    // A missing or unreadable file gives an empty one.
    static IniFile load(const QString& path);
    static IniFile fromLines(QStringList lines);

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    // Written atomically in Windows-1252 with CR LF; the file is created when missing.
    Outcome save(const QString& path) const;

    const QStringList& lines() const { return m_lines; }

private:
    struct Range {
        qsizetype header = -1; // line of "[section]", -1 when the section is missing
        qsizetype end = 0;     // one past the section's last line
    };
    // What a line is, worked out once per line: every lookup scans these names instead of
    // trimming and copying every line again.
    struct LineInfo {
        enum Kind { Other, Section, Key } kind = Other;
        QString name; // section or key name, trimmed
    };
    static LineInfo lineInfo(const QString& line);
    void setLine(qsizetype i, const QString& line);
    void insertLine(qsizetype i, const QString& line);

    Range findSection(const QString& section) const;
    qsizetype findKey(const Range& range, const QString& key) const;

    QStringList m_lines;
    QList<LineInfo> m_info; // one per line of m_lines
};
