/*
 * Shows styled lines in a text edit as HTML and reads an edited document back into lines. Each
 * block becomes one line per soft break, styled with the bold, italic and colour combination that
 * covers most of its characters.
 */
#include "uikit/styledtextview.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <map>

namespace {

StyledLine styleOf(const QTextCharFormat& f)
{
    StyledLine line;
    line.bold = f.fontWeight() >= QFont::Bold;
    line.italic = f.fontItalic();
    if (f.foreground().style() != Qt::NoBrush)
        line.colour = f.foreground().color().rgb() & 0xFFFFFF;
    return line;
}

} // namespace

void showStyledText(QTextEdit* edit, const StyledText& text)
{
    edit->setHtml(StyledTextFormat::toHtml(text));
}

StyledText styledTextOf(const QTextDocument& document)
{
    StyledText lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Characters per style, first style first on a tie.
        std::map<std::tuple<bool, bool, quint32>, int> share;
        StyledLine style;
        int most = 0;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const StyledLine s = styleOf(fragment.charFormat());
            int& n = share[{s.bold, s.italic, s.colour}];
            n += fragment.length();
            // Strictly greater, so a later style must pass the earlier count. Bold 3, plain 5,
            // bold 4 gives bold 7 over plain 5, so the line is bold.
            if (n > most) {
                most = n;
                style = s;
            }
        }
        // A soft line break (Shift+Enter) starts a line of its own.
        for (const QString& part : block.text().split(QChar::LineSeparator)) {
            // Every part of a block gets that block's style; an empty block still yields one empty
            // line.
            style.text = part;
            lines << style;
        }
    }
    return lines;
}
