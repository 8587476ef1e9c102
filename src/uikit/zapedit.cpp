#include "uikit/zapedit.h"

#include "uikit/zapeditrules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

TZapEdit::TZapEdit(QWidget* parent) : QLineEdit(parent) {}

bool TZapEdit::isValid() const
{
    switch (m_kind) {
    case tzetext:
        return true;
    case tzeint:
        return ZapEditRules::isValidInteger(text(), m_min, m_max, m_limited);
    case tzereal:
        return ZapEditRules::isValidReal(text(), m_min, m_max, m_limited);
    case tzedice:
        return ZapEditRules::isValidDice(text());
    }
    return true;
}

void TZapEdit::correct()
{
    switch (m_kind) {
    case tzetext:
        break;
    case tzeint:
        setText(ZapEditRules::correctedInteger(text(), m_min, m_max));
        break;
    case tzereal:
        setText(ZapEditRules::correctedReal(text(), m_min, m_max));
        break;
    case tzedice:
        if (!text().isEmpty())
            setText(ZapEditRules::correctedDice(text()));
        break;
    }
    if (m_beepOnCorrect)
        QApplication::beep();
    Q_EMIT corrected();
}

void TZapEdit::checkOnExit()
{
    if (m_check == tzequiet || isValid())
        return;
    if (m_check == tzecorrect) {
        correct();
        return;
    }
    // Taking the focus back from inside its own focus change would fight Qt's focus
    // handling; once that change is done, the field asks for it again.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && isEnabled())
            setFocus(Qt::OtherFocusReason);
    });
}

void TZapEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu does not leave the field.
    if (m_checkOnFocusOut && event->reason() != Qt::ActiveWindowFocusReason &&
        event->reason() != Qt::PopupFocusReason)
        checkOnExit();
}
