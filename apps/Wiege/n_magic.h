#pragma once

#include "creationwindow.h"

#include <array>

class QListWidget;
class QSpinBox;

// The instant hero's spell choice: the type's spells, or spells drawn from the ticked domains
// of the spell catalog with a percentage; "Erschaffen" finishes the hero.
class Tnsczauber : public TCreationWindow {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Instant-Held: Zauberwahl");

    Tnsczauber(WiegeState& state, std::function<void()> cancelled, std::function<void()> finished,
               QWidget* parent = nullptr);
    ~Tnsczauber() override;

    // Shows the window for the hero the instant hero window made.
    void start(InstantSession& session);
    void setFromList(bool fromList);
    void create();

private:
    void buildUi();

    InstantSession* m_session = nullptr;
    std::function<void()> m_finished;
    std::array<TZapLabel*, 2> m_modes{};
    std::array<TZapLabel*, 2> m_markers{};
    QListWidget* m_domains = nullptr;
    QSpinBox* m_percent = nullptr;
    bool m_fromList = false;
};
