#pragma once

#include "hero/catalogs.h"
#include "hero/spellpage.h"

#include <QAbstractTableModel>
#include <QList>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;
class QSplitter;
class TNeuesFenster;
class TZapLabel;

// A list of spells as a table: the five grid columns, or the three of the catalog. It shows a
// copy of the list (shared, so setting it costs nothing) and hands typed cells to store.
class SpellListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { Known, Catalog };
    explicit SpellListModel(Kind kind, QObject* parent = nullptr);

    void setSpells(const QList<Tzauber>& spells);
    const QList<Tzauber>& spells() const { return m_spells; }
    // A cell left with its text (known spells only).
    std::function<void(int row, SpellColumn column, const QString& text)> store;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    // The catalog rows a drag from the available list carries.
    static QList<int> draggedRows(const QMimeData* data);

private:
    Kind m_kind;
    QList<Tzauber> m_spells;
};

// The grid of known spells: the Enter rules, Ctrl+Delete, Ctrl++ for the row's "+", drops from
// the catalog list, and the open editor taken over before any other action.
class TSpellGrid : public QTableView {
    Q_OBJECT
public:
    explicit TSpellGrid(QWidget* parent = nullptr);
    // Stores the cell being edited, as leaving it would.
    void commitOpenEditor();
    // Enter in a cell: from "Wert" to "Steig./ST", from "Steig./ST" to the next row's "Wert"
    // (after the last row the first), from a text column to the next column.
    void moveOnEnter();
    // Handles the page's keys of the grid and its editor; false for any other.
    bool handleKey(QKeyEvent* event);

Q_SIGNALS:
    void increaseRequested(int row);
    void deleteRequested(int row);
    void catalogRowsDropped(const QList<int>& rows);
    void scrolledOrResized();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
};

// Known spells beside the catalog, with a movable divider between them: the grid with a "+"
// beside each visible row, and the catalog list from which lines are added by double-click,
// Enter or dragging onto the grid. The hero's spells page and the hero type editor both use
// it; what an action does is the owner's, through the hooks.
class TSpellPanel : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(int row, SpellColumn column, const QString& text)> store;
        std::function<void()> typed;
        // Empty: the panel has no "+" buttons.
        std::function<bool(int row)> increasable;
        std::function<void(int row, bool byKey)> increase;
        std::function<void(int row)> remove;
        std::function<void()> removeAll;
        std::function<void(SpellSort mode)> sort;
        // Catalog rows in catalog order; byDoubleClick for the double-click and Enter.
        std::function<void(const QList<int>& rows, bool byDoubleClick)> add;
    };

    // Buttons are made through window's addButton, so the keyboard reaches them.
    TSpellPanel(TNeuesFenster* window, Hooks hooks, QWidget* parent = nullptr);
    ~TSpellPanel() override;

    void setSpells(const QList<Tzauber>& spells);
    void setCatalog(const QList<Tzauber>& catalog);
    // Shows the "+" of every visible row that may be increased, beside its row.
    void updatePlusButtons();

    TSpellGrid* grid() const { return m_grid; }
    QTableView* available() const { return m_available; }
    QSplitter* splitter() const { return m_splitter; }
    // The slots of the "+" buttons from the top; slot k belongs to the row plusRow(k).
    QList<TZapLabel*> plusButtons() const { return m_plus; }
    int plusRow(int slot) const { return m_plusRows.value(slot, -1); }
    // The grid's context menu for the current row.
    std::unique_ptr<QMenu> contextMenu();
    // Adds the selected catalog lines (the double-click, Enter and a drop).
    void addSelected(bool byDoubleClick);
    // The current row's "Wert" (after a double-click or a "+").
    void selectValueCell(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZapLabel* plusButton(int slot);

    TNeuesFenster* m_window;
    Hooks m_hooks;
    SpellListModel* m_known = nullptr;
    SpellListModel* m_catalog = nullptr;
    TSpellGrid* m_grid = nullptr;
    QTableView* m_available = nullptr;
    QSplitter* m_splitter = nullptr;
    QWidget* m_strip = nullptr;
    QList<TZapLabel*> m_plus;
    QList<int> m_plusRows;
};
