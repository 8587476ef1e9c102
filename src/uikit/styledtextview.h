#pragma once

#include "common/styledtext.h"

class QTextDocument;
class QTextEdit;

// Styled lines in a rich-text area: shown as HTML, and read back after the user edited them,
// so that saving and copying take what the area shows. A line read back gets the style that
// covers most of its characters.
void showStyledText(QTextEdit* edit, const StyledText& text);
StyledText styledTextOf(const QTextDocument& document);
