/*
 * Routes every message through one shared state. Each message is recorded with its title filled
 * in. It is then answered by the first queued test answer, else by its Escape answer in test mode,
 * else by a registered presenter, else by a Qt message box. The four shorthand functions only
 * build an untitled Message and call show.
 */
#include "uikit/messageservice.h"

#include "uikit/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace MessageService {

namespace {

// Lives for the whole program: queued answers and recorded messages carry across windows until
// reset, which keeps the presenter.
struct State {
    QList<Answer> queued;
    QList<Message> shown;
    Presenter presenter;
};

State& state()
{
    static State s;
    return s;
}

Answer escapeAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::YesNoCancel:
        return Answer::Cancel;
    }
    // Reached only for a value outside the enum, which is answered as a cancel.
    return Answer::Cancel;
}

Answer messageBox(QWidget* parent, const Message& message)
{
    QMessageBox box(parent);
    switch (message.kind) {
    case Kind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Kind::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    box.setWindowTitle(message.title);
    box.setText(message.text);

    QList<std::pair<QPushButton*, Answer>> buttons;
    auto add = [&](const QString& text, QMessageBox::ButtonRole role, Answer answer) {
        QPushButton* b = box.addButton(text, role);
        buttons.append({b, answer});
        return b;
    };
    // With only OK, that button is both the default and the Escape button, so Enter and Escape
    // both give Ok.
    if (message.buttons == Buttons::Ok) {
        box.setDefaultButton(add(QStringLiteral("OK"), QMessageBox::AcceptRole, Answer::Ok));
    } else {
        // Alt letters J, N and A, as in the hero generator's own dialog.
        box.setDefaultButton(add(QStringLiteral("&Ja"), QMessageBox::YesRole, Answer::Yes));
        add(QStringLiteral("&Nein"), QMessageBox::NoRole, Answer::No);
        if (message.buttons == Buttons::YesNoCancel)
            add(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole, Answer::Cancel);
    }
    const Answer onEscape = escapeAnswer(message.buttons);
    for (const auto& [button, answer] : buttons) {
        if (answer == onEscape)
            box.setEscapeButton(button);
    }
    // Closing the box with its title bar counts as Escape (Qt gives the escape button).
    box.exec();
    // After Escape or the title bar's close button, clickedButton is the escape button; if it
    // matches none of ours, the Escape answer is returned.
    for (const auto& [button, answer] : buttons) {
        if (box.clickedButton() == button)
            return answer;
    }
    return onEscape;
}

} // namespace

Answer show(QWidget* parent, const Message& message)
{
    State& s = state();
    Message titled = message;
    if (titled.title.isEmpty())
        titled.title = QApplication::applicationName();
    // Recorded before any answer is picked, so tests also see messages that a queued answer or
    // test mode answered.
    s.shown << titled;
    if (!s.queued.isEmpty())
        return s.queued.takeFirst();
    // Test mode comes after the queue, so queued answers still win in a headless run.
    if (Dialogs::testMode()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(titled.title), qUtf8Printable(titled.text));
        return escapeAnswer(message.buttons);
    }
    if (s.presenter)
        return s.presenter(parent, titled);
    return messageBox(parent, titled);
}

void information(QWidget* parent, const QString& text)
{
    show(parent, {Kind::Information, Buttons::Ok, text, {}});
}

void warning(QWidget* parent, const QString& text)
{
    show(parent, {Kind::Warning, Buttons::Ok, text, {}});
}

void error(QWidget* parent, const QString& text)
{
    show(parent, {Kind::Error, Buttons::Ok, text, {}});
}

Answer question(QWidget* parent, const QString& text, Buttons buttons)
{
    return show(parent, {Kind::Question, buttons, text, {}});
}

void setNextAnswer(Answer answer)
{
    state().queued.append(answer);
}

Message lastMessage()
{
    // Without any message this is a default Message: Information, Ok, empty text and title.
    return state().shown.isEmpty() ? Message() : state().shown.last();
}

QList<Message> messages()
{
    return state().shown;
}

void reset()
{
    // The presenter survives a reset; only setPresenter with an empty function removes it.
    state().queued.clear();
    state().shown.clear();
}

void setPresenter(Presenter presenter)
{
    state().presenter = std::move(presenter);
}

} // namespace MessageService
