/*
 * Turns StyledText lines into an RTF byte document, an HTML page or plain lines, and saves them to
 * a file. Each line becomes one paragraph with one style. RTF text goes through Windows-1252 with
 * escapes so the output stays ASCII; HTML escapes the text and nests the styles per line.
 */
#include "common/styledtext.h"

#include "common/textfile.h"

namespace {

// Control words need a delimiter when text follows; a blank is eaten as that delimiter.
void appendRtfText(QByteArray& out, const QString& text)
{
    // encodeWindows1252 gives exactly one byte per UTF-16 unit, so encoded[i] is the byte for
    // chars[i], and a '?' byte marks a unit the code page lacks.
    const QByteArray bytes = TextFile::encodeWindows1252(text);
    const QChar* chars = text.constData();
    const auto* encoded = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t u = chars[i].unicode();
        const unsigned char b = encoded[i];
        // Backslash and braces are RTF syntax, so each gets a backslash before it.
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == u'\n') {
            out += "\\line ";
        } else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) {
            // control characters have no place in a document
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (b != '?') {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escape[] = {'\\', '\'', kHex[b >> 4], kHex[b & 0xF]};
            out.append(escape, sizeof escape);
        } else {
            // Outside the code page: the Unicode value as a signed 16-bit number, '?' for
            // readers that do not know \u.
            out += "\\u";
            out += QByteArray::number(static_cast<qint16>(u));
            out += '?';
        }
    }
}

QByteArray rtfColour(quint32 colour)
{
    // Example: 0xFF8000 gives \red255\green128\blue0;.
    return "\\red" + QByteArray::number((colour >> 16) & 0xFF) + "\\green" +
           QByteArray::number((colour >> 8) & 0xFF) + "\\blue" + QByteArray::number(colour & 0xFF) +
           ';';
}

// "rrggbb" of a colour for HTML.
QString colourCode(quint32 colour)
{
    // Zero-padded to six hex digits: 0x00FF gives "0000ff".
    return QString::number(colour & 0xFFFFFF, 16).rightJustified(6, u'0');
}

} // namespace

namespace StyledTextFormat {

QByteArray toRtf(const StyledText& text)
{
    // Black stays the reader's default colour (index 0); every other colour gets an entry.
    QList<quint32> colours;
    for (const StyledLine& line : text) {
        // Example: colours red, blue, red give table entries 1 and 2, and the third line reuses
        // entry 1.
        if (line.colour != 0 && !colours.contains(line.colour))
            colours << line.colour;
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                     "{\\colortbl;";
    for (quint32 c : colours)
        out += rtfColour(c);
    out += "}\r\n\\viewkind4\\pard\\f0\\fs22\r\n";
    qsizetype textSize = 0;
    for (const StyledLine& line : text)
        textSize += line.text.size() + 16;
    out.reserve(out.size() + textSize);
    for (const StyledLine& line : text) {
        QByteArray style;
        if (line.bold)
            style += "\\b";
        if (line.italic)
            style += "\\i";
        if (line.colour != 0)
            style += "\\cf" + QByteArray::number(colours.indexOf(line.colour) + 1);
        if (!style.isEmpty())
            out += '{' + style + ' ';
        appendRtfText(out, line.text);
        if (!style.isEmpty())
            out += '}';
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

QString toHtml(const StyledText& text, std::optional<quint32> background)
{
    QString out = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head>") +
                  (background ? QStringLiteral("<body style=\"background-color:#%1;\">\n")
                                    .arg(colourCode(*background))
                              : QStringLiteral("<body>\n"));
    for (const StyledLine& line : text) {
        // An empty line still needs a paragraph with a break, or it would collapse in the
        // rich-text area.
        if (line.text.isEmpty()) {
            out += QStringLiteral("<p style=\"-qt-paragraph-type:empty; margin-top:0px; "
                                  "margin-bottom:0px;\"><br /></p>");
            continue;
        }
        // The colour span sits innermost, inside italic, inside bold.
        QString body = line.text.toHtmlEscaped();
        if (line.colour != 0)
            body = QStringLiteral("<span style=\"color:#%1;\">%2</span>")
                       .arg(colourCode(line.colour), body);
        if (line.italic)
            body = QStringLiteral("<i>%1</i>").arg(body);
        if (line.bold)
            body = QStringLiteral("<b>%1</b>").arg(body);
        out += QStringLiteral("<p style=\"margin-top:0px; margin-bottom:0px; "
                              "white-space:pre-wrap;\">%1</p>")
                   .arg(body);
    }
    out += QStringLiteral("</body></html>");
    return out;
}

QStringList toPlainLines(const StyledText& text)
{
    QStringList lines;
    lines.reserve(text.size());
    for (const StyledLine& line : text)
        lines << line.text;
    return lines;
}

QString toPlainText(const StyledText& text)
{
    return toPlainLines(text).join(u'\n');
}

Outcome saveToFile(const QString& path, const StyledText& text)
{
    // The suffix check is case-sensitive; RTF bytes are written as they are.
    return path.endsWith(QStringLiteral(".txt")) ? TextFile::writeLines(path, toPlainLines(text))
                                                 : TextFile::writeBytes(path, toRtf(text));
}

} // namespace StyledTextFormat
