/*
 * Provides the spell panel: a grid of the hero's known spells beside a read-only catalog, both
 * backed by SpellListModel in its two kinds. Catalog rows reach the grid by drag, double-click or
 * Enter, and a drag carries them as a list of row numbers in a private MIME format. Every change
 * to the hero leaves through the Hooks callbacks, and the owner shows the result again through
 * setSpells. The grid turns Enter, Ctrl+Delete and Ctrl+Plus into cell moves and signals. A strip
 * of "+" buttons left of the grid is placed anew on each scroll, resize or splitter move, so each
 * button stays level with its row.
 */
#include "spellgrid.h"

#include "uikit/fonts.h"
#include "uikit/newwindow.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

// The payload is the catalog row numbers joined by commas, e.g. rows 3 and 7 give "3,7";
// draggedRows reads them back.
const QString kRowsMime = QStringLiteral("application/x-velk-katalogzeilen");
const QColor kAdvanceColour(144, 238, 144);
// The first three columns ("Zauber", "Gebiet", "Ursprung") are the ones whose headers sort and the
// only ones the catalog shows.
constexpr int kSortableColumns = 3;

// The grid's editor: typing marks the hero changed; the grid's own keys come first.
class SpellCellDelegate : public QStyledItemDelegate {
public:
    // With the grid as its parent, the delegate lives as long as the grid.
    SpellCellDelegate(TSpellGrid* grid, std::function<void()> typed)
        : QStyledItemDelegate(grid), m_grid(grid), m_typed(std::move(typed))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setObjectName(QStringLiteral("zellenEditor"));
            if (m_typed)
                connect(line, &QLineEdit::textEdited, line, [typed = m_typed] { typed(); });
        }
        return editor;
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        // The delegate's event filter sits on the open editor, so Enter, Ctrl+Delete and Ctrl+Plus
        // reach handleKey before the line edit or the default commit handling act on them.
        if (event->type() == QEvent::KeyPress && m_grid->handleKey(static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    TSpellGrid* m_grid;
    std::function<void()> m_typed;
};

// Other modifiers do not stop a match, so Ctrl+Shift with the same key also counts.
bool isControlKey(const QKeyEvent* event, int key)
{
    return event->key() == key && (event->modifiers() & Qt::ControlModifier);
}

} // namespace

SpellListModel::SpellListModel(Kind kind, QObject* parent)
    : QAbstractTableModel(parent), m_kind(kind)
{
}

void SpellListModel::setSpells(const QList<Tzauber>& spells)
{
    // A list sharing the model's data is the same list, so nothing is announced.
    if (spells.isSharedWith(m_spells))
        return;
    // A new length means rows were added or removed, so the whole model resets; an empty list
    // resets too.
    if (spells.size() != m_spells.size() || spells.isEmpty()) {
        beginResetModel();
        m_spells = spells;
        endResetModel();
        return;
    }
    // Only the rows that changed are painted again: a "+" or a cell touches one row.
    const QList<Tzauber> old = std::exchange(m_spells, spells);
    const int columns = columnCount();
    // Runs of changed rows are announced together. Example: old and new differ at rows 2, 3 and 5,
    // giving one dataChanged for rows 2–3 and one for row 5, each over all columns.
    for (int first = 0; first < m_spells.size();) {
        if (old[first] == m_spells[first]) {
            ++first;
            continue;
        }
        int last = first;
        while (last + 1 < m_spells.size() && old[last + 1] != m_spells[last + 1])
            ++last;
        Q_EMIT dataChanged(index(first, 0), index(last, columns - 1));
        first = last + 1;
    }
}

int SpellListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The grid shows one empty row when there is no spell.
    return m_kind == Kind::Known ? std::max<int>(1, int(m_spells.size())) : int(m_spells.size());
}

int SpellListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_kind == Kind::Known ? kSpellColumnCount : kSortableColumns;
}

QVariant SpellListModel::data(const QModelIndex& index, int role) const
{
    const auto column = SpellColumn(index.column());
    // Alignment is answered before the row check, so it also covers the placeholder row. It relies
    // on the enum order: Value and every column after it are right-aligned.
    if (role == Qt::TextAlignmentRole && column >= SpellColumn::Value)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // The placeholder row lies beyond m_spells and so shows no text.
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || index.row() >= m_spells.size())
        return {};
    return spellCellText(m_spells[index.row()], column);
}

bool SpellListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The model only passes the edit on: store, when set, changes the hero, and m_spells itself is
    // left as it is until the next setSpells.
    if (role != Qt::EditRole || m_kind != Kind::Known || index.row() >= m_spells.size())
        return false;
    if (store)
        store(index.row(), SpellColumn(index.column()), value.toString());
    // Whatever the rule made of the text is shown, also when the spell stayed as it was.
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant SpellListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    static const std::array<QString, kSpellColumnCount> captions = {
        QStringLiteral("Zauber"), QStringLiteral("Gebiet"), QStringLiteral("Ursprung"),
        QStringLiteral("Wert"), QStringLiteral("Steig./ST")};
    if (role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return captions[std::size_t(section)];
    // Only the first three sections get the "sortieren" tooltip, matching the sections the panel
    // passes to the sort hook.
    if (role == Qt::ToolTipRole && section < kSortableColumns)
        return QStringLiteral("sortieren");
    return {};
}

Qt::ItemFlags SpellListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Catalog rows can only be dragged out. Known rows take drops and are editable only where a
    // spell exists, so the placeholder row takes a drop but opens no editor.
    if (m_kind == Kind::Catalog)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (index.row() < m_spells.size())
        f |= Qt::ItemIsEditable;
    return f;
}

QStringList SpellListModel::mimeTypes() const
{
    return {kRowsMime};
}

QMimeData* SpellListModel::mimeData(const QModelIndexList& indexes) const
{
    // A selection yields one index per cell, so rows are de-duplicated and sorted. Example: cells
    // (4,0), (4,1) and (1,0) give "1,4".
    QList<int> rows;
    for (const QModelIndex& i : indexes) {
        if (!rows.contains(i.row()))
            rows << i.row();
    }
    std::sort(rows.begin(), rows.end());
    QStringList text;
    for (int r : rows)
        text << QString::number(r);
    auto* data = new QMimeData;
    data->setData(kRowsMime, text.join(u',').toLatin1());
    return data;
}

QList<int> SpellListModel::draggedRows(const QMimeData* data)
{
    QList<int> rows;
    if (!data || !data->hasFormat(kRowsMime))
        return rows;
    // Parts that are not numbers, or are negative, are dropped; e.g. "2,x,-1,5" gives 2 and 5.
    for (const QByteArray& part : data->data(kRowsMime).split(',')) {
        bool ok = false;
        const int r = part.toInt(&ok);
        if (ok && r >= 0)
            rows << r;
    }
    return rows;
}

TSpellGrid::TSpellGrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("zauberGitter"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The grid only receives: spells come in from the catalog and are never dragged out of it.
    setDragDropMode(QAbstractItemView::DropOnly);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Tab leaves the grid instead of walking its cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
}

void TSpellGrid::commitOpenEditor()
{
    // Works only while an editor is open: its text goes through the delegate into setData, and the
    // editor closes without moving to another cell.
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TSpellGrid::moveOnEnter()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !model())
        return;
    const int rows = model()->rowCount();
    int row = current.row();
    int column = current.column() + 1;
    // Enter walks to the right; from the last column it wraps to Value in the next row, and from
    // the last row to row 0. Example with 4 rows: (3, IncreasesPerLevel) goes to (0, Value).
    if (current.column() == int(SpellColumn::IncreasesPerLevel)) {
        row = (row + 1) % rows;
        column = int(SpellColumn::Value);
    }
    // Committed before the current cell moves, so the text lands in the cell it was typed into.
    commitOpenEditor();
    const QModelIndex target = model()->index(row, column);
    setCurrentIndex(target);
    // On the placeholder row the cell becomes current, but no editor opens.
    if (model()->flags(target) & Qt::ItemIsEditable)
        edit(target);
}

bool TSpellGrid::handleKey(QKeyEvent* event)
{
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    // Only a plain Enter; with Ctrl, Alt or Shift the key goes on to the default handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
        moveOnEnter();
        return true;
    }
    // Ctrl+Delete and Ctrl+Plus need a current row and only emit; the panel then checks whether
    // the row holds a spell or may be increased.
    if (row >= 0 && isControlKey(event, Qt::Key_Delete)) {
        Q_EMIT deleteRequested(row);
        return true;
    }
    if (row >= 0 && isControlKey(event, Qt::Key_Plus)) {
        Q_EMIT increaseRequested(row);
        return true;
    }
    return false;
}

void TSpellGrid::keyPressEvent(QKeyEvent* event)
{
    // While an editor is open, the delegate's filter has already seen the keys, so they are not
    // handled a second time here.
    if (state() != QAbstractItemView::EditingState && handleKey(event))
        return;
    QTableView::keyPressEvent(event);
}

void TSpellGrid::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kRowsMime))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSpellGrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kRowsMime))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSpellGrid::dropEvent(QDropEvent* event)
{
    // The drop position plays no part: the rows are announced, and the add hook decides where they
    // go.
    const QList<int> rows = SpellListModel::draggedRows(event->mimeData());
    if (rows.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT catalogRowsDropped(rows);
}

void TSpellGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Resizing and scrolling both move the rows against the "+" strip, so the panel places its
    // buttons anew.
    Q_EMIT scrolledOrResized();
}

void TSpellGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    Q_EMIT scrolledOrResized();
}

TSpellPanel::TSpellPanel(TNeuesFenster* window, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_window(window), m_hooks(std::move(hooks))
{
    const QFont font = heroGeneratorFont(14);
    const int rowHeight = QFontMetrics(font).height() + 6;

    m_known = new SpellListModel(SpellListModel::Kind::Known, this);
    m_known->store = m_hooks.store;
    m_grid = new TSpellGrid;
    m_grid->setFont(font);
    m_grid->setModel(m_known);
    m_grid->setItemDelegate(new SpellCellDelegate(m_grid, m_hooks.typed));
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setStretchLastSection(false);
    // Pixel widths of the five grid columns, 524 in all; the splitter's 600 for the left side also
    // holds the 22-pixel strip and the 2-pixel spacing.
    for (const auto& [column, width] : {std::pair{0, 190}, {1, 110}, {2, 110}, {3, 48}, {4, 66}})
        m_grid->setColumnWidth(column, width);
    // Seventeen rows at a time.
    m_grid->setMinimumHeight(17 * rowHeight + m_grid->horizontalHeader()->sizeHint().height() + 4);

    m_catalog = new SpellListModel(SpellListModel::Kind::Catalog, this);
    m_available = new QTableView;
    m_available->setObjectName(QStringLiteral("verfuegbar"));
    m_available->setFont(font);
    m_available->setModel(m_catalog);
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_available->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_available->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_available->setDragEnabled(true);
    m_available->setDragDropMode(QAbstractItemView::DragOnly);
    m_available->setTabKeyNavigation(false);
    m_available->setWordWrap(false);
    m_available->verticalHeader()->setVisible(false);
    m_available->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_available->horizontalHeader()->setStretchLastSection(true);
    m_available->setColumnWidth(0, 170);
    m_available->setColumnWidth(1, 105);
    // The panel filters the catalog's keys, so Enter adds the selected rows instead of moving the
    // current one.
    m_available->installEventFilter(this);

    // The "+" strip stands left of the grid; its buttons follow the rows.
    auto* left = new QWidget;
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    m_strip = new QWidget(left);
    m_strip->setObjectName(QStringLiteral("plusLeiste"));
    // Without the increasable hook the strip has width 0, and updatePlusButtons returns at once.
    m_strip->setFixedWidth(m_hooks.increasable ? 22 : 0);
    // The strip's own Resize and Show events also place the buttons (see eventFilter).
    m_strip->installEventFilter(this);
    leftLayout->addWidget(m_strip);
    leftLayout->addWidget(m_grid, 1);

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setObjectName(QStringLiteral("teiler"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(left);
    m_splitter->addWidget(m_available);
    m_splitter->setStretchFactor(0, 3);
    m_splitter->setStretchFactor(1, 2);
    // The grid's columns whole, the catalog's three beside it.
    m_splitter->setSizes({600, 410});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    connect(m_splitter, &QSplitter::splitterMoved, this, &TSpellPanel::updatePlusButtons);
    connect(m_grid, &TSpellGrid::scrolledOrResized, this, &TSpellPanel::updatePlusButtons);
    // Ctrl+Plus calls increase with true; a "+" click calls it with false.
    connect(m_grid, &TSpellGrid::increaseRequested, this, [this](int row) {
        if (m_hooks.increase && m_hooks.increasable && m_hooks.increasable(row))
            m_hooks.increase(row, true);
    });
    connect(m_grid, &TSpellGrid::deleteRequested, this, [this](int row) {
        // The placeholder row holds no spell, so Ctrl+Delete there does nothing.
        if (m_hooks.remove && row < m_known->spells().size())
            m_hooks.remove(row);
    });
    connect(m_grid, &TSpellGrid::catalogRowsDropped, this, [this](const QList<int>& rows) {
        if (m_hooks.add)
            m_hooks.add(rows, false);
    });
    // A right click on a row first makes that row current, keeping the current column (0 when
    // there is none), so "gewählten Zauber löschen" acts on the clicked row.
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int row = m_grid->rowAt(pos.y());
        if (row >= 0)
            m_grid->setCurrentIndex(
                m_known->index(row, std::max(0, m_grid->currentIndex().column())));
        // The returned unique_ptr is a temporary that lives to the end of the full expression, so
        // the menu is destroyed right after exec returns.
        contextMenu()->exec(m_grid->viewport()->mapToGlobal(pos));
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section < kSortableColumns && m_hooks.sort)
            m_hooks.sort(SpellSort(section));
    });
    connect(m_available, &QAbstractItemView::doubleClicked, this, [this] { addSelected(true); });
}

TSpellPanel::~TSpellPanel() = default;

void TSpellPanel::setSpells(const QList<Tzauber>& spells)
{
    m_known->setSpells(spells);
    // Rows may have changed in number or content, so the "+" buttons are placed and shown anew.
    updatePlusButtons();
}

void TSpellPanel::setCatalog(const QList<Tzauber>& catalog)
{
    m_catalog->setSpells(catalog);
}

TZapLabel* TSpellPanel::plusButton(int slot)
{
    // Buttons are made on demand, one per row slot, and kept. Slots beyond the visible rows are
    // hidden, not deleted, and m_plusRows grows in step with -1 for "no row".
    while (m_plus.size() <= slot) {
        const int k = int(m_plus.size());
        auto* b = m_window->addButton(new TZapLabel(QStringLiteral("+"), m_strip), kAdvanceColour);
        b->setObjectName(QStringLiteral("plus%1").arg(k));
        b->setFont(heroGeneratorFont(15, true));
        b->setWordWrap(false);
        b->setAlignment(Qt::AlignCenter);
        b->setToolTip(QStringLiteral("Zauber steigern (Strg++ in der Zeile)"));
        connect(b, &TZapLabel::clicked, this, [this, k] {
            // The row is looked up when the click happens, not captured, so after scrolling the
            // click acts on the row now beside the button.
            const int row = plusRow(k);
            if (row >= 0 && m_hooks.increase && m_hooks.increasable && m_hooks.increasable(row))
                m_hooks.increase(row, false);
        });
        m_plus << b;
        m_plusRows << -1;
    }
    return m_plus[slot];
}

void TSpellPanel::updatePlusButtons()
{
    if (!m_hooks.increasable)
        return;
    QWidget* viewport = m_grid->viewport();
    QWidget* common = m_strip->parentWidget();
    const qsizetype known = m_known->spells().size();
    int slot = 0;
    // Slots count from the row at the top of the viewport; rowAt(0) gives -1 when no row is there,
    // hence the clamp. Example: scrolled so that row 12 is at the top, slot 0 sits beside row 12.
    for (int row = std::max(0, m_grid->rowAt(0)); row < m_known->rowCount(); ++row) {
        const QRect r = m_grid->visualRect(m_known->index(row, 0));
        // A row counts as visible while its larger half is.
        if (!r.isValid() || r.center().y() > viewport->height())
            break;
        // The row's top-left is mapped from the grid's viewport through the strip's parent into
        // strip coordinates, so the button lines up with the row whatever the header height or
        // frame.
        const QPoint top = m_strip->mapFrom(common, viewport->mapTo(common, r.topLeft()));
        TZapLabel* b = plusButton(slot);
        b->setGeometry(0, top.y(), m_strip->width(), r.height());
        m_plusRows[slot] = row;
        // The placeholder row, and rows the hook rejects, keep their slot but get no visible
        // button.
        b->setVisible(row < known && m_hooks.increasable(row));
        ++slot;
    }
    // Slots unused in this pass are hidden and set to -1, so a click that still reaches one acts
    // on no row.
    for (; slot < m_plus.size(); ++slot) {
        m_plusRows[slot] = -1;
        m_plus[slot]->hide();
    }
}

std::unique_ptr<QMenu> TSpellPanel::contextMenu()
{
    // An open cell editor is committed first, so the typed value has gone to store before a delete
    // acts.
    m_grid->commitOpenEditor();
    auto menu = std::make_unique<QMenu>();
    menu->setFont(heroGeneratorFont(14));
    // The row is fixed when the menu is built; the actions act on it even if the current cell
    // moves later.
    const int row = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
    const qsizetype known = m_known->spells().size();
    QAction* one = menu->addAction(QStringLiteral("gewählten Zauber löschen"), this, [this, row] {
        if (m_hooks.remove)
            m_hooks.remove(row);
    });
    // Deleting one spell needs a row that holds a spell, and deleting all needs at least one
    // spell, so on the placeholder row both actions are disabled.
    one->setEnabled(row >= 0 && row < known);
    QAction* all = menu->addAction(QStringLiteral("alle Zauber löschen"), this, [this] {
        if (m_hooks.removeAll)
            m_hooks.removeAll();
    });
    all->setEnabled(known > 0);
    return menu;
}

void TSpellPanel::addSelected(bool byDoubleClick)
{
    QList<int> rows;
    // With the catalog's row selection, selectedRows gives one index per row; the rows are sorted
    // ascending before they go to add.
    for (const QModelIndex& i : m_available->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    if (!rows.isEmpty() && m_hooks.add)
        m_hooks.add(rows, byDoubleClick);
}

void TSpellPanel::selectValueCell(int row)
{
    m_grid->commitOpenEditor();
    const QModelIndex cell = m_known->index(row, int(SpellColumn::Value));
    m_grid->setCurrentIndex(cell);
    m_grid->scrollTo(cell);
}

bool TSpellPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_available && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            addSelected(true);
            return true;
        }
    }
    // Placing on Show as well as Resize means the buttons already stand right when the panel first
    // appears.
    if (watched == m_strip && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        updatePlusButtons();
    return QWidget::eventFilter(watched, event);
}
