#include "metrik_main.h"

#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../testsupport.h"

#include <algorithm>
#include <memory>

using Metrik::Category;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// One window on its own temporary base folder.
struct Fixture {
    QTemporaryDir dir;
    QString base = dir.path() + u'/';
    SuiteStart start;
    std::unique_ptr<Tmetrik_haupt> window;
    QList<std::pair<int, Qt::KeyboardModifiers>> hotkeys;

    void open()
    {
        start.writeSettingsAtExit = true;
        window = std::make_unique<Tmetrik_haupt>(base, start);
        window->setHotkeyHandler([this](int key, Qt::KeyboardModifiers m) {
            hotkeys.append({key, m});
        });
    }
    QString ini() const { return base + u"VelkSuite.ini"_qs; }
    TZapEdit* value() const { return window->findChild<TZapEdit*>(u"ZapEdit1"_qs); }
    QListWidget* from() const { return window->findChild<QListWidget*>(u"von"_qs); }
    QListWidget* to() const { return window->findChild<QListWidget*>(u"nach"_qs); }
    QString result() const { return window->findChild<TZapLabel*>(u"Label2"_qs)->text(); }
    void choose(Category c) const
    {
        const auto buttons = window->findChildren<QToolButton*>();
        QTest::mouseClick(buttons.at(static_cast<int>(c)), Qt::LeftButton);
    }
    void type(const QString& text) const
    {
        value()->clear();
        // keyClicks takes Latin-1 only; other characters go as the text of a key event.
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(value(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, value(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
};

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class TstMetrikWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithLengths();
    void categoryFillsBothLists_data();
    void categoryFillsBothLists();
    void typedValue_data();
    void typedValue();
    void reckoningsResetTheValue();
    void enterAddsNothingAndKeysReachTheHotkeys();
    void restoresPosition_data();
    void restoresPosition();
    void savesOnlyItsPosition();
};

void TstMetrikWindow::startsWithLengths()
{
    Fixture f;
    f.open();
    QCOMPARE(f.window->windowTitle(), u"VelkMetrik"_qs);
    QCOMPARE(f.window->category(), Category::Laengen);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(f.value()->text(), u"1"_qs);
    QCOMPARE(f.value()->kind(), TZapEdit::tzereal);
    QCOMPARE(f.value()->check(), TZapEdit::tzecorrect);
    QCOMPARE(f.result(), u"1"_qs);
    QVERIFY(!f.start.writeSettingsAtExit);

    QVERIFY(f.window->isAncestorOf(f.from()) && f.window->isAncestorOf(f.to()));
    // The lists stand one below the other.
    QVERIFY(f.from()->geometry().bottom() < f.to()->geometry().top());
    if (qEnvironmentVariableIsSet("VELK_SCREENSHOT")) {
        f.choose(Category::Waehrungen);
        f.from()->setCurrentRow(11);
        f.to()->setCurrentRow(15);
        f.type(u"2,5"_qs);
        f.window->grab().save(qEnvironmentVariable("VELK_SCREENSHOT"));
    }
}

void TstMetrikWindow::categoryFillsBothLists_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<QString>("hint");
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
    f.open();
    // Start from another category with other units chosen, so leftovers would show.
    f.choose(category == Category::Waehrungen ? Category::Raum : Category::Waehrungen);
    f.from()->setCurrentRow(3);
    f.to()->setCurrentRow(2);
    f.choose(category);

    const auto buttons = f.window->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), Metrik::kCategoryCount);
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->isChecked(), i == static_cast<int>(category));
    QCOMPARE(buttons[static_cast<int>(category)]->toolTip(), hint);
    QCOMPARE(f.window->category(), category);
    QCOMPARE(f.window->helpContext(), 101 + static_cast<int>(category));
    QCOMPARE(itemTexts(f.from()), Metrik::unitNames(category));
    QCOMPARE(itemTexts(f.to()), Metrik::unitNames(category));
    QCOMPARE(f.from()->currentRow(), 0);
    QCOMPARE(f.to()->currentRow(), 0);
    QCOMPARE(f.result(), u"1"_qs); // one unit in itself
}

void TstMetrikWindow::typedValue_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    const auto L = Category::Laengen, Z = Category::Zeitrechnungen;
    // Spann in Finger: "1" shows 10 before the field is cleared and typed into.
    QTest::newRow("comma") << L << u"1,5"_qs << u"15"_qs;
    QTest::newRow("point") << L << u"1.5"_qs << u"15"_qs;
    QTest::newRow("tiny") << L << u"0.000001"_qs << u"so gut wie nichts"_qs;
    QTest::newRow("minus only, then negative") << L << u"-5"_qs << u"so gut wie nichts"_qs;
    // Not a number: the label keeps what it showed last while typing.
    QTest::newRow("letters keep the label") << L << u"1x"_qs << u"10"_qs;
    QTest::newRow("empty") << L << u""_qs << u"10"_qs;
    QTest::newRow("minus") << L << u"-"_qs << u"10"_qs;
    QTest::newRow("infinity sign") << L << u"∞"_qs << u"10"_qs;
    QTest::newRow("two commas") << L << u"1,2,3"_qs << u"12"_qs;
    QTest::newRow("two points") << L << u"1.2.3"_qs << u"12"_qs;
    QTest::newRow("huge") << L << u"99999999999999999999"_qs << u"1e+21"_qs;
    QTest::newRow("beyond double") << L << u"1e400"_qs << u"1e+41"_qs;
    // Hal in BF: "1" shows 994 after the switch.
    QTest::newRow("year letters") << Z << u"abc"_qs << u"994"_qs;
    QTest::newRow("year empty") << Z << u""_qs << u"994"_qs;
    QTest::newRow("year minus") << Z << u"-"_qs << u"994"_qs;
    QTest::newRow("year infinity sign") << Z << u"∞"_qs << u"994"_qs;
    QTest::newRow("year with commas") << Z << u"1,2,3"_qs << u"994"_qs;
    QTest::newRow("year with points") << Z << u"1.2.3"_qs << u"994"_qs;
    QTest::newRow("year beyond 32 bits") << Z << u"99999999999"_qs << u"1000000992"_qs;
    QTest::newRow("year before every era") << Z << u"-5000"_qs << u"kein gültiges Datum"_qs;
}

void TstMetrikWindow::typedValue()
{
    QFETCH(Category, category);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    Fixture f;
    f.open();
    f.choose(category);
    const bool years = category == Category::Zeitrechnungen;
    f.from()->setCurrentRow(years ? 0 : 1); // Hal / Spann
    f.to()->setCurrentRow(years ? 9 : 0);   // BF / Finger
    f.type(typed);
    QCOMPARE(f.value()->text(), typed);
    QCOMPARE(f.result(), result);
}

void TstMetrikWindow::reckoningsResetTheValue()
{
    Fixture f;
    f.open();
    f.type(u"2,5"_qs);
    f.choose(Category::Zeitrechnungen);
    QCOMPARE(f.value()->text(), u"1"_qs);
    QCOMPARE(f.result(), u"1"_qs);
    f.type(u"1000"_qs);
    f.to()->setCurrentRow(9); // BF
    QCOMPARE(f.result(), u"1993"_qs);
    f.to()->setCurrentRow(1); // v.Hal
    QCOMPARE(f.result(), u"kein gültiges Datum"_qs);
    f.type(u"1,5"_qs); // no whole year: the label stays
    QCOMPARE(f.result(), u"kein gültiges Datum"_qs);
}

void TstMetrikWindow::enterAddsNothingAndKeysReachTheHotkeys()
{
    Fixture f;
    f.open();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.value()->setFocus();
    f.type(u"2"_qs);
    QTest::keyClick(f.value(), Qt::Key_Return);
    QTest::keyClick(f.value(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.value()->text(), u"2"_qs);
    QCOMPARE(f.result(), u"2"_qs);

    // Releases that a control leaves alone travel up to the window: each key still counts
    // once. (QTest releases Ctrl afterwards, a release of its own.)
    const QList<QWidget*> targets = {f.value(), f.from(),
                                     f.window->findChildren<QToolButton*>().at(2)};
    for (QWidget* target : targets) {
        target->setFocus();
        f.hotkeys.clear();
        QTest::keyRelease(target, Qt::Key_F5, Qt::ControlModifier);
        QCOMPARE(f.hotkeys.value(0).first, int(Qt::Key_F5));
        QCOMPARE(f.hotkeys.value(0).second, Qt::KeyboardModifiers(Qt::ControlModifier));
        const auto f5 = std::count_if(f.hotkeys.cbegin(), f.hotkeys.cend(),
                                      [](const auto& h) { return h.first == Qt::Key_F5; });
        QCOMPARE(f5, 1);
    }
}

void TstMetrikWindow::restoresPosition_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("stored") << QByteArray("[Fenster]\r\nVelkMetrik=120 80\r\n") << QPoint(120, 80);
    QTest::newRow("left of the screen edge")
        << QByteArray("[Fenster]\r\nVelkMetrik=-8 300\r\n") << QPoint(-8, 300);
    QTest::newRow("letters") << QByteArray("[Fenster]\r\nVelkMetrik=abc\r\n") << QPoint(0, 0);
    QTest::newRow("no file") << QByteArray() << QPoint(2, 2);
    // A screen that is gone would hide the window: it comes back to the default place.
    QTest::newRow("off every screen")
        << QByteArray("[Fenster]\r\nVelkMetrik=90000 90000\r\n") << QPoint(2, 2);
}

void TstMetrikWindow::restoresPosition()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, position);
    Fixture f;
    if (!ini.isEmpty())
        QVERIFY(writeBytes(f.ini(), ini));
    f.open();
    QCOMPARE(f.window->pos(), position);
}

void TstMetrikWindow::savesOnlyItsPosition()
{
    Fixture f;
    const QByteArray before =
        "[Pfade]\r\nDaten=daten\\\r\n[Datum]\r\nJahr=-12\r\n"
        "[Fenster]\r\nVelkReise=5 5\r\nVelkMetrik=2 2\r\n[Eigenes]\r\nx=1\r\n";
    QVERIFY(writeBytes(f.ini(), before));
    f.open();
    f.choose(Category::Zeitrechnungen);
    f.window->move(300, 150);
    QCOMPARE(readBytes(f.ini()), before); // nothing is written while the window lives
    f.window.reset();
    QByteArray after = before;
    after.replace("VelkMetrik=2 2", "VelkMetrik=300 150");
    QCOMPARE(readBytes(f.ini()), after);
}

QTEST_MAIN(TstMetrikWindow)
#include "tst_metrik_window.moc"
