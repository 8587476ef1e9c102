#pragma once

#include "common/styledtext.h"

class QClipboard;
class QMimeData;

// Styled lines as clipboard data: plain text, HTML and RTF at once, so that every target
// program takes the richest form it understands.
QMimeData* styledMimeData(const StyledText& text);
// Puts the three forms on the application's clipboard.
void copyStyledText(const StyledText& text);
