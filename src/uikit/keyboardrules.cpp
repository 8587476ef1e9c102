/*
 * Adds two keyboard rules. One application-wide filter redirects Tab focus among radio buttons,
 * and per-box filters send a group box's shortcut to a chosen widget. RadioTabs records the widget
 * focused last through focusChanged. When Tab brings focus to an unchecked radio button whose
 * choice has a checked one, it queues a focus move: to the checked button, or past the whole
 * choice when Tab came from inside it.
 */
#include "uikit/keyboardrules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>

namespace KeyboardRules {

namespace {

// The radio buttons that one choice consists of: the button's exclusive group, or its
// auto-exclusive siblings.
QList<QAbstractButton*> choiceOf(QRadioButton* button)
{
    // A non-exclusive group is no choice: the empty list makes the filter leave the focus alone.
    if (QButtonGroup* group = button->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
    QList<QAbstractButton*> siblings;
    if (!button->autoExclusive() || !button->parentWidget())
        return siblings;
    for (auto* sibling :
         button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (sibling->autoExclusive() && !sibling->group())
            siblings << sibling;
    }
    return siblings;
}

bool takesTab(const QWidget* w, const QWidget* window)
{
    // A widget with a focus proxy would pass the focus elsewhere, so it is not taken as a Tab
    // stop.
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
           w->isEnabled() && !w->focusProxy();
}

class RadioTabs : public QObject {
public:
    RadioTabs()
    {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { m_focus = now; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        auto* button = qobject_cast<QRadioButton*>(watched);
        if (!button || button->isChecked())
            return false;
        const QList<QAbstractButton*> choice = choiceOf(button);
        const auto checked = std::find_if(choice.begin(), choice.end(),
                                          [](QAbstractButton* b) { return b->isChecked(); });
        if (checked == choice.end())
            return false;
        // Focus changes only after this event; m_focus still names where Tab came from.
        const bool fromInside = choice.contains(qobject_cast<QAbstractButton*>(m_focus.data()));
        // The focus moves once Qt has finished moving it here.
        QWidget* target = *checked;
        if (fromInside) {
            // Tab from the checked button: on past the group, from the place the window gave it
            // in the Tab order (its first button's).
            const bool forward = reason == Qt::TabFocusReason;
            QWidget* window = button->window();
            // Starting from the first button, the walk lands on what the window places before or
            // after the whole choice, whichever of its buttons Tab left from.
            QWidget* anchor = choice.first();
            target = anchor;
            do {
                target = forward ? target->nextInFocusChain() : target->previousInFocusChain();
            } while (target != anchor && (choice.contains(qobject_cast<QAbstractButton*>(target)) ||
                                          !takesTab(target, window)));
        }
        // When the walk came back to the anchor, the window has no other Tab stop and the focus
        // stays where Qt put it.
        const bool nowhere = fromInside && choice.contains(qobject_cast<QAbstractButton*>(target));
        if (target != button && !nowhere)
            QMetaObject::invokeMethod(
                target,
                [target = QPointer<QWidget>(target), from = QPointer<QWidget>(button), reason] {
                    // When the queued call runs, the button may be gone or the focus may have
                    // moved on by a click or another key; then nothing happens.
                    if (target && from && from->hasFocus())
                        target->setFocus(reason);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> m_focus;
};

class LetterTarget : public QObject {
public:
    LetterTarget(QGroupBox* box, QWidget* target) : QObject(box), m_target(target) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut || !m_target)
            return false;
        m_target->setFocus(Qt::ShortcutFocusReason);
        // Consuming the Shortcut event stops QGroupBox from also giving the focus to its own pick.
        return true;
    }

private:
    QPointer<QWidget> m_target;
};

} // namespace

void letterFocuses(QGroupBox* box, QWidget* target)
{
    box->installEventFilter(new LetterTarget(box, target));
}

void install()
{
    // A QPointer, so once the application and its filter are destroyed, a new QApplication gets a
    // filter again.
    static QPointer<RadioTabs> installed;
    if (installed || !qApp)
        return;
    installed = new RadioTabs;
    installed->setParent(qApp);
    qApp->installEventFilter(installed);
}

} // namespace KeyboardRules
