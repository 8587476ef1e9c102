#pragma once

// Helpers shared by the window tests.
#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>

namespace GuiSupport {

// The child of that type and object name; a missing one ends the run with its name rather than
// with a null pointer later.
template <typename T> T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// The texts of a list's items, top to bottom.
inline QStringList texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace GuiSupport
