#pragma once

#include <QString>

class QWidget;

// The file choice for saving generated text, through Dialogs::chooseFile: "RTF-Dateien (*.rtf)"
// or "Text-Dateien (*.txt)", the suffix following the filter chosen. Empty when the user
// cancels.
QString chooseStyledTextFile(QWidget* parent, const QString& title,
                             const QString& suggestedName = {});
