// The equipment page: category buttons and their lists, choosing and removing by mouse, by keys
// and by dragging, the context menus, the sums with the load's colour, and the same hero as
// velk held bearbeiten.
#include "h_weapon.h"
#include "hero_basic.h"
#include "menu.h"

#include "hero/equipment.h"
#include "uikit/helpviewer.h"

#include "wiegesupport.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using GuiSupport::texts;

// The sample hero on the equipment page, unmodified.
struct Page {
    // Opens the sample hero in a real main menu and works its equipment page by clicks, keys,
    // context-menu events and drops. The page's lists and labels are checked against the hero in
    // the menu's document and against the catalogue functions (weaponsOfCategory, itemsOfCategory,
    // equipmentSums). Each test builds its own Page. fresh replaces the equipment through the
    // document's edit and clears the modified flag, so a later isModified() reflects only what the
    // page changed. The last test runs velk on the same hero file with the same changes as
    // arguments and compares the hero it writes with the one on the page.
    Base base;
    Tmenu menu{base.path, base.start, {}};
    // Set in the constructor to the Luggage page of the open hero.
    Th_waffen* page = nullptr;

    Page()
    {
        menu.state().completeStart(); // the item catalog
        HeroFile::open(menu.state(), base.hero(), &menu);
        // The Luggage page is the weapons page type, which is why it is cast to Th_waffen.
        page = static_cast<Th_waffen*>(menu.sheetPage(TSheetPage::Page::Luggage));
        page->showPage();
        // Key tests need the page to be the active window. If it is not, there is only a warning,
        // and the key checks fail later.
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page))
            qWarning("the page did not become active");
    }
    HeroDocument& doc() { return menu.state().document; }
    const THeldentyp& hero() { return doc().hero(); }
    template <typename T> T* get(const QString& name) { return child<T>(*page, name); }
    QTreeWidget* tree(const QString& name) { return get<QTreeWidget>(name); }
    QListWidget* list(const QString& name) { return get<QListWidget>(name); }
    QString value(const QString& name) { return get<TZapLabel>(name)->text(); }
    void fresh(const std::function<void(THeldentyp&)>& change)
    {
        // Edits through the document so the page refreshes. Clearing the flag afterwards hides
        // this setup from the modified checks.
        doc().edit(change);
        doc().setModified(false);
    }
};

// Works on any list whose entries have a name member: weapons, armours or items.
QStringList names(const auto& list)
{
    QStringList out;
    for (const auto& entry : list)
        out << entry.name;
    return out;
}

QTreeWidgetItem* row(QTreeWidget* tree, const QString& name)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly);
    // A missing entry ends the whole run at once, not just the current test.
    if (found.isEmpty())
        qFatal("no entry %s", qPrintable(name));
    return found.first();
}

void doubleClick(QTreeWidget* tree, const QString& name)
{
    QTreeWidgetItem* item = row(tree, name);
    // Scrolling first keeps the item's rectangle inside the viewport. The first click selects the
    // item, and the double-click then acts on it.
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void doubleClick(QListWidget* list, int row)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Presses the keys in the context menu that is about to open.
void answerMenu(QList<int> keys)
{
    // The context menu blocks in its own event loop while open. A zero-delay timer queued
    // beforehand runs inside that loop, waits for the popup, and presses the keys there.
    QTimer::singleShot(0, [keys] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        for (int k : keys)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(k));
    });
}

void empty(THeldentyp& h)
{
    // Leaves the hero with no weapons, armours or items.
    h.weapons.clear();
    h.armours.clear();
    h.items.clear();
}

} // namespace

class TstWiegeGepaeck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Dialogs::reset();
        MessageService::reset();
    }

    void categoryButtons_data();
    void categoryButtons();
    void weaponsByMouse();
    void removingByContextMenu();
    void listsByKeys();
    void dragging();
    void items();
    void loadColour_data();
    void loadColour();
    void sameHeroAsVelk();
};

void TstWiegeGepaeck::categoryButtons_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    // Each row gives the category number, the button's tooltip, and the header texts of columns 2
    // and 3 of the weapon tree.
    QTest::newRow("Schußwaffen") << 17 << u"Schußwaffen"_qs << u"Entfernungsmod."_qs << u"RW"_qs;
    QTest::newRow("Schwerter") << 11 << u"Schwerter"_qs << u"KK-Bonus"_qs << u"WV"_qs;
    QTest::newRow("Schleudern") << 19 << u"Schleudern"_qs << u"Entfernungsmod."_qs << u"RW"_qs;
}

void TstWiegeGepaeck::categoryButtons()
{
    QFETCH(int, category);
    Page p;
    // "Nahkampf" is down when the page is first shown; exactly one button is down.
    const QList<QToolButton*> buttons =
        p.page->findChildren<QToolButton*>(QRegularExpression(u"^kategorie\\d+$"_qs));
    // There are 15 category buttons, named kategorie plus a number.
    QCOMPARE(buttons.size(), 15);
    QVERIFY(p.get<QToolButton>(u"kategorie0"_qs)->isChecked());
    QCOMPARE(p.get<QToolButton>(u"kategorie0"_qs)->toolTip(), u"Nahkampf"_qs);
    // F1 in any list of the page finds its help page.
    QVERIFY(QFile::exists(kData + u"Hilfe/Wiege/"_qs + helpPageFor(p.list(u"gewaehlteWaffen"_qs)) +
                          u".html"_qs));

    auto* button = p.get<QToolButton>(u"kategorie"_qs + QString::number(category));
    QTEST(button->toolTip(), "hint");
    QVERIFY(!button->icon().isNull());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(p.page->weaponCategory(), category);
    QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                           [](QToolButton* b) { return b->isChecked(); }),
             1);
    QTreeWidget* weapons = p.tree(u"verfuegbareWaffen"_qs);
    QTEST(weapons->headerItem()->text(2), "second");
    QTEST(weapons->headerItem()->text(3), "third");
    // The tree lists exactly the catalogue's weapons for the category, in the same order.
    const QList<Twaffe> expected = weaponsOfCategory(p.menu.state().catalogs.weapons, category);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(weapons->topLevelItemCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(weapons->topLevelItem(i)->text(0), expected[i].name);
    // Changing the category only changes the view, not the hero.
    QVERIFY(!p.doc().isModified());

    // The category stays while the program runs, also after another page was shown.
    QTest::mouseClick(p.page->pageButton(TSheetPage::Page::Luggage), Qt::LeftButton);
    QVERIFY(!p.page->isVisible());
    QTest::mouseClick(p.menu.basicPage().pageButton(TSheetPage::Page::Luggage), Qt::LeftButton);
    QVERIFY(p.page->isVisible());
    QCOMPARE(p.page->weaponCategory(), category);
    QVERIFY(button->isChecked());
}

void TstWiegeGepaeck::weaponsByMouse()
{
    Page p;
    p.fresh(empty);
    // Category 17 holds the ranged weapons.
    QTest::mouseClick(p.get<QToolButton>(u"kategorie17"_qs), Qt::LeftButton);
    QTreeWidget* weapons = p.tree(u"verfuegbareWaffen"_qs);
    QListWidget* chosen = p.list(u"gewaehlteWaffen"_qs);
    // The same weapon twice, then three more: the sixth is not taken, nothing is said.
    for (const QString& name : {u"Kurzbogen"_qs, u"Kurzbogen"_qs, u"Langbogen"_qs,
                                u"Leichte Armbrust"_qs, u"Schwere Armbrust"_qs, u"Langbogen"_qs})
        doubleClick(weapons, name);
    // Duplicates are kept. After five weapons, the sixth double-click is ignored without a
    // message.
    QCOMPARE(texts(chosen), (QStringList{u"Kurzbogen"_qs, u"Kurzbogen"_qs, u"Langbogen"_qs,
                                         u"Leichte Armbrust"_qs, u"Schwere Armbrust"_qs}));
    QCOMPARE(p.hero().weapons[0], findWeapon(p.menu.state().catalogs.weapons, 17, u"Kurzbogen"_qs));
    QVERIFY(p.doc().isModified());
    QVERIFY(MessageService::messages().isEmpty());
    QCOMPARE(p.value(u"gesamtlast"_qs), equipmentSums(p.hero()).loadText());

    // A double-click on a chosen weapon removes it; the ones behind it move up.
    doubleClick(chosen, 1);
    QCOMPARE(names(p.hero().weapons),
             (QStringList{u"Kurzbogen"_qs, u"Langbogen"_qs, u"Leichte Armbrust"_qs,
                          u"Schwere Armbrust"_qs}));
    QCOMPARE(texts(chosen), names(p.hero().weapons));
}

void TstWiegeGepaeck::removingByContextMenu()
{
    Page p;
    p.fresh([&p](THeldentyp& h) {
        empty(h);
        for (const QString& name : {u"Kettenhemd"_qs, u"Topfhelm"_qs, u"Beinschienen"_qs})
            addArmour(h, p.menu.state().catalogs.armours, name);
    });
    QListWidget* chosen = p.list(u"gewaehlteRuestungen"_qs);
    // The three armours sum to protection 7. Removing Topfhelm drops it to 5, so Topfhelm gives 2.
    QCOMPARE(p.value(u"ruestungsSchutz"_qs), u"7"_qs);

    // The first entry removes the selected one: the second of three.
    chosen->setCurrentRow(1);
    // Builds the menu for the given list, which lets the test trigger its actions directly without
    // a popup.
    std::unique_ptr<QMenu> menu = p.page->contextMenu(chosen);
    QCOMPARE(menu->actions().size(), 2);
    // & marks the accelerator letter, so it is stripped before comparing.
    QCOMPARE(menu->actions()[0]->text().remove(u'&'), u"gewählte Rüstung löschen"_qs);
    QCOMPARE(menu->actions()[1]->text().remove(u'&'), u"alle Rüstungen löschen"_qs);
    menu->actions()[0]->trigger();
    QCOMPARE(names(p.hero().armours), (QStringList{u"Kettenhemd"_qs, u"Beinschienen"_qs}));
    QCOMPARE(p.value(u"ruestungsSchutz"_qs), u"5"_qs);
    QVERIFY(p.doc().isModified());

    // The second empties the list and marks the hero changed.
    p.doc().setModified(false);
    p.page->contextMenu(chosen)->actions()[1]->trigger();
    QVERIFY(p.hero().armours.isEmpty());
    QVERIFY(p.doc().isModified());
    QCOMPARE(chosen->count(), 0);
    QCOMPARE(p.value(u"ruestungsSchutz"_qs), u"0"_qs);

    // The other two menus read the same way.
    QCOMPARE(p.page->contextMenu(p.list(u"gewaehlteWaffen"_qs))->actions()[1]->text().remove(u'&'),
             u"alle Waffen löschen"_qs);
    QCOMPARE(p.page->contextMenu(p.list(u"ausruestung"_qs))->actions()[0]->text().remove(u'&'),
             u"gewählten Gegenstand löschen"_qs);
}

void TstWiegeGepaeck::listsByKeys()
{
    Page p;
    p.fresh(empty);
    // The arrow keys move among the category buttons and choose; Tab goes on to the weapons.
    auto* first = p.get<QToolButton>(u"kategorie0"_qs);
    first->setFocus();
    // Right moves from category 0 to the next button, category 4, and chooses it at once.
    QTest::keyClick(first, Qt::Key_Right);
    QCOMPARE(p.page->weaponCategory(), 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(p.page->weaponCategory(), 0);
    // Tabs on, at most 20 times, until the available weapons tree has focus. Return there adds its
    // current weapon.
    for (int i = 0; i < 20 && QApplication::focusWidget() != p.tree(u"verfuegbareWaffen"_qs); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(p.hero().weapons.size(), 1);
    // Enter in the available armours adds the current one, in the chosen list removes it.
    QTreeWidget* armours = p.tree(u"verfuegbareRuestungen"_qs);
    QListWidget* chosen = p.list(u"gewaehlteRuestungen"_qs);
    armours->setFocus();
    // Down, Return adds the second armour. Up, Enter adds the first. The chosen list keeps that
    // order.
    QTest::keyClick(armours, Qt::Key_Down);
    const QString second = armours->currentItem()->text(0);
    QTest::keyClick(armours, Qt::Key_Return);
    QTest::keyClick(armours, Qt::Key_Up);
    QTest::keyClick(armours, Qt::Key_Enter);
    QCOMPARE(names(p.hero().armours), (QStringList{second, armours->topLevelItem(0)->text(0)}));
    chosen->setFocus();
    chosen->setCurrentRow(0);
    // Return on row 0 of the chosen list removes the armour added first.
    QTest::keyClick(chosen, Qt::Key_Return);
    QCOMPARE(names(p.hero().armours), QStringList{armours->topLevelItem(0)->text(0)});

    // The context menu by the menu key, its entries by their letters.
    p.doc().edit(
        [&p](THeldentyp& h) { addArmour(h, p.menu.state().catalogs.armours, u"Topfhelm"_qs); });
    QCOMPARE(chosen->count(), 2);
    // Queued before the event because the menu blocks until closed. A picks "alle Rüstungen
    // löschen" by its accelerator.
    answerMenu({Qt::Key_A});
    // The menu key: the platform turns it into a context menu event for the focused list.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2));
    QApplication::sendEvent(chosen, &menuKey);
    QTRY_VERIFY(p.hero().armours.isEmpty());
    // Shift+F10 opens it as well; its first entry by its letter.
    p.doc().edit(
        [&p](THeldentyp& h) { addArmour(h, p.menu.state().catalogs.armours, u"Topfhelm"_qs); });
    chosen->setCurrentRow(0);
    // G picks "gewählte Rüstung löschen", the first entry, which removes the one current row.
    answerMenu({Qt::Key_G});
    QTest::keyClick(chosen, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(p.hero().armours.isEmpty());
    // Clears events still pending after the menus closed, so nothing carries over into the next
    // test.
    GuiSupport::flushPostedEvents();
}

void TstWiegeGepaeck::dragging()
{
    Page p;
    p.fresh(empty);
    QTest::mouseClick(p.get<QToolButton>(u"kategorie11"_qs), Qt::LeftButton);
    QTreeWidget* weapons = p.tree(u"verfuegbareWaffen"_qs);
    QTreeWidget* armours = p.tree(u"verfuegbareRuestungen"_qs);
    // Sends a drag enter and then a drop to the viewport. A rejected enter returns false without
    // the drop ever being sent.
    const auto dropOn = [](QListWidget* list, const QMimeData* data) {
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // Entering makes the list the drop's target, as a drag does.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QApplication::sendEvent(list->viewport(), &drop);
        return drop.isAccepted();
    };
    // The drag payloads the page itself builds from a tree row.
    const auto weapon = p.page->dragData(weapons, row(weapons, u"Kurzschwert"_qs));
    const auto armour = p.page->dragData(armours, row(armours, u"Lederkappe"_qs));
    // Each chosen list takes only its own kind.
    QVERIFY(!dropOn(p.list(u"gewaehlteRuestungen"_qs), weapon.get()));
    QVERIFY(!dropOn(p.list(u"gewaehlteWaffen"_qs), armour.get()));
    QVERIFY(!dropOn(p.list(u"ausruestung"_qs), armour.get()));
    QVERIFY(!p.doc().isModified());
    QVERIFY(dropOn(p.list(u"gewaehlteWaffen"_qs), weapon.get()));
    QVERIFY(dropOn(p.list(u"gewaehlteRuestungen"_qs), armour.get()));
    QCOMPARE(names(p.hero().weapons), QStringList{u"Kurzschwert"_qs});
    // The weapon keeps the talent of the category it was dragged from, 11.
    QCOMPARE(p.hero().weapons[0].talent, 11);
    QCOMPARE(names(p.hero().armours), QStringList{u"Lederkappe"_qs});
    QVERIFY(p.doc().isModified());
}

void TstWiegeGepaeck::items()
{
    Page p;
    p.fresh(empty);
    auto* category = p.get<QComboBox>(u"gegenstandKategorie"_qs);
    // One combo entry per item category, with the first selected at the start.
    QCOMPARE(category->count(), p.menu.state().items.categories.size());
    QCOMPARE(category->currentIndex(), 0);
    p.page->chooseItemCategory(category->findText(u"Licht und Feuer"_qs));
    QListWidget* available = p.list(u"gegenstaende"_qs);
    const QStringList offered = texts(available);
    QVERIFY(offered.contains(u"Fackel (20 Uz)"_qs));
    QStringList expected;
    for (const tgegenstand& item : itemsOfCategory(p.menu.state().items, u"Licht und Feuer"_qs))
        expected << itemText(item);
    QCOMPARE(offered, expected);
    // A double-click and Return on the current row both add an item, making two torches.
    doubleClick(available, int(offered.indexOf(u"Fackel (20 Uz)"_qs)));
    available->setFocus();
    QTest::keyClick(available, Qt::Key_Return);
    QCOMPARE(texts(p.list(u"ausruestung"_qs)),
             (QStringList{u"Fackel (20 Uz)"_qs, u"Fackel (20 Uz)"_qs}));
    QCOMPARE(p.hero().items.size(), 2);
    QCOMPARE(p.hero().items[0].weight, 20);
    // The thirty-first is not taken.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(available, Qt::Key_Return);
    QCOMPARE(p.hero().items.size(), 30);
}

void TstWiegeGepaeck::loadColour_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("500 of 500") << 500 << QColor(120, 230, 120);
    QTest::newRow("501 of 500") << 501 << QColor(255, 230, 60);
    QTest::newRow("1001 of 500") << 1001 << QColor(255, 90, 80);
}

void TstWiegeGepaeck::loadColour()
{
    QFETCH(int, load);
    Page p;
    p.fresh([load](THeldentyp& h) {
        empty(h);
        // KK 10 gives a capacity of 500, as the label's " / 500" shows.
        h.attributes[KK] = 10;
        tgegenstand heavy;
        heavy.name = u"Amboss"_qs;
        heavy.weight = load;
        h.items = {heavy};
    });
    auto* label = p.get<TZapLabel>(u"gesamtlast"_qs);
    // The label shows load / capacity, and its colour changes above 500 and again above 1000,
    // twice the capacity.
    QCOMPARE(label->text(), QString::number(load) + u" / 500"_qs);
    QTEST(label->palette().color(QPalette::WindowText), "colour");
}

void TstWiegeGepaeck::sameHeroAsVelk()
{
    Page p;
    const QString out = p.base.path + u"Helden/velk.h42"_qs;
    QProcess velk;
    // Each velk change mirrors one step below. velk counts entries from 1 where the list rows
    // count from 0, so waffeweg:2 is row 1 and gegenstandweg:1 is row 0.
    velk.start(QStringLiteral(VELK_BASE_DIR "/velk"),
               {u"--basis"_qs, p.base.path, u"held"_qs, u"bearbeiten"_qs, p.base.hero(),
                u"--ausgabe"_qs, out, u"waffeweg:2"_qs, u"waffe:17:Langbogen"_qs,
                u"ruestung:Topfhelm"_qs, u"alleGegenstaendeweg"_qs, u"gegenstand:Fackel"_qs,
                u"gegenstand:Wolldecke"_qs, u"gegenstandweg:1"_qs});
    // velk is given 20 seconds, and it must exit with code 0.
    QVERIFY(velk.waitForFinished(20000));
    QCOMPARE(velk.exitCode(), 0);

    doubleClick(p.list(u"gewaehlteWaffen"_qs), 1);
    QTest::mouseClick(p.get<QToolButton>(u"kategorie17"_qs), Qt::LeftButton);
    doubleClick(p.tree(u"verfuegbareWaffen"_qs), u"Langbogen"_qs);
    doubleClick(p.tree(u"verfuegbareRuestungen"_qs), u"Topfhelm"_qs);
    // The second entry of the item menu clears all items before the two new ones are added.
    p.page->contextMenu(p.list(u"ausruestung"_qs))->actions()[1]->trigger();
    auto* category = p.get<QComboBox>(u"gegenstandKategorie"_qs);
    QListWidget* available = p.list(u"gegenstaende"_qs);
    for (const auto& [group, item] : {std::pair{u"Licht und Feuer"_qs, u"Fackel (20 Uz)"_qs},
                                      std::pair{u"Reisebedarf"_qs, u"Wolldecke (60 Uz)"_qs}}) {
        p.page->chooseItemCategory(category->findText(group));
        // Each category is chosen first, because the available list shows only its items.
        doubleClick(available, int(texts(available).indexOf(item)));
    }
    // Row 0 is the torch, so only the blanket is left.
    doubleClick(p.list(u"ausruestung"_qs), 0);

    THeldentyp fromVelk;
    // Reads velk's output with the talent catalogue so the two heroes can be compared as a whole.
    QVERIFY(loadHero(fromVelk, out, p.menu.state().catalogs.talents));
    QCOMPARE(names(fromVelk.weapons), names(p.hero().weapons));
    QCOMPARE(names(fromVelk.items), QStringList{u"Wolldecke"_qs});
    QVERIFY(fromVelk == p.hero());
}

QTEST_MAIN(TstWiegeGepaeck)
#include "tst_wiege_gepaeck.moc"
