// The message dialog, the file chooser and the calendar dialog, driven as a user drives them,
// and the seam through which window tests answer them.
#include "uikit/calendardialog.h"
#include "uikit/dialogs.h"
#include "uikit/files.h"
#include "uikit/helpviewer.h"
#include "uikit/request.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include "../testsupport.h"
#include "guisupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using Dialogs::Answer;
using Buttons = MessageService::Buttons;
// Tests each dialog the suite uses by driving it with keys, clicks and a real folder. The tested
// dialogs are the message box (Trequest), the plain question box, the program's own file chooser
// (Tfiles), Qt's file and input dialogs, and the calendar (Tkalender). A modal call such as `ask`,
// `pick` or `chooseFile` blocks, so the test queues its answering steps first with a zero
// QTimer::singleShot; they run once the dialog's event loop is going. Tests that need real windows
// leave test mode and put it back with a qScopeGuard, so the next test again sees no windows. The
// other tests fill the Dialogs queues and read the recorded questions back.
Q_DECLARE_METATYPE(Dialogs::Answer)
Q_DECLARE_METATYPE(MessageService::Buttons)
Q_DECLARE_METATYPE(SuiteDate)
Q_DECLARE_METATYPE(Dialogs::FileChoice)

namespace {

using GuiSupport::child;

// QVERIFY in a helper returns only from the helper. The test is still marked failed, but the
// caller goes on.
void touch(const QString& path)
{
    QVERIFY(TestSupport::writeBytes(path, "x"));
}

// The fields are, in order: title, filters, mode, start folder and proposed name. The second
// filter, "*.*", lets the tests below check the case where no extension is added.
Dialogs::FileChoice heroChoice(const QString& folder, Dialogs::FileChoice::Mode mode,
                               const QString& proposed = {})
{
    return {u"Helden speichern"_qs, u"Helden *.h42;Alle Dateien *.*"_qs, mode, folder, proposed};
}

QStringList listed(Tfiles& chooser)
{
    return GuiSupport::texts(child<QListWidget>(chooser, "dateien"));
}

} // namespace

class TstDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt's file dialog keeps its state in a settings file of the test's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Every test starts from Dialogs' reset state, so answers queued or questions recorded by an
    // earlier test do not carry over.
    void init() { Dialogs::reset(); }

    void messageKeys_data();
    void messageKeys();
    void messageButtons();
    void seamAnswersInOrder();
    void questionBoxAnswers_data();
    void questionBoxAnswers();
    void qtFileDialogFollowsTheChoice_data();
    void qtFileDialogFollowsTheChoice();
    void qtInputDialogAsksTheQuestion();

    void saveAddsTheExtension_data();
    void saveAddsTheExtension();
    void overwriteNeedsYes();
    void openNeedsASelectedFile();
    void filterAndFolder();
    void templateChooserKeepsItsFolder();
    void executables();

    void month13CutsTheDay_data();
    void month13CutsTheDay();
    void yearIsCorrectedAndSigned_data();
    void yearIsCorrectedAndSigned();
    void f12InTheCalendarOpensNothing();
    void calendarByKeysOnly();
};

// Each row gives a message kind, one key, whether that key closes the box, and the answer it
// leaves. Keys that do nothing still leave the Escape answer of that kind.
void TstDialogs::messageKeys_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("information, Enter") << Buttons::Ok << int(Qt::Key_Return) << true << Answer::Ok;
    QTest::newRow("information, Escape")
        << Buttons::Ok << int(Qt::Key_Escape) << true << Answer::Ok;
    QTest::newRow("information, J does nothing")
        << Buttons::Ok << int(Qt::Key_J) << false << Answer::Ok;
    QTest::newRow("question, Enter")
        << Buttons::YesNoCancel << int(Qt::Key_Enter) << true << Answer::Yes;
    QTest::newRow("question, Escape")
        << Buttons::YesNoCancel << int(Qt::Key_Escape) << true << Answer::Cancel;
    QTest::newRow("question, J") << Buttons::YesNoCancel << int(Qt::Key_J) << true << Answer::Yes;
    QTest::newRow("question, N") << Buttons::YesNoCancel << int(Qt::Key_N) << true << Answer::No;
    QTest::newRow("question, A") << Buttons::YesNoCancel << int(Qt::Key_A) << true
                                 << Answer::Cancel;
    QTest::newRow("question, X does nothing")
        << Buttons::YesNoCancel << int(Qt::Key_X) << false << Answer::Cancel;
    QTest::newRow("yes or no, Escape")
        << Buttons::YesNo << int(Qt::Key_Escape) << true << Answer::No;
    QTest::newRow("yes or no, A does nothing")
        << Buttons::YesNo << int(Qt::Key_A) << false << Answer::No;
}

void TstDialogs::messageKeys()
{
    QFETCH(Buttons, buttons);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(Answer, answer);
    Trequest dialog;
    dialog.prepare(u"Wirklich?"_qs, buttons);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Which labels are visible depends only on the kind: "ok" only for Ok, "nein" for both
    // questions, "abbruch" only for the three-way question.
    QCOMPARE(child<TZapLabel>(dialog, "ok")->isVisible(), buttons == Buttons::Ok);
    QCOMPARE(child<TZapLabel>(dialog, "nein")->isVisible(), buttons != Buttons::Ok);
    QCOMPARE(child<TZapLabel>(dialog, "abbruch")->isVisible(), buttons == Buttons::YesNoCancel);
    QTest::keyClick(&dialog, Qt::Key(key));
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(dialog.answer(), answer);
}

void TstDialogs::messageButtons()
{
    Trequest dialog;
    // The click has to wait until `ask` is running its own event loop. A zero timer fires only
    // then, and QVERIFY inside the lambda leaves only the lambda.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(child<TZapLabel>(dialog, "nein"), Qt::LeftButton);
    });
    QCOMPARE(dialog.ask(u"Diesen Helden vorher speichern?"_qs, Buttons::YesNoCancel), Answer::No);
    // The text stays on the label after the dialog is closed, so it can be checked after `ask`
    // returns.
    QCOMPARE(child<TZapLabel>(dialog, "meldung")->text(), u"Diesen Helden vorher speichern?"_qs);
    // Closed by its title strip: the Escape answer.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
    // Closing without a key gives the same answer as Escape, here Cancel for the three-way
    // question.
    QCOMPARE(dialog.ask(u"Noch einmal?"_qs, Buttons::YesNoCancel), Answer::Cancel);
}

void TstDialogs::questionBoxAnswers_data()
{
    // How the user leaves the question: a key, or the title bar's close button.
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<int>("key"); // 0: closed
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Answer>("answer");
    const int alt = int(Qt::AltModifier);
    QTest::newRow("save question, Escape")
        << Buttons::YesNoCancel << int(Qt::Key_Escape) << 0 << Answer::Cancel;
    QTest::newRow("save question, closed") << Buttons::YesNoCancel << 0 << 0 << Answer::Cancel;
    QTest::newRow("Alt+J") << Buttons::YesNoCancel << int(Qt::Key_J) << alt << Answer::Yes;
    QTest::newRow("Alt+N") << Buttons::YesNoCancel << int(Qt::Key_N) << alt << Answer::No;
    QTest::newRow("Alt+A") << Buttons::YesNoCancel << int(Qt::Key_A) << alt << Answer::Cancel;
    QTest::newRow("yes or no, Escape") << Buttons::YesNo << int(Qt::Key_Escape) << 0 << Answer::No;
}

// This runs the real modal box, so the answering lambda has to find it through activeModalWidget
// instead of a pointer.
void TstDialogs::questionBoxAnswers()
{
    QFETCH(Buttons, buttons);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Answer, answer);
    // The plain message box of every program but Wiege, as a user sees it.
    Dialogs::setTestMode(false);
    // The guard turns test mode back on even when a QCOMPARE below returns early.
    const auto testMode = qScopeGuard([] { Dialogs::setTestMode(true); });
    QTimer::singleShot(0, [key, modifiers] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        // A key of 0 in the data means the box is closed as if by its title bar close button,
        // which gives the Escape answer.
        if (key == 0)
            box->close();
        else
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(MessageService::question(nullptr, u"Änderungen speichern?"_qs, buttons), answer);
}

// Every kind of answer (message, file, text) has its own queue, taken in the order it was filled.
// Each call also records its question, whether it was answered or cancelled.
void TstDialogs::seamAnswersInOrder()
{
    int shown = 0;
    // The counter shows whether the program's own chooser is used at all. In test mode it must
    // stay at 0.
    Dialogs::setFileChooser([&shown](const Dialogs::FileChoice&, QWidget*) {
        ++shown;
        return std::optional<QString>(u"gezeigt"_qs);
    });
    MessageService::setNextAnswer(Answer::No);
    Dialogs::setNextFile(u"/a/b.h42"_qs);
    Dialogs::setNextFileCancelled();
    Dialogs::setNextText(u"12"_qs);
    Dialogs::setNextTextCancelled();
    QCOMPARE(Dialogs::chooseFile({u"Helden wählen"_qs}), std::optional<QString>(u"/a/b.h42"_qs));
    QCOMPARE(Dialogs::ask(u"Eins?"_qs), Answer::No);
    QCOMPARE(MessageService::lastMessage().text, u"Eins?"_qs);
    QCOMPARE(MessageService::lastMessage().buttons, Buttons::YesNoCancel);
    // The second file request takes the queued cancel. Both requests are recorded, and nothing is
    // left pending.
    QCOMPARE(Dialogs::chooseFile({u"Helden laden"_qs}), std::nullopt);
    QCOMPARE(Dialogs::fileChoices().size(), 2);
    QCOMPARE(Dialogs::fileChoices().last().title, u"Helden laden"_qs);
    QCOMPARE(Dialogs::pendingFiles(), 0);
    QCOMPARE(Dialogs::askText({u"Wie viele?"_qs}), std::optional<QString>(u"12"_qs));
    QCOMPARE(Dialogs::askText({u"Noch einmal?"_qs}), std::nullopt);
    QCOMPARE(Dialogs::textQuestions().size(), 2);
    QCOMPARE(Dialogs::textQuestions().first().title, u"Wie viele?"_qs);
    QCOMPARE(Dialogs::pendingTexts(), 0);
    // Nothing queued in test mode: the Escape answer or cancelled, and no window, not even the
    // program's own chooser.
    QCOMPARE(Dialogs::ask(u"Drei?"_qs), Answer::Cancel);
    QCOMPARE(Dialogs::ask(u"Nur zur Kenntnis"_qs, true), Answer::Ok);
    QCOMPARE(MessageService::lastMessage().buttons, Buttons::Ok);
    QCOMPARE(Dialogs::chooseFile({}), std::nullopt);
    QCOMPARE(Dialogs::askText({}), std::nullopt);
    QCOMPARE(shown, 0);
    // Three messages in all: "Eins?", "Drei?" and "Nur zur Kenntnis". The file and text requests
    // are not counted among them.
    QCOMPARE(MessageService::messages().size(), 3);
    // Out of test mode the program's chooser answers.
    Dialogs::setTestMode(false);
    const auto guard = qScopeGuard([] { Dialogs::setTestMode(true); });
    // Only outside test mode does the chooser set above answer; it is cleared at the end so later
    // tests use the default.
    QCOMPARE(Dialogs::chooseFile({}), std::optional<QString>(u"gezeigt"_qs));
    QCOMPARE(shown, 1);
    Dialogs::setFileChooser({});
}

// Each row gives the choice, the filter to pick before OK ("" keeps the first), the name typed,
// and the file name the answer must end in.
void TstDialogs::qtFileDialogFollowsTheChoice_data()
{
    QTest::addColumn<Dialogs::FileChoice>("choice");
    QTest::addColumn<QString>("filter"); // chosen before "OK"; empty: the first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen"); // the file name of the answer
    Dialogs::FileChoice styled{u"Speichern"_qs, u"RTF-Dateien *.rtf;Text-Dateien *.txt"_qs,
                               Dialogs::FileChoice::Save};
    QTest::newRow("save: the first filter's extension")
        << styled << QString() << u"liste"_qs << u"liste.rtf"_qs;
    QTest::newRow("save: the extension follows the filter")
        << styled << u"Text-Dateien (*.txt)"_qs << u"liste"_qs << u"liste.txt"_qs;
    Dialogs::FileChoice all = styled;
    all.filters = u"Alle Dateien *.*"_qs;
    QTest::newRow("save: no extension for all files")
        << all << QString() << u"liste"_qs << u"liste"_qs;
    // With no title, the title is not compared. The names-only flag must show up as Qt's list
    // view.
    Dialogs::FileChoice hero{QString(), u"VelkWiege-Helden *.h42"_qs};
    hero.helpPage = u"import"_qs;
    hero.namesOnly = true;
    QTest::newRow("open: an existing hero") << hero << QString() << u"Ulf.h42"_qs << u"Ulf.h42"_qs;
}

void TstDialogs::qtFileDialogFollowsTheChoice()
{
    QFETCH(Dialogs::FileChoice, choice);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    touch(dir.filePath(u"Ulf.h42"_qs));
    choice.startFolder = dir.path();
    Dialogs::setTestMode(false);
    const auto guard = qScopeGuard([] { Dialogs::setTestMode(true); });
    QString title;
    QStringList filters;
    QString help;
    bool list = false;
    QTimer::singleShot(0, [&] {
        // The cast fails if `chooseFile` opened some other window. In that case the QVERIFY leaves
        // the lambda before any access.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        help = helpPageFor(dialog);
        list = dialog->viewMode() == QFileDialog::List;
        if (!filter.isEmpty()) {
            // selectNameFilter alone does not send the signal that a user's pick sends, so it is
            // emitted here. Whatever listens to it then adapts the extension.
            dialog->selectNameFilter(filter);
            Q_EMIT dialog->filterSelected(filter);
        }
        dialog->selectFile(typed);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> answer = Dialogs::chooseFile(choice);
    QVERIFY(answer);
    QCOMPARE(QFileInfo(*answer).fileName(), chosen);
    // The answer must lie in the start folder set above, which shows that `startFolder` reached
    // Qt's dialog.
    QCOMPARE(QFileInfo(*answer).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    // The suite writes filters as "RTF-Dateien *.rtf", and Qt expects "RTF-Dateien (*.rtf)". The
    // replace plus the closing ')' makes exactly that change.
    QCOMPARE(filters.first(),
             choice.filters.split(u';').first().replace(u" *"_qs, u" (*"_qs) + u')');
    QCOMPARE(help, choice.helpPage);
    // Qt's dialog keeps the last view in its own settings: only names-only is certain.
    QVERIFY(list || !choice.namesOnly);
    if (!choice.title.isEmpty())
        QCOMPARE(title, choice.title);
    // Even outside test mode, the request is recorded once.
    QCOMPARE(Dialogs::fileChoices().size(), 1);
}

void TstDialogs::qtInputDialogAsksTheQuestion()
{
    Dialogs::setTestMode(false);
    const auto guard = qScopeGuard([] { Dialogs::setTestMode(true); });
    QString title;
    QString label;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        label = dialog->labelText();
        // The third field of the question is the text the field starts with, shown as "10" before
        // the test types over it.
        QCOMPARE(dialog->textValue(), u"10"_qs);
        dialog->setTextValue(u"7"_qs);
        dialog->accept();
    });
    QCOMPARE(Dialogs::askText({u"Reise aufzeichnen"_qs, u"Dauer in Tagen:"_qs, u"10"_qs}),
             std::optional<QString>(u"7"_qs));
    QCOMPARE(title, u"Reise aufzeichnen"_qs);
    QCOMPARE(label, u"Dauer in Tagen:"_qs);
    // Escape cancels.
    QTimer::singleShot(0,
                       [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QCOMPARE(Dialogs::askText({u"Reise aufzeichnen"_qs}), std::nullopt);
}

void TstDialogs::saveAddsTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("file");
    QTest::newRow("no extension") << u"Ulf"_qs << 0 << u"Ulf.h42"_qs;
    QTest::newRow("own extension") << u"Ulf.txt"_qs << 0 << u"Ulf.txt"_qs;
    // "Ulf d. Ä" keeps its name unchanged, because a dot anywhere in the name counts as the user's
    // own extension, even with " Ä" after it.
    QTest::newRow("dot inside") << u"Ulf d. Ä"_qs << 0 << u"Ulf d. Ä"_qs;
    // "*.*" has no extension to give.
    QTest::newRow("second filter") << u"Ulf"_qs << 1 << u"Ulf"_qs;
}

void TstDialogs::saveAddsTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, file);
    QTemporaryDir dir;
    Tfiles chooser;
    chooser.prepare(heroChoice(dir.path(), Dialogs::FileChoice::Save));
    chooser.show();
    // Index 1 is "Alle Dateien *.*", which gives no extension to add.
    child<QComboBox>(chooser, "filter")->setCurrentIndex(filter);
    auto* name = child<TZapEdit>(chooser, "dateiname");
    QVERIFY(!name->isReadOnly());
    // OK stays disabled until a name is typed. The name field can be edited only in save mode.
    QVERIFY(!child<TZapLabel>(chooser, "ok")->isEnabled());
    QTest::keyClicks(name, typed);
    QVERIFY(child<TZapLabel>(chooser, "ok")->isEnabled());
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(chooser.accepted());
    QCOMPARE(chooser.chosenPath(), dir.filePath(file));
    QVERIFY(!chooser.isVisible());
}

void TstDialogs::overwriteNeedsYes()
{
    QTemporaryDir dir;
    touch(dir.filePath(u"Ulf.h42"_qs));
    Tfiles chooser;
    // With "Ulf" proposed, the chooser adds ".h42", and that file already exists, so OK has to ask
    // before it overwrites.
    chooser.prepare(heroChoice(dir.path(), Dialogs::FileChoice::Save, u"Ulf"_qs));
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    MessageService::setNextAnswer(Answer::No);
    QTest::mouseClick(child<TZapLabel>(chooser, "ok"), Qt::LeftButton);
    QCOMPARE(MessageService::lastMessage().text, Tfiles::kOverwriteQuestion);
    // Answering No keeps the chooser open with nothing accepted.
    QVERIFY(!chooser.accepted());
    QVERIFY(chooser.isVisible());

    // A double click on the file asks the same.
    MessageService::reset();
    MessageService::setNextAnswer(Answer::Yes);
    auto* list = child<QListWidget>(chooser, "dateien");
    QCOMPARE(listed(chooser), QStringList{u"Ulf.h42"_qs});
    Q_EMIT list->itemDoubleClicked(list->item(0));
    QCOMPARE(MessageService::lastMessage().text, Tfiles::kOverwriteQuestion);
    QVERIFY(chooser.accepted());
    QCOMPARE(chooser.chosenPath(), dir.filePath(u"Ulf.h42"_qs));
}

void TstDialogs::openNeedsASelectedFile()
{
    QTemporaryDir dir;
    touch(dir.filePath(u"b.h42"_qs));
    touch(dir.filePath(u"A.H42"_qs));
    touch(dir.filePath(u"c.p42"_qs));
    Tfiles chooser;
    chooser.prepare(
        {u"Helden wählen"_qs, u"Helden *.h42"_qs, Dialogs::FileChoice::Open, dir.path()});
    chooser.show();
    auto* ok = child<TZapLabel>(chooser, "ok");
    auto* name = child<TZapEdit>(chooser, "dateiname");
    QVERIFY(name->isReadOnly());
    // The filter ignores letter case, so "A.H42" is listed and "c.p42" is not. The list is sorted
    // without regard to case, so "A.H42" comes first.
    QCOMPARE(listed(chooser), (QStringList{u"A.H42"_qs, u"b.h42"_qs}));
    QVERIFY(!ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    // Without a selection, clicking OK neither accepts nor closes.
    QVERIFY(!chooser.accepted() && chooser.isVisible());

    auto* list = child<QListWidget>(chooser, "dateien");
    list->setCurrentRow(1);
    // In open mode, the read-only name field follows the selected row.
    QCOMPARE(name->text(), u"b.h42"_qs);
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(chooser.accepted());
    QCOMPARE(chooser.chosenPath(), dir.filePath(u"b.h42"_qs));
    // Opening an existing file asks nothing.
    QVERIFY(MessageService::lastMessage().text.isEmpty());

    // The chooser reads the folder anew each time, and selects the proposed file.
    touch(dir.filePath(u"neu.h42"_qs));
    // The same chooser is prepared again: the new file shows up, and the proposed "neu.h42" is
    // selected, which enables OK at once.
    chooser.prepare({u"Helden wählen"_qs, u"Helden *.h42"_qs, Dialogs::FileChoice::Open, dir.path(),
                     u"neu.h42"_qs});
    QCOMPARE(listed(chooser), (QStringList{u"A.H42"_qs, u"b.h42"_qs, u"neu.h42"_qs}));
    QVERIFY(ok->isEnabled());
}

void TstDialogs::filterAndFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"Helden/alt"_qs));
    touch(dir.filePath(u"Helden/a.h42"_qs));
    touch(dir.filePath(u"Helden/alt/b.h42"_qs));
    touch(dir.filePath(u"Helden/notiz.txt"_qs));
    Tfiles chooser;
    // A start folder that is missing opens the nearest folder above it.
    chooser.prepare(heroChoice(dir.filePath(u"Helden/fehlt/auch"_qs), Dialogs::FileChoice::Open));
    QCOMPARE(chooser.currentFolder(), dir.filePath(u"Helden"_qs));
    QCOMPARE(chooser.mask(), u"*.h42"_qs);
    QCOMPARE(listed(chooser), QStringList{u"a.h42"_qs});
    child<QComboBox>(chooser, "filter")->setCurrentIndex(1);
    QCOMPARE(chooser.mask(), u"*.*"_qs);
    // Even with "*.*", the subfolder "alt" is not among the files; it shows up only in the folder
    // tree.
    QCOMPARE(listed(chooser), (QStringList{u"a.h42"_qs, u"notiz.txt"_qs}));

    auto* tree = child<QTreeWidget>(chooser, "ordner");
    QTreeWidgetItem* current = tree->currentItem();
    QCOMPARE(current->text(0), u"Helden"_qs);
    QCOMPARE(current->childCount(), 1);
    // Picking the tree's only child moves the list into "Helden/alt".
    tree->setCurrentItem(current->child(0));
    QCOMPARE(chooser.currentFolder(), dir.filePath(u"Helden/alt"_qs));
    QCOMPARE(listed(chooser), QStringList{u"b.h42"_qs});
}

void TstDialogs::templateChooserKeepsItsFolder()
{
    QTemporaryDir dir;
    Tfiles chooser;
    // For this choice, the drive and folder controls are disabled. The same chooser enables them
    // again when prepared with the hero choice, so each `prepare` sets both.
    chooser.prepare(
        {u"Vorlage wählen"_qs, u"RTF-Dateien *.rtf"_qs, Dialogs::FileChoice::Open, dir.path()});
    QVERIFY(!child<QComboBox>(chooser, "laufwerk")->isEnabled());
    QVERIFY(!child<QTreeWidget>(chooser, "ordner")->isEnabled());
    chooser.prepare(heroChoice(dir.path(), Dialogs::FileChoice::Open));
    QVERIFY(child<QComboBox>(chooser, "laufwerk")->isEnabled());
    QVERIFY(child<QTreeWidget>(chooser, "ordner")->isEnabled());
}

void TstDialogs::executables()
{
    QTemporaryDir dir;
    touch(dir.filePath(u"zeiger"_qs));
    touch(dir.filePath(u"text.rtf"_qs));
    // Only "zeiger" gets the owner's execute bit, so the executables-only flag (the sixth field)
    // must leave out "text.rtf".
    QFile::setPermissions(dir.filePath(u"zeiger"_qs),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Tfiles chooser;
    chooser.prepare({u"Bitte zeige mir das Anzeigeprogramm."_qs,
                     u"Programme *"_qs,
                     Dialogs::FileChoice::Open,
                     dir.path(),
                     {},
                     true});
    QCOMPARE(listed(chooser), QStringList{u"zeiger"_qs});
    child<QListWidget>(chooser, "dateien")->setCurrentRow(0);
    // `confirm` takes the selected row directly, without a click on OK.
    chooser.confirm();
    QCOMPARE(chooser.chosenPath(), dir.filePath(u"zeiger"_qs));
}

// Month 13 has five days. Each row gives a start day in month 1 and the day that is left after
// switching to month 13.
void TstDialogs::month13CutsTheDay_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("cut"); // the day in month 13
    QTest::newRow("day 30") << 30 << 5;
    QTest::newRow("day 6, the first beyond the nameless days") << 6 << 5;
    QTest::newRow("day 5 stays") << 5 << 5;
    QTest::newRow("day 4 stays") << 4 << 4;
}

void TstDialogs::month13CutsTheDay()
{
    QFETCH(int, day);
    QFETCH(int, cut);
    Tkalender calendar;
    calendar.prepare({day, 1, 1015});
    calendar.show();
    auto* day30 = child<TZapLabel>(calendar, "tag30");
    // The chosen day is shown in green (0, 255, 0), before the switch and again after it on the
    // cut day.
    QCOMPARE(child<TZapLabel>(calendar, u"tag"_qs + QString::number(day))
                 ->palette()
                 .color(QPalette::WindowText),
             QColor(0, 255, 0));
    QTest::mouseClick(child<TZapLabel>(calendar, "monat13"), Qt::LeftButton);
    QCOMPARE(calendar.date(), (SuiteDate{cut, 13, 1015}));
    QVERIFY(!day30->isVisible());
    QVERIFY(!child<TZapLabel>(calendar, "tag6")->isVisible());
    QVERIFY(child<TZapLabel>(calendar, "tag5")->isVisible());
    QCOMPARE(child<TZapLabel>(calendar, u"tag"_qs + QString::number(cut))
                 ->palette()
                 .color(QPalette::WindowText),
             QColor(0, 255, 0));
    // White on month 1 shows that the highlight moved to month 13 and did not stay behind.
    QCOMPARE(child<TZapLabel>(calendar, "monat1")->palette().color(QPalette::WindowText),
             QColor(Qt::white));
    // Back to a month of thirty days: the day stays as cut, the days return.
    QTest::mouseClick(child<TZapLabel>(calendar, "monat2"), Qt::LeftButton);
    QCOMPARE(calendar.date(), (SuiteDate{cut, 2, 1015}));
    QVERIFY(day30->isVisible());
}

// Each row gives the start date, the text typed into the year field ("" keeps it), the era label
// to click ("" clicks none), and the year the date must end with.
void TstDialogs::yearIsCorrectedAndSigned_data()
{
    QTest::addColumn<SuiteDate>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("era");
    QTest::addColumn<int>("year");
    QTest::newRow("years beyond 1000 stay")
        << SuiteDate{1, 1, 30} << u"1500"_qs << QString() << 1500;
    QTest::newRow("the last 32-bit year")
        << SuiteDate{1, 1, 30} << u"2147483647"_qs << QString() << 2147483647;
    QTest::newRow("the first year before the era")
        << SuiteDate{1, 1, 30} << u"2147483647"_qs << u"vorHal"_qs << -2147483647;
    // The sign of a negative entry turns with the era: -2147483648 before Hal comes out as
    // 2147483647.
    QTest::newRow("a negative entry turns with the era")
        << SuiteDate{1, 1, 30} << u"-2147483648"_qs << u"vorHal"_qs << 2147483647;
    QTest::newRow("before the era") << SuiteDate{1, 1, 30} << u"12"_qs << u"vorHal"_qs << -12;
    QTest::newRow("an earlier year shown without sign")
        << SuiteDate{1, 1, -40} << QString() << QString() << -40;
    // The field shows 40 for year -40, and clicking "hal" makes the year positive again.
    QTest::newRow("back to the era") << SuiteDate{1, 1, -40} << QString() << u"hal"_qs << 40;
    QTest::newRow("letters give 0") << SuiteDate{1, 1, 30} << u"abc"_qs << QString() << 0;
}

void TstDialogs::yearIsCorrectedAndSigned()
{
    QFETCH(SuiteDate, start);
    QFETCH(QString, typed);
    QFETCH(QString, era);
    QFETCH(int, year);
    Tkalender calendar;
    SuiteDate date = start;
    QTimer::singleShot(0, &calendar, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        auto* field = child<TZapEdit>(calendar, "jahr");
        // The field always shows the year without its sign; the era labels carry the sign.
        QCOMPARE(field->text(), QString::number(std::abs(start.year)));
        if (!typed.isEmpty()) {
            field->clear();
            QTest::keyClicks(field, typed);
        }
        if (!era.isEmpty())
            QTest::mouseClick(calendar.findChild<TZapLabel*>(era), Qt::LeftButton);
        QTest::mouseClick(child<TZapLabel>(calendar, "uebernehmen"), Qt::LeftButton);
    });
    QVERIFY(calendar.pick(date));
    QCOMPARE(date.year, year);
}

void TstDialogs::f12InTheCalendarOpensNothing()
{
    int runs = 0;
    // The counter shows that F12 does not run the date command inside the calendar, neither from
    // the year field nor from the calendar itself.
    TNeuesFenster::setDateCommand([&runs](TNeuesFenster*) { ++runs; });
    Tkalender calendar;
    SuiteDate date{1, 1, 30};
    QTimer::singleShot(0, &calendar, [&calendar] {
        QTest::keyClick(child<TZapEdit>(calendar, "jahr"), Qt::Key_F12);
        QTest::keyClick(&calendar, Qt::Key_F12);
        // Escape then closes the calendar, so `pick` returns false and `date` keeps its start
        // value.
        QTest::keyClick(&calendar, Qt::Key_Escape);
    });
    QVERIFY(!calendar.pick(date));
    QCOMPARE(runs, 0);
    // The registration is cleared, so later tests get the default command.
    TNeuesFenster::setDateCommand({});
}

void TstDialogs::calendarByKeysOnly()
{
    Tkalender calendar;
    SuiteDate date{30, 1, 1015};
    QTimer::singleShot(0, &calendar, [&calendar] {
        QVERIFY(QTest::qWaitForWindowActive(&calendar));
        auto* year = child<TZapEdit>(calendar, "jahr");
        // The year field has the focus when the calendar opens, so typing works without a click.
        QVERIFY(year->hasFocus());
        // The date must end with year 975, so the typed digits take the place of 1015 and are not
        // added to it.
        QTest::keyClicks(year, u"975"_qs);
        // Back from the year to the last day, up a row, Space picks it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), child<TZapLabel>(calendar, "tag30"));
        // Up from day 30 lands on day 15, one row above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), child<TZapLabel>(calendar, "tag15"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(calendar.date().day, 15);
        // On to the months; the focused label stands raised.
        while (QApplication::focusWidget() != child<TZapLabel>(calendar, "monat13"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(calendar.highlightedLabel(), child<TZapLabel>(calendar, "monat13"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // From month 13, Left and then Up land on month 5.
        QCOMPARE(QApplication::focusWidget(), child<TZapLabel>(calendar, "monat5"));
        // Enter picks and accepts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY(calendar.pick(date));
    // Day 15 picked with Space, month 5 picked with Enter, and the typed year together make up the
    // accepted date.
    QCOMPARE(date, (SuiteDate{15, 5, 975}));

    // Alt letters: "vor Hal" has none (arrows from "Hal"), "ABBRECHEN" has Alt+A.
    QTimer::singleShot(0, &calendar, [&calendar] {
        QVERIFY(QTest::qWaitForWindowActive(&calendar));
        // Alt+A triggers "ABBRECHEN", which cancels, so `pick` returns false.
        QTest::keyClick(&calendar, Qt::Key_A, Qt::AltModifier);
    });
    QVERIFY(!calendar.pick(date));
    // The accelerator of "uebernehmen" is 'Ü', so Alt+A cannot reach it.
    QCOMPARE(child<TZapLabel>(calendar, "uebernehmen")->accelerator(), QChar(u'Ü'));
}

QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
