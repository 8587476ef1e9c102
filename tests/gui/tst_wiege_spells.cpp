// The spells page as the user works it: the "+" beside each visible row as the grid scrolls,
// adding from the available list by double-click, Enter and drag, the cells and their Enter
// rules, sorting by the headings, the delete questions, and the same hero as velk gives.
#include "hero_spells.h"
#include "menu.h"

#include "hero/herosheet.h"
#include "hero/spellpage.h"
#include "uikit/dialogs.h"

#include "wiegesupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QSplitter>

using Dialogs::Answer;

namespace {

// A spell of the test hero: named by its row, one increase open with three tries.
Tzauber numbered(int row)
{
    // Names are zero-padded to two digits, so name order equals row order. Odd rows are "Kampf"
    // and even rows "Antimagie", and the value runs 0 to 14 and starts again: row 17 gives "Zauber
    // 17", "Kampf", value 2.
    return Tzauber{u"Zauber %1"_qs.arg(row, 2, 10, QChar(u'0')),
                   u"gildenmagisch"_qs,
                   row % 2 ? u"Kampf"_qs : u"Antimagie"_qs,
                   row % 15,
                   1,
                   1,
                   3};
}

// The sample hero with astral energy, the spells and the spell pool given, on the spells page.
struct Page {
    Base base;
    Tmenu menu{base.path, base.start, {}};
    Th_zauber* page = nullptr;

    // When a hero file is given, that hero is opened as it is and the spell and pool counts are
    // not applied.
    explicit Page(int spells, int pool, const QString& hero = {})
    {
        HeroFile::open(menu.state(), hero.isEmpty() ? base.hero() : hero, &menu);
        if (hero.isEmpty()) {
            // The set-up goes through the document like a user change; setModified(false)
            // afterwards makes it the clean start.
            doc().edit([&](THeldentyp& h) {
                h.ae = 30;
                h.hasRituals = false;
                h.spells.clear();
                for (int r = 0; r < spells; ++r)
                    h.spells << numbered(r);
                // spellIncreasesLeft is the pool the "+" buttons spend, and "steigerungsversuche"
                // shows it.
                h.spellIncreasesLeft = pool;
            });
        }
        doc().setModified(false);
        page = static_cast<Th_zauber*>(menu.sheetPage(TSheetPage::Page::Spells));
        page->showPage();
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page))
            qWarning("the page did not become active");
        // Queued events, such as layout and the placing of the "+" buttons, are run before the
        // first check.
        GuiSupport::flushPostedEvents();
    }
    HeroDocument& doc() { return menu.state().document; }
    const THeldentyp& hero() { return doc().hero(); }
    TSpellGrid* grid() { return page->panel().grid(); }
    QTableView* available() { return page->panel().available(); }
    QModelIndex cell(int row, SpellColumn column)
    {
        return grid()->model()->index(row, int(column));
    }
    // The "+" slot beside a row, or -1 when no slot is there.
    int slotOf(int row)
    {
        for (int k = 0; k < page->panel().plusButtons().size(); ++k) {
            if (page->panel().plusRow(k) == row)
                return k;
        }
        return -1;
    }
    // Every "+" shown stands beside the row it belongs to.
    void verifyAligned()
    {
        const TSpellPanel& panel = page->panel();
        for (int k = 0; k < panel.plusButtons().size(); ++k) {
            TZapLabel* b = panel.plusButtons()[k];
            if (!b->isVisible())
                continue;
            // Only the vertical position counts. The button's centre is mapped through global
            // coordinates into the grid's viewport, the space visualRect uses, and must fall
            // between the row's top and bottom.
            const QRect row = grid()->visualRect(cell(panel.plusRow(k), SpellColumn::Name));
            const QPoint centre = grid()->viewport()->mapFromGlobal(
                b->mapToGlobal(QPoint(b->width() / 2, b->height() / 2)));
            QVERIFY2(centre.y() >= row.top() && centre.y() <= row.bottom(),
                     qPrintable(u"slot %1, row %2"_qs.arg(k).arg(panel.plusRow(k))));
        }
    }
};

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

// Types into the focused widget key by key (the first key opens the cell's editor).
void type(const QString& text)
{
    // Each character is sent as a key through toLatin1; characters outside Latin-1 cannot be typed
    // this way.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

QStringList names(const QList<Tzauber>& spells)
{
    QStringList n;
    for (const Tzauber& s : spells)
        n << s.name;
    return n;
}

} // namespace

class TstWiegeSpells : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Before each test: no queued answers or recorded messages are left from the test before.
    void init()
    {
        Dialogs::reset();
        MessageService::reset();
    }

    void showing_data();
    void showing();
    void plusOfAScrolledRow();
    void lastAttemptHidesEveryPlus();
    void addingFromTheList_data();
    void addingFromTheList();
    void cellsByKeys();
    void sortingByTheHeadings();
    void deleting_data();
    void deleting();
    void sameHeroAsVelkAndPrinted();
};

void TstWiegeSpells::showing_data()
{
    QTest::addColumn<int>("spells");
    QTest::newRow("no spell: one empty row") << 0;
    QTest::newRow("three") << 3;
}

void TstWiegeSpells::showing()
{
    QFETCH(int, spells);
    Page p(spells, 4);
    // A hero without spells still gets one row, and its value cell is editable only when there are
    // spells.
    QCOMPARE(p.grid()->model()->rowCount(), std::max(1, spells));
    QCOMPARE(bool(p.grid()->model()->flags(p.cell(0, SpellColumn::Value)) & Qt::ItemIsEditable),
             spells > 0);
    QCOMPARE(child<TZapLabel>(*p.page, u"steigerungsversuche"_qs)->text(), u"4"_qs);
    // The catalog in its order; showing marks nothing.
    const QList<Tzauber>& catalog = p.menu.state().catalogs.spells;
    QCOMPARE(p.available()->model()->rowCount(), catalog.size());
    QCOMPARE(p.available()->model()->index(1, 0).data().toString(), catalog[1].name);
    QVERIFY(!p.doc().isModified());
    const int slot = p.slotOf(0);
    // Row 0 has a visible "+" only when it holds a spell.
    QCOMPARE(slot >= 0 && p.page->panel().plusButtons()[slot]->isVisible(), spells > 0);
}

void TstWiegeSpells::plusOfAScrolledRow()
{
    Page p(60, 10);
    // Scrolling to 20 puts row 20 or a later one at the top. Flushing lets the slots move along
    // before rowAt is read.
    p.grid()->verticalScrollBar()->setValue(20);
    GuiSupport::flushPostedEvents();
    const int first = p.grid()->rowAt(0);
    QVERIFY(first >= 20);
    // Slot 0 goes to the first row in view.
    QCOMPARE(p.page->panel().plusRow(0), first);
    p.verifyAligned();

    const THeldentyp before = p.hero();
    QTest::mouseClick(p.page->panel().plusButtons()[0], Qt::LeftButton);
    // One click spends one increase from the pool, so 10 becomes 9. Of the 60 spells, only the one
    // in the first row in view changes.
    QCOMPARE(p.hero().spellIncreasesLeft, 9);
    for (int r = 0; r < 60; ++r) {
        if (r == first)
            QVERIFY(p.hero().spells[r] != before.spells[r]);
        else
            QCOMPARE(p.hero().spells[r], before.spells[r]);
    }
    QVERIFY(p.doc().isModified());
    // After the "+" the current cell is the value of that row.
    QCOMPARE(p.grid()->currentIndex(), p.cell(first, SpellColumn::Value));

    // The divider and the window's size move the rows; the buttons go with them.
    QSplitter* splitter = p.page->panel().splitter();
    // Giving the splitter's first part a third of the width moves the grid, and shrinking the page
    // by 120 pixels changes the rows in view. After each change the slots must still be aligned.
    splitter->setSizes({splitter->width() / 3, splitter->width() - splitter->width() / 3});
    GuiSupport::flushPostedEvents();
    p.verifyAligned();
    p.page->resize(p.page->width(), p.page->height() - 120);
    GuiSupport::flushPostedEvents();
    p.verifyAligned();
    const int visible = p.grid()->rowAt(p.grid()->viewport()->height() - 1);
    // Two rows below the last row in view there is no slot.
    QVERIFY(p.slotOf(visible + 2) < 0);
}

void TstWiegeSpells::lastAttemptHidesEveryPlus()
{
    Page p(5, 1);
    QVERIFY(p.page->panel().plusButtons()[2]->isVisible());
    // With a pool of 1, the click on row 2's "+" spends the last increase. Then no "+" is shown at
    // all and the count reads 0.
    QTest::mouseClick(p.page->panel().plusButtons()[2], Qt::LeftButton);
    QCOMPARE(p.hero().spellIncreasesLeft, 0);
    for (TZapLabel* b : p.page->panel().plusButtons())
        QVERIFY(!b->isVisible());
    QCOMPARE(child<TZapLabel>(*p.page, u"steigerungsversuche"_qs)->text(), u"0"_qs);
}

void TstWiegeSpells::addingFromTheList_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("pool");
    QTest::newRow("double-click") << u"doppelklick"_qs << 3;
    QTest::newRow("Enter, pool spent") << u"enter"_qs << 0;
    QTest::newRow("drag onto the grid") << u"ziehen"_qs << 3;
}

void TstWiegeSpells::addingFromTheList()
{
    QFETCH(QString, how);
    QFETCH(int, pool);
    Page p(2, pool);
    const QList<Tzauber>& catalog = p.menu.state().catalogs.spells;
    QTableView* list = p.available();
    // Two lines chosen bottom up: they come in catalog order.
    list->selectionModel()->select(list->model()->index(4, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (how == u"doppelklick") {
        const QRect r = list->visualRect(list->model()->index(1, 0));
        // The single click selects only row 1, so the double-click is sure to add at least that
        // row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    } else if (how == u"enter") {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        // mimeData returns a new object that the caller owns; the unique_ptr frees it after the
        // drop.
        std::unique_ptr<QMimeData> data(
            list->model()->mimeData(list->selectionModel()->selectedIndexes()));
        QWidget* target = p.grid()->viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        // The grid's viewport must accept the drag as it enters, or the drop would not count.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
    }
    // A double-click also selects the line under it; the second line stays chosen either way.
    QVERIFY(p.hero().spells.size() >= 3);
    QCOMPARE(p.hero().spells[2].name, catalog[1].name);
    if (how != u"doppelklick") {
        QCOMPARE(p.hero().spells.size(), 4);
        QCOMPARE(p.hero().spells[3].name, catalog[4].name);
    }
    const Tzauber& added = p.hero().spells[2];
    // A spell taken from the list starts at value -5. With increases in the pool it gets one
    // increase and three tries; with an empty pool it gets none.
    QCOMPARE(added.value, -5);
    QCOMPARE(added.increasesLeft, pool > 0 ? 1 : 0);
    QCOMPARE(added.triesLeft, pool > 0 ? 3 : 0);
    QVERIFY(p.doc().isModified());
    QCOMPARE(p.grid()->model()->rowCount(), p.hero().spells.size());
    // After a double-click or Enter, the current cell is the value of the last row; after a drop
    // this is not checked.
    if (how != u"ziehen")
        QCOMPARE(p.grid()->currentIndex(),
                 p.cell(int(p.hero().spells.size()) - 1, SpellColumn::Value));
}

void TstWiegeSpells::cellsByKeys()
{
    Page p(2, 3);
    p.grid()->setFocus();
    p.grid()->setCurrentIndex(p.cell(0, SpellColumn::Value));
    // The first typed key opens the cell's editor, and the document already counts as modified
    // before Return commits.
    type(u"25"_qs);
    QVERIFY(p.doc().isModified());
    key(Qt::Key_Return);
    // 25 is capped at 18, the top value. Return then moves to the "Steig./ST" cell of the same
    // row, and a spell at the top value shows no "+".
    QCOMPARE(p.hero().spells[0].value, 18);
    QCOMPARE(p.grid()->currentIndex(), p.cell(0, SpellColumn::IncreasesPerLevel));
    QVERIFY(!p.page->panel().plusButtons()[0]->isVisible()); // at the top value
    type(u"9"_qs);
    key(Qt::Key_Return);
    // 9 is capped at 5, and the open increases are set to the same 5.
    QCOMPARE(p.hero().spells[0].increasesPerLevel, 5);
    QCOMPARE(p.hero().spells[0].increasesLeft, 5);
    // Return from "Steig./ST" goes to the value of the next row.
    QCOMPARE(p.grid()->currentIndex(), p.cell(1, SpellColumn::Value));
    type(u"abc"_qs);
    key(Qt::Key_Return);
    // Text that is not a number is stored and shown as 0.
    QCOMPARE(p.hero().spells[1].value, 0);
    QCOMPARE(p.grid()->model()->data(p.cell(1, SpellColumn::Value)).toString(), u"0"_qs);
    key(Qt::Key_Return); // from the last row's "Steig./ST" to the first row
    QCOMPARE(p.grid()->currentIndex(), p.cell(0, SpellColumn::Value));

    // The "+" of the row by key; a text typed and left by clicking the page bar is kept.
    p.grid()->setCurrentIndex(p.cell(1, SpellColumn::Name));
    // Ctrl+Plus does what the row's "+" does: the pool goes from 3 to 2 and the value cell becomes
    // current.
    key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(p.hero().spellIncreasesLeft, 2);
    QCOMPARE(p.grid()->currentIndex(), p.cell(1, SpellColumn::Value));
    p.grid()->setCurrentIndex(p.cell(1, SpellColumn::Name));
    type(u"Funkenflug"_qs);
    // The name typed into the open editor is committed when the page bar is clicked, not lost.
    QTest::mouseClick(child<TZapLabel>(*p.page, u"speichern"_qs), Qt::LeftButton);
    QCOMPARE(p.hero().spells[1].name, u"Funkenflug"_qs);
}

void TstWiegeSpells::sortingByTheHeadings()
{
    Page p(6, 3);
    QHeaderView* header = p.grid()->horizontalHeader();
    // The click lands 5 pixels into heading section 1, at half the heading's height.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // By domain, then by name: the odd rows are "Kampf", the even "Antimagie".
    QCOMPARE(names(p.hero().spells),
             (QStringList{u"Zauber 00"_qs, u"Zauber 02"_qs, u"Zauber 04"_qs, u"Zauber 01"_qs,
                          u"Zauber 03"_qs, u"Zauber 05"_qs}));
    QVERIFY(p.doc().isModified());
    const QList<Tzauber>& catalog = p.menu.state().catalogs.spells;
    // Sorting a copy of the catalog by domain leaves its names as they were, so the catalog is
    // already in that order, and the available list keeps it.
    QList<Tzauber> again = catalog;
    sortSpells(again, SpellSort::ByDomain);
    QCOMPARE(names(again), names(catalog));
    QCOMPARE(p.available()->model()->index(0, 0).data().toString(), catalog[0].name);
    // The grid follows the hero's new order, so row 3 shows "Zauber 01".
    QCOMPARE(p.grid()->model()->index(3, 0).data().toString(), u"Zauber 01"_qs);
}

void TstWiegeSpells::deleting_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("spells");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("left");
    // The question quotes the name of the spell in the current row, row 1.
    const QString one = u"\"Zauber 01\" wirklich löschen?"_qs;
    QTest::newRow("Ctrl+Delete, yes") << u"taste"_qs << 3 << int(Answer::Yes) << one << 2;
    QTest::newRow("Ctrl+Delete, no") << u"taste"_qs << 3 << int(Answer::No) << one << 3;
    QTest::newRow("menu, yes") << u"menue"_qs << 3 << int(Answer::Yes) << one << 2;
    QTest::newRow("all, yes") << u"alle"_qs << 3 << int(Answer::Yes) << kDeleteAllSpellsQuestion
                              << 0;
    QTest::newRow("all, no") << u"alle"_qs << 3 << int(Answer::No) << kDeleteAllSpellsQuestion << 3;
    QTest::newRow("all of none: no question")
        << u"alle"_qs << 0 << int(Answer::Yes) << QString() << 0;
}

void TstWiegeSpells::deleting()
{
    QFETCH(QString, how);
    QFETCH(int, spells);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(int, left);
    Page p(spells, 3);
    MessageService::setNextAnswer(Answer(answer));
    p.grid()->setFocus();
    // Row 1 is current when there are spells; with none, the only row is row 0.
    p.grid()->setCurrentIndex(p.cell(std::min(1, spells), SpellColumn::Name));
    if (how == u"taste") {
        key(Qt::Key_Delete, Qt::ControlModifier);
    } else {
        // The context menu has two actions: the first deletes the current spell, the second
        // deletes all and is enabled only when there are spells.
        std::unique_ptr<QMenu> menu = p.page->panel().contextMenu();
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[1]->isEnabled(), spells > 0);
        menu->actions()[how == u"alle" ? 1 : 0]->trigger();
    }
    // With no message recorded the question counts as an empty string, matching the row that
    // expects none.
    QCOMPARE(MessageService::messages().isEmpty() ? QString() : MessageService::lastMessage().text,
             question);
    QCOMPARE(p.hero().spells.size(), left);
    // The document counts as modified only when a spell was actually removed.
    QCOMPARE(p.doc().isModified(), left != spells);
    // An empty spell list still shows one row.
    QCOMPARE(p.grid()->model()->rowCount(), std::max(1, left));
    if (left == 2)
        QCOMPARE(names(p.hero().spells), (QStringList{u"Zauber 00"_qs, u"Zauber 02"_qs}));
}

void TstWiegeSpells::sameHeroAsVelkAndPrinted()
{
    // A mage made by velk; the page and "velk held bearbeiten" apply the same functions with the
    // same random sequence.
    Base base;
    const QString mage = base.path + u"Helden/magier.h42"_qs;
    const QString out = base.path + u"Helden/velk.h42"_qs;
    const auto runVelk = [&](const QStringList& args) {
        QProcess velk;
        velk.start(QStringLiteral(VELK_BASE_DIR "/velk"),
                   QStringList{u"--basis"_qs, base.path} + args);
        return velk.waitForFinished(60000) && velk.exitCode() == 0;
    };
    // velk's --seed 3 fixes the random draws when it creates the mage from the "Hofmagier" type.
    // The second run edits the mage with seed 7, the same seed the page gets below.
    QVERIFY(runVelk({u"--seed"_qs, u"3"_qs, u"erschaffen"_qs, u"--typ"_qs,
                     base.path + u"Heldentypen/Hofmagier.p42"_qs, u"--ausgabe"_qs, mage}));
    // velk counts rows from 1 and the grid from 0. So "zplus:2" and "zplus:3" are the "+" of grid
    // rows 1 and 2, "zwert:3:25" is value 25 in row 2, "zst:4:0" is 0 in row 3's "Steig./ST", and
    // "zweg:1" deletes row 0.
    QVERIFY(runVelk({u"--seed"_qs, u"7"_qs, u"held"_qs, u"bearbeiten"_qs, mage, u"--ausgabe"_qs,
                     out, u"zsortieren:ursprung"_qs, u"zplus:2"_qs, u"zplus:3"_qs, u"zwert:3:25"_qs,
                     u"zst:4:0"_qs, u"zweg:1"_qs}));

    // The base of the test is a copy, and velk sorted its own copy of the catalog.
    Base copy;
    QFile::copy(mage, copy.path + u"Helden/magier.h42"_qs);
    // The page starts from the same mage velk edited, in a base of its own; the hero path keeps
    // Page from applying its spell set-up.
    Page p(0, 0, copy.path + u"Helden/magier.h42"_qs);
    // Seeded with 7, as in velk's edit run, so both draw the same numbers in the same order.
    p.menu.state().rng.seedRandom(7);
    QHeaderView* header = p.grid()->horizontalHeader();
    // The click on heading section 2 is the page's counterpart of "zsortieren:ursprung".
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    for (int row : {1, 2}) {
        const int slot = p.slotOf(row);
        QVERIFY(slot >= 0 && p.page->panel().plusButtons()[slot]->isVisible());
        QTest::mouseClick(p.page->panel().plusButtons()[slot], Qt::LeftButton);
    }
    p.grid()->setFocus();
    p.grid()->setCurrentIndex(p.cell(2, SpellColumn::Value));
    type(u"25"_qs);
    p.grid()->setCurrentIndex(p.cell(3, SpellColumn::IncreasesPerLevel));
    type(u"0"_qs);
    // Return commits the 0 typed into row 3's "Steig./ST"; moving the current index away from row
    // 2 commits its 25.
    key(Qt::Key_Return);
    p.grid()->setCurrentIndex(p.cell(0, SpellColumn::Name));
    // The Yes answer goes to the delete question that Ctrl+Delete asks.
    MessageService::setNextAnswer(Answer::Yes);
    key(Qt::Key_Delete, Qt::ControlModifier);

    THeldentyp fromVelk;
    QVERIFY(loadHero(fromVelk, out, p.menu.state().catalogs.talents));
    // The names are compared first, so a difference in order prints readably before the full
    // comparisons.
    QCOMPARE(names(fromVelk.spells), names(p.hero().spells));
    QVERIFY(fromVelk.spells == p.hero().spells);
    QCOMPARE(fromVelk.spellIncreasesLeft, p.hero().spellIncreasesLeft);
    QVERIFY(fromVelk == p.hero());

    // The sheet holds every spell with its new value.
    const auto lines = TextFile::readLines(copy.path + u"Vorlagen/Standard.rtf"_qs);
    // readLines gives an empty optional when the template cannot be read.
    QVERIFY(lines);
    const QString sheet = HeroSheet::fillSheet(*lines, p.hero()).lines.join(u'\n');
    for (const Tzauber& s : p.hero().spells) {
        // Names are searched in RTF-escaped form, as they stand in the filled sheet, and the value
        // must occur somewhere after the name.
        const qsizetype at = sheet.indexOf(HeroSheet::rtfEscape(s.name));
        QVERIFY2(at >= 0, qPrintable(s.name));
        QVERIFY2(sheet.indexOf(QString::number(s.value), at) > at, qPrintable(s.name));
    }
}

QTEST_MAIN(TstWiegeSpells)
#include "tst_wiege_spells.moc"
