#pragma once

#include "sheetpage.h"
#include "spellgrid.h"

#include <functional>

// The spells page of the hero sheet: the hero's spells in a grid with a "+" beside each row
// that may be increased, the open spell increase attempts, and the catalog to add from.
class Th_zauber : public TSheetPage {
    Q_OBJECT
public:
    Th_zauber(WiegeState& state, std::function<void()> closed, QWidget* parent = nullptr);
    ~Th_zauber() override;

    TSpellPanel& panel() const { return *m_panel; }

    // The page's actions, as the grid, the list and the menus call them.
    void addCatalogRows(const QList<int>& rows, bool byDoubleClick);
    void increase(int row, bool byKey);
    void removeSpell(int row);
    void removeAllSpells();
    void sort(SpellSort mode);

    void commitEdits() override;

protected:
    void refreshPage() override;

private:
    void storeCell(int row, SpellColumn column, const QString& text);

    TSpellPanel* m_panel = nullptr;
    TZapLabel* m_attempts = nullptr;
};
