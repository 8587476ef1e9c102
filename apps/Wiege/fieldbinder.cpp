/*
 * Builds the edit fields of a page and binds each one to the hero document. Each field is kept in
 * a hash by kind and in a list by creation order. Enter sends the field a Tab, and the event
 * filter turns every focus-out into commit(). commit() writes a changed number through its setter,
 * or calls refresh() to redraw the value, and then emits left(). refresh() writes hero values into
 * the fields and skips the number field being typed in; while it runs, commit() is ignored.
 */
#include "fieldbinder.h"

#include "common/textfile.h"
#include "uikit/fonts.h"

#include <QCoreApplication>
#include <QKeyEvent>

FieldBinder::FieldBinder(HeroDocument& document, QWidget* parent)
    : QObject(parent), m_document(document), m_parent(parent)
{
}

TZapEdit* FieldBinder::makeEdit(const QString& name, const QString& hint)
{
    auto* edit = new TZapEdit(m_parent);
    edit->setObjectName(name);
    edit->setFont(heroGeneratorFont(14));
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    // The filter watches this edit for FocusOut, which triggers commit().
    edit->installEventFilter(this);
    // Enter moves on as Tab does.
    connect(edit, &QLineEdit::returnPressed, edit, [edit] {
        // A synthetic Tab moves the focus on as a real Tab would. Leaving the field then causes a
        // focus-out and so a commit.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &tab);
    });
    m_order << edit;
    return edit;
}

TZapEdit* FieldBinder::add(const Number& field)
{
    TZapEdit* edit = makeEdit(field.name, field.hint);
    edit->setKind(TZapEdit::tzeint);
    edit->setCheck(field.check);
    edit->setMinimum(field.range.min);
    edit->setMaximum(field.range.max);
    edit->setLimited(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(58);
    // Typing only marks the hero changed; the number itself is written when the field is left.
    connect(edit, &QLineEdit::textEdited, this, [this] { m_document.setModified(true); });
    m_numbers.insert(edit, field);
    return edit;
}

TZapEdit* FieldBinder::add(const Text& field)
{
    TZapEdit* edit = makeEdit(field.name, field.hint);
    edit->setMinimumWidth(170);
    // The member pointer is copied out, so the lambda holds it by value rather than the whole Text
    // entry.
    QString THeldentyp::*member = field.member;
    connect(edit, &QLineEdit::textEdited, this, [this, member](const QString& text) {
        // Every keystroke writes the full text into the hero member through the document.
        m_document.edit([member, &text](THeldentyp& h) { h.*member = text; });
    });
    m_texts.insert(edit, field);
    return edit;
}

void FieldBinder::refresh()
{
    m_refreshing = true;
    const THeldentyp& h = m_document.hero();
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        // setText is skipped when the text already matches, so a field showing the right text
        // keeps its cursor.
        if (it.key()->text() != h.*(it->member))
            it.key()->setText(h.*(it->member));
    }
    for (auto it = m_numbers.cbegin(); it != m_numbers.cend(); ++it) {
        const QString shown = QString::number(it->get(h));
        // A focused field with unsaved typing is left alone, so a refresh does not overwrite input
        // in progress.
        if (it.key()->text() != shown && !(it.key()->hasFocus() && it.key()->isModified()))
            it.key()->setText(shown);
    }
    m_refreshing = false;
}

bool FieldBinder::commit(TZapEdit* edit)
{
    if (m_refreshing)
        return false;
    const auto number = m_numbers.constFind(edit);
    if (number != m_numbers.cend()) {
        edit->checkOnExit();
        // Text that does not parse falls back to the hero's current value. For example, "abc" over
        // a height of 180 yields 180, no write happens, and refresh() shows "180" again.
        const int value =
            TextFile::parseInteger(edit->text()).value_or(number->get(m_document.hero()));
        // Cleared before refresh(), which would otherwise skip this field as still being typed in.
        edit->setModified(false);
        if (value != number->get(m_document.hero()))
            number->set(m_document, value);
        else
            refresh();
        Q_EMIT left(edit);
        return true;
    }
    if (m_texts.contains(edit)) {
        // Text fields are already written on every edit, so leaving one only signals.
        Q_EMIT left(edit);
        return true;
    }
    return false;
}

void FieldBinder::commitFocused()
{
    // Looks at the focus of the whole window; a focused widget that is not one of this table's
    // edits makes commit() return false.
    if (auto* edit = qobject_cast<TZapEdit*>(m_parent->window()->focusWidget()))
        commit(edit);
}

TZapEdit* FieldBinder::field(const QString& name) const
{
    for (TZapEdit* e : m_order) {
        if (e->objectName() == name)
            return e;
    }
    return nullptr;
}

const FieldBinder::Text* FieldBinder::textOf(const TZapEdit* edit) const
{
    // The hash is keyed by non-const pointers, so the cast is needed for the lookup; nothing is
    // changed through it.
    const auto it = m_texts.constFind(const_cast<TZapEdit*>(edit));
    return it == m_texts.cend() ? nullptr : &*it;
}

bool FieldBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        commit(static_cast<TZapEdit*>(watched));
    // The event is not consumed, so the edit still handles its own focus-out.
    return QObject::eventFilter(watched, event);
}
