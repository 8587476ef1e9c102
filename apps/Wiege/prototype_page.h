#pragma once

#include "uikit/newwindow.h"

#include <array>

class HeroTypeDocument;
class QHBoxLayout;
class TTypeEditor;

// The base of the screens of the hero type editor: a framed window that shares its position
// with the other screens, edits the editor's one type document and has the same bar: the four
// screens ("Daten", "Talente/Rituale", "Zauber", "Sonstiges"), "Laden" and "Speichern".
// Closing asks about unsaved changes (the editor decides).
class TTypePage : public TNeuesFenster {
    Q_OBJECT
public:
    enum class Screen { Basic, Talents, Spells, Other };
    static constexpr int kScreenCount = 4;

    TTypePage(TTypeEditor& editor, Screen screen, QWidget* parent = nullptr);
    ~TTypePage() override;

    Screen screen() const { return m_screen; }
    TTypeEditor& editor() { return m_editor; }
    HeroTypeDocument& document();
    TZapLabel* screenButton(Screen screen) const { return m_buttons[std::size_t(screen)]; }

    // Takes over what the user typed: the basic values screen stores its fields, the further
    // details screen validates its table. False when it cannot (an invalid table, whose
    // message has been shown).
    virtual bool takeOver() { return true; }
    // Titles, the bar and every value of the type, without marking anything changed.
    void showType();

protected:
    virtual void refreshScreen() = 0;
    // The bar, for the screen's layout to place at the bottom.
    QHBoxLayout* bar() const { return m_bar; }
    // Once the screen's own controls are made: fills the bar (so that Tab reaches it last)
    // and gives the buttons their Alt letters.
    void finishControls();

    void closeEvent(QCloseEvent* event) override;

private:
    TTypeEditor& m_editor;
    Screen m_screen;
    QHBoxLayout* m_bar = nullptr;
    std::array<TZapLabel*, kScreenCount> m_buttons{};
};
