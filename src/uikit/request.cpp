/*
 * Builds a modal message dialog: a word-wrapped message above four answer labels, of which prepare
 * shows those for the chosen button set. A click on a label and every key handled here go through
 * finish, which records the answer and ends exec. ask runs prepare and then exec and returns that
 * answer, and present hands a MessageService message to ask. prepare sets the answer Escape would
 * give, so the dialog still has one when it is closed another way.
 */
#include "uikit/request.h"

#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QKeyEvent>

Trequest::Trequest(QWidget* parent) : TNeuesFenster(parent)
{
    setObjectName(QStringLiteral("Trequest"));
    setHelpPage(this, QStringLiteral("meldungen"));
    setTexture(ImageStore::Slate);
    setTitel(QStringLiteral("Nachricht"));
    resize(305, 123 + kTitleHeight);
    setMinimumSize(305, 123 + kTitleHeight);

    m_message = caption(QString(), content(), 16);
    m_message->setObjectName(QStringLiteral("meldung"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setMinimumWidth(293);

    // All four labels are made once and then shown or hidden by prepare; each click handler
    // carries its own answer.
    const auto button = [this](const QString& caption, const char* name, const QColor& colour,
                               Dialogs::Answer answer) {
        auto* label = addButton(new TZapLabel(caption, content()), colour);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(heroGeneratorFont(16, true));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        connect(label, &TZapLabel::clicked, this, [this, answer] { finish(answer); });
        return label;
    };
    m_ok = button(QStringLiteral("OK"), "ok", QColor(0, 255, 0), Dialogs::Answer::Ok);
    m_yes = button(QStringLiteral("JA"), "ja", QColor(0, 255, 0), Dialogs::Answer::Yes);
    m_no = button(QStringLiteral("NEIN"), "nein", QColor(255, 64, 48), Dialogs::Answer::No);
    m_cancel = button(QStringLiteral("ABBRUCH"), "abbruch", QColor(255, 255, 160),
                      Dialogs::Answer::Cancel);
    // J, N and A work with Alt as well as alone; the letters show underlined.
    m_yes->setAccelerator(u'J');
    m_no->setAccelerator(u'N');
    m_cancel->setAccelerator(u'A');

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // A stretch before each label and one after the last spread the visible labels evenly; a
    // hidden label takes no room.
    for (TZapLabel* b : {m_ok, m_yes, m_no, m_cancel}) {
        buttons->addWidget(b);
        buttons->addStretch();
    }
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(m_message, 1);
    layout->addLayout(buttons);
}

void Trequest::prepare(const QString& message, Buttons buttons)
{
    m_buttons = buttons;
    m_message->setText(message);
    // Ok shows OK alone, YesNo shows JA and NEIN, and YesNoCancel adds ABBRUCH.
    m_ok->setVisible(buttons == Buttons::Ok);
    m_yes->setVisible(buttons != Buttons::Ok);
    m_no->setVisible(buttons != Buttons::Ok);
    m_cancel->setVisible(buttons == Buttons::YesNoCancel);
    highlightLabel(nullptr);
    m_answer = escapeAnswer();
    // The height follows the wrapped message.
    adjustSize();
}

Dialogs::Answer Trequest::escapeAnswer() const
{
    // Ok gives Ok, YesNo gives No, and YesNoCancel falls through to Cancel.
    switch (m_buttons) {
    case Buttons::Ok:
        return Dialogs::Answer::Ok;
    case Buttons::YesNo:
        return Dialogs::Answer::No;
    case Buttons::YesNoCancel:
        break;
    }
    return Dialogs::Answer::Cancel;
}

Dialogs::Answer Trequest::ask(const QString& message, Buttons buttons)
{
    prepare(message, buttons);
    // Blocks until finish or another close; m_answer holds the last answer set.
    exec();
    return m_answer;
}

Dialogs::Answer Trequest::present(const MessageService::Message& message)
{
    return ask(message.text, message.buttons);
}

void Trequest::finish(Dialogs::Answer answer)
{
    m_answer = answer;
    // The answer is stored before exec ends, so ask can return it; done receives the answer's
    // value plus one.
    done(int(answer) + 1);
}

void Trequest::keyPressEvent(QKeyEvent* event)
{
    using Dialogs::Answer;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter answers OK in a notice and JA in every question.
        finish(m_buttons == Buttons::Ok ? Answer::Ok : Answer::Yes);
        return;
    case Qt::Key_Escape:
        finish(escapeAnswer());
        return;
    case Qt::Key_J:
    case Qt::Key_N:
        // In an OK dialog J and N fall through to the base class like any other key.
        if (m_buttons != Buttons::Ok) {
            finish(event->key() == Qt::Key_J ? Answer::Yes : Answer::No);
            return;
        }
        break;
    case Qt::Key_A:
        if (m_buttons == Buttons::YesNoCancel) {
            finish(Answer::Cancel);
            return;
        }
        break;
    default:
        break;
    }
    // Keys not handled above, such as A outside YesNoCancel, go to the base window.
    TNeuesFenster::keyPressEvent(event);
}
