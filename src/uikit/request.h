#pragma once

#include "uikit/dialogs.h"
#include "uikit/newwindow.h"

// The message dialog: a message and the buttons "OK" or "JA", "NEIN", "ABBRUCH".
// Keys: Enter gives OK (information) or JA; Escape OK or ABBRUCH; in a question J, N and A
// give JA, NEIN and ABBRUCH.
class Trequest : public TNeuesFenster {
    Q_OBJECT
public:
    explicit Trequest(QWidget* parent = nullptr);

    // Fills the dialog without showing it; answer() then holds Escape's answer until a
    // button or key gives another.
    void prepare(const QString& message, bool informationOnly);
    // prepare, then modal.
    Dialogs::Answer ask(const QString& message, bool informationOnly);
    Dialogs::Answer answer() const { return m_answer; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(Dialogs::Answer answer);

    TZapLabel* m_message = nullptr;
    TZapLabel* m_ok = nullptr;
    TZapLabel* m_yes = nullptr;
    TZapLabel* m_no = nullptr;
    TZapLabel* m_cancel = nullptr;
    bool m_informationOnly = true;
    Dialogs::Answer m_answer = Dialogs::Answer::Ok;
};
