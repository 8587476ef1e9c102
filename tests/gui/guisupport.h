#pragma once

// Helpers shared by the window tests. Including this header switches the dialogs to test mode
// (dialogs.h): a question the test leaves unanswered never opens a dialog.
#include "gruppe/group.h"
#include "uikit/dialogs.h"
#include "uikit/suitefollower.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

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

// Delivers every event posted so far, and what those post in turn, a few rounds deep: what a
// show, a message or a zero timer sets in motion has then happened. Each round ends with a
// marker posted behind the others; posted events arrive in order, so the marker comes last.
inline void flushPostedEvents(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i) {
        bool reached = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
        while (!reached)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Types the text into the widget key by key. keyClicks takes Latin-1 only; other characters go
// as the text of a key event.
inline void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A group member with every attribute and talent at the value.
inline theldinfo hero(const QString& name, int value)
{
    theldinfo h;
    h.name = name;
    h.attributes.fill(value);
    h.talents.fill(value);
    return h;
}

} // namespace GuiSupport
