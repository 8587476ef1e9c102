/*
 * Keeps the file as its original lines plus a list of parsed line kinds beside them, and answers
 * lookups by scanning that list. findSection finds the first header with a given name and the
 * lines up to the next header, and findKey searches only those lines. After fromLines, setLine and
 * insertLine are the only ways lines change, and they keep m_lines and m_info the same length and
 * in step.
 */
#include "common/inifile.h"

#include "common/textfile.h"

namespace {

// Example: " [ Main ] " gives "Main", "[]" gives an empty name, and a line missing either bracket
// gives nullopt.
std::optional<QString> sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']'))
        return std::nullopt;
    return t.mid(1, t.size() - 2).trimmed();
}

} // namespace

IniFile IniFile::load(const QString& path)
{
    return fromLines(TextFile::readLines(path).value_or(QStringList()));
}

IniFile IniFile::fromLines(QStringList lines)
{
    IniFile ini;
    ini.m_lines = std::move(lines);
    ini.m_info.reserve(ini.m_lines.size());
    for (const QString& line : std::as_const(ini.m_lines))
        ini.m_info.append(lineInfo(line));
    return ini;
}

IniFile::LineInfo IniFile::lineInfo(const QString& line)
{
    if (auto name = sectionName(line))
        return {LineInfo::Section, std::move(*name)};
    const QStringView view(line);
    if (view.trimmed().startsWith(u';'))
        return {};
    const qsizetype eq = view.indexOf(u'=');
    // A line with no '=', or one starting with '=', is no key: "=x" finds it at 0. The key name is
    // the trimmed text before the first '='.
    if (eq <= 0)
        return {};
    return {LineInfo::Key, view.left(eq).trimmed().toString()};
}

void IniFile::setLine(qsizetype i, const QString& line)
{
    m_lines[i] = line;
    m_info[i] = lineInfo(line);
}

void IniFile::insertLine(qsizetype i, const QString& line)
{
    m_lines.insert(i, line);
    m_info.insert(i, lineInfo(line));
}

IniFile::Range IniFile::findSection(const QString& section) const
{
    Range range;
    for (qsizetype i = 0; i < m_info.size(); ++i) {
        if (m_info[i].kind != LineInfo::Section)
            continue;
        // The first matching header wins, and the range ends at the next header of any name, so a
        // later header with the same name is never searched.
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (m_info[i].name.compare(section, Qt::CaseInsensitive) == 0)
            range.header = i;
    }
    // The matched section runs to the end of the file. When none matched, header stays -1 and
    // findKey finds nothing.
    range.end = m_info.size();
    return range;
}

qsizetype IniFile::findKey(const Range& range, const QString& key) const
{
    if (range.header < 0)
        return -1;
    // Lines before the first header belong to no section and are never found.
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (m_info[i].kind == LineInfo::Key &&
            m_info[i].name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const qsizetype i = findKey(findSection(section), key);
    if (i < 0)
        return std::nullopt;
    const QString& line = m_lines[i];
    // Only Key lines reach here, so the line holds '='. The value is everything after the first
    // one, trimmed.
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString entry = key + u'=' + value;
    const Range range = findSection(section);
    if (const qsizetype i = findKey(range, key); i >= 0) {
        // The whole line is replaced with key=value as passed, so the old spacing and spelling of
        // the key are not kept.
        setLine(i, entry);
        return;
    }
    if (range.header < 0) {
        // One blank line separates a new section from the text before it, unless the file is empty
        // or already ends with a blank line.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            insertLine(m_lines.size(), QString());
        insertLine(m_lines.size(), u'[' + section + u']');
        insertLine(m_lines.size(), entry);
        return;
    }
    // After the section's last non-empty line, so a blank line before the next section stays.
    qsizetype at = range.end;
    // Example: with [A], x=1, a blank line and [B], end is 3. The blank line at 2 is stepped over,
    // so y=2 goes in at 2, before the blank line. In an empty section the entry goes right after
    // its header.
    while (at > range.header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    insertLine(at, entry);
}

Outcome IniFile::save(const QString& path) const
{
    return TextFile::writeLines(path, m_lines);
}
