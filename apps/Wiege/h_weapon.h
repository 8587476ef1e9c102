#pragma once

#include "sheetpage.h"

#include <memory>

class QButtonGroup;
class QComboBox;
class QListWidget;
class QMenu;
class QMimeData;
class QTreeWidget;
class QTreeWidgetItem;

// The equipment page ("Gepäck") of the hero sheet: weapons chosen by category, armour and
// items from the catalogs, with the hero's armour protection, encumbrance and load. A
// double-click, Enter or dragging onto a chosen list adds the entry; a double-click or Enter in
// a chosen list removes it, and its context menu removes it or all.
class Th_waffen : public TSheetPage {
    Q_OBJECT
public:
    Th_waffen(WiegeState& state, std::function<void()> closed, QWidget* parent = nullptr);
    ~Th_waffen() override;

    // The category buttons' current weapon category (0-based talent); kept for the whole run.
    int weaponCategory() const { return m_category; }
    void chooseWeaponCategory(int category);
    void chooseItemCategory(int index);

    // What a double-click or Enter on the current entry of a list does.
    void activate(QWidget* list);
    // The context menu of a chosen list: remove the current entry, remove all.
    std::unique_ptr<QMenu> contextMenu(QListWidget* chosen);
    // What dragging an available weapon or armour carries, and dropping it on a chosen list;
    // false when the list does not take it.
    std::unique_ptr<QMimeData> dragData(QTreeWidget* available, QTreeWidgetItem* entry) const;
    bool drop(QListWidget* chosen, const QMimeData* data);

protected:
    void refreshPage() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void fillWeapons();
    void fillItems();
    void showContextMenu(QListWidget* chosen, const QPoint& at);
    void removeCurrent(QListWidget* chosen);

    int m_category = 0;
    QButtonGroup* m_categories = nullptr;
    QTreeWidget* m_weapons = nullptr;
    QListWidget* m_chosenWeapons = nullptr;
    QTreeWidget* m_armours = nullptr;
    QListWidget* m_chosenArmours = nullptr;
    QComboBox* m_itemCategory = nullptr;
    QListWidget* m_items = nullptr;
    QListWidget* m_chosenItems = nullptr;
    TZapLabel* m_categoryName = nullptr;
    TZapLabel* m_protection = nullptr;
    TZapLabel* m_encumbrance = nullptr;
    TZapLabel* m_load = nullptr;
    bool m_armoursFilled = false;
};
