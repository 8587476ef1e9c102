// Every program's windows on small screens: a 1280 × 720 screen (a laptop, or 2560 × 1440 at
// 200 %) and, beside it, an 800 × 600 one, both offscreen. Every window lies on its screen, with
// every control inside it; where windows open first and how they are centred.
#include "group_main.h"
#include "locator_main.h"
#include "metrik_main.h"
#include "reise_main.h"
#include "retorte_main.h"
#include "wiegeprogram.h"
#include "wildnis_main.h"

#include "feiertage_dialog.h"

#include "common/startup.h"
#include "uikit/calendardialog.h"
#include "uikit/files.h"
#include "uikit/helpviewer.h"
#include "uikit/programframe.h"
#include "uikit/request.h"
#include "uikit/screenfit.h"

#include "../testsupport.h"
#include "guisupport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

const QString kBuilt = QStringLiteral(VELK_BASE_DIR "/");
const QRect kLaptop(0, 0, 1280, 720);
const QRect kSmall(1280, 0, 800, 600);

using SetupMaker = std::function<ProgramSetup(const QString& base)>;

// A base folder that sees the built one's data but keeps its own settings file.
struct Base {
    QTemporaryDir dir;
    QString path = dir.path() + u'/';
    Base()
    {
        for (const QFileInfo& entry :
             QDir(kBuilt).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.fileName() != u"VelkSuite.ini")
                QFile::link(entry.absoluteFilePath(), path + entry.fileName());
        }
    }
};

// Is the widget where a user can reach it: inside its window, unless a scroll area shows it
// in part?
bool reachable(const QWidget* widget)
{
    const QWidget* window = widget->window();
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(w))
            return true;
    }
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->rect().contains(inWindow);
}

// What is wrong with the window on that screen area; empty when nothing is.
QString faults(const QWidget* window, const QRect& area)
{
    QStringList found;
    const QString name =
        window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
    if (!area.contains(window->frameGeometry()))
        found << u"%1: frame %2,%3 %4×%5 leaves the screen"_qs.arg(name)
                     .arg(window->frameGeometry().x())
                     .arg(window->frameGeometry().y())
                     .arg(window->frameGeometry().width())
                     .arg(window->frameGeometry().height());
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisible() && !w->isWindow() && !reachable(w))
            found << u"%1: %2 (%3) lies outside"_qs.arg(
                name, w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    }
    return found.join(u'\n');
}

} // namespace

Q_DECLARE_METATYPE(SetupMaker)

class TstScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { Dialogs::reset(); }

    void everyWindowFits_data();
    void everyWindowFits();
    void dialogsFit();
    void centredByTheSizeItShowsWith();
    void keptInside_data();
    void keptInside();
    void firstPlacesFanOut_data();
    void firstPlacesFanOut();
    void titleFitsTheTextDialog();
    void tabLandsOnTheCheckedRadio_data();
    void tabLandsOnTheCheckedRadio();

private:
    std::unique_ptr<TestSupport::PrivateRuntime> m_runtime;
};

void TstScreens::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::screens()[0]->geometry(), kLaptop);
    QCOMPARE(QGuiApplication::screens()[1]->geometry(), kSmall);
    m_runtime = std::make_unique<TestSupport::PrivateRuntime>();
}

void TstScreens::everyWindowFits_data()
{
    QTest::addColumn<SetupMaker>("setup");
    QTest::addColumn<QRect>("screen");
    const std::pair<const char*, SetupMaker> programs[] = {
        {"Metrik", [](const QString&) { return metrikProgram(); }},
        {"Retorte", [](const QString&) { return retorteProgram(); }},
        {"Gruppe", [](const QString&) { return gruppeProgram(); }},
        {"Locator", [](const QString&) { return locatorProgram(); }},
        {"Wildnis", [](const QString&) { return wildnisProgram(); }},
        {"Reise", [](const QString&) { return reiseProgram(); }},
        // Wiege with a hero: the basic data page, its largest window so far.
        {"Wiege",
         [](const QString& base) { return wiegeProgram({base + u"Helden/Beispielheld.h42"_qs}); }},
    };
    for (const auto& [name, setup] : programs) {
        QTest::addRow("%s, 1280×720", name) << setup << kLaptop;
        QTest::addRow("%s, stored on 800×600", name) << setup << kSmall;
    }
}

void TstScreens::everyWindowFits()
{
    QFETCH(SetupMaker, setup);
    QFETCH(QRect, screen);
    Base base;
    ProgramSetup program = setup(base.path);
    // Past Wiege's first-start note; on the small screen by its stored place, near that
    // screen's right edge.
    QByteArray ini = "[Erster]\r\nStart=0\r\n";
    if (screen == kSmall)
        ini += "[Fenster]\r\n" + program.title.toLatin1() + "=1900 300\r\n";
    QVERIFY(TestSupport::writeBytes(base.path + u"VelkSuite.ini"_qs, ini));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramFrame frame(program);
    QCOMPARE(frame.start(base.path), ProgramFrame::Start::Shown);
    GuiSupport::flushPostedEvents();
    // The other windows the program opens from its main window.
    if (auto* reise = qobject_cast<Treise_haupt*>(frame.mainWindow()))
        reise->editor()->show();
    frame.showHelp(frame.mainWindow());
    GuiSupport::flushPostedEvents();

    int checked = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        ++checked;
        const QScreen* on = QGuiApplication::screenAt(window->geometry().center());
        QVERIFY2(on, qPrintable(window->objectName()));
        const QString wrong = faults(window, on->geometry());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    QVERIFY(checked >= 2);
    if (screen == kSmall && program.remembersPosition)
        QVERIFY(kSmall.contains(frame.mainWindow()->frameGeometry()));
    frame.helpViewer()->close();
    QApplication::setQuitOnLastWindowClosed(true);
}

void TstScreens::dialogsFit()
{
    // The dialogs of the window kit, each as it opens.
    Trequest request;
    request.prepare(QString(400, u'x'), MessageService::Buttons::YesNoCancel);
    Tfiles files;
    Tkalender calendar;
    for (QWidget* dialog : std::initializer_list<QWidget*>{&request, &files, &calendar}) {
        ScreenFit::centre(dialog, kLaptop);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString wrong = faults(dialog, kLaptop);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        dialog->hide();
    }
}

void TstScreens::centredByTheSizeItShowsWith()
{
    // A window sized smaller than its content needs, as a page before its first show.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* wide = new QLabel(u"breit"_qs);
    wide->setMinimumSize(729, 300);
    layout->addWidget(wide);
    window.resize(640, 200);
    ScreenFit::centre(&window, kLaptop);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.width() >= 729);
    const QPoint off = window.frameGeometry().center() - kLaptop.center();
    QVERIFY2(qAbs(off.x()) <= 20 && qAbs(off.y()) <= 20,
             qPrintable(u"off by %1,%2"_qs.arg(off.x()).arg(off.y())));

    // Larger than the screen: shrunk to it, and all of it on the screen.
    wide->setMinimumSize(2000, 1000);
    window.hide();
    window.resize(2000, 1000);
    ScreenFit::centre(&window, kSmall);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(kSmall.contains(window.frameGeometry()),
             qPrintable(u"%1×%2"_qs.arg(window.width()).arg(window.height())));
}

void TstScreens::keptInside_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("fits") << QPoint(100, 50) << QSize(400, 300) << QPoint(100, 50);
    QTest::newRow("past the right and bottom edges")
        << QPoint(1100, 600) << QSize(400, 300) << QPoint(880, 420);
    QTest::newRow("above and left of the screen")
        << QPoint(-50, -8) << QSize(400, 300) << QPoint(0, 0);
    QTest::newRow("larger than the screen: title bar and left edge stay")
        << QPoint(300, 200) << QSize(1400, 900) << QPoint(0, 0);
}

void TstScreens::keptInside()
{
    QFETCH(QPoint, wanted);
    QFETCH(QSize, frame);
    QFETCH(QPoint, corner);
    QCOMPARE(ScreenFit::keepInside(wanted, frame, kLaptop), corner);
}

void TstScreens::firstPlacesFanOut_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("1600×1000") << QRect(0, 0, 1600, 1000);
    QTest::newRow("1280×720 with a panel on top") << QRect(0, 28, 1280, 692);
    QTest::newRow("second screen") << QRect(1920, 0, 1024, 768);
}

void TstScreens::firstPlacesFanOut()
{
    QFETCH(QRect, area);
    // The order tools/suite.sh starts them: a later window lies over an earlier one.
    const QStringList order{u"VelkWiege"_qs,   u"VelkRetorte"_qs, u"VelkGruppe"_qs,
                            u"VelkLocator"_qs, u"VelkWildnis"_qs, u"VelkReise"_qs,
                            u"VelkMetrik"_qs};
    // A title bar as high as a usual window manager draws it.
    const int titleBar = 22;
    QList<QPoint> places;
    for (const QString& title : order) {
        const QPoint place = ScreenFit::firstStartPlace(title, area);
        QVERIFY(area.contains(place));
        // Each window lies right of and below the one started before it: the corner and the
        // left end of every title bar stay in sight.
        if (!places.isEmpty()) {
            QVERIFY(place.x() - places.last().x() >= 24);
            QVERIFY(place.y() - places.last().y() >= titleBar);
        }
        places << place;
    }
    // The last one still has half the screen below and beside it.
    QVERIFY(places.last().x() - area.left() <= area.width() / 2);
    QVERIFY(places.last().y() - area.top() <= area.height() / 2);
    QCOMPARE(ScreenFit::firstStartPlace(u"velkreise"_qs, area), places[5]);
}

void TstScreens::titleFitsTheTextDialog()
{
    // The window manager's title bar shows the whole title beside its icon and buttons.
    const QString title = u"Reisetagebuch speichern"_qs;
    Dialogs::setTestMode(false);
    int width = 0;
    QTimer::singleShot(0, [&width] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        width = dialog->width();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const auto answer = Dialogs::askText({title, u"Dauer in Tagen:"_qs, u"10"_qs});
    Dialogs::setTestMode(true);
    QVERIFY(!answer);
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    QVERIFY2(width >= QFontMetrics(font).horizontalAdvance(title) + 4 * 20,
             qPrintable(QString::number(width)));
}

void TstScreens::tabLandsOnTheCheckedRadio_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("group");
    QTest::newRow("Retorte, library size") << u"Retorte"_qs << u"Groesse"_qs;
    QTest::newRow("holiday editor, end") << u"Feiertage"_qs << u"endeGruppe"_qs;
}

void TstScreens::tabLandsOnTheCheckedRadio()
{
    QFETCH(QString, window);
    QFETCH(QString, group);
    Base base;
    SuiteStart start = startSuite(base.path);
    std::unique_ptr<QWidget> shown;
    if (window == u"Retorte") {
        auto retorte = std::make_unique<Tretorte_haupt>(base.path, start);
        retorte->selectPage(group == u"Groesse" ? Tretorte_haupt::Bibliothek
                                                : Tretorte_haupt::Alchimielabor);
        shown = std::move(retorte);
    } else {
        auto editor = std::make_unique<Tfeiertage>(base.path);
        Tftag entry;
        entry.name = u"Markttage"_qs;
        entry.endKind = kByDuration;
        entry.endValue = 3;
        editor->load(DayList::Holidays, {entry});
        shown = std::move(editor);
    }
    shown->show();
    QApplication::setActiveWindow(shown.get());
    QVERIFY(QTest::qWaitForWindowActive(shown.get()));
    // The first choice in the box: its button group.
    auto* first = GuiSupport::child<QWidget>(*shown, group)->findChild<QRadioButton*>();
    QVERIFY(first && first->group());
    QList<QRadioButton*> buttons;
    for (QAbstractButton* b : first->group()->buttons())
        buttons << qobject_cast<QRadioButton*>(b);
    QVERIFY(buttons.size() >= 3);
    auto* checked = qobject_cast<QRadioButton*>(first->group()->checkedButton());
    QVERIFY(checked && checked != buttons.first());
    // The control before the group in the Tab order.
    QWidget* before = buttons.first()->previousInFocusChain();
    while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() ||
           buttons.contains(qobject_cast<QRadioButton*>(before)))
        before = before->previousInFocusChain();
    before->setFocus(Qt::TabFocusReason);

    // Each key as the event loop delivers it.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        GuiSupport::flushPostedEvents();
        return QApplication::focusWidget();
    };
    QCOMPARE(press(Qt::Key_Tab), checked);
    QVERIFY(!buttons.contains(qobject_cast<QRadioButton*>(press(Qt::Key_Tab))));
    QCOMPARE(press(Qt::Key_Backtab), checked);
    QCOMPARE(press(Qt::Key_Backtab), before);
}

int main(int argc, char* argv[])
{
    // Two screens for the offscreen platform: a laptop's and a smaller one beside it.
    QTemporaryDir dir;
    const QString config = dir.filePath(u"screens.json"_qs);
    if (!TestSupport::writeBytes(config,
                                 R"({"screens": [
                 {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 720,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                 {"name": "small", "x": 1280, "y": 0, "width": 800, "height": 600,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TstScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
