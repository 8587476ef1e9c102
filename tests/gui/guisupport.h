#pragma once

// Helpers shared by the window tests.
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace GuiSupport {

// The texts of a list's items, top to bottom.
inline QStringList texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace GuiSupport
