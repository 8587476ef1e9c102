/*
 * The spells page builds one TSpellPanel and gives it a set of hooks, so each grid action (storing
 * a cell, increasing, removing, sorting, adding catalog rows) comes back to a method of this page.
 * All of these actions except storing a cell first commit the grid's open editor, then check the
 * row and change the hero only through document().edit. refreshPage puts the spell catalog, the
 * hero's spells and the remaining increase attempts into the panel. Both removals ask first and
 * stop on any answer but Yes.
 */
#include "hero_spells.h"

#include "hero/spellpage.h"
#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QTableView>

Th_zauber::Th_zauber(WiegeState& state, std::function<void()> closed, QWidget* parent)
    : TSheetPage(state, Page::Spells, std::move(closed), parent)
{
    setObjectName(QStringLiteral("Th_zauber"));
    setTexture(ImageStore::Oak);
    setHelpPage(this, QStringLiteral("zauber"));

    QWidget* c = content();
    TSpellPanel::Hooks hooks;
    // Called with the row, the column and the typed text; storeCell ignores rows outside the
    // hero's spells.
    hooks.store = [this](int row, SpellColumn column, const QString& text) {
        storeCell(row, column, text);
    };
    // Typing only marks the document modified; the value reaches the hero later through store.
    hooks.typed = [this] { document().setModified(true); };
    // Decides for each row whether a "+" is offered; increase checks the same condition again
    // before it rolls.
    hooks.increasable = [this](int row) { return spellIncreasable(hero(), row); };
    hooks.increase = [this](int row, bool byKey) { increase(row, byKey); };
    hooks.remove = [this](int row) { removeSpell(row); };
    hooks.removeAll = [this] { removeAllSpells(); };
    hooks.sort = [this](SpellSort mode) { sort(mode); };
    hooks.add = [this](const QList<int>& rows, bool byDoubleClick) {
        addCatalogRows(rows, byDoubleClick);
    };
    m_panel = new TSpellPanel(this, std::move(hooks), c);

    auto* headings = new QHBoxLayout;
    headings->addWidget(TNeuesFenster::caption(QStringLiteral("bekannte Zauber"), c, 16, true));
    headings->addStretch();
    headings->addWidget(TNeuesFenster::caption(QStringLiteral("verfügbare Zauber"), c, 16, true));
    headings->addSpacing(140);

    auto* attempts = new QHBoxLayout;
    attempts->addWidget(caption(QStringLiteral("Zaubersteigerungsversuche:"), c));
    // Starts empty; refreshPage writes the hero's spellIncreasesLeft into it.
    m_attempts = caption(QString(), c);
    m_attempts->setObjectName(QStringLiteral("steigerungsversuche"));
    m_attempts->setTextColor(QColor(255, 236, 160));
    attempts->addWidget(m_attempts);
    attempts->addStretch();

    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 6, 12, 8);
    layout->addLayout(headings);
    layout->addWidget(m_panel, 1);
    layout->addSpacing(4);
    layout->addLayout(attempts);
    layout->addSpacing(4);
    layout->addLayout(pageBar());
    finishControls();
    // The width is fixed at 1040, the height is what the layout asks for.
    resize(1040, sizeHint().height());
}

Th_zauber::~Th_zauber() = default;

void Th_zauber::refreshPage()
{
    m_panel->setCatalog(state().catalogs.spells);
    m_panel->setSpells(hero().spells);
    m_attempts->setText(QString::number(hero().spellIncreasesLeft));
}

void Th_zauber::commitEdits()
{
    // The grid's open editor is committed before the base commit, so a value still being typed is
    // stored into the hero first.
    m_panel->grid()->commitOpenEditor();
    TSheetPage::commitEdits();
}

void Th_zauber::storeCell(int row, SpellColumn column, const QString& text)
{
    if (row < 0 || row >= hero().spells.size())
        return;
    // Walking over a cell without changing it leaves the hero unmarked.
    if (storedSpellCell(hero().spells[row], column, text).spell != hero().spells[row])
        document().edit([&](THeldentyp& h) { storeSpellCell(h, row, column, text); });
}

void Th_zauber::addCatalogRows(const QList<int>& rows, bool byDoubleClick)
{
    // A pending cell edit is stored before the spell rows change.
    commitEdits();
    const QList<Tzauber>& catalog = state().catalogs.spells;
    QList<Tzauber> chosen;
    // Rows outside the catalog are dropped: rows {2, 99} with a catalog of 50 spells choose only
    // spell 2.
    for (int r : rows) {
        if (r >= 0 && r < catalog.size())
            chosen << catalog[r];
    }
    // The limit is checked on the count before adding, so here it does not cap how many of several
    // chosen rows are passed on.
    if (chosen.isEmpty() || hero().spells.size() >= kMostPageSpells)
        return;
    document().edit([&](THeldentyp& h) { addCatalogSpells(h, chosen); });
    // A double click puts the cursor on the value cell of the hero's last spell row.
    if (byDoubleClick)
        m_panel->selectValueCell(int(hero().spells.size()) - 1);
}

void Th_zauber::increase(int row, bool byKey)
{
    commitEdits();
    if (!spellIncreasable(hero(), row))
        return;
    // The value cell of the increased row becomes the current cell.
    m_panel->selectValueCell(row);
    // The roll happens outside the grid: the focus leaves it (a key keeps it on the grid's row).
    if (!byKey) {
        const QList<TZapLabel*> buttons = m_panel->plusButtons();
        // plusRow maps a button's index to its spell row, since only rows that may be increased
        // have a button.
        for (int k = 0; k < buttons.size(); ++k) {
            if (m_panel->plusRow(k) == row)
                buttons[k]->setFocus(Qt::OtherFocusReason);
        }
    }
    // The roll uses the generator shared in the state.
    document().edit([&](THeldentyp& h) { increaseSpell(h, row, state().rng); });
}

void Th_zauber::removeSpell(int row)
{
    commitEdits();
    if (row < 0 || row >= hero().spells.size())
        return;
    // The default answer is No; only Yes deletes.
    if (Dialogs::ask(deleteSpellQuestion(hero().spells[row]), false, this) != Dialogs::Answer::Yes)
        return;
    document().edit([row](THeldentyp& h) { deleteSpell(h, row); });
    // With no spell left, focus moves to the spells page button instead of staying on an empty
    // grid.
    if (hero().spells.isEmpty())
        pageButton(Page::Spells)->setFocus(Qt::OtherFocusReason);
}

void Th_zauber::removeAllSpells()
{
    commitEdits();
    // Nothing to remove: no question is asked.
    if (hero().spells.isEmpty())
        return;
    if (Dialogs::ask(kDeleteAllSpellsQuestion, false, this) != Dialogs::Answer::Yes)
        return;
    document().edit([](THeldentyp& h) { deleteAllSpells(h); });
}

void Th_zauber::sort(SpellSort mode)
{
    commitEdits();
    // The hero's spells and the catalog are sorted by the same mode in one edit.
    document().edit(
        [&](THeldentyp& h) { sortHeroAndCatalogSpells(h, state().catalogs.spells, mode); });
}
