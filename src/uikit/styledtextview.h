#pragma once

#include "common/styledtext.h"

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

// Styled lines in a rich-text area: shown as HTML, and read back after the user edited them,
// so that saving and copying take what the area shows. A line read back gets the style that
// covers most of its characters.
void showStyledText(QTextEdit* edit, const StyledText& text);
// The same in a plain-text area, one paragraph per line with its style: it lays out and paints
// long results several times faster, for areas that are rewritten on every click.
void showStyledText(QPlainTextEdit* edit, const StyledText& text);
StyledText styledTextOf(const QTextDocument& document);
