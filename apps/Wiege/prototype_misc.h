#pragma once

#include "prototype_page.h"

#include "hero/herotypeedit.h"

#include <memory>

class QMenu;
class QPlainTextEdit;
class TZapEdit;

// The further details screen of the hero type editor ("Sonstiges"): the two W20 tables (hair
// colour and parents' estate) in a table editor, the body measures and the special abilities
// with their lists.
class Tprototyp_misc : public TTypePage {
    Q_OBJECT
public:
    explicit Tprototyp_misc(TTypeEditor& editor, QWidget* parent = nullptr);
    ~Tprototyp_misc() override;

    DieTable chosenTable() const { return m_table; }
    void chooseTable(DieTable table);
    TZapEdit* rangeField(int row) const { return m_ranges[std::size_t(row)]; }
    TZapEdit* textField(int row) const { return m_texts[std::size_t(row)]; }
    // The rows as typed.
    DieRows rows() const;

    // The chosen table into the rows, compressed.
    void showTable();
    // The rows into the chosen table when they form a complete one; else the message and
    // false, the type keeping its table.
    bool validateTable();
    void clearRows();

    // The Insert key's list for a row's text field, open beside the table.
    void showHelpMenu(int row);
    QMenu* helpMenu() const { return m_helpMenu.get(); }

    void setAllAtOnce(bool allAtOnce);
    void loadList();
    void saveList();
    void deleteList();

    bool takeOver() override;

protected:
    void refreshScreen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    bool handleTableKey(TZapEdit* field, int row, bool isRange, QKeyEvent* key);
    void leaveRange(TZapEdit* field);
    void storeMeasures();
    void storeAbilities();
    void showOptions();

    DieTable m_table = DieTable::HairColours;
    std::array<TZapEdit*, kDieTableSize> m_ranges{};
    std::array<TZapEdit*, kDieTableSize> m_texts{};
    TZapLabel* m_hairButton = nullptr;
    TZapLabel* m_estateButton = nullptr;
    TZapEdit* m_height = nullptr;
    TZapEdit* m_weight = nullptr;
    QPlainTextEdit* m_abilities = nullptr;
    TZapLabel* m_stepByStep = nullptr;
    TZapLabel* m_atOnce = nullptr;
    std::unique_ptr<QMenu> m_helpMenu;
    bool m_refreshing = false;
};
