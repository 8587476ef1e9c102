#pragma once

// Helpers shared by the window tests. Including this header switches the dialogs to test mode
// (dialogs.h): a question the test leaves unanswered never opens a dialog.
#include "uikit/dialogs.h"
#include "uikit/suitefollower.h"

#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>

namespace GuiSupport {

inline const bool kDialogsInTestMode = [] {
    Dialogs::setTestMode(true);
    return true;
}();

// The child of that type and object name; a missing one ends the run with its name rather than
// with a null pointer later.
template <typename T> T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// The window's follower of the suite's messages; tests hand it messages without a socket.
inline SuiteFollower& follower(const QObject& window)
{
    return *child<SuiteFollower>(window, QString());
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
