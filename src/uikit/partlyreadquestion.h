#pragma once

#include <QString>

class QWidget;

// The question before a list read only in part is saved over its file (common/partlyread.h):
// "Ja" keeps the old file as "<file>.bak" and lets the save go on; "Nein", Escape or a copy that
// cannot be made (told as an error) stop it, and nothing is written.
//
//   if (m_readInPart && !confirmSaveOverPartlyRead(this, path, shownPath))
//       return false; // nothing saved; the editor stays open
bool confirmSaveOverPartlyRead(QWidget* parent, const QString& path, const QString& shownPath);
