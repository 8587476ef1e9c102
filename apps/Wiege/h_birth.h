#pragma once

#include "creationwindow.h"

#include <array>
#include <memory>

class QListWidget;

// The birth screen, first step of hero creation: the rolled values, raising and swapping them,
// the hero types they meet, and "Diesen Helden erschaffen".
//
// By keyboard: "+" raises the value that has the focus; Space or Enter marks a value and,
// pressed on a second value of the same group, swaps the two (Escape drops the mark).
class Th_birth : public TCreationWindow {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Neuer Held - Grundwerte");

    // created runs once the hero was made (the local values screen follows).
    Th_birth(WiegeState& state, std::function<void()> cancelled, std::function<void()> created,
             QWidget* parent = nullptr);
    ~Th_birth() override;

    CreationSession& session() { return *m_session; }

    // Showing the screen: the type files read, the values rolled.
    void start();

    // What the controls do.
    void raise(bool bad, int index);
    void swap(bool bad, int a, int b);
    void takeBack();
    void reroll();
    void setOnlyFitting(bool onlyFitting);
    void create();

    // The value a key or the mouse works on: (bad, index) of a value label, if it is one.
    std::optional<std::pair<bool, int>> valueOf(QObject* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void refreshValues();
    void fillTypes();
    void refreshList();
    void showRequirements();
    void mark(bool bad, int index);

    std::unique_ptr<CreationSession> m_session;
    std::function<void()> m_created;
    TypeEntryCache m_typeCache;
    std::array<TZapLabel*, kAttributeCount> m_attributes{};
    std::array<TZapLabel*, kBadQualityCount> m_badQualities{};
    TZapLabel* m_notice = nullptr;
    TZapLabel* m_takeBack = nullptr;
    TZapLabel* m_all = nullptr;
    TZapLabel* m_fitting = nullptr;
    QListWidget* m_types = nullptr;
    QList<int> m_rowOfEntry; // the list's row of each type entry
    TZapLabel* m_requirements = nullptr;
    std::optional<std::pair<bool, int>> m_marked;
    std::optional<std::pair<bool, int>> m_pressed; // a value the mouse may drag
    QPoint m_pressPos;
    bool m_dragging = false;
};
