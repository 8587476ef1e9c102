#include "uikit/styledsave.h"

#include <QFileDialog>

QString chooseStyledTextFile(QWidget* parent, const QString& title, const QString& suggestedName)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString rtf = QStringLiteral("RTF-Dateien (*.rtf)");
    const QString txt = QStringLiteral("Text-Dateien (*.txt)");
    dialog.setNameFilters({rtf, txt});
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, txt](const QString& filter) {
            dialog.setDefaultSuffix(filter == txt ? QStringLiteral("txt") : QStringLiteral("rtf"));
        });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
