/*
 * Puts the same styled lines into one mime object as plain text, HTML and RTF.
 */
#include "uikit/styledclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QMimeData* styledMimeData(const StyledText& text)
{
    // The caller owns the new object; copyStyledText gives it to the clipboard, which takes it
    // over.
    auto* data = new QMimeData;
    data->setText(StyledTextFormat::toPlainText(text));
    data->setHtml(StyledTextFormat::toHtml(text));
    // The RTF is made once and stored under two format names.
    const QByteArray rtf = StyledTextFormat::toRtf(text);
    data->setData(QStringLiteral("text/rtf"), rtf);
    // The name under which Windows programs look for RTF.
    data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\""), rtf);
    return data;
}

void copyStyledText(const StyledText& text)
{
    QGuiApplication::clipboard()->setMimeData(styledMimeData(text));
}
