// The framed window: hover highlight, F12 and the date command, shared position, dragging.
#include "uikit/calendardialog.h"
#include "uikit/datecommand.h"
#include "uikit/newwindow.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include "guisupport.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// Registers SuiteDate as a Qt meta-type, so receivedDate_data can declare it as a column with
// QTest::addColumn and receivedDate can read it back with QFETCH.
Q_DECLARE_METATYPE(SuiteDate)

namespace {

// Builds a synthetic enter event at local point (2, 2) and delivers it straight to the widget, so
// hover handling runs without a real cursor; the window-relative and screen positions are both set
// to that point mapped to global coordinates.
void enter(QWidget* w)
{
    QEnterEvent event(QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &event);
}

void leave(QWidget* w)
{
    // A bare Leave event carries no position; sendEvent is synchronous, so the checks right after
    // the call already see the state it produced.
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// Snapshot of what hovering changes on a label: horizontal shade offset, contents margins and text
// colour. The defaulted equality lets a test compare the whole appearance in one QCOMPARE; the
// vertical offset is not part of it and is checked on its own where needed.
struct Look {
    int offset;
    QMargins margins;
    QColor colour;
    friend bool operator==(const Look&, const Look&) = default;
};

Look lookOf(const TZapLabel* label)
{
    return {label->hShadeOffset(), label->contentsMargins(),
            label->palette().color(QPalette::WindowText)};
}

// A window with two plain buttons and one coloured button (tag 100).
struct ButtonWindow {
    TNeuesFenster window;
    TZapLabel* first;
    TZapLabel* second;
    TZapLabel* coloured;

    // Each label is a child of window.content() and is registered through addButton, whose return
    // value gives first and second; the third is tagged with kColouredButtonTag before it is
    // passed to addButton. The layout is added afterwards and the window is shown, so sizes and
    // hints are real when the tests read them.
    ButtonWindow()
    {
        auto* layout = new QVBoxLayout(window.content());
        first = window.addButton(new TZapLabel(u"Eins"_qs, window.content()));
        second = window.addButton(new TZapLabel(u"Zwei"_qs, window.content()));
        coloured = new TZapLabel(u"Drei"_qs, window.content());
        coloured->setTag(TNeuesFenster::kColouredButtonTag);
        window.addButton(coloured);
        for (TZapLabel* l : {first, second, coloured})
            layout->addWidget(l);
        window.show();
        // Waiting for exposure makes the layout run, so the size and sizeHint checks compare
        // laid-out values.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// Records what the date command hook was asked to do.
struct HookRecorder {
    QList<TNeuesFenster*> calls;
    HookRecorder()
    {
        // Installs a static hook that appends each window the date command is run for; the lambda
        // captures this, so the recorder must live as long as the hook is set.
        TNeuesFenster::setDateCommand([this](TNeuesFenster* w) { calls << w; });
    }
    // Clearing the hook with an empty function keeps later tests from calling into a recorder that
    // no longer exists.
    ~HookRecorder() { TNeuesFenster::setDateCommand({}); }
};

} // namespace

class TstFramedWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void highlightMovesFromButtonToButton();
    void highlightRestriction();
    void colouredButtons();
    void f12RunsTheDateCommand_data();
    void f12RunsTheDateCommand();
    void sharedPosition();
    void dragByTheTitle();
    void closeButtonAndModalLoop();
    void dateCommand();
    void receivedDate_data();
    void receivedDate();
};

// Worked numbers: at rest the shade offset is 2; under the cursor both offsets become 4 and the
// margins become (0, 0, 2, 2). The text moves two pixels up and left, while sizeHint and the size
// in the layout stay unchanged.
void TstFramedWindow::highlightMovesFromButtonToButton()
{
    ButtonWindow w;
    const Look plain = lookOf(w.first);
    const QSize size = w.first->size();
    const QSize hint = w.first->sizeHint();
    QCOMPARE(plain.offset, 2);

    enter(w.first);
    QCOMPARE(w.window.highlightedLabel(), w.first);
    QCOMPARE(w.first->hShadeOffset(), 4);
    QCOMPARE(w.first->vShadeOffset(), 4);
    // The text rises two pixels up and left; the label keeps its size in the layout.
    QCOMPARE(w.first->contentsMargins(), QMargins(0, 0, 2, 2));
    QCOMPARE(w.first->sizeHint(), hint);

    // Straight onto the second button: the first is restored before the second rises.
    enter(w.second);
    // The second enter came without a leave for the first, yet the first label's whole Look equals
    // its resting snapshot.
    QCOMPARE(lookOf(w.first), plain);
    QCOMPARE(w.second->hShadeOffset(), 4);
    QCOMPARE(w.window.highlightedLabel(), w.second);

    leave(w.second);
    QCOMPARE(w.window.highlightedLabel(), nullptr);
    QCOMPARE(lookOf(w.first), plain);
    QCOMPARE(lookOf(w.second), lookOf(w.first));
    // Lets pending layout work run before the label's size is compared with the one taken at rest.
    QApplication::processEvents();
    QCOMPARE(w.first->size(), size);

    // A disabled button does not rise (the focus it had moves on to the next button).
    w.first->setEnabled(false);
    enter(w.first);
    // Only checks that the disabled label is not the highlighted one; which label gets the
    // highlight instead is not fixed here.
    QVERIFY(w.window.highlightedLabel() != w.first);
    QCOMPARE(lookOf(w.first), plain);
}

void TstFramedWindow::highlightRestriction()
{
    ButtonWindow w;
    w.second->setTag(7);
    // With highlight tag 7, only labels carrying tag 7 rise: the untagged first label gets no
    // highlight, the second does. Tag 0 lifts the restriction again.
    w.window.setHighlightTag(7);
    enter(w.first);
    QCOMPARE(w.window.highlightedLabel(), nullptr);
    enter(w.second);
    QCOMPARE(w.window.highlightedLabel(), w.second);
    w.window.setHighlightTag(0);
    enter(w.first);
    QCOMPARE(w.window.highlightedLabel(), w.first);
}

void TstFramedWindow::colouredButtons()
{
    ButtonWindow w;
    // Coloured buttons rest in dark green (0, 128, 0) and turn bright green (0, 255, 0) under the
    // cursor. Moving to another button restores the dark green, while plain buttons keep white
    // text.
    QCOMPARE(lookOf(w.coloured).colour, QColor(0, 128, 0));
    enter(w.coloured);
    QCOMPARE(lookOf(w.coloured).colour, QColor(0, 255, 0));
    enter(w.first);
    QCOMPARE(lookOf(w.coloured).colour, QColor(0, 128, 0));
    QCOMPARE(lookOf(w.first).colour, QColor(Qt::white));
}

void TstFramedWindow::f12RunsTheDateCommand_data()
{
    QTest::addColumn<int>("texture");
    QTest::addColumn<bool>("inField");
    QTest::addColumn<bool>("runs");
    // Textures go in as int because the column is int, and 0 stands for no texture. F12 runs the
    // command for every row except Slate, and each case is tried with the key sent to the window
    // or to a line edit inside it.
    QTest::newRow("texture 1") << int(ImageStore::Leather) << false << true;
    QTest::newRow("texture 3, key in a field") << int(ImageStore::Oak) << true << true;
    QTest::newRow("no texture") << 0 << false << true;
    QTest::newRow("texture 2") << int(ImageStore::Slate) << false << false;
    QTest::newRow("texture 2, key in a field") << int(ImageStore::Slate) << true << false;
}

void TstFramedWindow::f12RunsTheDateCommand()
{
    QFETCH(int, texture);
    QFETCH(bool, inField);
    QFETCH(bool, runs);
    HookRecorder hook;
    TNeuesFenster window;
    window.setTexture(texture);
    auto* field = new QLineEdit(window.content());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The cast gives both operands of the conditional the same pointer type; QLineEdit* and the
    // window's pointer type do not convert to each other.
    QWidget* target = inField ? static_cast<QWidget*>(field) : &window;
    // F11 is clicked first, so the expected count of exactly one call also shows that F11 does not
    // run the command.
    QTest::keyClick(target, Qt::Key_F11);
    QTest::keyClick(target, Qt::Key_F12);
    QCOMPARE(hook.calls.size(), runs ? 1 : 0);
    if (runs)
        QCOMPARE(hook.calls.first(), &window);
}

void TstFramedWindow::sharedPosition()
{
    TNeuesFenster first, second, other;
    first.setTag(TNeuesFenster::kSharedPositionTag);
    second.setTag(TNeuesFenster::kSharedPositionTag);
    first.show();
    first.move(310, 220);
    // The position is read back rather than assumed, because the platform may place the window
    // differently from the requested (310, 220).
    const QPoint kept = first.pos();
    first.hide();
    other.move(20, 20);
    other.show();
    second.show();
    // Windows tagged kSharedPositionTag share one position: the second opens where the hidden
    // first was. The untagged window keeps its own (20, 20).
    QCOMPARE(second.pos(), kept);
    QCOMPARE(other.pos(), QPoint(20, 20));
    // And back: the first takes the place the second was moved to.
    second.move(200, 150);
    const QPoint moved = second.pos();
    second.hide();
    first.show();
    QCOMPARE(first.pos(), moved);
}

void TstFramedWindow::dragByTheTitle()
{
    TNeuesFenster window;
    window.setTitel(u"Ziehen"_qs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(100, 100);
    const QPoint start = window.pos();
    QWidget* title = window.titleLabel();
    const QPointF at(5, 5);
    const auto send = [&](QEvent::Type type, QPointF global, Qt::MouseButtons buttons) {
        // The event's button is NoButton for moves and LeftButton for press and release; the
        // separate buttons argument says what is held. The local point stays (5, 5), so only the
        // global position carries the motion.
        QMouseEvent e(type, at, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(title, &e);
    };
    const QPointF global = title->mapToGlobal(at);
    send(QEvent::MouseButtonPress, global, Qt::LeftButton);
    send(QEvent::MouseMove, global + QPointF(30, 12), Qt::LeftButton);
    send(QEvent::MouseMove, global + QPointF(45, 20), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, global + QPointF(45, 20), Qt::NoButton);
    // The window moves by the total global offset from the press, (45, 20), not by the sum of the
    // steps (75, 32), so the drag is measured from the press point.
    QCOMPARE(window.pos(), start + QPoint(45, 20));
    // Moving without the button held does nothing.
    send(QEvent::MouseMove, global + QPointF(90, 90), Qt::NoButton);
    QCOMPARE(window.pos(), start + QPoint(45, 20));
}

void TstFramedWindow::closeButtonAndModalLoop()
{
    TNeuesFenster window;
    // A zero-delay single shot fires once exec's loop is running; done(3) ends the loop with 3 and
    // hides the window.
    QTimer::singleShot(0, &window, [&window] { window.done(3); });
    QCOMPARE(window.exec(), 3);
    QVERIFY(!window.isVisible());
    // The close button ends a modal loop with 0.
    QTimer::singleShot(0, &window, [&window] { window.closeButton()->click(); });
    QCOMPARE(window.exec(), 0);
    window.show();
    // Outside a modal loop, the close button only hides the window.
    window.closeButton()->click();
    QVERIFY(!window.isVisible());
}

void TstFramedWindow::dateCommand()
{
    SuiteDate date{30, 1, 990};
    const QList<MessageRoute> routes;
    DateCommand command(date, routes);
    QList<QList<int>> sent;
    // send and dateChanged are replaceable callbacks; here they record every message and every
    // origin the command reports. The routes list is empty.
    command.send = [&sent](int number, int first, int second) {
        sent << QList{number, first, second};
    };
    QList<QWidget*> changed;
    command.dateChanged = [&changed](QWidget* origin) { changed << origin; };
    TNeuesFenster origin;

    // Cancelled: nothing changes.
    QTimer::singleShot(0, [&command] { QTest::keyClick(&command.calendar(), Qt::Key_Escape); });
    QVERIFY(!command.run(&origin));
    QCOMPARE(date, (SuiteDate{30, 1, 990}));
    QVERIFY(sent.isEmpty() && changed.isEmpty());

    // Month 13 cuts day 30 to 5; the message carries (13 - 1) * 30 + 4 = 364.
    QTimer::singleShot(0, [&command] {
        Tkalender& k = command.calendar();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        // The calendar's month and day labels are found by object name ("monat13", "tag17"), and
        // Return or Enter accepts the choice.
        QTest::mouseClick(k.findChild<TZapLabel*>(u"monat13"_qs), Qt::LeftButton);
        QTest::keyClick(&k, Qt::Key_Return);
    });
    QVERIFY(command.run(&origin));
    QCOMPARE(date, (SuiteDate{5, 13, 990}));
    QCOMPARE(sent, (QList<QList<int>>{{40000, 364, 990}}));
    QCOMPARE(changed, QList<QWidget*>{&origin});

    // A birthday: the chosen date goes to the caller, the message carries the suite date.
    SuiteDate birthday{1, 2, -3};
    QTimer::singleShot(0, [&command] {
        QVERIFY(QTest::qWaitForWindowExposed(&command.calendar()));
        QTest::mouseClick(command.calendar().findChild<TZapLabel*>(u"tag17"_qs), Qt::LeftButton);
        QTest::keyClick(&command.calendar(), Qt::Key_Enter);
    });
    // pickDate writes only into the SuiteDate it is given: the suite date, the last message and
    // the single dateChanged call stay as they were.
    QVERIFY(command.pickDate(birthday));
    QCOMPARE(birthday, (SuiteDate{17, 2, -3}));
    QCOMPARE(date, (SuiteDate{5, 13, 990}));
    QCOMPARE(sent.last(), (QList<int>{40000, 364, 990}));
    QCOMPARE(changed.size(), 1);
}

void TstFramedWindow::receivedDate_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<SuiteDate>("date");
    // first is a day index counted from 0 with 30 days per month, and second is the year. 0 gives
    // 1.1., 364 = 12 * 30 + 4 gives 5.13. 365 lies past the year, 400 = 13 * 30 + 10 lies in month
    // 14, and -1 is negative, so these three leave the suite date at 2.3.4.
    QTest::newRow("first day") << 0 << -12 << true << SuiteDate{1, 1, -12};
    QTest::newRow("last nameless day") << 364 << 1015 << true << SuiteDate{5, 13, 1015};
    QTest::newRow("sixth nameless day") << 365 << 1015 << false << SuiteDate{2, 3, 4};
    QTest::newRow("month 14") << 400 << 1 << false << SuiteDate{2, 3, 4};
    QTest::newRow("negative") << -1 << 1 << false << SuiteDate{2, 3, 4};
}

void TstFramedWindow::receivedDate()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, taken);
    QFETCH(SuiteDate, date);
    SuiteDate suiteDate{2, 3, 4};
    const QList<MessageRoute> routes;
    DateCommand command(suiteDate, routes);
    int changes = 0;
    command.dateChanged = [&changes](QWidget*) { ++changes; };
    // receive reports whether it took the date, and dateChanged fires only when it did.
    QCOMPARE(command.receive(first, second), taken);
    QCOMPARE(suiteDate, date);
    QCOMPARE(changes, taken ? 1 : 0);
}

// QTEST_MAIN supplies main, which creates the application object and runs every private slot; the
// moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstFramedWindow)
#include "tst_framedwindow.moc"
