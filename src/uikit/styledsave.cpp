/*
 * Sets up a save dialog with RTF and text filters and returns the chosen path.
 */
#include "uikit/styledsave.h"

#include "uikit/dialogs.h"

QString chooseStyledTextFile(QWidget* parent, const QString& title, const QString& suggestedName)
{
    Dialogs::FileChoice choice;
    choice.title = title;
    choice.filters = QStringLiteral("RTF-Dateien *.rtf;Text-Dateien *.txt");
    choice.mode = Dialogs::FileChoice::Save;
    choice.proposedName = suggestedName;
    // A cancelled choice gives an empty string.
    return Dialogs::chooseFile(choice, parent).value_or(QString());
}
