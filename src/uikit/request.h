#pragma once

#include "uikit/dialogs.h"
#include "uikit/newwindow.h"

// The message dialog: a message and the buttons "OK", or "JA", "NEIN" and "ABBRUCH".
// Keys: Enter gives OK or JA; Escape OK, or ABBRUCH (NEIN where there is no ABBRUCH); in a
// question J, N and A give JA, NEIN and ABBRUCH. As MessageService's presenter it is the look
// of every message of the hero generator.
class Trequest : public TNeuesFenster {
    Q_OBJECT
public:
    explicit Trequest(QWidget* parent = nullptr);

    using Buttons = MessageService::Buttons;

    // Fills the dialog without showing it; answer() then holds Escape's answer until a
    // button or key gives another.
    void prepare(const QString& message, Buttons buttons);
    // prepare, then modal.
    Dialogs::Answer ask(const QString& message, Buttons buttons);
    Dialogs::Answer answer() const { return m_answer; }
    // Shows the message through this dialog, for MessageService::setPresenter.
    Dialogs::Answer present(const MessageService::Message& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(Dialogs::Answer answer);
    Dialogs::Answer escapeAnswer() const;

    TZapLabel* m_message = nullptr;
    TZapLabel* m_ok = nullptr;
    TZapLabel* m_yes = nullptr;
    TZapLabel* m_no = nullptr;
    TZapLabel* m_cancel = nullptr;
    Buttons m_buttons = Buttons::Ok;
    Dialogs::Answer m_answer = Dialogs::Answer::Ok;
};
