#pragma once

#include "common/outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Generators return their output as styled lines; the windows show them in rich-text areas
// and save or copy them as RTF, HTML or plain text. One line carries one style.
struct StyledLine {
    QString text;
    bool bold = false;
    bool italic = false;
    quint32 colour = 0x000000; // 0xRRGGBB; black is the default text colour

    friend bool operator==(const StyledLine&, const StyledLine&) = default;
};

using StyledText = QList<StyledLine>;

inline StyledLine plainLine(const QString& text)
{
    return {text};
}
inline StyledLine boldLine(const QString& text)
{
    return {text, true};
}
inline StyledLine italicLine(const QString& text)
{
    return {text, false, true};
}

namespace StyledTextFormat {

// RTF with the Windows-1252 code page: styles per paragraph, colours through a colour table,
// characters outside the code page as Unicode escapes. Pure ASCII, ready to be written as is.
QByteArray toRtf(const StyledText& text);
// An HTML document for the rich-text areas: one paragraph per line, text escaped, blanks kept.
// Lines coloured for a dark area name that area's colour as the page's background, so that a
// browser shows them as readable as the program does.
QString toHtml(const StyledText& text, std::optional<quint32> background = std::nullopt);
// The lines' texts without styles, one per line.
QStringList toPlainLines(const StyledText& text);
QString toPlainText(const StyledText& text);

// Writes the lines into a file, atomically: plain text (Windows-1252, CR LF) when the name ends
// in ".txt" exactly, RTF for every other name (".TXT" too). An error when the file could not be
// written; an old file of that name then stays as it was.
Outcome saveToFile(const QString& path, const StyledText& text);

} // namespace StyledTextFormat
