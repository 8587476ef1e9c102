// The talents and rituals page as the user works it, by mouse and by keys: switching groups,
// values with attack and parry following, "+", the attack/parry clicks, adding, properties and
// deleting in the open groups with their dialog and question, the ritual group's heading, and
// the same hero as velk held bearbeiten gives.
#include "h_talents.h"
#include "hero_basic.h"
#include "menu.h"
#include "neutalent.h"

#include "hero/hero.h"
#include "uikit/dialogs.h"
#include "uikit/helpviewer.h"

#include "wiegesupport.h"

#include <QApplication>
#include <QProcess>

using Dialogs::Answer;

namespace {

// The sample hero (no rituals, no open attempts) as the fixture makes it: rituals, two extra
// talents, every talent one increase with three tries, pools of 5.
void withRituals(THeldentyp& h)
{
    // Turning on hasRituals is what makes the "rituale" group button visible, and groupSwitching
    // checks exactly that.
    h.hasRituals = true;
    h.group(kRitualGroup).groupName = u"Schamanenrituale"_qs;
    h.group(kRitualGroup).talents = {{u"Ruf der Ahnen"_qs, 4, 1, 1, 3},
                                     {u"Regentrommel"_qs, 2, 1, 1, 3}};
    h.group(kExtraGroup).talents = {{u"Seilerei"_qs, 5, 0, 1, 0}, {u"Gerberei"_qs, 3, 0, 2, 0}};
    // This loop runs after the ritual and extra groups are filled, so those rows also get one
    // increase and three tries, whatever their initializers held.
    for (TTalentgruppe& g : h.talentGroups) {
        for (TTalent& t : g.talents) {
            t.increasesLeft = 1;
            t.triesLeft = 3;
        }
    }
    // The talents and the rituals have separate pools. increaseByMouseAndKey lowers only the
    // talents' pool to 2, so that two tries empty it while the rituals keep their 5.
    h.talentIncreasesLeft = 5;
    h.ritualIncreasesLeft = 5;
}

// The talents page on a hero made by the fixture from the sample hero.
struct Page {
    // Members are initialized in declaration order. base must stay above menu, and menu above
    // page, because each initializer reads the member before it.
    Base base;
    Tmenu menu{base.path, base.start, {}};
    // static_cast does no runtime check, so this only works while the page registered for Talents
    // is a Th_talente.
    Th_talente& page = static_cast<Th_talente&>(*menu.sheetPage(TSheetPage::Page::Talents));

    // The default fixture is withRituals. An empty function skips editing and leaves the sample
    // hero as loaded, because of the null check below.
    explicit Page(const std::function<void(THeldentyp&)>& fixture = withRituals)
    {
        // The hero is opened before the fixture runs, so the fixture edits the document the page
        // will show.
        HeroFile::open(menu.state(), base.hero(), &menu);
        if (fixture) {
            // The fixture's edit marks the document modified. Clearing the flag right after lets
            // every test assert that only its own page actions change the hero.
            doc().edit(fixture);
            doc().setModified(false);
        }
        // Key clicks go to QApplication::focusWidget(), so the page must be shown and active
        // before any test sends keys. An inactive page only logs a warning here; the test's own
        // checks then fail.
        page.showPage();
        page.activateWindow();
        if (!QTest::qWaitForWindowActive(&page))
            qWarning("the page did not become active");
    }
    HeroDocument& doc() { return menu.state().document; }
    const THeldentyp& hero() { return doc().hero(); }
    TZapLabel* label(const QString& name) { return child<TZapLabel>(page, name); }
    // Value fields are named "wert1" onward, so rows are 1-based.
    TZapEdit* value(int row) { return child<TZapEdit>(page, u"wert"_qs + QString::number(row)); }
    // The row whose value field has the focus; 0 for none.
    int focusedRow()
    {
        // With no focus widget, or with focus outside the value fields, no row matches and the
        // result is 0.
        const QWidget* focus = QApplication::focusWidget();
        for (int r = 1; r <= kTalentRows; ++r) {
            if (focus == value(r))
                return r;
        }
        return 0;
    }
    // plusShown looks up the "+" label named "plus<row>" for that row and reports whether it is
    // visible.
    bool plusShown(int row) { return label(u"plus"_qs + QString::number(row))->isVisible(); }
};

// The key goes to whatever widget holds the focus at that moment. A sequence of keys therefore
// follows the focus moves made by the earlier keys.
void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

// Runs the action once the dialog is shown and has the keyboard; a failing check closes it.
void whenActive(TNeuesFenster* dialog, std::function<void()> action)
{
    // A QCOMPARE that fails inside the action only returns from the lambda. The visibility check
    // afterwards then closes the dialog with done(0), so a modal dialog is not left open blocking
    // the rest of the test.
    onceShown(dialog, [dialog, action] {
        if (QTest::qWaitForWindowActive(dialog))
            action();
        if (dialog->isVisible() && (QTest::currentTestFailed() || !QApplication::activeWindow()))
            dialog->done(0);
    });
}

} // namespace

// Qt Test runs the private slots as test functions. Each "_data" slot supplies the rows its
// namesake is run with, once per row.
class TstWiegeTalents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before every test function. Resetting both services keeps answers and
    // messages queued by one test from reaching the next, for example deleting's
    // messages().size().
    void init()
    {
        Dialogs::reset();
        MessageService::reset();
    }

    void groupSwitching_data();
    void groupSwitching();
    void enteredValue();
    void increaseByMouseAndKey();
    void combatClicks();
    void talentDialog_data();
    void talentDialog();
    void deleting_data();
    void deleting();
    void ritualGroupHeading();
    void sameHeroAsVelk();
    void helpPages();
};

// Group numbers follow the data-row traces. "intuitiv" is group 7, with 5 talents, so Down from
// its row 5 lands on group 8, row 1. Without extras, group 8 is empty and Enter goes on to group
// 9. Up from group 1, row 1 reaches the 2 rituals' last row, which is 9/2.
void TstWiegeTalents::groupSwitching_data()
{
    // The sample hero's groups: 20, 12, 12, 10, 15, 18, 5 talents; the fixture adds 2 extra
    // talents and 2 rituals.
    QTest::addColumn<bool>("rituals");
    QTest::addColumn<bool>("extras");
    QTest::addColumn<QString>("button"); // clicked first (empty: none)
    QTest::addColumn<int>("startRow");   // focused before the keys
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    // A button click alone (startRow 0) must land on the group's first row.
    QTest::newRow("button") << true << true << u"natur"_qs << 0 << QList<int>{} << 4 << 1;
    // From row 1, Return moves to row 2 and Down to row 3, both staying in group 1.
    QTest::newRow("Enter and Down move down")
        << true << true << QString() << 1 << QList<int>{Qt::Key_Return, Qt::Key_Down} << 1 << 3;
    QTest::newRow("Down from the last row into the next group")
        << true << true << u"intuitiv"_qs << 5 << QList<int>{Qt::Key_Down} << 8 << 1;
    QTest::newRow("an empty group is skipped")
        << true << false << u"intuitiv"_qs << 5 << QList<int>{Qt::Key_Enter} << 9 << 1;
    QTest::newRow("Up from the first row to the previous group's last")
        << true << true << QString() << 1 << QList<int>{Qt::Key_Up} << 9 << 2;
    QTest::newRow("Page Down wraps 9 to 1")
        << true << true << u"rituale"_qs << 1 << QList<int>{Qt::Key_PageDown} << 1 << 1;
    // Without rituals and without extras, Page Up from group 1 skips both group 9 and the empty
    // group 8, landing on group 7.
    QTest::newRow("Page Up without rituals")
        << false << false << QString() << 3 << QList<int>{Qt::Key_PageUp} << 7 << 1;
    QTest::newRow("arrows between the group buttons")
        << true << true << u"kampf"_qs << 0 << QList<int>{} << 1 << 1;
}

void TstWiegeTalents::groupSwitching()
{
    QFETCH(bool, rituals);
    QFETCH(bool, extras);
    QFETCH(QString, button);
    QFETCH(int, startRow);
    QFETCH(QList<int>, keys);
    QFETCH(int, group);
    QFETCH(int, row);
    // The lambda captures by reference so it can use the fetched row flags. It applies withRituals
    // first, then removes what the row turns off.
    Page p([&](THeldentyp& h) {
        withRituals(h);
        h.hasRituals = rituals;
        if (!extras)
            h.group(kExtraGroup).talents.clear();
    });
    // Before any input, the page must start on group 1 with row 1 focused.
    QCOMPARE(p.page.currentGroup(), 1);
    QCOMPARE(p.focusedRow(), 1);
    QCOMPARE(p.label(u"rituale"_qs)->isVisible(), rituals);
    if (!button.isEmpty())
        QTest::mouseClick(p.label(button), Qt::LeftButton);
    // A startRow of 0 sends no keys, even if the row lists some.
    if (startRow) {
        p.value(startRow)->setFocus();
        for (int k : keys)
            key(k);
    }
    QCOMPARE(p.page.currentGroup(), group);
    QCOMPARE(p.focusedRow(), row);
    // The landing field has its whole text selected, so typing replaces the value instead of
    // appending to it.
    QVERIFY(p.value(row)->selectedText() == p.value(row)->text());
    QCOMPARE(p.label(u"ueberschrift"_qs)->text(), p.hero().group(group).groupName);
    // The attack column ("at1") shows only in group 1.
    QCOMPARE(p.label(u"at1"_qs)->isVisible(), group == 1);
    // Rows show up to the group's size, capped at kTalentRows, and the next row is hidden. For
    // example, in group 8 with 2 extras, wert2 shows and wert3 does not.
    const int count = std::min(p.hero().group(group).count(), kTalentRows);
    QVERIFY(p.value(count)->isVisible());
    QVERIFY(count == kTalentRows || !p.value(count + 1)->isVisible());
    // Adding is offered only in the extra group and the ritual group.
    QCOMPARE(p.label(u"hinzufuegen"_qs)->isVisible(), group >= 8);
    if (group == 9)
        QCOMPARE(p.label(u"hinzufuegen"_qs)->text(), u"Ritual hinzufügen"_qs);
    // Switching groups is no change of the hero.
    QVERIFY(!p.doc().isModified());

    // The group buttons are one row for the arrows.
    if (button == u"kampf") {
        // Right moves the focus from "kampf" to "koerperlich", and Return then activates that
        // button like a click.
        p.label(u"kampf"_qs)->setFocus();
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), p.label(u"koerperlich"_qs));
        key(Qt::Key_Return);
        QCOMPARE(p.page.currentGroup(), 2);
    }
}

void TstWiegeTalents::enteredValue()
{
    // Sword fighting (12) at 5 with attack and parry 10, raised to 7 and back by typing.
    Page p([](THeldentyp& h) {
        withRituals(h);
        // Talent {1, 12} uses index 11 in the attack and parry arrays, which are 0-based.
        h.talentAt({1, 12})->value = 5;
        h.attackValues[11] = 10;
        h.parryValues[11] = 10;
    });
    p.value(12)->setFocus();
    p.value(12)->selectAll();
    GuiSupport::type(p.value(12), u"7"_qs);
    // Typing alone already marks the document modified, before the field is left.
    QVERIFY(p.doc().isModified());
    // Return stores the value and moves to row 13. The 2 points gained go one each to attack and
    // parry: 10 becomes 11 on both.
    key(Qt::Key_Return);
    QCOMPARE(p.focusedRow(), 13);
    QCOMPARE(p.hero().talentValue({1, 12}), 7);
    QCOMPARE(p.label(u"at12"_qs)->text(), u"11"_qs);
    QCOMPARE(p.label(u"pa12"_qs)->text(), u"11"_qs);
    // Entering 25 leaves 18 in the field, so the value is held to at most 18.
    enter(p.value(12), u"25"_qs);
    QCOMPARE(p.value(12)->text(), u"18"_qs);
    p.value(12)->setFocus();
    p.value(12)->selectAll();
    GuiSupport::type(p.value(12), u"5"_qs);
    // Leaving with Up also stores the value. Going back to 5 takes attack and parry back to 10
    // each.
    key(Qt::Key_Up);
    QCOMPARE(p.focusedRow(), 11);
    QCOMPARE(p.hero().talentValue({1, 12}), 5);
    QCOMPARE(p.label(u"at12"_qs)->text(), u"10"_qs);
    QCOMPARE(p.label(u"pa12"_qs)->text(), u"10"_qs);
}

void TstWiegeTalents::increaseByMouseAndKey()
{
    // One attempt left in the talents' pool: the try by key spends it and hides every talent's
    // "+"; the rituals keep theirs.
    Page p([](THeldentyp& h) {
        withRituals(h);
        h.talentIncreasesLeft = 2;
    });
    // A fixed seed makes the outcome of the random increase tries repeatable.
    p.menu.state().rng.seedRandom(5);
    QVERIFY(p.plusShown(1) && p.plusShown(20));
    // The click on "plus3" tries talent 3 of group 1 and spends one attempt from the pool of 2.
    QTest::mouseClick(p.label(u"plus3"_qs), Qt::LeftButton);
    QCOMPARE(p.hero().talentIncreasesLeft, 1);
    QCOMPARE(p.label(u"talentVersuche"_qs)->text(), u"1"_qs);
    QVERIFY(p.doc().isModified());
    // Clicking the group button focuses row 1 with its text selected, so the typed "9" replaces
    // the value.
    QTest::mouseClick(p.label(u"koerperlich"_qs), Qt::LeftButton);
    // A value typed and not yet left is stored before the try.
    GuiSupport::type(p.value(1), u"9"_qs);
    key(Qt::Key_Plus);
    // The try may fail or succeed, so the test only requires that the stored 9 did not drop.
    QVERIFY(p.hero().talentValue({2, 1}) >= 9);
    QCOMPARE(p.value(1)->text(), QString::number(p.hero().talentValue({2, 1})));
    QCOMPARE(p.hero().talentIncreasesLeft, 0);
    for (int r = 1; r <= kTalentRows; ++r)
        QVERIFY(!p.plusShown(r));
    // The emptied pool also hides "+" in the other talent groups, not only in the group where it
    // ran out.
    QTest::mouseClick(p.label(u"kampf"_qs), Qt::LeftButton);
    QVERIFY(!p.plusShown(1));
    QTest::mouseClick(p.label(u"rituale"_qs), Qt::LeftButton);
    QVERIFY(p.plusShown(1) && p.plusShown(2));
    QCOMPARE(p.label(u"ritualVersuche"_qs)->text(), u"5"_qs);
}

void TstWiegeTalents::combatClicks()
{
    // Attack 12, parry 9 over bases 9, value 3: attack is at its limit; parry takes one.
    Page p([](THeldentyp& h) {
        withRituals(h);
        h.attributes[MU] = h.attributes[IN] = h.attributes[GE] = h.attributes[KK] = 15;
        h.talentAt({1, 5})->value = 3;
        h.attackValues[4] = 12;
        h.parryValues[4] = 9;
    });
    // Attack is at its limit, so clicking it changes nothing and leaves the document unmodified.
    QTest::mouseClick(p.label(u"at5"_qs), Qt::LeftButton);
    QCOMPARE(p.label(u"at5"_qs)->text(), u"12"_qs);
    QVERIFY(!p.doc().isModified());
    // By keys: Tab reaches the parry value, Enter clicks it.
    p.label(u"pa5"_qs)->setFocus();
    key(Qt::Key_Return);
    // Clicking parry moves one point from attack to parry: 12/9 becomes 11/10.
    QCOMPARE(p.label(u"at5"_qs)->text(), u"11"_qs);
    QCOMPARE(p.label(u"pa5"_qs)->text(), u"10"_qs);
    QVERIFY(p.doc().isModified());
    // Row 17 of group 1 shows an attack value but no parry value.
    QVERIFY(!p.label(u"pa17"_qs)->isVisible() && p.label(u"at17"_qs)->isVisible());
}

void TstWiegeTalents::talentDialog_data()
{
    QTest::addColumn<QString>("group");  // the group button
    QTest::addColumn<QString>("opener"); // clicked to open the dialog
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("shown");  // name and number as the dialog opens
    QTest::addColumn<QString>("typed");  // "name|number": typed, each field entered by Enter
    QTest::addColumn<QString>("stored"); // the row's name/perLevel/increasesLeft after; empty: none
    // The typed 9 is stored as 5 increases per level, and a new talent starts with 0 increases
    // left.
    QTest::newRow("new talent") << u"zusaetzlich"_qs << u"hinzufuegen"_qs << u"Neues Talent"_qs
                                << u"unbenannt|1"_qs << u"Weberei (FF/GE/KK)|9"_qs
                                << u"Weberei (FF/GE/KK)/5/0"_qs;
    // A ritual's dialog confirms on Enter in the name field, so no number is typed and the number
    // stays at 1.
    QTest::newRow("new ritual: Enter in the name confirms")
        << u"rituale"_qs << u"hinzufuegen"_qs << u"Neues Ritual"_qs << u"unbenannt|1"_qs
        << u"Sturmruf"_qs << u"Sturmruf/1/0"_qs;
    QTest::newRow("new talent cancelled")
        << u"zusaetzlich"_qs << u"hinzufuegen"_qs << u"Neues Talent"_qs << u"unbenannt|1"_qs
        << u"Weberei|ESC"_qs << QString();
    QTest::newRow("empty name stays in the dialog")
        << u"zusaetzlich"_qs << u"hinzufuegen"_qs << u"Neues Talent"_qs << u"unbenannt|1"_qs
        << u"|3"_qs << QString();
    // In the properties of Gerberei, which withRituals gave 1 increase left, entering 4 per level
    // also sets 4 increases left.
    QTest::newRow("properties open increases")
        << u"zusaetzlich"_qs << u"name2"_qs << u"Talenteigenschaften"_qs << u"Gerberei|2"_qs
        << u"Lederei|4"_qs << u"Lederei/4/4"_qs;
    QTest::newRow("ritual properties")
        << u"rituale"_qs << u"name1"_qs << u"Ritualeigenschaften"_qs << u"Ruf der Ahnen|1"_qs
        << u"Ruf der Väter"_qs << u"Ruf der Väter/1/1"_qs;
}

void TstWiegeTalents::talentDialog()
{
    QFETCH(QString, group);
    QFETCH(QString, opener);
    QFETCH(QString, heading);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Page p;
    QTest::mouseClick(p.label(group), Qt::LeftButton);
    const int g = p.page.currentGroup();
    const int before = p.hero().group(g).count();
    // "nameN" edits row N. Adding appends, so with the 2 extras the new row is 3.
    const int row = opener.startsWith(u"name") ? opener.mid(4).toInt() : before + 1;
    // The dialog is fetched and hooked before the click that opens it, so whenActive is armed when
    // it shows.
    Tneutalent& dialog = p.page.talentDialog();
    QString seenHeading, seen;
    // stayedOpen and the seen texts are filled inside the hook and checked only after the dialog
    // has closed.
    bool stayedOpen = false;
    whenActive(&dialog, [&] {
        seenHeading = child<TZapLabel>(dialog, u"ueberschrift"_qs)->text();
        auto* name = child<TZapEdit>(dialog, u"name"_qs);
        auto* count = child<TZapEdit>(dialog, u"steigerungen"_qs);
        seen = name->text() + u'|' + count->text();
        QCOMPARE(QApplication::focusWidget(), name);
        const QStringList parts = typed.split(u'|');
        name->selectAll();
        // With the name selected, Delete clears it, which gives the empty-name case.
        if (parts[0].isEmpty())
            key(Qt::Key_Delete);
        else
            GuiSupport::type(name, parts[0]);
        key(Qt::Key_Return);
        // With an empty name, Return in the number field does not confirm; focus goes back to the
        // name. Escape then closes the dialog so the wait below can end.
        if (parts[0].isEmpty()) {
            // No name: the dialog stays, the name has the focus again.
            key(Qt::Key_Return); // in the number field
            stayedOpen = dialog.isVisible() && QApplication::focusWidget() == name;
            key(Qt::Key_Escape);
            return;
        }
        // A single typed part means a ritual, which confirmed on the name's Enter.
        if (parts.size() < 2)
            return; // a ritual's name alone confirms
        QCOMPARE(QApplication::focusWidget(), count);
        if (parts[1] == u"ESC") {
            key(Qt::Key_Escape);
            return;
        }
        count->selectAll();
        GuiSupport::type(count, parts[1]);
        key(Qt::Key_Return);
    });
    QTest::mouseClick(p.label(opener), Qt::LeftButton);
    // The dialog may close after the click returns, so QTRY_VERIFY polls until it is hidden.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(seenHeading, heading);
    QCOMPARE(seen, shown);
    if (typed.startsWith(u'|'))
        QVERIFY(stayedOpen);
    // Cancelling, or staying with an empty name, must leave the document unmodified and the
    // group's count unchanged.
    QCOMPARE(p.doc().isModified(), !stored.isEmpty());
    if (stored.isEmpty()) {
        QCOMPARE(p.hero().group(g).count(), before);
        return;
    }
    const TTalent& t = *p.hero().talentAt({g, row});
    QCOMPARE(u"%1/%2/%3"_qs.arg(t.name).arg(t.increasesPerLevel).arg(t.increasesLeft), stored);
    // Name labels carry two trailing spaces after the name.
    QCOMPARE(p.label(u"name"_qs + QString::number(row))->text(), t.name + u"  "_qs);
}

void TstWiegeTalents::deleting_data()
{
    QTest::addColumn<bool>("focusInRow");
    QTest::addColumn<int>("answer"); // Dialogs::Answer
    QTest::addColumn<QStringList>("left");
    // With "Yes", the focused row 1, Seilerei, goes and Gerberei is left.
    QTest::newRow("yes") << true << int(Answer::Yes) << QStringList{u"Gerberei"_qs};
    QTest::newRow("no") << true << int(Answer::No) << QStringList{u"Seilerei"_qs, u"Gerberei"_qs};
    // With the focus on "hinzufuegen" instead of a value field, no question is asked and nothing
    // is deleted, even though "Yes" is queued.
    QTest::newRow("without a focused value field")
        << false << int(Answer::Yes) << QStringList{u"Seilerei"_qs, u"Gerberei"_qs};
}

void TstWiegeTalents::deleting()
{
    QFETCH(bool, focusInRow);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    Page p;
    // Clicking the group focuses row 1, which is Seilerei, the talent the question names.
    QTest::mouseClick(p.label(u"zusaetzlich"_qs), Qt::LeftButton);
    if (!focusInRow)
        p.label(u"hinzufuegen"_qs)->setFocus();
    // The answer is queued before the click, because the question is asked during it.
    MessageService::setNextAnswer(Answer(answer));
    QTest::mouseClick(p.label(u"loeschen"_qs), Qt::LeftButton);
    QCOMPARE(MessageService::messages().size(), focusInRow ? 1 : 0);
    if (focusInRow)
        QCOMPARE(MessageService::lastMessage().text,
                 u"Soll \"Seilerei\" wirklich gelöscht werden?"_qs);
    QStringList names;
    for (const TTalent& t : p.hero().group(kExtraGroup).talents)
        names << t.name;
    QCOMPARE(names, left);
    QCOMPARE(p.doc().isModified(), left.size() == 1);
    // After deleting, Gerberei moves up into row 1 and row 2 hides.
    QCOMPARE(p.label(u"name1"_qs)->text(), left.first() + u"  "_qs);
    QCOMPARE(p.value(2)->isVisible(), left.size() == 2);
    if (left.size() == 1) {
        // The last one by Ctrl+Delete in its field: "Talent löschen" goes, adding stays.
        MessageService::setNextAnswer(Answer::Yes);
        QCOMPARE(p.focusedRow(), 1);
        // Ctrl+Delete deletes the focused row after the same question, using the queued "Yes".
        key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(p.hero().group(kExtraGroup).count(), 0);
        QVERIFY(!p.label(u"loeschen"_qs)->isVisible());
        QVERIFY(p.label(u"hinzufuegen"_qs)->isVisible());
    }
}

void TstWiegeTalents::ritualGroupHeading()
{
    Page p;
    // Elsewhere the heading is no control.
    QTest::mouseClick(p.label(u"ueberschrift"_qs), Qt::LeftButton);
    QVERIFY(!child<TZapEdit>(p.page, u"gruppenname"_qs)->isVisible());
    QTest::mouseClick(p.label(u"rituale"_qs), Qt::LeftButton);
    QTest::mouseClick(p.label(u"ueberschrift"_qs), Qt::LeftButton);
    auto* field = child<TZapEdit>(p.page, u"gruppenname"_qs);
    QVERIFY(field->isVisible());
    QCOMPARE(field->text(), u"Schamanenrituale"_qs);
    QCOMPARE(QApplication::focusWidget(), field);
    field->selectAll();
    GuiSupport::type(field, u"Rituale der Steppe"_qs);
    // Typing in the heading field marks the document modified before the field is left.
    QVERIFY(p.doc().isModified());
    // Posted events are flushed after Tab, and only then are the hidden field and the stored name
    // checked.
    QTest::keyClick(field, Qt::Key_Tab);
    GuiSupport::flushPostedEvents();
    QVERIFY(!field->isVisible());
    QCOMPARE(p.label(u"ueberschrift"_qs)->text(), u"Rituale der Steppe"_qs);
    QCOMPARE(p.hero().group(kRitualGroup).groupName, u"Rituale der Steppe"_qs);
}

void TstWiegeTalents::sameHeroAsVelk()
{
    // The page and velk apply the same functions with the same random sequence.
    Page p;
    // velk works on a copy of the hero saved from the page's starting state, and writes its result
    // to a separate file.
    const QString start = p.base.path + u"Helden/start.h42"_qs;
    QVERIFY(saveHero(p.hero(), start));
    const QString out = p.base.path + u"Helden/velk.h42"_qs;
    QProcess velk;
    // Each command after "--ausgabe" matches a GUI step below, in the same order. Both sides
    // consume one random sequence from seed 7, so reordering either side changes the results of
    // the tries.
    velk.start(QStringLiteral(VELK_BASE_DIR "/velk"), {u"--basis"_qs,
                                                       p.base.path,
                                                       u"--seed"_qs,
                                                       u"7"_qs,
                                                       u"held"_qs,
                                                       u"bearbeiten"_qs,
                                                       start,
                                                       u"--ausgabe"_qs,
                                                       out,
                                                       u"talent:1:12:7"_qs,
                                                       u"at:12"_qs,
                                                       u"tplus:1:3"_qs,
                                                       u"tplus:2:2"_qs,
                                                       u"tplus:2:1"_qs,
                                                       u"tplus:9:2"_qs,
                                                       u"neutalent:8:Weberei:2"_qs,
                                                       u"talentart:8:1:Seilerei (FF/KK):3"_qs,
                                                       u"tplus:8:1"_qs,
                                                       u"talentweg:8:2"_qs,
                                                       u"ritualgruppe:Rufe"_qs});
    // velk gets up to 20 seconds; on a nonzero exit, its stderr becomes the failure message.
    QVERIFY(velk.waitForFinished(20000));
    QVERIFY2(velk.exitCode() == 0, velk.readAllStandardError().constData());

    // Seeding just before the first action lines the page's random tries up with velk's "--seed
    // 7".
    p.menu.state().rng.seedRandom(7);
    enter(p.value(12), u"7"_qs);
    QTest::mouseClick(p.label(u"at12"_qs), Qt::LeftButton);
    QTest::mouseClick(p.label(u"plus3"_qs), Qt::LeftButton);
    QTest::mouseClick(p.label(u"koerperlich"_qs), Qt::LeftButton);
    QTest::mouseClick(p.label(u"plus2"_qs), Qt::LeftButton);
    // The "koerperlich" click left row 1 focused, so "+" tries talent 2/1, matching "tplus:2:1".
    key(Qt::Key_Plus); // the focused first row
    QTest::mouseClick(p.label(u"rituale"_qs), Qt::LeftButton);
    QTest::mouseClick(p.label(u"plus2"_qs), Qt::LeftButton);
    QTest::mouseClick(p.label(u"zusaetzlich"_qs), Qt::LeftButton);
    // One dialog object serves both adding and properties. The second hook is set only after the
    // first showing has closed.
    Tneutalent& dialog = p.page.talentDialog();
    whenActive(&dialog, [] {
        GuiSupport::type(QApplication::focusWidget(), u"Weberei"_qs);
        key(Qt::Key_Return);
        GuiSupport::type(QApplication::focusWidget(), u"2"_qs);
        key(Qt::Key_Return);
    });
    QTest::mouseClick(p.label(u"hinzufuegen"_qs), Qt::LeftButton);
    QTRY_VERIFY(!dialog.isVisible());
    whenActive(&dialog, [] {
        GuiSupport::type(QApplication::focusWidget(), u"Seilerei (FF/KK)"_qs);
        key(Qt::Key_Return);
        GuiSupport::type(QApplication::focusWidget(), u"3"_qs);
        key(Qt::Key_Return);
    });
    // After the dialog closes, the page is reactivated so F2 reaches row 1 and opens its
    // properties, matching "talentart:8:1".
    p.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.page));
    p.value(1)->setFocus();
    key(Qt::Key_F2);
    QTRY_VERIFY(!dialog.isVisible());
    QTest::mouseClick(p.label(u"plus1"_qs), Qt::LeftButton);
    // Focusing row 2, Weberei, makes "loeschen" delete it, matching "talentweg:8:2".
    p.value(2)->setFocus();
    MessageService::setNextAnswer(Answer::Yes);
    QTest::mouseClick(p.label(u"loeschen"_qs), Qt::LeftButton);
    QTest::mouseClick(p.label(u"rituale"_qs), Qt::LeftButton);
    QTest::mouseClick(p.label(u"ueberschrift"_qs), Qt::LeftButton);
    auto* heading = child<TZapEdit>(p.page, u"gruppenname"_qs);
    heading->selectAll();
    GuiSupport::type(heading, u"Rufe"_qs);
    QTest::keyClick(heading, Qt::Key_Return);

    THeldentyp fromVelk;
    QVERIFY(loadHero(fromVelk, out, p.menu.state().catalogs.talents));
    // Comparing the extra group, group 2 and the pool first gives a readable difference before the
    // whole-hero comparison.
    QCOMPARE(fromVelk.group(kExtraGroup).talents, p.hero().group(kExtraGroup).talents);
    QCOMPARE(fromVelk.group(2).talents, p.hero().group(2).talents);
    QCOMPARE(fromVelk.talentIncreasesLeft, p.hero().talentIncreasesLeft);
    QVERIFY(fromVelk == p.hero());
}

void TstWiegeTalents::helpPages()
{
    // F1 on the page and in its dialog shows a page that exists.
    Page p;
    // The value field and the dialog must both resolve to the help page "talente", and its HTML
    // file must exist under kData.
    for (const QWidget* w : {static_cast<const QWidget*>(p.value(1)),
                             static_cast<const QWidget*>(&p.page.talentDialog())}) {
        const QString page = helpPageFor(w);
        QCOMPARE(page, u"talente"_qs);
        QVERIFY(QFile::exists(kData + u"Hilfe/Wiege/"_qs + page + u".html"_qs));
    }
}

// QTEST_MAIN supplies main. It creates the QApplication that the widgets and focus handling need,
// then runs the slots.
QTEST_MAIN(TstWiegeTalents)
#include "tst_wiege_talents.moc"
