/*
 * Shows and edits the hero's weapons, armour and items on the equipment page. The category buttons
 * pick which catalog weapons fill the available weapon tree. The armour tree is filled on the
 * first refresh, and the item combo box picks which catalog items fill the item list. The three
 * chosen lists mirror the hero's own vectors and are rebuilt in refreshPage through showEntries,
 * so a chosen row number is also the index into the hero's vector. Every change first calls
 * commitEdits and then goes through document().edit. The event filter on each view and its
 * viewport sends Enter, Delete, Shift+F10, context menus, drags and drops to activate,
 * removeCurrent, showContextMenu and drop. A drag carries the newline-joined key that dragData
 * builds and drop splits again.
 */
#include "h_weapon.h"

#include "weaponicons.h"

#include "hero/equipment.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// What an available weapon or armour carries when dragged: its kind and its catalog key.
const QString kDragFormat = QStringLiteral("application/x-velk-gepaeck");
// Each weapon row holds its weapon's talent in column 0 under this role. activate and dragData
// read it back as the category that is passed to addWeapon.
constexpr int kCategoryRole = Qt::UserRole;

// The text colour of the protection, encumbrance and load value labels, which the value lambda in
// buildUi creates.
const QColor kValueColour(255, 236, 160);

// Red breaks out of the switch into the final return, so Red, and any value outside the three
// cases, gets the red colour.
QColor loadColour(LoadLevel level)
{
    switch (level) {
    case LoadLevel::Green:
        return QColor(120, 230, 120);
    case LoadLevel::Yellow:
        return QColor(255, 230, 60);
    case LoadLevel::Red:
        break;
    }
    return QColor(255, 90, 80);
}

// An available list that drags what the page says it carries.
class CatalogTree : public QTreeWidget {
public:
    using DragData = std::function<std::unique_ptr<QMimeData>(QTreeWidgetItem*)>;
    // A drag-only, single-selection tree. The page decides what a drag carries through the
    // callback.
    CatalogTree(DragData data, QWidget* parent) : QTreeWidget(parent), m_data(std::move(data))
    {
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setRootIsDecorated(false);
        setUniformRowHeights(true);
        setAllColumnsShowFocus(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

protected:
    // Only the page's own format is declared, so Qt offers no other format for these drags.
    QStringList mimeTypes() const override { return {kDragFormat}; }
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        // Only the first item counts; with single selection there is at most one anyway. The
        // callback's object is released to Qt for the drag, and no items means no drag.
        return items.isEmpty() ? nullptr : m_data(items.first()).release();
    }

private:
    DragData m_data;
};

// A drop-only target list. With the default context menu policy the list gets QContextMenuEvent,
// which the page's event filter takes before the list sees it.
QListWidget* chosenList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAcceptDrops(true);
    list->setDragDropMode(QAbstractItemView::DropOnly);
    list->setContextMenuPolicy(Qt::DefaultContextMenu);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Refills a list with the texts, keeping the current row where it was (or on the last one),
// so that Enter can remove one entry after another.
void showEntries(QListWidget* list, const QStringList& texts)
{
    // The current row is read before clear(), which resets it. For example, with five entries, the
    // current one at row 4 and that entry removed, the refill shows four and sets row min(4, 3) =
    // 3.
    const int row = list->currentRow();
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // When the texts are unchanged nothing is rebuilt, so the selection and the scroll position
    // stay as they are.
    if (shown == texts)
        return;
    list->clear();
    list->addItems(texts);
    // A list that had no current row (-1) keeps none, and an empty list gets none.
    if (row >= 0 && list->count() > 0)
        list->setCurrentRow(std::min(row, list->count() - 1));
}

} // namespace

// Opens as the Luggage page and builds all controls at once.
Th_waffen::Th_waffen(WiegeState& state, std::function<void()> closed, QWidget* parent)
    : TSheetPage(state, Page::Luggage, std::move(closed), parent)
{
    setObjectName(QStringLiteral("Th_waffen"));
    setTexture(ImageStore::Oak);
    setHelpPage(this, QStringLiteral("gepaeck"));
    buildUi();
}

Th_waffen::~Th_waffen() = default;

void Th_waffen::buildUi()
{
    QWidget* c = content();
    const auto heading = [c](const QString& text) {
        return TNeuesFenster::caption(text, c, 15, true);
    };
    // Both catalog trees share this callback; it passes the item's own tree, and dragData tells
    // weapon from armour by that tree.
    const auto dragData = [this](QTreeWidgetItem* item) {
        return this->dragData(item->treeWidget(), item);
    };
    // Filters both the view and its viewport: key presses reach the view, while mouse,
    // context-menu and drag/drop events reach the viewport.
    const auto watch = [this](QAbstractItemView* view) {
        view->setFont(heroGeneratorFont(14));
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    };

    // The category buttons: pictures with the category as hint; exactly one is down.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // The group's exclusiveness and each button's autoExclusive keep exactly one button down.
    m_categories = new QButtonGroup(this);
    m_categories->setExclusive(true);
    for (int category : kWeaponCategories) {
        auto* b = new QToolButton(c);
        b->setObjectName(u"kategorie"_qs + QString::number(category));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setIcon(weaponCategoryIcon(category));
        b->setIconSize(QSize(32, 32));
        b->setToolTip(weaponCategoryName(category));
        b->setAccessibleName(weaponCategoryName(category));
        b->setFocusPolicy(Qt::StrongFocus);
        // The button that is down stands out from the others.
        b->setStyleSheet(QStringLiteral(
            "QToolButton { background: #f4f0e6; border: 1px solid #6a5a44; border-radius: 3px; "
            "padding: 2px; } QToolButton:checked { background: #f0c850; border: 2px solid #2a1a08; "
            "} "
            "QToolButton:focus { border: 2px dotted #2a1a08; }"));
        // The button's id is the category, so idToggled and button(category) work with category
        // numbers directly.
        m_categories->addButton(b, category);
        buttons->addWidget(b);
    }
    buttons->addSpacing(8);
    m_categoryName = heading(QString());
    m_categoryName->setObjectName(QStringLiteral("kategorieName"));
    m_categoryName->setWordWrap(false);
    // As wide as the longest category name from the start: a name that grew the label later
    // would grow the whole page on its first showing.
    int nameWidth = 0;
    for (int category : kWeaponCategories) {
        m_categoryName->setText(weaponCategoryName(category));
        nameWidth = std::max(nameWidth, m_categoryName->sizeHint().width());
    }
    m_categoryName->setMinimumWidth(nameWidth);
    buttons->addWidget(m_categoryName);
    buttons->addStretch();
    // Both the button going down and the one going up emit idToggled; only the one going down
    // changes the category.
    connect(m_categories, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            chooseWeaponCategory(id);
    });

    // Weapons.
    m_weapons = new CatalogTree(dragData, c);
    m_weapons->setObjectName(QStringLiteral("verfuegbareWaffen"));
    m_weapons->setColumnCount(6);
    m_weapons->header()->setStretchLastSection(false);
    // The value columns are sized once per category (fitColumns): measuring every row on each
    // change would cost more than the rest of choosing a category.
    m_weapons->header()->setSectionResizeMode(QHeaderView::Fixed);
    // Column 0 (the name) takes the spare width, and the value columns keep the widths that
    // fillWeapons sets.
    m_weapons->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    watch(m_weapons);
    m_chosenWeapons = chosenList(QStringLiteral("gewaehlteWaffen"), c);
    watch(m_chosenWeapons);

    // Armour.
    m_armours = new CatalogTree(dragData, c);
    m_armours->setObjectName(QStringLiteral("verfuegbareRuestungen"));
    m_armours->setHeaderLabels({u"Name"_qs, u"RS"_qs, u"BE"_qs});
    m_armours->header()->setStretchLastSection(false);
    m_armours->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_armours->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    watch(m_armours);
    m_chosenArmours = chosenList(QStringLiteral("gewaehlteRuestungen"), c);
    watch(m_chosenArmours);

    // Items.
    m_itemCategory = new QComboBox(c);
    m_itemCategory->setObjectName(QStringLiteral("gegenstandKategorie"));
    m_itemCategory->setFont(heroGeneratorFont(14));
    connect(m_itemCategory, &QComboBox::currentIndexChanged, this, [this] { fillItems(); });
    m_items = new QListWidget(c);
    m_items->setObjectName(QStringLiteral("gegenstaende"));
    m_items->setSelectionMode(QAbstractItemView::SingleSelection);
    watch(m_items);
    m_chosenItems = chosenList(QStringLiteral("ausruestung"), c);
    // Items are added only by activating an entry of the item list; the event filter also leaves
    // drags over this list unanswered.
    m_chosenItems->setAcceptDrops(false);
    watch(m_chosenItems);

    const auto value = [this, c](const QString& name) {
        TZapLabel* label = caption(QString(), c, 16, true, kValueColour);
        label->setObjectName(name);
        label->setWordWrap(false);
        return label;
    };
    m_protection = value(QStringLiteral("ruestungsSchutz"));
    m_encumbrance = value(QStringLiteral("behinderung"));
    m_load = value(QStringLiteral("gesamtlast"));

    // Available lists sit in column 0 and chosen lists in column 1, in a 3:2 width ratio. Rows 1,
    // 3 and 5 hold the weapon, armour and item lists and share the spare height 3:2:3.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(3);
    grid->addWidget(heading(QStringLiteral("verfügbare Waffen")), 0, 0);
    grid->addWidget(heading(QStringLiteral("gewählte Waffen (max. 5)")), 0, 1);
    grid->addWidget(m_weapons, 1, 0);
    grid->addWidget(m_chosenWeapons, 1, 1);
    grid->addWidget(heading(QStringLiteral("verfügbare Rüstungen")), 2, 0);
    grid->addWidget(heading(QStringLiteral("gewählte Rüstungen (max. 5)")), 2, 1);
    grid->addWidget(m_armours, 3, 0);
    auto* armourColumn = new QVBoxLayout;
    armourColumn->addWidget(m_chosenArmours, 1);
    auto* sums = new QGridLayout;
    sums->setHorizontalSpacing(12);
    sums->addWidget(caption(QStringLiteral("RüstungsSchutz"), c), 0, 0);
    sums->addWidget(m_protection, 0, 1);
    sums->addWidget(caption(QStringLiteral("BEhinderung"), c), 1, 0);
    sums->addWidget(m_encumbrance, 1, 1);
    sums->setColumnStretch(2, 1);
    armourColumn->addLayout(sums);
    grid->addLayout(armourColumn, 3, 1);

    auto* itemHead = new QHBoxLayout;
    itemHead->addWidget(heading(QStringLiteral("Ausrüstung (max. 30)")));
    itemHead->addWidget(m_itemCategory, 1);
    grid->addLayout(itemHead, 4, 0);
    auto* loadRow = new QHBoxLayout;
    loadRow->setSpacing(12);
    loadRow->addWidget(caption(QStringLiteral("Gesamtlast"), c, 15, true));
    loadRow->addWidget(m_load);
    loadRow->addStretch();
    grid->addLayout(loadRow, 4, 1);
    grid->addWidget(m_items, 5, 0);
    grid->addWidget(m_chosenItems, 5, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 2);
    grid->setRowStretch(5, 3);

    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 6, 12, 8);
    layout->addLayout(buttons);
    layout->addLayout(grid, 1);
    layout->addSpacing(4);
    layout->addLayout(pageBar());

    for (QWidget* w : std::initializer_list<QWidget*>{m_weapons, m_chosenWeapons, m_armours,
                                                      m_chosenArmours, m_items, m_chosenItems})
        w->setMinimumHeight(90);
    // A double-click acts on the entry it hit, which the press made current.
    for (QTreeWidget* tree : {m_weapons, m_armours})
        connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, tree] { activate(tree); });
    for (QListWidget* list : {m_items, m_chosenWeapons, m_chosenArmours, m_chosenItems})
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { activate(list); });

    // Checking the start category's button so that one button is down emits idToggled into
    // chooseWeaponCategory; fillWeapons then fills the tree for m_category.
    finishControls();
    m_categories->button(m_category)->setChecked(true);
    fillWeapons();
    resize(980, 660);
}

void Th_waffen::chooseWeaponCategory(int category)
{
    // An unknown category changes nothing, not even the buttons.
    if (!isWeaponCategory(category))
        return;
    // Here setChecked re-enters through idToggled. For example, going from category 1 to 3, the
    // inner call sets m_category to 3 and fills; back out here, 3 equals m_category and the tree
    // has rows, so the outer call returns.
    if (QAbstractButton* b = m_categories->button(category); b && !b->isChecked())
        b->setChecked(true); // comes back here through the group
    // An empty tree is filled again even for the same category, so a category without weapons is
    // refilled on each choice.
    if (category == m_category && m_weapons->topLevelItemCount() > 0)
        return;
    m_category = category;
    fillWeapons();
}

void Th_waffen::fillWeapons()
{
    m_weapons->clear();
    // The header labels change with the category, because each category has its own value columns.
    m_weapons->setHeaderLabels(weaponColumns(m_category));
    m_categoryName->setText(weaponCategoryName(m_category));
    // The rows are collected first and added in one call, and the same list then serves for
    // measuring.
    QList<QTreeWidgetItem*> rows;
    for (const Twaffe& w : weaponsOfCategory(state().catalogs.weapons, m_category)) {
        auto* row = new QTreeWidgetItem(weaponRow(w));
        row->setData(0, kCategoryRole, w.talent);
        for (int column = 1; column < row->columnCount(); ++column)
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        rows << row;
    }
    m_weapons->addTopLevelItems(rows);
    // The value columns as wide as their widest text.
    const QFontMetrics rowFont(m_weapons->font());
    const QFontMetrics headFont(m_weapons->header()->font());
    // Padding is twice the style's header margin plus 8. With a margin of 4, a header 30 px wide
    // and a widest value of 42 px, the column becomes 42 + 16 = 58 px.
    const int padding = 2 * m_weapons->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    for (int column = 1; column < m_weapons->columnCount(); ++column) {
        int width = headFont.horizontalAdvance(m_weapons->headerItem()->text(column));
        for (const QTreeWidgetItem* row : std::as_const(rows))
            width = std::max(width, rowFont.horizontalAdvance(row->text(column)));
        m_weapons->header()->resizeSection(column, width + padding);
    }
    // Making the first weapon current lets Enter add it without a click.
    if (!rows.isEmpty())
        m_weapons->setCurrentItem(rows.first());
}

void Th_waffen::chooseItemCategory(int index)
{
    // Refills the item list only when the index actually changes, through the currentIndexChanged
    // connection; setting the same index again refills nothing.
    m_itemCategory->setCurrentIndex(index);
}

void Th_waffen::fillItems()
{
    m_items->clear();
    // No category chosen (index -1) leaves the list empty.
    if (m_itemCategory->currentIndex() < 0)
        return;
    for (const tgegenstand& item : itemsOfCategory(state().items, m_itemCategory->currentText())) {
        auto* entry = new QListWidgetItem(itemText(item), m_items);
        // The item's name is stored for findItem in activate, because the displayed text comes
        // from itemText and is not the name.
        entry->setData(Qt::UserRole, item.name);
    }
    if (m_items->count() > 0)
        m_items->setCurrentRow(0);
}

void Th_waffen::refreshPage()
{
    const THeldentyp& h = hero();
    // The armour catalog is listed on the first refresh only; later refreshes keep these rows and
    // their selection.
    if (!m_armoursFilled) {
        m_armoursFilled = true;
        for (const Truestung& a : armoursByName(state().catalogs.armours)) {
            auto* row = new QTreeWidgetItem(
                m_armours, {a.name, QString::number(a.protection), QString::number(a.encumbrance)});
            row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (m_armours->topLevelItemCount() > 0)
            m_armours->setCurrentItem(m_armours->topLevelItem(0));
    }
    // The item catalog comes with the rest of the start; the categories follow it.
    QStringList shown;
    for (int i = 0; i < m_itemCategory->count(); ++i)
        shown << m_itemCategory->itemText(i);
    // The combo box is rebuilt only when the category list differs from the one shown.
    if (shown != state().items.categories) {
        // The blocker keeps clear() and addItems from emitting currentIndexChanged along the way,
        // so fillItems runs once, after the new index is set.
        const QSignalBlocker block(m_itemCategory);
        m_itemCategory->clear();
        m_itemCategory->addItems(state().items.categories);
        m_itemCategory->setCurrentIndex(m_itemCategory->count() > 0 ? 0 : -1);
        fillItems();
    }

    QStringList weapons, armours, items;
    for (const Twaffe& w : h.weapons)
        weapons << w.name;
    for (const Truestung& a : h.armours)
        armours << a.name;
    for (const tgegenstand& item : h.items)
        items << itemText(item);
    // These texts are built in the hero's own vector order, which is what lets removeCurrent use a
    // list row as the vector index.
    showEntries(m_chosenWeapons, weapons);
    showEntries(m_chosenArmours, armours);
    showEntries(m_chosenItems, items);

    // Protection, encumbrance and load all come from one equipmentSums call. The load label also
    // gets its colour from the load level.
    const EquipmentSums sums = equipmentSums(h);
    m_protection->setText(QString::number(sums.protection));
    m_encumbrance->setText(QString::number(sums.encumbrance));
    m_load->setText(sums.loadText());
    m_load->setTextColor(loadColour(sums.level));
    m_load->setToolTip(u"Tragkraft "_qs + QString::number(sums.capacity) + u" Uz: "_qs +
                       loadLevelWord(sums.level));
}

void Th_waffen::showEvent(QShowEvent* event)
{
    TSheetPage::showEvent(event);
    // Each showing starts with the first item category; the weapon category stays.
    if (m_itemCategory->count() > 0)
        m_itemCategory->setCurrentIndex(0);
}

void Th_waffen::activate(QWidget* list)
{
    // Stores a pending field edit before the hero changes, so that edit goes into the hero before
    // this one.
    commitEdits();
    if (list == m_weapons) {
        if (QTreeWidgetItem* row = m_weapons->currentItem()) {
            // The category comes from the row's stored talent and not from m_category.
            const int category = row->data(0, kCategoryRole).toInt();
            const QString name = row->text(0);
            document().edit([&](THeldentyp& h) {
                return addWeapon(h, state().catalogs.weapons, category, name);
            });
        }
    } else if (list == m_armours) {
        if (QTreeWidgetItem* row = m_armours->currentItem()) {
            const QString name = row->text(0);
            document().edit(
                [&](THeldentyp& h) { return addArmour(h, state().catalogs.armours, name); });
        }
    } else if (list == m_items) {
        if (QListWidgetItem* entry = m_items->currentItem()) {
            // The item is looked up by the name stored on the entry. A name that findItem does not
            // find adds nothing.
            if (const tgegenstand* item =
                    findItem(state().items, entry->data(Qt::UserRole).toString()))
                document().edit([&](THeldentyp& h) { return addItem(h, *item); });
        }
    } else if (auto* chosen = qobject_cast<QListWidget*>(list)) {
        removeCurrent(chosen);
    }
}

void Th_waffen::removeCurrent(QListWidget* chosen)
{
    const int row = chosen->currentRow();
    // With no current row (-1) nothing is committed or edited.
    if (row < 0)
        return;
    commitEdits();
    // The row is the index into the hero's weapons, armours or items, since refreshPage lists them
    // in that order.
    if (chosen == m_chosenWeapons)
        document().edit([row](THeldentyp& h) { return removeWeapon(h, row); });
    else if (chosen == m_chosenArmours)
        document().edit([row](THeldentyp& h) { return removeArmour(h, row); });
    else if (chosen == m_chosenItems)
        document().edit([row](THeldentyp& h) { return removeItem(h, row); });
}

std::unique_ptr<QMenu> Th_waffen::contextMenu(QListWidget* chosen)
{
    // A list other than the three chosen ones gets an empty menu, which showContextMenu does not
    // open.
    auto menu = std::make_unique<QMenu>();
    menu->setFont(heroGeneratorFont(14));
    QString one, all;
    // The matching remove-all function is chosen once here and captured by the "all" action.
    bool (*removeAllOf)(THeldentyp&) = nullptr;
    if (chosen == m_chosenWeapons) {
        one = QStringLiteral("&gewählte Waffe löschen");
        all = QStringLiteral("&alle Waffen löschen");
        removeAllOf = removeAllWeapons;
    } else if (chosen == m_chosenArmours) {
        one = QStringLiteral("&gewählte Rüstung löschen");
        all = QStringLiteral("&alle Rüstungen löschen");
        removeAllOf = removeAllArmours;
    } else if (chosen == m_chosenItems) {
        one = QStringLiteral("&gewählten Gegenstand löschen");
        all = QStringLiteral("&alle Gegenstände löschen");
        removeAllOf = removeAllItems;
    } else {
        return menu;
    }
    QAction* removeOne = menu->addAction(one, this, [this, chosen] { removeCurrent(chosen); });
    // The single-remove entry is greyed out when the list has no current entry.
    removeOne->setEnabled(chosen->currentRow() >= 0);
    // Emptying marks the hero changed even when the list was empty, as the menu always does.
    menu->addAction(all, this, [this, removeAllOf] {
        commitEdits();
        document().edit([removeAllOf](THeldentyp& h) { return removeAllOf(h); });
    });
    return menu;
}

void Th_waffen::showContextMenu(QListWidget* chosen, const QPoint& at)
{
    std::unique_ptr<QMenu> menu = contextMenu(chosen);
    if (menu->isEmpty())
        return;
    // exec blocks until the menu closes, and the page's window is then made active again.
    menu->exec(at);
    activateWindow();
}

std::unique_ptr<QMimeData> Th_waffen::dragData(QTreeWidget* available, QTreeWidgetItem* entry) const
{
    auto data = std::make_unique<QMimeData>();
    // A missing entry gives a payload without this format, which drop and the drag checks reject.
    if (!entry)
        return data;
    QStringList key;
    // Weapons carry three newline-joined parts: the kind, the stored category and the name, for
    // example "waffe\n2\n<name>". Armour carries two parts: the kind and the name.
    if (available == m_weapons)
        key << u"waffe"_qs << entry->data(0, kCategoryRole).toString() << entry->text(0);
    else if (available == m_armours)
        key << u"ruestung"_qs << entry->text(0);
    else
        return data;
    data->setData(kDragFormat, key.join(u'\n').toUtf8());
    return data;
}

bool Th_waffen::drop(QListWidget* chosen, const QMimeData* data)
{
    // A payload that is missing or in another format does nothing and is not committed.
    if (!data || !data->hasFormat(kDragFormat))
        return false;
    const QStringList key = QString::fromUtf8(data->data(kDragFormat)).split(u'\n');
    commitEdits();
    // The list, the part count and the kind must all match. A weapon key dropped on the armour
    // list, or any key dropped on the item list, returns false.
    if (chosen == m_chosenWeapons && key.size() == 3 && key[0] == u"waffe") {
        const int category = key[1].toInt();
        document().edit([&](THeldentyp& h) {
            return addWeapon(h, state().catalogs.weapons, category, key[2]);
        });
        // Returns true once the edit has been made, whatever addWeapon did with it.
        return true;
    }
    if (chosen == m_chosenArmours && key.size() == 2 && key[0] == u"ruestung") {
        document().edit(
            [&](THeldentyp& h) { return addArmour(h, state().catalogs.armours, key[1]); });
        return true;
    }
    return false;
}

bool Th_waffen::eventFilter(QObject* watched, QEvent* event)
{
    // The lists and their viewports: which list is meant.
    QWidget* list = nullptr;
    // Finds the view whose widget or viewport the event came from; events of other objects go
    // straight to the base class.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{
             m_weapons, m_chosenWeapons, m_armours, m_chosenArmours, m_items, m_chosenItems}) {
        if (view && (watched == view || watched == view->viewport()))
            list = view;
    }
    if (!list)
        return TSheetPage::eventFilter(watched, event);
    auto* chosen = qobject_cast<QListWidget*>(list);
    const bool isChosen =
        chosen == m_chosenWeapons || chosen == m_chosenArmours || chosen == m_chosenItems;

    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key presses are handled only when they come to the view itself, not to its viewport.
        if (watched != list)
            break;
        // Enter adds in the available lists and removes in the chosen lists, as a double-click
        // does.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            activate(list);
            return true;
        }
        if (isChosen && key->key() == Qt::Key_Delete) {
            removeCurrent(chosen);
            return true;
        }
        // Shift must be the only modifier. The menu opens below the current entry's left edge,
        // where a keyboard user is looking.
        if (isChosen && key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            const QRect current = chosen->visualItemRect(chosen->currentItem());
            showContextMenu(chosen, chosen->viewport()->mapToGlobal(current.bottomLeft()));
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        if (isChosen) {
            auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            QPoint at = menuEvent->globalPos();
            // For a mouse click the entry under the pointer is made current first. For a keyboard
            // request the menu moves under the current entry, if there is one; otherwise the
            // event's own position is used.
            if (menuEvent->reason() == QContextMenuEvent::Mouse) {
                // The entry under the pointer is the one the menu acts on.
                const QPoint local = chosen->viewport()->mapFromGlobal(at);
                if (QListWidgetItem* item = chosen->itemAt(local))
                    chosen->setCurrentItem(item);
            } else if (chosen->currentItem()) {
                at = chosen->viewport()->mapToGlobal(
                    chosen->visualItemRect(chosen->currentItem()).bottomLeft());
            }
            showContextMenu(chosen, at);
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Only a payload
        // whose first part is this list's kind is accepted, and returning true keeps the view's
        // own drag handling out.
        if (isChosen && chosen != m_chosenItems) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const QString kind =
                drag->mimeData()->hasFormat(kDragFormat)
                    ? QString::fromUtf8(drag->mimeData()->data(kDragFormat)).section(u'\n', 0, 0)
                    : QString();
            const bool takes = kind == (chosen == m_chosenWeapons ? u"waffe" : u"ruestung");
            if (takes)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        break;
    case QEvent::Drop:
        // The item list is included here, but drop returns false for it, so the drop is ignored.
        if (isChosen) {
            auto* dropEvent = static_cast<QDropEvent*>(event);
            if (drop(chosen, dropEvent->mimeData()))
                dropEvent->acceptProposedAction();
            else
                dropEvent->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return TSheetPage::eventFilter(watched, event);
}
