#pragma once

#include "hero/creationsession.h"
#include "uikit/newwindow.h"
#include "wiegestate.h"

#include <functional>

class QHBoxLayout;
class QListWidget;

// A screen of hero creation: a framed window that, while the creation is in progress, closes
// only after the user confirms that the creation ends; then the main menu shows again.
class TCreationWindow : public TNeuesFenster {
    Q_OBJECT
public:
    static inline const QString kCancelQuestion =
        QStringLiteral("Die Erschaffung wirklich abbrechen?");

    // cancelled runs when the window closed without finishing (the main menu shows again).
    TCreationWindow(WiegeState& state, std::function<void()> cancelled, QWidget* parent = nullptr);

    WiegeState& state() { return m_state; }
    CreationContext context()
    {
        return {m_state.settings(), m_state.catalogs, m_state.names, m_state.rng};
    }

    // Centred on the screen, in front, with the keyboard.
    void showScreen();

protected:
    // The step is done: the window closes without the question.
    void closeFinished();
    void closeEvent(QCloseEvent* event) override;

    // A button of the screen's kind.
    TZapLabel* button(const QString& caption, const char* name, int pixelSize = 16);
    QListWidget* list(const char* name);
    // The row that ends a screen: the green "create" button left, "cancel" right (closes).
    QHBoxLayout* finishRow(const QString& createCaption, const QString& cancelCaption,
                           const std::function<void()>& create);

private:
    WiegeState& m_state;
    std::function<void()> m_cancelled;
    bool m_finished = false;
};
