// The group manager's window, offscreen, on a temporary base folder.
#include "group_main.h"

#include "common/messageroutes.h"
#include "common/random.h"
#include "gruppe/heroimport.h"
#include "gruppe/talentcheck.h"
#include "suite/suiteipc.h"
#include "uikit/dialogs.h"
#include "uikit/helpviewer.h"
#include "uikit/messageservice.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include "../testsupport.h"
#include "guisupport.h"

#include <memory>

using MessageService::Answer;
using TestSupport::readBytes;

namespace {

// The group file's heroes; a note of a cut file is the test's own concern.
QList<theldinfo> groupIn(const QString& base)
{
    QList<theldinfo> heroes;
    // readGroup's outcome is deliberately discarded; whatever heroes it put into the list are
    // returned, which is an empty list when it read none.
    static_cast<void>(readGroup(heroes, base));
    return heroes;
}

// VELK_SOURCE_DIR is a string macro joined at compile time. The sample hero file holds a hero
// named "Rondrik Eisenfaust", and importWithDuplicateName depends on that name.
const QString kHeroFiles = QStringLiteral(VELK_SOURCE_DIR "/data/Helden/");
const QString kSampleHero = kHeroFiles + u"Beispielheld.h42"_qs;

using GuiSupport::hero;
using GuiSupport::type;

// Member order matters: base is built from dir.path(), and the window writes start-up notes into
// start, so start is declared before window and outlives it.
struct Fixture {
    QTemporaryDir dir;
    QString base = dir.path() + u'/';
    SuiteStart start;
    std::unique_ptr<Tgruppe_haupt> window;

    explicit Fixture(const QList<theldinfo>& group = {}, QList<MessageRoute> routes = {})
    {
        // The Daten folder always exists. A group file is written only for a non-empty list, so an
        // empty Fixture starts with no group file at all.
        QDir().mkpath(base + u"Daten"_qs);
        if (!group.isEmpty() && !writeGroup(base, group).ok())
            qFatal("the group file cannot be written");
        // The routes are moved into start before the window is built, because the window is
        // constructed from start.
        start.routes = std::move(routes);
        window = std::make_unique<Tgruppe_haupt>(base, start);
    }
    // The next import reads this file (empty: the dialog is cancelled).
    static void chooseFile(const QString& path)
    {
        if (path.isEmpty())
            Dialogs::setNextFileCancelled();
        else
            Dialogs::setNextFile(path);
    }
    void showActive() const
    {
        // Activating the window and waiting until it is active lets focus changes and key clicks
        // reach its widgets; tests that type call this first.
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    template <typename T> T* child(const QString& name) const
    {
        return GuiSupport::child<T>(*window, name);
    }
    QComboBox* selector() const { return child<QComboBox>(u"heldBox"_qs); }
    QLineEdit* attribute(const QString& code) const
    {
        return child<QLineEdit>(u"eigenschaft"_qs + code);
    }
    QLineEdit* talent(int i) const { return child<QLineEdit>(u"talent%1"_qs.arg(i)); }
    QStringList entries() const
    {
        // Item texts in selector order, so comparing them also checks the selector's sorting.
        QStringList texts;
        for (int i = 0; i < selector()->count(); ++i)
            texts << selector()->itemText(i);
        return texts;
    }
    // Heroes in the group's own order, which is not the selector's order: a new hero is appended
    // at the end even when it sorts first.
    QList<theldinfo> group() const { return window->group().heroes(); }
    // Reads the hero at currentHero(), which is -1 when the group is empty, so shown() is only
    // used while a hero is selected.
    const theldinfo& shown() const { return window->group().hero(window->currentHero()); }
    void click(const QString& button) const
    {
        QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton);
    }
    // Types into a field and leaves it with Tab, as a user does.
    void typeInto(QLineEdit* field, const QString& text) const
    {
        field->setFocus();
        // Selecting all first makes the typed text replace the old value instead of adding to it.
        field->selectAll();
        type(field, text);
        // Tab leaves the field, and leaving is what stores the value in the hero.
        QTest::keyClick(field, Qt::Key_Tab);
    }
};

} // namespace

class TstGruppeWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void startsWithTheFirstEntryOfTheSortedSelector();
    void newTwice_data();
    void newTwice();
    void deleteSecondOfThreeThenSelectTheThird();
    void importWithDuplicateName_data();
    void importWithDuplicateName();
    void importThatChangesNothing_data();
    void importThatChangesNothing();
    void leavingFields_data();
    void leavingFields();
    void renamedEntryStaysSelected();
    void checkForTheWholeGroup();
    void checkByKeysOnly();
    void closing_data();
    void closing();
    void failedSaveKeepsFileGroupAndFlag();
    void savingAnnouncesTheGroup();
    void cutGroupFileIsAStartNote();
    void savingOverAFileReadInPartAsks_data();
    void savingOverAFileReadInPartAsks();
    void f1PagesExist();

private:
    // Checked once in initTestCase; every test function relies on it.
    TestSupport::PrivateRuntime m_runtime;
};

void TstGruppeWindow::initTestCase()
{
    QVERIFY(m_runtime.isValid());
}

void TstGruppeWindow::init()
{
    // init runs before every test function and before each data row, so file choices queued by one
    // case never reach the next.
    Dialogs::reset();
}

void TstGruppeWindow::startsWithTheFirstEntryOfTheSortedSelector()
{
    // The heroes are written in the order Zora, ärmel, Bosper. The selector lists ärmel before
    // Bosper, which a plain code-point sort would not give, and shows the first entry. A hero
    // built with 2 shows 2 in its attribute and talent fields.
    Fixture f({hero(u"Zora"_qs, 3), hero(u"ärmel"_qs, 2), hero(u"Bosper"_qs, 1)});
    QCOMPARE(f.window->windowTitle(), u"VelkGruppe"_qs);
    QCOMPARE(f.entries(), (QStringList{u"ärmel"_qs, u"Bosper"_qs, u"Zora"_qs}));
    QCOMPARE(f.shown().name, u"ärmel"_qs);
    QCOMPARE(f.child<QLineEdit>(u"nameEdit"_qs)->text(), u"ärmel"_qs);
    QCOMPARE(f.attribute(u"KK"_qs)->text(), u"2"_qs);
    QCOMPARE(f.talent(19)->text(), u"2"_qs);
    auto* talents = f.child<QComboBox>(u"probeTalent"_qs);
    QCOMPARE(talents->count(), kCheckTalentCount);
    QCOMPARE(talents->currentText(), u"Feilschen (MU/KL/CH)"_qs);
    QCOMPARE(f.child<QLineEdit>(u"erschwerungEdit"_qs)->text(), u"0"_qs);
    QVERIFY(!f.window->group().modified());

    // Every number field takes a seven-digit value, every label is whole and in the window.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    for (int i = 0; i < kCheckTalentCount; ++i) {
        QLineEdit* field = f.talent(i);
        QVERIFY(field->isVisible());
        // The sample text is the width the field's contents must exceed.
        QVERIFY(field->contentsRect().width() >
                field->fontMetrics().horizontalAdvance(u"-000000"_qs));
    }
    for (QLabel* label : f.window->findChildren<QLabel*>()) {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        // Label geometry is relative to the parent, so it is moved into window coordinates before
        // the containment check.
        QVERIFY(f.window->rect().contains(
            label->geometry().translated(label->parentWidget()->mapTo(f.window.get(), QPoint()))));
    }
    // Saving a screenshot happens only when the environment variable names a target file.
    if (qEnvironmentVariableIsSet("VELK_SCREENSHOT"))
        f.window->grab().save(qEnvironmentVariable("VELK_SCREENSHOT"));

    // With no group file, no hero is selected, and the name field and the group check button are
    // disabled.
    Fixture empty;
    QCOMPARE(empty.window->currentHero(), -1);
    QVERIFY(!empty.child<QLineEdit>(u"nameEdit"_qs)->isEnabled());
    QVERIFY(!empty.child<QPushButton>(u"gruppeProbeButton"_qs)->isEnabled());
}

void TstGruppeWindow::newTwice_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("mu"); // the one Alrik's MU afterwards
    // Yes replaces the edited Alrik with a fresh one whose MU is 0; No keeps the typed 12.
    QTest::newRow("overwrite") << Answer::Yes << 0;
    QTest::newRow("keep") << Answer::No << 12;
}

void TstGruppeWindow::newTwice()
{
    QFETCH(Answer, answer);
    QFETCH(int, mu);
    Fixture f({hero(u"Bosper"_qs, 5)});
    f.showActive();
    // The first "Neu" adds Alrik with all talents 0 and marks the group modified; the second finds
    // the name taken and asks the queued answer.
    f.click(u"neuButton"_qs);
    QCOMPARE(f.shown().name, u"Alrik"_qs);
    QCOMPARE(f.shown().talents, (std::array<int, kCheckTalentCount>{}));
    QVERIFY(f.window->group().modified());
    f.typeInto(f.attribute(u"MU"_qs), u"12"_qs);

    MessageService::setNextAnswer(answer);
    f.click(u"neuButton"_qs);
    const MessageService::Message asked = MessageService::lastMessage();
    QCOMPARE(asked.text, u"Einen Helden mit diesem Namen gibt es bereits! Dessen Werte "
                         "überschreiben?"_qs);
    QCOMPARE(asked.kind, MessageService::Kind::Warning);
    QCOMPARE(asked.buttons, MessageService::Buttons::YesNo);
    QCOMPARE(f.entries(), (QStringList{u"Alrik"_qs, u"Bosper"_qs}));
    QCOMPARE(f.group().size(), 2);
    // Both answers leave exactly one Alrik, appended after Bosper, although the selector lists
    // Alrik first.
    QCOMPARE(f.group().last().name, u"Alrik"_qs);
    QCOMPARE(f.group().last().attributes[0], mu);
    QCOMPARE(f.shown().name, u"Alrik"_qs);
    QCOMPARE(f.attribute(u"MU"_qs)->text(), QString::number(mu));
}

void TstGruppeWindow::deleteSecondOfThreeThenSelectTheThird()
{
    Fixture f({hero(u"Alrik"_qs, 1), hero(u"Bosper"_qs, 2), hero(u"Cella"_qs, 3)});
    f.selector()->setCurrentIndex(1);
    QCOMPARE(f.shown().name, u"Bosper"_qs);

    // Answering No leaves all three heroes and the modified flag untouched.
    MessageService::setNextAnswer(Answer::No);
    f.click(u"loeschenButton"_qs);
    QCOMPARE(MessageService::lastMessage().text, u"\"Bosper\" wirklich löschen?"_qs);
    QCOMPARE(f.group().size(), 3);
    QVERIFY(!f.window->group().modified());

    MessageService::setNextAnswer(Answer::Yes);
    f.click(u"loeschenButton"_qs);
    QCOMPARE(f.entries(), (QStringList{u"Alrik"_qs, u"Cella"_qs}));
    // After Bosper is deleted, the selection falls back to the first entry, Alrik.
    QCOMPARE(f.shown().name, u"Alrik"_qs);
    QVERIFY(f.window->group().modified());
    f.selector()->setCurrentIndex(1);
    QCOMPARE(f.shown().name, u"Cella"_qs);
    QCOMPARE(f.attribute(u"GE"_qs)->text(), u"3"_qs);
    QCOMPARE(f.talent(13)->text(), u"3"_qs);

    // Cella is still selected, so these two deletions remove Cella and then Alrik. The empty group
    // leaves no hero selected and clears the name field.
    MessageService::setNextAnswer(Answer::Yes);
    f.click(u"loeschenButton"_qs);
    MessageService::setNextAnswer(Answer::Yes);
    f.click(u"loeschenButton"_qs);
    QCOMPARE(f.window->currentHero(), -1);
    QCOMPARE(f.child<QLineEdit>(u"nameEdit"_qs)->text(), QString());
}

void TstGruppeWindow::importWithDuplicateName_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("overwrite") << Answer::Yes;
    QTest::newRow("keep") << Answer::No;
}

void TstGruppeWindow::importWithDuplicateName()
{
    QFETCH(Answer, answer);
    const QList<theldinfo> before{hero(u"Rondrik Eisenfaust"_qs, 1), hero(u"Zora"_qs, 2)};
    Fixture f(before);
    f.chooseFile(kSampleHero);
    MessageService::setNextAnswer(answer);
    f.click(u"importButton"_qs);
    const Dialogs::FileChoice asked = Dialogs::fileChoices().value(0);
    // The file dialog starts in the base folder's Helden/ subfolder, opens a file with the .h42
    // filter and names the help page "import".
    QCOMPARE(asked.startFolder, f.base + u"Helden/"_qs);
    QCOMPARE(asked.mode, Dialogs::FileChoice::Open);
    QCOMPARE(asked.filters, u"VelkWiege-Helden *.h42"_qs);
    QCOMPARE(asked.helpPage, u"import"_qs);
    QCOMPARE(MessageService::lastMessage().text,
             u"Einen Helden mit diesem Namen gibt es bereits! Dessen Werte überschreiben?"_qs);
    if (answer == Answer::No) {
        // Answering No keeps the group exactly as written and not modified.
        QCOMPARE(f.group(), before);
        QVERIFY(!f.window->group().modified());
        return;
    }
    theldinfo imported;
    QVERIFY(importHeroFile(imported, kSampleHero).ok());
    // Overwriting drops the old hero and appends the imported one at the end, while the selector
    // stays sorted.
    QCOMPARE(f.group(), (QList<theldinfo>{before[1], imported}));
    QCOMPARE(f.shown(), imported);
    QCOMPARE(f.entries(), (QStringList{u"Rondrik Eisenfaust"_qs, u"Zora"_qs}));
    QCOMPARE(f.attribute(u"KK"_qs)->text(), QString::number(imported.attributes[6]));
    QVERIFY(f.window->group().modified());
}

void TstGruppeWindow::importThatChangesNothing_data()
{
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message"); // a part of it; empty: nothing is said
    QTest::newRow("dialog cancelled") << 2 << QString() << QString();
    QTest::newRow("hero file with a fault")
        << 2 << QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/hero/malformed-weapon/held.h42")
        << u"Der Held aus \"held.h42\" kann nicht importiert werden:\nZeile"_qs;
    // A group already holding kGroupCapacity heroes refuses the import; the message names 11
    // places.
    QTest::newRow("twelfth hero") << kGroupCapacity << kSampleHero
                                  << u"Die Gruppe ist voll: sie hat Platz für 11 Helden."_qs;
}

void TstGruppeWindow::importThatChangesNothing()
{
    QFETCH(int, groupSize);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QList<theldinfo> before;
    for (int i = 0; i < groupSize; ++i)
        before << hero(u"Held %1"_qs.arg(i + 1), i);
    Fixture f(before);
    f.chooseFile(file);
    // Ok is queued to answer whatever message the import shows.
    MessageService::setNextAnswer(Answer::Ok);
    f.click(u"importButton"_qs);
    QCOMPARE(f.group(), before);
    QVERIFY(!f.window->group().modified());
    QCOMPARE(f.entries().size(), groupSize);
    QVERIFY2(MessageService::lastMessage().text.startsWith(message),
             qPrintable(MessageService::lastMessage().text));
    // With a full group, "Neu" shows the same message and also leaves the group unchanged.
    if (groupSize == kGroupCapacity) {
        // "Neu" is refused the same way.
        MessageService::reset();
        MessageService::setNextAnswer(Answer::Ok);
        f.click(u"neuButton"_qs);
        QVERIFY(MessageService::lastMessage().text.startsWith(message));
        QCOMPARE(f.group(), before);
    }
}

void TstGruppeWindow::leavingFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    // On leaving, the whole trimmed text must be a 32-bit integer, or the value becomes 0.
    // 2147483647 is the largest int; 2147483648 and anything longer overflow and give 0.
    QTest::newRow("letters") << u"zwölf"_qs << 0;
    QTest::newRow("letters after digits") << u"12a"_qs << 0;
    QTest::newRow("blanks around") << u" 7 "_qs << 7;
    QTest::newRow("negative") << u"-3"_qs << -3;
    QTest::newRow("largest") << u"2147483647"_qs << 2147483647;
    QTest::newRow("beyond 32 bits") << u"2147483648"_qs << 0;
    QTest::newRow("far beyond") << u"-99999999999999999999"_qs << 0;
}

void TstGruppeWindow::leavingFields()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    Fixture f({hero(u"Alrik"_qs, 9)});
    f.showActive();
    f.typeInto(f.attribute(u"IN"_qs), typed);
    QCOMPARE(f.attribute(u"IN"_qs)->text(), QString::number(value));
    // IN is attributes[2]. The same rule holds for a talent and for the modifier field, and each
    // field's text is rewritten to the stored number.
    QCOMPARE(f.shown().attributes[2], value);
    f.typeInto(f.talent(19), typed);
    QCOMPARE(f.talent(19)->text(), QString::number(value));
    QCOMPARE(f.shown().talents[19], value);
    QVERIFY(f.window->group().modified());

    auto* modifier = f.child<QLineEdit>(u"erschwerungEdit"_qs);
    f.typeInto(modifier, typed);
    QCOMPARE(modifier->text(), QString::number(value));
}

void TstGruppeWindow::renamedEntryStaysSelected()
{
    Fixture f({hero(u"Alrik"_qs, 1), hero(u"Bosper"_qs, 2)});
    f.showActive();
    f.typeInto(f.child<QLineEdit>(u"nameEdit"_qs), u"Zelda"_qs);
    // Renaming Alrik to Zelda re-sorts the selector to Bosper, Zelda and keeps Zelda selected,
    // while the group keeps its order, so Zelda stays first.
    QCOMPARE(f.entries(), (QStringList{u"Bosper"_qs, u"Zelda"_qs}));
    QCOMPARE(f.selector()->currentText(), u"Zelda"_qs);
    QCOMPARE(f.group().first().name, u"Zelda"_qs);
    QCOMPARE(f.attribute(u"MU"_qs)->text(), u"1"_qs);
    QVERIFY(f.window->group().modified());
}

void TstGruppeWindow::checkForTheWholeGroup()
{
    const QList<theldinfo> group{hero(u"Cella"_qs, 10), hero(u"Alrik"_qs, 12),
                                 hero(u"Bosper"_qs, -4)};
    Fixture f(group);
    f.showActive();
    f.child<QComboBox>(u"probeTalent"_qs)->setCurrentIndex(kHerbTalent);
    f.typeInto(f.child<QLineEdit>(u"erschwerungEdit"_qs), u"2"_qs);
    // The window's random source and a separate RandomSource are both seeded with 77, so
    // checkLines gives the same rolls and the same expected text.
    f.window->random().seedRandom(77);
    f.click(u"gruppeProbeButton"_qs);

    RandomSource same(77);
    const StyledText expected = checkLines(group, kHerbTalent, 2, same);
    QTextDocument* result = f.child<QTextEdit>(u"ergebnis"_qs)->document();
    // Three heroes give six blocks, two per hero, in group order; so the first block is Cella's,
    // not that of the first sorted entry.
    QCOMPARE(result->blockCount(), 6);
    int line = 0;
    for (QTextBlock block = result->begin(); block.isValid(); block = block.next(), ++line) {
        QCOMPARE(block.text(), expected[line].text);
        const QColor colour = block.begin().fragment().charFormat().foreground().color();
        // The mask drops the alpha byte, leaving the 24-bit RGB value that the expected line
        // carries.
        QCOMPARE(colour.rgb() & 0xFFFFFF, expected[line].colour);
    }
    QCOMPARE(result->firstBlock().text(), u"Cella: "_qs);

    // One hero: the same two lines for the hero shown; letters in the modifier count as 0.
    f.typeInto(f.child<QLineEdit>(u"erschwerungEdit"_qs), u"x5"_qs);
    f.click(u"heldProbeButton"_qs);
    QCOMPARE(result->blockCount(), 2);
    QCOMPARE(result->firstBlock().text(), f.shown().name + u": "_qs);
}

void TstGruppeWindow::checkByKeysOnly()
{
    const QList<theldinfo> group{hero(u"Cella"_qs, 10), hero(u"Alrik"_qs, 12)};
    Fixture f(group);
    f.showActive();
    auto* result = f.child<QTextEdit>(u"ergebnis"_qs);
    auto* talent = f.child<QComboBox>(u"probeTalent"_qs);
    // Even when the result had the focus last, Alt+P goes to the talent.
    result->setFocus();
    // Alt+P, the talent label's shortcut, moves focus to the talent box even from the result
    // field.
    QTest::keyClick(result, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), talent);
    for (int i = 0; i < kHerbTalent; ++i)
        QTest::keyClick(talent, Qt::Key_Down);
    QCOMPARE(talent->currentIndex(), kHerbTalent);
    QTest::keyClick(talent, Qt::Key_Tab);
    auto* modifier = f.child<QLineEdit>(u"erschwerungEdit"_qs);
    QCOMPARE(QApplication::focusWidget(), modifier);
    // Ctrl+A selects the old "0" so that typing 2 replaces it; Alt+G then starts the group check
    // without a click.
    QTest::keyClick(modifier, Qt::Key_A, Qt::ControlModifier);
    type(modifier, u"2"_qs);
    f.window->random().seedRandom(77);
    QTest::keyClick(modifier, Qt::Key_G, Qt::AltModifier); // "ganze Gruppe"

    RandomSource same(77);
    QStringList expected;
    for (const StyledLine& line : checkLines(group, kHerbTalent, 2, same))
        expected << line.text;
    // QTRY_COMPARE keeps processing events until the result text matches or a timeout passes.
    QTRY_COMPARE(result->toPlainText(), expected.join(u'\n'));

    // Its help window names program and page.
    HelpViewer help(QStringLiteral(VELK_BASE_DIR "/"), u"Gruppe"_qs);
    // The help window's title names the program and the page chosen for the talent box.
    help.showPage(helpPageFor(talent));
    QCOMPARE(help.windowTitle(), u"Hilfe – Gruppe: Proben"_qs);
}

void TstGruppeWindow::closing_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Closing an unchanged group asks nothing. For an edited group, Yes saves, No closes without
    // saving, and Cancel keeps the window open.
    QTest::newRow("unchanged: no question") << false << Answer::Cancel << true << false;
    QTest::newRow("save") << true << Answer::Yes << true << true;
    QTest::newRow("do not save") << true << Answer::No << true << false;
    QTest::newRow("escape keeps the window") << true << Answer::Cancel << false << false;
}

void TstGruppeWindow::closing()
{
    QFETCH(bool, edit);
    QFETCH(Answer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    Fixture f({hero(u"Alrik"_qs, 1)});
    const QByteArray before = readBytes(groupFilePath(f.base));
    f.showActive();
    if (edit) {
        // Typed, not yet left: closing stores it first.
        auto* field = f.talent(3);
        field->setFocus();
        field->selectAll();
        type(field, u"8"_qs);
        MessageService::setNextAnswer(answer);
    }
    // Closing stores the typed 8 in talent 3 before asking, so a save writes 8. Without a save,
    // the file stays byte for byte as before.
    QCOMPARE(f.window->close(), closed);
    QCOMPARE(MessageService::lastMessage().text, edit ? u"Gruppe speichern?"_qs : QString());
    QCOMPARE(groupIn(f.base).first().talents[3], saved ? 8 : 1);
    if (!saved)
        QCOMPARE(readBytes(groupFilePath(f.base)), before);
    // The group stays modified only when an edit was made and not saved.
    QCOMPARE(f.window->group().modified(), edit && !saved);
}

void TstGruppeWindow::failedSaveKeepsFileGroupAndFlag()
{
    Fixture f({hero(u"Bosper"_qs, 1)});
    const QByteArray before = readBytes(groupFilePath(f.base));
    f.click(u"neuButton"_qs);
    const QList<theldinfo> edited = f.group();
    {
        // Inside this scope the save is expected to fail, as the checks below show.
        TestSupport::DiskFullScope full(before.size());
        MessageService::setNextAnswer(Answer::Ok);
        f.click(u"speichernButton"_qs);
    }
    const MessageService::Message shown = MessageService::lastMessage();
    QCOMPARE(shown.kind, MessageService::Kind::Error);
    QVERIFY2(shown.text.startsWith(u"Die Gruppe konnte NICHT gespeichert werden!"_qs),
             qPrintable(shown.text));
    QCOMPARE(readBytes(groupFilePath(f.base)), before);
    QCOMPARE(f.group(), edited);
    // After the failed save, the file is unchanged and the edited group and its modified flag are
    // kept.
    QVERIFY(f.window->group().modified());

    // The close question after a failed save: "Ja" fails again and keeps the window open.
    {
        TestSupport::DiskFullScope full(before.size());
        // Answers are queued in order: Yes for the save question, then Ok for the error that
        // follows; close then returns false.
        MessageService::setNextAnswer(Answer::Yes);
        MessageService::setNextAnswer(Answer::Ok);
        QVERIFY(!f.window->close());
    }
    QCOMPARE(readBytes(groupFilePath(f.base)), before);
}

void TstGruppeWindow::savingAnnouncesTheGroup()
{
    QTemporaryDir work;
    const QString record = work.filePath(u"empfangen.txt"_qs);
    QProcess receiver;
    receiver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    receiver.start(QStringLiteral(SUITE_RECEIVER_PATH),
                   {u"Twildnis_haupt"_qs, u"VelkWildnis"_qs, record});
    // The guard kills the receiver on every way out of the test, including an early return from a
    // failed check.
    const auto stop = qScopeGuard([&receiver] {
        receiver.kill();
        receiver.waitForFinished(5000);
    });
    QVERIFY(receiver.waitForStarted(10000) && receiver.waitForReadyRead(10000));
    // The helper prints "bereit" once it listens; reading that line first lets the test continue
    // only when the receiver is ready.
    QCOMPARE(receiver.readLine().trimmed(), QByteArray("bereit"));

    // The shipped table's route of the group message.
    QVERIFY(QDir(work.path()).mkdir(u"Daten"_qs));
    // A route table with CRLF line ends, loaded through loadMessageRoutes and passed to the window
    // by the Fixture.
    QVERIFY(TestSupport::writeBytes(work.filePath(u"Daten/komm.nr"_qs),
                                    "#40002\r\nTwildnis_haupt VelkWildnis\r\n"
                                    "Treise_haupt VelkReise\r\n"));
    QList<MessageRoute> routes;
    const Outcome loaded = loadMessageRoutes(routes, work.path() + u'/');
    QVERIFY2(loaded.ok(), qPrintable(loaded.error().message()));
    Fixture f({hero(u"Bosper"_qs, 1)}, routes);
    f.click(u"neuButton"_qs);
    f.click(u"speichernButton"_qs);
    // A successful save clears the modified flag and writes both heroes.
    QVERIFY(!f.window->group().modified());
    QCOMPARE(groupIn(f.base).size(), 2);
    // The window does not wait for the other program: the line comes while its loop runs.
    QTRY_COMPARE(readBytes(record), QByteArray("VelkWildnis 40002 0 0\n"));
}

void TstGruppeWindow::cutGroupFileIsAStartNote()
{
    QList<theldinfo> twelve;
    for (int i = 0; i < kGroupCapacity + 1; ++i)
        twelve << hero(u"Held %1"_qs.arg(i + 1), i);
    Fixture f(twelve);
    // A group file with one hero more than kGroupCapacity loads only the first kGroupCapacity
    // heroes.
    QCOMPARE(f.group(), twelve.first(kGroupCapacity));
    // The program frame shows it once the window is on screen.
    QCOMPARE(f.start.notes.size(), 1);
    QCOMPARE(f.start.notes[0].severity, StartNote::Severity::Warning);
    QVERIFY2(f.start.notes[0].text.contains(u"mehr als 11 Helden"_qs),
             qPrintable(f.start.notes[0].text));
    // A fixture without a group file records no note.
    QVERIFY(Fixture().start.notes.isEmpty());
}

void TstGruppeWindow::savingOverAFileReadInPartAsks_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("cut, yes keeps a copy") << true << Answer::Yes << true;
    QTest::newRow("cut, no") << true << Answer::No << false;
    // No copy can be made of what cannot be read: nothing is written.
    QTest::newRow("unreadable, yes") << false << Answer::Yes << false;
}

void TstGruppeWindow::savingOverAFileReadInPartAsks()
{
    QFETCH(bool, readable);
    QFETCH(Answer, answer);
    QFETCH(bool, written);
    QList<theldinfo> twelve;
    for (int i = 0; i < kGroupCapacity + 1; ++i)
        twelve << hero(u"Held %1"_qs.arg(i + 1), i);
    // The readable case writes a cut file with too many heroes. The other case writes none, so the
    // folder made below can take its name.
    Fixture f(readable ? twelve : QList<theldinfo>());
    const QString file = groupFilePath(f.base);
    if (!readable) {
        // A folder of the name cannot be read as a file, also by root.
        QVERIFY(QDir().mkpath(file));
        f.window.reset();
        f.start.notes.clear();
        // The window is rebuilt after clearing the notes, so the single Error note comes from
        // reading the folder.
        f.window = std::make_unique<Tgruppe_haupt>(f.base, f.start);
        QCOMPARE(f.start.notes.size(), 1);
        QCOMPARE(f.start.notes[0].severity, StartNote::Severity::Error);
        QVERIFY2(f.start.notes[0].text.contains(u"gruppe.dat\" kann nicht gelesen werden"_qs),
                 qPrintable(f.start.notes[0].text));
    }
    const QByteArray before = TestSupport::readBytes(file);

    MessageService::setNextAnswer(answer);
    if (!readable)
        MessageService::setNextAnswer(Answer::Ok);
    f.click(u"speichernButton"_qs);
    // In every row the first message asks about the file that was only partly read.
    QVERIFY(MessageService::messages()[0].text.startsWith(
        u"Die Datei \"Daten\\gruppe.dat\" konnte nicht vollständig gelesen werden."_qs));
    QCOMPARE(QFileInfo(file + u".bak"_qs).exists(), written);
    if (written) {
        // Yes keeps the old bytes as .bak, then saves the first kGroupCapacity heroes.
        QCOMPARE(TestSupport::readBytes(file + u".bak"_qs), before);
        QList<theldinfo> saved;
        QVERIFY(readGroup(saved, f.base).ok());
        QCOMPARE(saved, twelve.first(kGroupCapacity));
        // Saved whole now: the next save asks nothing.
        MessageService::reset();
        f.click(u"speichernButton"_qs);
        QVERIFY(MessageService::messages().isEmpty());
    } else {
        // When nothing is written, the folder stays a folder and the file's bytes stay as before.
        QCOMPARE(QFileInfo(file).isDir(), !readable);
        QCOMPARE(TestSupport::readBytes(file), before);
    }
}

void TstGruppeWindow::f1PagesExist()
{
    Fixture f({hero(u"Alrik"_qs, 1)});
    const QString pages = QStringLiteral(VELK_SOURCE_DIR "/data/Hilfe/Gruppe/");
    QVERIFY(QFile::exists(pages + u"index.html"_qs));
    for (const QString& name :
         {u"talent4"_qs, u"nameEdit"_qs, u"importButton"_qs, u"probeTalent"_qs, u"ergebnis"_qs}) {
        // Each named widget must map to a non-empty page that exists as an .html file in the
        // group's help folder.
        const QString page = helpPageFor(f.child<QWidget>(name));
        QVERIFY2(!page.isEmpty() && QFile::exists(pages + page + u".html"_qs), qPrintable(name));
    }
}

// Runs every private slot of TstGruppeWindow, with initTestCase first and init before each case.
QTEST_MAIN(TstGruppeWindow)
#include "tst_gruppe_window.moc"
