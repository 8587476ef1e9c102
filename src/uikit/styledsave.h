#pragma once

#include <QString>

class QWidget;

// Qt's file dialog for saving generated text: "RTF-Dateien (*.rtf)" or "Text-Dateien (*.txt)",
// the suffix following the filter chosen. Empty when the user cancels.
QString chooseStyledTextFile(QWidget* parent, const QString& title,
                             const QString& suggestedName = {});
