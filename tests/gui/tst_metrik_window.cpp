/*
 * Widget tests drive the unit-conversion main window through its named child widgets. A Fixture
 * builds one window per test and finds the value field, the two unit lists, the result label and
 * the category buttons by object name. Tests choose a category by clicking its button, set the
 * list rows directly, type into the value field and then read the result label's text. Tests that
 * check focus, keys, pixels or widths first show the window and wait until it is exposed or
 * active.
 */
#include "metrik_main.h"

#include "uikit/helpviewer.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "guisupport.h"

#include <memory>

using Metrik::Category;

namespace {

using GuiSupport::texts;

// Base folder fixed at build time, with a trailing slash so paths can be appended; the help viewer
// reads the shipped help from it.
const QString kBuiltBase = QStringLiteral(VELK_BASE_DIR "/");

// The category buttons' object names, in button order.
const QString kButtons[Metrik::kCategoryCount] = {
    u"laengenButton"_qs,  u"flaechenButton"_qs,   u"raumButton"_qs,
    u"gewichteButton"_qs, u"waehrungenButton"_qs, u"zeitrechnungenButton"_qs,
};

struct Fixture {
    // Each Fixture owns a fresh window, so no state carries over between tests or data rows; it
    // stays hidden until a test calls show().
    std::unique_ptr<Tmetrik_haupt> window = std::make_unique<Tmetrik_haupt>();

    // Each finder looks the child up by object name on every call, so it returns the widget the
    // window holds at that moment.
    TZapEdit* value() const { return window->findChild<TZapEdit*>(u"ZapEdit1"_qs); }
    QListWidget* from() const { return window->findChild<QListWidget*>(u"von"_qs); }
    QListWidget* to() const { return window->findChild<QListWidget*>(u"nach"_qs); }
    TZapLabel* resultLabel() const { return window->findChild<TZapLabel*>(u"Label2"_qs); }
    QString result() const { return resultLabel()->text(); }
    QToolButton* button(Category c) const
    {
        // Indexes kButtons by the category's integer value, so Category values must run from 0 to
        // kCategoryCount - 1 in button order.
        return window->findChild<QToolButton*>(kButtons[static_cast<int>(c)]);
    }
    // A real mouse click, so the window reacts through the same path as a user's click, not
    // through a direct setter.
    void choose(Category c) const { QTest::mouseClick(button(c), Qt::LeftButton); }
    void type(const QString& text) const
    {
        // Clearing first makes the field hold exactly the typed text; with an empty string the
        // field ends up empty, which the "empty" rows rely on.
        value()->clear();
        GuiSupport::type(value(), text);
    }
};

} // namespace

class TstMetrikWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithLengths();
    void categoryFillsBothLists_data();
    void categoryFillsBothLists();
    void typedValue_data();
    void typedValue();
    void longResultsStayOnOneLine_data();
    void longResultsStayOnOneLine();
    void reckoningsResetTheValue();
    void enterAddsNothing();
    void theFocusedListLooksFocused();
    void conversionByKeysOnly();
};

void TstMetrikWindow::startsWithLengths()
{
    Fixture f;
    // Title and category are checked before show(), so the constructor alone must set them.
    QCOMPARE(f.window->windowTitle(), u"VelkMetrik"_qs);
    QCOMPARE(f.window->category(), Category::Laengen);
    f.window->show();
    // The key input below goes to QApplication::focusWidget(), which only means something once the
    // window is active.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(f.value()->text(), u"1"_qs);
    // The value starts as a real-number field whose content passes its own check.
    QCOMPARE(f.value()->kind(), TZapEdit::tzereal);
    QCOMPARE(f.value()->check(), TZapEdit::tzecorrect);
    // Both lists start on row 0, the same unit, so one unit converts to "1".
    QCOMPARE(f.result(), u"1"_qs);

    // The lists must be inside this window; their geometries are then compared top to bottom.
    QVERIFY(f.window->isAncestorOf(f.from()) && f.window->isAncestorOf(f.to()));
    // The lists stand one below the other.
    QVERIFY(f.from()->geometry().bottom() < f.to()->geometry().top());

    // What one types first replaces the "1".
    QTest::keyClicks(QApplication::focusWidget(), u"25"_qs);
    QCOMPARE(f.value()->text(), u"25"_qs);
    // The same unit is still on both sides, so the result repeats the typed value.
    QCOMPARE(f.result(), u"25"_qs);
}

void TstMetrikWindow::categoryFillsBothLists_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<QString>("hint");
    // The hint is both the expected tooltip of the category's button and a text that the
    // category's help page must contain.
    QTest::newRow("lengths") << Category::Laengen << u"Längen"_qs;
    QTest::newRow("areas") << Category::Flaechen << u"Flächenmaße"_qs;
    QTest::newRow("volumes") << Category::Raum << u"Raummaße"_qs;
    QTest::newRow("weights") << Category::Gewichte << u"Gewichte"_qs;
    QTest::newRow("currencies") << Category::Waehrungen << u"Währungen"_qs;
    QTest::newRow("reckonings") << Category::Zeitrechnungen << u"Zeitrechnungen"_qs;
}

void TstMetrikWindow::categoryFillsBothLists()
{
    QFETCH(Category, category);
    QFETCH(QString, hint);
    Fixture f;
    // Start from another category with other units chosen, so leftovers would show.
    f.choose(category == Category::Waehrungen ? Category::Raum : Category::Waehrungen);
    // Rows 3 and 2 are not 0, so the later check that both lists are on row 0 shows that the lists
    // were refilled and reset.
    f.from()->setCurrentRow(3);
    f.to()->setCurrentRow(2);
    f.choose(category);

    for (int i = 0; i < Metrik::kCategoryCount; ++i)
        QCOMPARE(f.button(Category(i))->isChecked(), Category(i) == category);
    QCOMPARE(f.button(category)->toolTip(), hint);
    QCOMPARE(f.window->category(), category);
    // F1 from any control shows the category's own page of the shipped help.
    HelpViewer help(kBuiltBase, u"Metrik"_qs);
    // The page is looked up from the target list and shown in a viewer of its own on the built
    // base folder.
    help.showPage(helpPageFor(f.to()));
    QVERIFY(help.currentFile().endsWith(u".html"_qs));
    // A file ending in index.html would mean the viewer showed the index instead of a category
    // page.
    QVERIFY(!help.currentFile().endsWith(u"index.html"_qs));
    // On failure the message names the file that was shown.
    QVERIFY2(help.browser()->toPlainText().contains(hint), qPrintable(help.currentFile()));
    // Both lists hold the category's whole unit list, in the order Metrik::unitNames gives.
    QCOMPARE(texts(f.from()), Metrik::unitNames(category));
    QCOMPARE(texts(f.to()), Metrik::unitNames(category));
    QCOMPARE(f.from()->currentRow(), 0);
    QCOMPARE(f.to()->currentRow(), 0);
    QCOMPARE(f.result(), u"1"_qs); // one unit in itself
}

void TstMetrikWindow::typedValue_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // Every row uses either lengths or reckonings.
    const auto L = Category::Laengen, Z = Category::Zeitrechnungen;
    // Spann in Finger: "1" shows 10 before the field is cleared and typed into.
    QTest::newRow("comma") << L << u"1,5"_qs << u"15"_qs;
    QTest::newRow("point") << L << u"1.5"_qs << u"15"_qs;
    // 0.000001 times 10 is 1e-5, which the window shows as words instead of a number; -5 ends the
    // same way.
    QTest::newRow("tiny") << L << u"0.000001"_qs << u"so gut wie nichts"_qs;
    QTest::newRow("minus only, then negative") << L << u"-5"_qs << u"so gut wie nichts"_qs;
    // Input it cannot use shows why, or nothing while there is nothing to read; never the
    // result of earlier input.
    QTest::newRow("letters") << L << u"1x"_qs << u"keine Zahl"_qs;
    QTest::newRow("empty") << L << u""_qs << u""_qs;
    QTest::newRow("minus") << L << u"-"_qs << u""_qs;
    QTest::newRow("infinity sign") << L << u"∞"_qs << u"keine Zahl"_qs;
    QTest::newRow("two commas") << L << u"1,2,3"_qs << u"keine Zahl"_qs;
    QTest::newRow("two points") << L << u"1.2.3"_qs << u"keine Zahl"_qs;
    // 1e20 Spann times 10 is 1e21 Finger, shown in exponent form.
    QTest::newRow("huge") << L << u"99999999999999999999"_qs << u"1e+21"_qs;
    QTest::newRow("beyond double") << L << u"1e400"_qs << u"zu groß"_qs;
    // 1e308 still fits in a double, but times 10 it does not, so overflow is caught on the result
    // and not only on the input.
    QTest::newRow("result beyond double") << L << u"1e308"_qs << u"zu groß"_qs;
    // Hal in BF.
    QTest::newRow("year letters") << Z << u"abc"_qs << u"keine Zahl"_qs;
    QTest::newRow("year empty") << Z << u""_qs << u""_qs;
    QTest::newRow("year minus") << Z << u"-"_qs << u""_qs;
    QTest::newRow("year with commas") << Z << u"1,2,3"_qs << u"keine Zahl"_qs;
    QTest::newRow("year with a point") << Z << u"1.5"_qs << u"keine ganze Zahl"_qs;
    // Eleven digits exceed the 32-bit range that a year must fit in.
    QTest::newRow("year beyond 32 bits") << Z << u"99999999999"_qs << u"zu groß"_qs;
    QTest::newRow("year before every era") << Z << u"-5000"_qs << u"kein gültiges Datum"_qs;
}

void TstMetrikWindow::typedValue()
{
    QFETCH(Category, category);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    Fixture f;
    f.choose(category);
    const bool years = category == Category::Zeitrechnungen;
    f.from()->setCurrentRow(years ? 0 : 1); // Hal / Spann
    f.to()->setCurrentRow(years ? 9 : 0);   // BF / Finger
    f.type(typed);
    // The field keeps the text exactly as typed, even when it cannot be used; only the label
    // reports the problem.
    QCOMPARE(f.value()->text(), typed);
    QCOMPARE(f.result(), result);
}

void TstMetrikWindow::longResultsStayOnOneLine_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    const auto L = Category::Laengen, R = Category::Raum, Z = Category::Zeitrechnungen;
    // Each row converts between two given rows and expects a long result text, with a comma as
    // decimal separator.
    QTest::newRow("ten digits") << R << 1 << 5 << u"1"_qs << u"0,0002083333333"_qs;
    QTest::newRow("exponent") << L << 3 << 0 << u"1,23456789e300"_qs << u"6,17283945e+304"_qs;
    QTest::newRow("not a date") << Z << 0 << 1 << u"10"_qs << u"kein gültiges Datum"_qs;
    // The input is the largest 32-bit value, and the expected result, 2147488463, is larger still,
    // so the shown year lies beyond the 32-bit range.
    QTest::newRow("largest year") << Z << 0 << 17 << u"2147483647"_qs << u"2147488463"_qs;
}

void TstMetrikWindow::longResultsStayOnOneLine()
{
    QFETCH(Category, category);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Taken after the window is exposed and before any category or value is set, so it is the
    // label's width before any long text.
    const int labelWidth = f.resultLabel()->width();
    f.choose(category);
    f.from()->setCurrentRow(from);
    f.to()->setCurrentRow(to);
    f.type(typed);
    QCOMPARE(f.result(), result);
    // The label never breaks a number at its comma, nor jumps in width while one types.
    QCOMPARE(f.resultLabel()->width(), labelWidth);
    // The label is at least as wide as its text needs, and without height-for-width it does not
    // wrap onto a second line.
    QVERIFY(f.resultLabel()->width() >= f.resultLabel()->sizeHint().width());
    QVERIFY(!f.resultLabel()->hasHeightForWidth());
}

void TstMetrikWindow::reckoningsResetTheValue()
{
    Fixture f;
    // Typed while lengths are chosen, so a fractional value is in the field when reckonings are
    // chosen.
    f.type(u"2,5"_qs);
    f.choose(Category::Zeitrechnungen);
    // Choosing reckonings replaces the value with "1", and the result follows from it.
    QCOMPARE(f.value()->text(), u"1"_qs);
    QCOMPARE(f.result(), u"1"_qs);
    f.type(u"1000"_qs);
    f.to()->setCurrentRow(9); // BF
    // With the lists on rows 0 and 9, 1000 Hal converts to 1993 BF.
    QCOMPARE(f.result(), u"1993"_qs);
    f.to()->setCurrentRow(1); // v.Hal
    // Row 1 gives no valid date for year 1000.
    QCOMPARE(f.result(), u"kein gültiges Datum"_qs);
    f.type(u"1,5"_qs); // no whole year: no old result beside it
    QCOMPARE(f.result(), u"keine ganze Zahl"_qs);
}

void TstMetrikWindow::enterAddsNothing()
{
    Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.type(u"2"_qs);
    // Both Return and keypad Enter are sent; neither changes the text or the shown result.
    QTest::keyClick(f.value(), Qt::Key_Return);
    QTest::keyClick(f.value(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.value()->text(), u"2"_qs);
    QCOMPARE(f.result(), u"2"_qs);
}

void TstMetrikWindow::theFocusedListLooksFocused()
{
    Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // The colour of the chosen row, at its right end where no text is.
    auto chosenRow = [](QListWidget* list) {
        // The item rectangle is in viewport coordinates; adding the viewport's offset inside the
        // list maps it into the grabbed image of the whole list, frame included. Two pixels left
        // of the row's right end hit the row background, not its text.
        const QRect row = list->visualItemRect(list->currentItem());
        const QPoint at =
            list->viewport()->geometry().topLeft() + QPoint(row.right() - 2, row.center().y());
        return list->grab().toImage().pixelColor(at);
    };
    // Both lists already have a current row, so one is sampled with focus and one without.
    f.from()->setFocus();
    const QColor focused = chosenRow(f.from());
    const QColor unfocused = chosenRow(f.to());
    // The highlight must differ with focus, or the swap below would show nothing.
    QVERIFY(focused != unfocused);
    f.to()->setFocus();
    // After focus moves, the colours swap, so the colour depends on focus and not on which list it
    // is.
    QCOMPARE(chosenRow(f.to()), focused);
    QCOMPARE(chosenRow(f.from()), unfocused);
}

void TstMetrikWindow::conversionByKeysOnly()
{
    Fixture f;
    f.window->show();
    // Activating the window explicitly gives it keyboard focus before the wait.
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // Tab reaches the chosen category, the arrows choose another; on to the value and both
    // lists.
    QToolButton* lengths = f.button(Category::Laengen);
    // At most 12 Tabs, so a focus chain that never reaches the button ends the loop and fails the
    // comparison instead of hanging.
    for (int i = 0; i < 12 && QApplication::focusWidget() != lengths; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lengths);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // QTRY_COMPARE retries, so the category may change some time after the key events return.
    QTRY_COMPARE(f.window->category(), Category::Waehrungen);
    for (int i = 0; i < 12 && QApplication::focusWidget() != f.value(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.value());
    // Ctrl+A selects the current text so that the typed 3 replaces it.
    QTest::keyClick(f.value(), Qt::Key_A, Qt::ControlModifier);
    GuiSupport::type(f.value(), u"3"_qs);
    // Tab goes from the value to the "from" list and then to the "to" list; this order is part of
    // what is checked.
    QTest::keyClick(f.value(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.from());
    QTest::keyClick(f.from(), Qt::Key_Down);
    QTest::keyClick(f.from(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.to());
    // Starting from row 0, one Down in the "from" list and two in the "to" list leave rows 1 and
    // 2, so the units differ.
    QTest::keyClick(f.to(), Qt::Key_Down);
    QTest::keyClick(f.to(), Qt::Key_Down);
    const int from = f.from()->currentRow(), to = f.to()->currentRow();
    QVERIFY(from != to);
    // The expected text comes from Metrik::resultText for the rows actually chosen, so the test
    // does not fix any currency rate itself.
    QCOMPARE(f.result(), Metrik::resultText(Category::Waehrungen, from, to, u"3"_qs).value());
}

QTEST_MAIN(TstMetrikWindow)
#include "tst_metrik_window.moc"
