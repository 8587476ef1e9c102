// The hero type editor driven as a user drives it: entering from the main menu or the command
// line, the basic values screen with its value chooser, the further details screen with its
// table editor and lists, switching, loading, saving and closing with their questions.
#include "menu.h"
#include "prototype_basic.h"
#include "prototype_editor.h"
#include "prototype_misc.h"
#include "wiegestate.h"

#include "hero/herotypeedit.h"
#include "uikit/dialogs.h"
#include "uikit/helpviewer.h"

#include "../testsupport.h"
#include "guisupport.h"
#include "wiegesupport.h"

#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

using Dialogs::Answer;

// Shared with the other window tests; this one asks nothing modally.
[[maybe_unused]] void (*const kOnceShown)(QWidget*, std::function<void()>) = onceShown;

namespace {

// The menu with the editor open on a shipped type (or a new one).
struct Editor {
    // Declared before the menu because members are built in declaration order, and the menu takes
    // its base folder and start settings from this object.
    Base base;
    // Built with no command-line files, so the editor opens only through the click in the
    // constructor below.
    Tmenu menu{base.path, base.start, {}};
    // These references are bound while the Editor is built, before the constructor body shows the
    // menu. The screens exist from then on, whether visible or not.
    TTypeEditor& editor = menu.typeEditor();
    Tprototyp_basic& basic = editor.basicScreen();
    Tprototyp_misc& misc = editor.otherScreen();

    // With an empty name the file chooser is answered as cancelled, which gives the new type that
    // newTypeFromTheMenu checks. Otherwise it is answered with the shipped file under Heldentypen.
    // The answer is queued before the click because the click is what asks for the file.
    explicit Editor(const QString& type = {})
    {
        if (type.isEmpty())
            Dialogs::setNextFileCancelled();
        else
            Dialogs::setNextFile(base.path + u"Heldentypen/"_qs + type);
        menu.show();
        click(menu, u"heldentyp"_qs);
    }
    HeroTypeDocument& document() { return editor.document(); }
    const TPrototyp& type() { return editor.document().type(); }
    TZapEdit* field(QWidget& screen, const QString& name) { return child<TZapEdit>(screen, name); }
    void toOther()
    {
        // Goes through the button a user clicks, so the checks the screen makes on the way are run
        // too.
        click(basic, u"sonstiges"_qs);
        QVERIFY(misc.isVisible());
    }
    // Types the rows into the table editor (the rest emptied).
    void typeRows(const QList<DieRow>& rows)
    {
        // Emptied first so that rows beyond the list end up blank. setText fills the fields
        // without key events and without validation, which the tests then trigger on purpose.
        misc.clearRows();
        for (int r = 0; r < rows.size(); ++r) {
            misc.rangeField(r)->setText(rows[r].range);
            misc.textField(r)->setText(rows[r].text);
        }
    }
};

} // namespace

class TstWiegeTypeEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function, so the queued file answers and the recorded choices start
    // from that test's own calls.
    void init() { Dialogs::reset(); }

    void newTypeFromTheMenu();
    void chosenTypeAndCommandLine();
    void unreadableTypeGivesANewOne();
    void fields_data();
    void fields();
    void renamingFollowsInTitlesAndFileName();
    void astralEnergyEnables();
    void requirementsByMouse();
    void requirementsByKeys();
    void tableValidation_data();
    void tableValidation();
    void tableKeysAndHelpList();
    void invalidTableSwitchesButKeepsTheScreenOpen();
    void measuresAbilitiesAndLists();
    void closingQuestions_data();
    void closingQuestions();
    void loadingAsksFirst();
    void failedSaveKeepsTheFlag();
    void savedTypeReadsBack();
    void f1PagesExist();
};

void TstWiegeTypeEditor::newTypeFromTheMenu()
{
    Editor e;
    // Opening from the menu asks which type to start from; cancelling that question is what gives
    // a new type.
    QCOMPARE(Dialogs::fileChoices().first().title, u"Ursprungs-Heldentyp wählen"_qs);
    QVERIFY(e.basic.isVisible());
    // Polled, because the menu hides itself only once the screen is up.
    QTRY_VERIFY(!e.menu.isVisible());
    // A new type counts as changed from the start, which is why closing it asks below.
    QVERIFY(e.document().isModified());
    QCOMPARE(e.type().typeName, u"Abenteurer"_qs);
    QCOMPARE(e.basic.titel(), u"Abenteurer"_qs);
    QCOMPARE(e.field(e.basic, u"le"_qs)->text(), u"30"_qs);
    // The screens of a later version are there, but closed.
    for (const QString& name : {u"talente"_qs, u"zauber"_qs}) {
        QVERIFY(!child<TZapLabel>(e.basic, name)->isEnabled());
        QCOMPARE(child<TZapLabel>(e.basic, name)->toolTip(), Tmenu::kLaterHint);
    }
    // Saving proposes the type's name.
    Dialogs::setNextFileCancelled();
    click(e.basic, u"speichern"_qs);
    QCOMPARE(Dialogs::fileChoices().last().proposedName, u"Abenteurer.p42"_qs);
    QCOMPARE(Dialogs::fileChoices().last().filters, u"Heldentyp *.p42"_qs);
    // A new type asks before it closes.
    MessageService::setNextAnswer(Answer::No);
    e.basic.close();
    QCOMPARE(MessageService::lastMessage().text, kTypeSaveQuestion);
    QVERIFY(!e.basic.isVisible());
    QTRY_VERIFY(e.menu.isVisible());
}

void TstWiegeTypeEditor::chosenTypeAndCommandLine()
{
    {
        Editor e(u"Söldner.p42"_qs);
        QVERIFY(!e.document().isModified());
        QCOMPARE(e.basic.titel(), e.type().typeName);
        QCOMPARE(e.field(e.basic, u"le"_qs)->text(), QString::number(e.type().le));
        // The shipped Söldner has a requirement on the first attribute only. Its label shows ">11"
        // and the second label is hidden.
        QCOMPARE(e.basic.requirementLabel(0)->text(), u">11"_qs);
        QVERIFY(!e.basic.requirementLabel(1)->isVisible());
        // Closing an unchanged type asks nothing, so no message at all is recorded.
        e.basic.close(); // unchanged: no question
        QVERIFY(MessageService::messages().isEmpty());
    }
    Base base;
    // A file given at the start opens the editor on that type with no chooser. The test polls
    // because this happens after show.
    Tmenu menu(base.path, base.start, {base.path + u"Heldentypen/Hofmagier.p42"_qs});
    menu.show();
    QTRY_VERIFY(menu.typeEditor().basicScreen().isVisible());
    QCOMPARE(menu.typeEditor().document().currentFileName(), u"Hofmagier.p42"_qs);
    // Hofmagier has astral energy, unlike Söldner, which astralEnergyEnables relies on.
    QVERIFY(menu.typeEditor().document().type().ae > 0);
    QVERIFY(!menu.typeEditor().document().isModified());
    QTRY_VERIFY(!menu.isVisible());
}

void TstWiegeTypeEditor::unreadableTypeGivesANewOne()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    Dialogs::setNextFile(base.path + u"Heldentypen/fehlt.p42"_qs);
    MessageService::setNextAnswer(Answer::Ok);
    menu.editHeroType();
    // The message names only the file, not its folder.
    QCOMPARE(MessageService::lastMessage().text,
             u"\"fehlt.p42\": Die Datei kann nicht gelesen werden."_qs);
    TTypeEditor& editor = menu.typeEditor();
    QVERIFY(editor.basicScreen().isVisible());
    // The fallback is the same new type as a cancelled chooser: it is named Abenteurer, its talent
    // groups are filled from the catalog, and it counts as changed.
    QCOMPARE(editor.document().type().typeName, u"Abenteurer"_qs);
    QCOMPARE(editor.document().type().talentGroups[0].count(),
             menu.state().catalogs.talents[0].count());
    QVERIFY(editor.document().isModified());
}

// Each row holds the field's object name, the text typed, and the text the field shows (and the
// type stores) after leaving it. The last column is an AE value entered first, for fields that
// stay disabled while AE is 0.
void TstWiegeTypeEditor::fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ae"); // typed into the AE field first when not empty
    QTest::newRow("le as typed") << "le"
                                 << "45"
                                 << "45"
                                 << "";
    // 301 is one above the upper bound and comes back as 300.
    QTest::newRow("le above") << "le"
                              << "301"
                              << "300"
                              << "";
    QTest::newRow("le no number") << "le"
                                  << "x"
                                  << "1"
                                  << "";
    // Spell increases stay disabled without astral energy, so AE 12 is typed first; 150 comes back
    // as 100.
    QTest::newRow("ZF 150") << "spellIncreasesPerLevel"
                            << "150"
                            << "100"
                            << "12";
    QTest::newRow("shift above") << "talentToSpellShiftPerLevel"
                                 << "31"
                                 << "30"
                                 << "12";
    QTest::newRow("MR below") << "mrBonus"
                              << "-21"
                              << "-20"
                              << "";
    QTest::newRow("BE above") << "beReduction"
                              << "11"
                              << "10"
                              << "";
    QTest::newRow("GS") << "gs"
                        << "8"
                        << "8"
                        << "";
    QTest::newRow("KE above") << "ke"
                              << "1001"
                              << "1000"
                              << "";
    QTest::newRow("TAW") << "talentIncreasesPerLevel"
                         << "-1"
                         << "0"
                         << "";
    QTest::newRow("dice in upper case") << "leGrowthDice"
                                        << "w6+2"
                                        << "W6+2"
                                        << "";
    // Dice are rebuilt from their parts. The leading "+", the doubled "w" and the trailing "-" are
    // dropped and the letters become upper case, giving "2W6+W8".
    QTest::newRow("dice repaired") << "leGrowthDice"
                                   << "+2w6ww8-"
                                   << "2W6+W8"
                                   << "";
    QTest::newRow("AE without range") << "ae"
                                      << "1500"
                                      << "1500"
                                      << "";
}

void TstWiegeTypeEditor::fields()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, ae);
    Editor e(u"Söldner.p42"_qs);
    if (!ae.isEmpty())
        enter(e.field(e.basic, u"ae"_qs), ae);
    TZapEdit* field = e.field(e.basic, name);
    QVERIFY(field->isEnabled());
    // enter types the text and leaves the field, which is where the correction happens.
    enter(field, typed);
    QCOMPARE(field->text(), shown);
    // findTypeField maps the object name to a pointer to the TPrototyp member behind the field,
    // either integer or text. The stored value is read through that pointer and compared, as text,
    // with what the field shows.
    const TypeField* f = findTypeField(name);
    const QString stored = f->kind == TypeField::Integer ? QString::number(e.type().*(f->integer))
                                                         : e.type().*(f->text);
    QCOMPARE(stored, shown);
    QVERIFY(e.document().isModified());
}

void TstWiegeTypeEditor::renamingFollowsInTitlesAndFileName()
{
    Editor e(u"Söldner.p42"_qs);
    enter(e.field(e.basic, u"typenbezeichnung"_qs), u"Wache/Nord"_qs);
    QCOMPARE(e.type().typeName, u"Wache/Nord"_qs);
    QCOMPARE(e.basic.titel(), u"Wache/Nord"_qs);
    // Both screens take the type name as their title, not only the one on view.
    QCOMPARE(e.misc.titel(), u"Wache/Nord"_qs);
    Dialogs::setNextFileCancelled();
    click(e.basic, u"speichern"_qs);
    // The proposal replaces "/" with "_" and adds ".p42".
    QCOMPARE(Dialogs::fileChoices().last().proposedName, u"Wache_Nord.p42"_qs);
}

void TstWiegeTypeEditor::astralEnergyEnables()
{
    Editor e(u"Söldner.p42"_qs);
    auto* separate = child<QCheckBox>(e.basic, u"leAeSeparate"_qs);
    TZapEdit* ae = e.field(e.basic, u"ae"_qs);
    TZapEdit* spells = e.field(e.basic, u"spellIncreasesPerLevel"_qs);
    TZapEdit* aeDice = e.field(e.basic, u"aeGrowthDice"_qs);
    // Söldner has no astral energy, so all three start disabled.
    QVERIFY(!spells->isEnabled() && !separate->isEnabled() && !aeDice->isEnabled());
    // Typing enables at once, before the field is left.
    ae->setFocus();
    ae->selectAll();
    QTest::keyClicks(ae, u"5"_qs);
    // AE alone enables the spell increases, the separate box and the mage box. The AE dice also
    // need the separate box checked.
    QVERIFY(spells->isEnabled() && separate->isEnabled() && !aeDice->isEnabled());
    QVERIFY(child<QCheckBox>(e.basic, u"mageType"_qs)->isEnabled());
    // Clicking the caption toggles the box beside it.
    click(e.basic, u"leAeSeparateTitel"_qs);
    QVERIFY(separate->isChecked());
    QVERIFY(aeDice->isEnabled());
    QVERIFY(e.type().leAeSeparate);
    // A text that is no number changes nothing.
    QTest::keyClick(ae, Qt::Key_Backspace);
    QTest::keyClicks(ae, u"x"_qs);
    QVERIFY(aeDice->isEnabled());
    // 0 disables them again, and the AE dice follow even though the box stays checked.
    enter(ae, u"0"_qs);
    QVERIFY(!spells->isEnabled() && !aeDice->isEnabled());
    // Rituals.
    TZapEdit* rituals = e.field(e.basic, u"ritualIncreasesPerLevel"_qs);
    // The ritual field follows hasRituals both before and after the box is clicked, whatever the
    // type starts with.
    QCOMPARE(rituals->isEnabled(), e.type().hasRituals);
    child<QCheckBox>(e.basic, u"hasRituals"_qs)->click();
    QCOMPARE(rituals->isEnabled(), e.type().hasRituals);
}

void TstWiegeTypeEditor::requirementsByMouse()
{
    Editor e(u"Söldner.p42"_qs);
    // Cleared so that isModified at the end proves the chooser's value set it.
    e.document().setModified(false);
    // KK " >" 14.
    click(e.basic, u"kk"_qs);
    QVERIFY(e.basic.chooserOpen());
    // For KK the chooser offers only the values in that attribute's range: 14 but not 8.
    QVERIFY(!e.basic.valueButton(8)->isVisible() && e.basic.valueButton(14)->isVisible());
    // While the chooser is open, names and labels take no clicks.
    click(e.basic, u"mu"_qs);
    click(e.basic, u"muVoraussetzung"_qs);
    QCOMPARE(e.type().attributes[0], 1011);
    QTest::mouseClick(e.basic.operatorButton(), Qt::LeftButton);
    QCOMPARE(e.basic.operatorButton()->text(), u" >"_qs);
    QTest::mouseClick(e.basic.operatorButton(), Qt::LeftButton);
    QCOMPARE(e.basic.operatorButton()->text(), u">="_qs);
    QTest::mouseClick(e.basic.operatorButton(), Qt::LeftButton);
    // Three clicks on the operator and then value 14 store 1014, which the label shows as ">14".
    // Choosing a value closes the chooser and marks the type changed.
    QTest::mouseClick(e.basic.valueButton(14), Qt::LeftButton);
    QVERIFY(!e.basic.chooserOpen());
    QCOMPARE(e.type().attributes[6], 1014);
    QCOMPARE(e.basic.requirementLabel(6)->text(), u">14"_qs);
    QVERIFY(e.document().isModified());

    // TA " <" 5: the operator cycles through all four.
    click(e.basic, u"ta"_qs);
    // TA is a bad quality, and its values start lower: 2 is shown, 10 is not.
    QVERIFY(e.basic.valueButton(2)->isVisible() && !e.basic.valueButton(10)->isVisible());
    for (const QString& shown : {u" >"_qs, u"<="_qs, u" <"_qs}) {
        QTest::mouseClick(e.basic.operatorButton(), Qt::LeftButton);
        QCOMPARE(e.basic.operatorButton()->text(), shown);
    }
    QTest::mouseClick(e.basic.valueButton(5), Qt::LeftButton);
    // " <" with 5 is stored as -1005. TA is the fourth bad quality, and its label is number 10
    // below.
    QCOMPARE(e.type().badQualities[3], -1005);

    // A click on a label removes its requirement.
    click(e.basic, u"muVoraussetzung"_qs);
    QCOMPARE(e.type().attributes[0], 0);
    QVERIFY(!e.basic.requirementLabel(0)->isVisible());

    // Shown again from the type: the editor's forms.
    e.basic.showType();
    QCOMPARE(e.basic.requirementLabel(6)->text(), u">14"_qs);
    QCOMPARE(e.basic.requirementLabel(10)->text(), u"<5"_qs);
}

void TstWiegeTypeEditor::requirementsByKeys()
{
    Editor e;
    // Key events reach only the focused widget of the active window.
    e.basic.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.basic));
    // Name button 7 is AG, whose requirement ends up in badQualities[0].
    TZapLabel* ag = e.basic.nameButton(7);
    ag->setFocus();
    QTest::keyClick(ag, Qt::Key_Space);
    QVERIFY(e.basic.chooserOpen());
    // The focus starts on the first value; Left reaches the operator.
    QCOMPARE(QApplication::focusWidget(), e.basic.valueButton(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), e.basic.operatorButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(e.basic.operatorButton()->text(), u"<="_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Pressing Right twice from the operator moves onto the values. Return takes the focused one,
    // stores -3 and gives focus back to the name button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(e.type().badQualities[0], -3);
    QCOMPARE(QApplication::focusWidget(), ag);
    // Escape closes the chooser without a value.
    QTest::keyClick(ag, Qt::Key_Space);
    // Escape only closes the chooser, not the screen, and the stored value stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!e.basic.chooserOpen());
    QVERIFY(e.basic.isVisible());
    QCOMPARE(e.type().badQualities[0], -3);
}

void TstWiegeTypeEditor::tableValidation_data()
{
    // rows are typed as given, and messages are the error texts in order. shown is the table after
    // a successful validation, left empty for rows that must be refused.
    QTest::addColumn<QList<DieRow>>("rows");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<DieRow>>("shown"); // after a good validation
    QTest::newRow("one row 1-20") << QList<DieRow>{{u"1-20"_qs, u"grau"_qs}} << QStringList{}
                                  << QList<DieRow>{{u"1-20"_qs, u"grau"_qs}};
    // Given out of order and with spaces, the rows come back sorted by range and trimmed: " 6-10"
    // moves to second place, and "11 - 15" becomes "11-15".
    QTest::newRow("four-row hair table") << QList<DieRow>{{u"1-5"_qs, u"blond"_qs},
                                                          {u"11 - 15"_qs, u"blond"_qs},
                                                          {u" 6-10"_qs, u"braun"_qs},
                                                          {u"16-20"_qs, u"braun"_qs}}
                                         << QStringList{}
                                         << QList<DieRow>{{u"1-5"_qs, u"blond"_qs},
                                                          {u"6-10"_qs, u"braun"_qs},
                                                          {u"11-15"_qs, u"blond"_qs},
                                                          {u"16-20"_qs, u"braun"_qs}};
    // 1-10 and 10-20 both hold 10.
    QTest::newRow("overlap") << QList<DieRow>{{u"1-10"_qs, u"a"_qs}, {u"10-20"_qs, u"b"_qs}}
                             << QStringList{kOverlapError} << QList<DieRow>{};
    // No row holds 11.
    QTest::newRow("gap") << QList<DieRow>{{u"1-10"_qs, u"a"_qs}, {u"12-20"_qs, u"b"_qs}}
                         << QStringList{kIncompleteError} << QList<DieRow>{};
    // "20-11" runs downwards, and the table then also lacks 11 to 20, so both errors are told in
    // that order.
    QTest::newRow("descending then gap")
        << QList<DieRow>{{u"1-10"_qs, u"a"_qs}, {u"20-11"_qs, u"b"_qs}}
        << QStringList{kDescendingError, kIncompleteError} << QList<DieRow>{};
}

void TstWiegeTypeEditor::tableValidation()
{
    QFETCH(QList<DieRow>, rows);
    QFETCH(QStringList, messages);
    QFETCH(QList<DieRow>, shown);
    Editor e(u"Söldner.p42"_qs);
    e.toOther();
    // Copied to show that a refused table leaves the stored values alone.
    const auto before = e.type().hairColours;
    e.typeRows(rows);
    // Cleared so that only the messages from validation are compared, not those from loading.
    MessageService::reset();
    // Returns true exactly when the data row expects a table to be shown.
    QCOMPARE(e.misc.validateTable(), shown.size() > 0);
    QStringList said;
    for (const MessageService::Message& m : MessageService::messages())
        said << m.text;
    QCOMPARE(said, messages);
    if (shown.isEmpty()) {
        QVERIFY(e.type().hairColours == before);
        // A refused table puts the focus on the first range field and keeps the rows as typed.
        QCOMPARE(e.misc.focusWidget(), e.misc.rangeField(0));
        // The screen keeps the rows as typed.
        QCOMPARE(e.misc.rangeField(1)->text(), rows[1].range);
        return;
    }
    // Rows beyond the given ones must be empty, up to kDieTableSize.
    for (int r = 0; r < kDieTableSize; ++r)
        QCOMPARE(e.misc.rows()[r], r < shown.size() ? shown[r] : DieRow{});
}

void TstWiegeTypeEditor::tableKeysAndHelpList()
{
    Editor e(u"Söldner.p42"_qs);
    e.toOther();
    e.misc.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.misc));
    const auto focused = [] { return QApplication::focusWidget(); };
    e.misc.rangeField(0)->setFocus();
    // Return walks from range field to text field, then on to the next row's range field.
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(focused(), e.misc.textField(0));
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(focused(), e.misc.rangeField(1));
    // Up and Down stay in their column and stop at the first and the last row.
    QTest::keyClick(focused(), Qt::Key_Down);
    QCOMPARE(focused(), e.misc.rangeField(2));
    QTest::keyClick(focused(), Qt::Key_Up);
    QTest::keyClick(focused(), Qt::Key_Up);
    QTest::keyClick(focused(), Qt::Key_Up);
    QCOMPARE(focused(), e.misc.rangeField(0)); // not before the first row
    // end(false) and home(false) move the cursor without selecting. Right and Left leave the field
    // only at the end or start of its text.
    e.misc.rangeField(0)->end(false);
    QTest::keyClick(focused(), Qt::Key_Right);
    QCOMPARE(focused(), e.misc.textField(0));
    e.misc.textField(0)->home(false);
    QTest::keyClick(focused(), Qt::Key_Left);
    QCOMPARE(focused(), e.misc.rangeField(0));
    e.misc.rangeField(19)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Down);
    QCOMPARE(focused(), e.misc.rangeField(19)); // nor beyond the last

    // Insert in a text field: the help list; its entry goes into the row.
    e.misc.textField(3)->setFocus();
    // Insert opens the help list for the table's kind. The hair colour list has five groups, each
    // with a submenu.
    QTest::keyClick(focused(), Qt::Key_Insert);
    QMenu* menu = e.misc.helpMenu();
    QVERIFY(menu);
    QStringList groups;
    for (QAction* a : menu->actions())
        groups << a->text();
    QCOMPARE(groups, (QStringList{"blond", "rot", "braun", "schwarz", "sonstige"}));
    // The fifth entry of the "rot" group goes into the focused row's text.
    menu->actions()[1]->menu()->actions()[4]->trigger();
    QCOMPARE(e.misc.textField(3)->text(), u"kastanienrot"_qs);
    menu->close();
    // The estates end with the type's own name.
    click(e.misc, u"stand"_qs);
    e.misc.textField(0)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Insert);
    QCOMPARE(e.misc.helpMenu()->actions().last()->text(), e.type().typeName);
    e.misc.helpMenu()->close();
}

void TstWiegeTypeEditor::invalidTableSwitchesButKeepsTheScreenOpen()
{
    Editor e(u"Söldner.p42"_qs);
    e.toOther();
    const auto before = e.type().hairColours;
    e.typeRows({{u"1-10"_qs, u"a"_qs}, {u"10-20"_qs, u"b"_qs}});
    click(e.misc, u"daten"_qs);
    // The switch reports the error but still happens, and the stored hair colours stay as before.
    QCOMPARE(MessageService::lastMessage().text, kOverlapError);
    QVERIFY(e.basic.isVisible());
    QVERIFY(!e.misc.isVisible());
    QVERIFY(e.type().hairColours == before);

    click(e.basic, u"sonstiges"_qs);
    // A change to the type, so that closing below has something to ask about.
    click(e.misc, u"sofortAlle"_qs);
    e.typeRows({{u"1-10"_qs, u"a"_qs}, {u"12-20"_qs, u"b"_qs}});
    // A table with a gap refuses to close even after "NEIN": the question is asked, then
    // validation keeps the screen open.
    MessageService::setNextAnswer(Answer::No);
    e.misc.close();
    QCOMPARE(MessageService::messages().last().text, kTypeSaveQuestion);
    QVERIFY(e.misc.isVisible());
    // Made whole, the table lets the screen close.
    e.typeRows({{u"1-20"_qs, u"a"_qs}});
    MessageService::setNextAnswer(Answer::No);
    e.misc.close();
    QVERIFY(!e.misc.isVisible());
    QTRY_VERIFY(e.menu.isVisible());
}

void TstWiegeTypeEditor::measuresAbilitiesAndLists()
{
    Editor e(u"Söldner.p42"_qs);
    e.toOther();
    // The height takes dice and upper-cases them, while the weight is a plain number.
    enter(e.field(e.misc, u"groesse"_qs), u"160+w20"_qs);
    QCOMPARE(e.type().heightDice, u"160+W20"_qs);
    enter(e.field(e.misc, u"gewicht"_qs), u"95"_qs);
    QCOMPARE(e.type().weightOffset, 95);

    click(e.misc, u"sofortAlle"_qs);
    QVERIFY(e.type().allSpecialAbilitiesAtOnce);
    click(e.misc, u"nachUndNach"_qs);
    QVERIFY(!e.type().allSpecialAbilitiesAtOnce);

    auto* abilities = child<QPlainTextEdit>(e.misc, u"sonderfertigkeiten"_qs);
    e.misc.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.misc));
    // The list is read into the type when the field loses focus, here through Tab. The trailing
    // empty line gives no entry.
    abilities->setFocus();
    abilities->setPlainText(u"Schildwall\nSturmangriff\n"_qs);
    QTest::keyClick(abilities, Qt::Key_Tab);
    QCOMPARE(e.type().specialAbilities, (QStringList{"Schildwall", "Sturmangriff"}));

    // A list saved and loaded, in the list folder.
    QTemporaryDir dir;
    const QString list = dir.filePath(u"krieger.sli"_qs);
    Dialogs::setNextFile(list);
    click(e.misc, u"listeSpeichern"_qs);
    QCOMPARE(Dialogs::fileChoices().last().title, u"Sonderliste speichern"_qs);
    QCOMPARE(Dialogs::fileChoices().last().proposedName, u"unbenannt.sli"_qs);
    QVERIFY(Dialogs::fileChoices().last().startFolder.contains(u"Sonderfertigkeiten"_qs));
    // Lists are written with CRLF after each line, the last one included.
    QCOMPARE(TestSupport::readBytes(list), QByteArray("Schildwall\r\nSturmangriff\r\n"));

    // "K\xe4ltefest" holds a single Latin-1 byte for "ä" and reads back as "Kältefest". The CRLF
    // endings are dropped on reading.
    QVERIFY(TestSupport::writeBytes(list, "Bannkreis\r\nK\xe4ltefest\r\n"));
    // Cleared so that the load must set the flag.
    e.document().setModified(false);
    Dialogs::setNextFile(list);
    click(e.misc, u"listeLaden"_qs);
    QCOMPARE(Dialogs::fileChoices().last().filters, u"Sonderlisten *.sli"_qs);
    QCOMPARE(abilities->toPlainText(), u"Bannkreis\nKältefest"_qs);
    QCOMPARE(e.type().specialAbilities, (QStringList{u"Bannkreis"_qs, u"Kältefest"_qs}));
    QVERIFY(e.document().isModified());

    // Deleting asks first: "NEIN" keeps both entries, and "JA" empties both the type and the
    // field.
    MessageService::setNextAnswer(Answer::No);
    click(e.misc, u"listeLoeschen"_qs);
    QCOMPARE(MessageService::lastMessage().text, kAbilitiesDeleteQuestion);
    QCOMPARE(e.type().specialAbilities.size(), 2);
    MessageService::setNextAnswer(Answer::Yes);
    click(e.misc, u"listeLoeschen"_qs);
    QVERIFY(e.type().specialAbilities.isEmpty());
    QVERIFY(abilities->toPlainText().isEmpty());
}

void TstWiegeTypeEditor::closingQuestions_data()
{
    // answer is the reply to the save question, and fileChosen says whether the save chooser gets
    // a file. closes says whether the screen goes away, and saved whether the file is written and
    // the flag cleared.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("ABBRUCH") << int(Answer::Cancel) << false << false << false;
    QTest::newRow("JA, chooser cancelled") << int(Answer::Yes) << false << false << false;
    // Only a completed save lets "JA" close the screen.
    QTest::newRow("JA, saved") << int(Answer::Yes) << true << true << true;
    QTest::newRow("NEIN") << int(Answer::No) << false << true << false;
}

void TstWiegeTypeEditor::closingQuestions()
{
    QFETCH(int, answer);
    QFETCH(bool, fileChosen);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    Editor e(u"Söldner.p42"_qs);
    // An accepted LE value marks the type changed, so closing asks.
    enter(e.field(e.basic, u"le"_qs), u"44"_qs);
    const QString path = e.base.path + u"Heldentypen/neu.p42"_qs;
    // Both answers are queued before close: the question uses the first, and a save uses the
    // chooser's.
    MessageService::setNextAnswer(Answer(answer));
    if (fileChosen)
        Dialogs::setNextFile(path);
    else
        Dialogs::setNextFileCancelled();
    e.basic.close();
    QCOMPARE(MessageService::lastMessage().buttons, MessageService::Buttons::YesNoCancel);
    QCOMPARE(e.basic.isVisible(), !closes);
    QCOMPARE(QFile::exists(path), saved);
    // The flag is cleared exactly when the file was written.
    QCOMPARE(e.document().isModified(), !saved);
}

void TstWiegeTypeEditor::loadingAsksFirst()
{
    Editor e(u"Söldner.p42"_qs);
    e.toOther();
    click(e.misc, u"sofortAlle"_qs);
    MessageService::setNextAnswer(Answer::Cancel);
    click(e.misc, u"laden"_qs);
    QCOMPARE(MessageService::lastMessage().text, kTypeSaveQuestion);
    // "ABBRUCH" stops before the chooser, so the only recorded choice is the one the Editor made
    // on opening.
    QCOMPARE(Dialogs::fileChoices().size(), 1);

    // "NEIN" discards the change and loads the chosen type, which then counts as unchanged.
    MessageService::setNextAnswer(Answer::No);
    Dialogs::setNextFile(e.base.path + u"Heldentypen/Hofmagier.p42"_qs);
    click(e.misc, u"laden"_qs);
    QCOMPARE(Dialogs::fileChoices().last().title, u"Heldentyp laden"_qs);
    QVERIFY(!e.document().isModified());
    QCOMPARE(e.document().currentFileName(), u"Hofmagier.p42"_qs);
    // The screen on view shows the loaded type.
    QCOMPARE(e.misc.titel(), e.type().typeName);
    // compressedRows turns the stored per-roll values into table rows, and the first must match
    // what the screen shows.
    QCOMPARE(e.misc.rows()[0], compressedRows(e.type().hairColours)[0]);
}

void TstWiegeTypeEditor::failedSaveKeepsTheFlag()
{
    Editor e;
    Dialogs::setNextFile(e.base.path + u"fehlt/x.p42"_qs);
    MessageService::setNextAnswer(Answer::Ok);
    click(e.basic, u"speichern"_qs);
    // The message names only the file, and the type stays changed for another try.
    QCOMPARE(MessageService::lastMessage().text, u"\"x.p42\" konnte NICHT gespeichert werden!"_qs);
    QVERIFY(e.document().isModified());
}

void TstWiegeTypeEditor::savedTypeReadsBack()
{
    Editor e(u"Söldner.p42"_qs);
    enter(e.field(e.basic, u"typenbezeichnung"_qs), u"Torwache"_qs);
    click(e.basic, u"ge"_qs);
    QTest::mouseClick(e.basic.valueButton(13), Qt::LeftButton);
    e.toOther();
    click(e.misc, u"stand"_qs);
    // The estates table becomes "1-19" and "20".
    e.typeRows({{u"1-19"_qs, u"arm"_qs}, {u"20"_qs, u"reich"_qs}});
    const QString path = e.base.path + u"Heldentypen/Torwache.p42"_qs;
    Dialogs::setNextFile(path);
    click(e.misc, u"speichern"_qs);
    QVERIFY(!e.document().isModified());
    TPrototyp read;
    // Read back with the same talent catalog, the whole type equals the one in the editor.
    QVERIFY(loadHeroType(read, path, e.menu.state().catalogs.talents).ok());
    QVERIFY(read == e.type());
    QCOMPARE(read.attributes[5], 13);
    // Row "1-19" fills the entries for rolls 1 to 19, so index 18, which is roll 19, holds "arm".
    QCOMPARE(read.estates[18], u"arm"_qs);
    QCOMPARE(read.typeName, u"Torwache"_qs);
}

void TstWiegeTypeEditor::f1PagesExist()
{
    Editor e;
    const QString pages = QStringLiteral(VELK_SOURCE_DIR "/data/Hilfe/Wiege/");
    for (QWidget* w : {static_cast<QWidget*>(e.field(e.basic, u"le"_qs)),
                       static_cast<QWidget*>(e.basic.operatorButton()),
                       static_cast<QWidget*>(e.misc.textField(4)),
                       static_cast<QWidget*>(e.field(e.misc, u"groesse"_qs))}) {
        const QString page = helpPageFor(w);
        // Each widget must name a page and that page must exist. The object name tells which
        // widget failed.
        QVERIFY2(!page.isEmpty() && QFile::exists(pages + page + u".html"_qs),
                 qPrintable(w->objectName()));
    }
    // The table fields share the page of the further details screen.
    QCOMPARE(helpPageFor(e.misc.textField(4)), u"heldentyp_sonstiges"_qs);
}

QTEST_MAIN(TstWiegeTypeEditor)
#include "tst_wiege_typeeditor.moc"
