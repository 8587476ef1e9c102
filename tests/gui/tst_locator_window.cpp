// Locator's window driven as a user would: kinds and filter, the historical regions, the
// date selectors, the region-changed message reaching another program, the empty world.
#include "locator_main.h"
#include "mapview.h"

#include "common/messageroutes.h"
#include "common/settings.h"
#include "geo/travelregion.h"
#include "suite/suiteipc.h"
#include "uikit/helpviewer.h"
#include "uikit/messageservice.h"
#include "uikit/programframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "../testsupport.h"
#include "guisupport.h"

#include <memory>

namespace {

using GuiSupport::texts;

// Folder of the shipped geography files. Each fixture copies from here, so a test that drops or
// appends a file never touches the shipped set. The trailing slash matters because file names are
// joined to it with a plain +.
const QString kShipped = QStringLiteral(VELK_BASE_DIR "/Geodat/");

// One window on its own base folder (a copy of the shipped world) and its own runtime folder.
struct Fixture {
    // Declared first so that it is built before base and received, which are derived from its
    // path, and is destroyed last, after the destructor body has stopped the receiver.
    QTemporaryDir dir;
    TestSupport::PrivateRuntime runtime;
    // Ends in a slash because every path below is formed by plain concatenation, for example base
    // + "Geodat".
    QString base = dir.path() + u'/';
    // Filled by open(); tests read its notes to see what the start reported.
    SuiteStart start;
    // open() fills window, openInFrame() fills frame; shown() prefers the frame's main window
    // whenever a frame exists.
    std::unique_ptr<Tlocator_haupt> window;
    std::unique_ptr<ProgramFrame> frame;
    std::unique_ptr<QProcess> receiver;
    // File the receiver process writes each message it gets into; messages() reads it back.
    QString received = dir.filePath(u"empfangen.txt"_qs);

    // Names in skip are left out of the copy, so a test can start the window with a data file
    // absent, such as staedte.dat for the empty world or bunt.bmp for the missing picture.
    explicit Fixture(const QStringList& skip = {})
    {
        QDir().mkpath(base + u"Geodat"_qs);
        QDir().mkpath(base + u"Daten"_qs);
        for (const QString& name : QDir(kShipped).entryList(QDir::Files)) {
            if (!skip.contains(name))
                QFile::copy(kShipped + name, base + u"Geodat/"_qs + name);
        }
        // Routing file with two numbered entries for Treise_haupt VelkReise; the numbers 40000 and
        // 40001 are the ones that lead each message line checked later.
        TestSupport::writeBytes(base + u"Daten/komm.nr"_qs,
                                "#40000\r\nTreise_haupt VelkReise\r\n#40001\r\nTreise_haupt "
                                "VelkReise\r\n");
    }
    // The window goes before the frame, and both go before MessageService::reset(). The receiver
    // is killed and awaited for up to five seconds so it has exited before the temporary folder is
    // removed.
    ~Fixture()
    {
        window.reset();
        frame.reset();
        MessageService::reset();
        if (receiver) {
            receiver->kill();
            receiver->waitForFinished(5000);
        }
    }
    // The window is built from the result of startSuite() on the same base. processEvents() lets
    // queued start-up work run before the test inspects widgets. A failed QVERIFY here only
    // returns from open(); the test goes on.
    void open()
    {
        start = startSuite(base);
        window = std::make_unique<Tlocator_haupt>(base, start);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }
    // The window in the program frame, with Locator's policies, its help pages and settings.
    Tlocator_haupt* openInFrame(const QByteArray& ini)
    {
        TestSupport::writeBytes(base + u"VelkSuite.ini"_qs, ini);
        QDir().mkpath(base + u"Hilfe/Locator"_qs);
        const QString help = QStringLiteral(VELK_SOURCE_DIR "/data/Hilfe/Locator/");
        for (const QString& page : QDir(help).entryList(QDir::Files))
            QFile::copy(help + page, base + u"Hilfe/Locator/"_qs + page);
        frame = std::make_unique<ProgramFrame>(locatorProgram());
        if (frame->start(base) != ProgramFrame::Start::Shown)
            return nullptr;
        return static_cast<Tlocator_haupt*>(frame->mainWindow());
    }
    // A stand-in for Reise that records the messages it gets.
    void startReceiver()
    {
        receiver = std::make_unique<QProcess>();
        receiver->start(QStringLiteral(SUITE_RECEIVER_PATH),
                        {u"Treise_haupt"_qs, u"VelkReise"_qs, received});
        QVERIFY(receiver->waitForStarted(10000) && receiver->waitForReadyRead(10000));
        QCOMPARE(receiver->readLine().trimmed(), QByteArray("bereit"));
    }
    // One entry per line of the received file; SkipEmptyParts drops the empty piece after the
    // final newline.
    QStringList messages() const
    {
        return QString::fromUtf8(TestSupport::readBytes(received)).split(u'\n', Qt::SkipEmptyParts);
    }

    // Looks a child up by object name in whichever window is shown, framed or bare.
    template <typename T> T* get(const QString& name) const
    {
        return GuiSupport::child<T>(*shown(), name);
    }
    Tlocator_haupt* shown() const
    {
        return frame ? static_cast<Tlocator_haupt*>(frame->mainWindow()) : window.get();
    }
    QListWidget* hits() const { return get<QListWidget>(u"trefferListe"_qs); }
    QListWidget* regions() const { return get<QListWidget>(u"regionListe"_qs); }
    QCheckBox* kind(const char* name) const { return get<QCheckBox>(QString::fromLatin1(name)); }
    QLineEdit* filter() const { return get<QLineEdit>(u"filterEdit"_qs); }
    QComboBox* day() const { return get<QComboBox>(u"Reisetag"_qs); }
    QComboBox* month() const { return get<QComboBox>(u"Reisemonat"_qs); }
    QLineEdit* year() const { return get<QLineEdit>(u"Reisejahr"_qs); }
    QComboBox* reckoning() const { return get<QComboBox>(u"Zeitrechnung"_qs); }
    const MapLayer& layer() const { return get<TKartenansicht>(u"karte"_qs)->layer(); }

    // Selecting all and pressing Backspace clears the old text through key events, so the field
    // reacts as to a user edit. With empty text the field is simply left empty.
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        GuiSupport::type(field, text);
    }
    // The date as a user sets it: day, month and reckoning in their lists, the year typed and
    // left with Tab.
    void setDate(int d, int m, int y)
    {
        month()->setCurrentIndex(m - 1);
        day()->setCurrentIndex(d - 1);
        type(year(), QString::number(qAbs(y)));
        QTest::keyClick(year(), Qt::Key_Tab);
        reckoning()->setCurrentIndex(y < 0 ? 1 : 0);
    }
    // Exactly one list entry must match the text. Making it current is what makes it the chosen
    // hit.
    void choose(const QString& hit)
    {
        const auto found = hits()->findItems(hit, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(hit));
        hits()->setCurrentItem(found.first());
    }
    // Index of a region code in the window's geography; this is the form in which the map layer
    // lists outlined regions.
    int regionIndex(const QString& code) const { return shown()->geography().findRegion(code); }
};

} // namespace

// Each slot builds its own Fixture, so no window, file or process is carried from one test to the
// next.
class TstLocatorWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithLandscapes();
    void kindsAndFilter_data();
    void kindsAndFilter();
    void historicalRegions_data();
    void historicalRegions();
    void monthThirteenClampsTheDay();
    void handEditedDateShowsTheNearest_data();
    void handEditedDateShowsTheNearest();
    void badYearIsRestored_data();
    void badYearIsRestored();
    void regionChangeReachesAnotherProgram();
    void receivedDateIsNotAnnouncedAgain();
    void keyboardOnly();
    void allRegionsWhileHeld();
    void emptyWorldIsAStartNote();
    void missingPictureStillShowsOutlines();
    void f1ShowsThePageOfTheField_data();
    void f1ShowsThePageOfTheField();
    void choiceAndDateAreWrittenAtExit();
    void withoutAChoiceTheTravelRegionStays();
    void placeBeyondTheLandscapes();
};

// A fresh window shows landscapes only: 27 hits, and 24 region entries headed by " alle".
void TstLocatorWindow::startsWithLandscapes()
{
    Fixture f;
    f.open();
    QCOMPARE(f.window->windowTitle(), u"VelkLocator"_qs);
    QCOMPARE(f.hits()->count(), 27);
    QVERIFY(texts(f.hits()).contains(u"Sandwüste [L]"_qs));
    QVERIFY(f.kind("landschaftBox")->isChecked() && !f.kind("ortBox")->isChecked());
    auto* region = f.get<QComboBox>(u"regionBox"_qs);
    QCOMPARE(region->itemText(0), u" alle"_qs);
    QCOMPARE(region->count(), 24);
    // No hit yet; the region of the settings (GA) is outlined.
    QCOMPARE(f.window->travelRegionCode(), -1);
    QCOMPARE(f.layer().regions, QList<int>{f.regionIndex(u"GA"_qs)});
    QCOMPARE(f.get<QLabel>(u"handelsregionLabel"_qs)->text(), u"Garwental"_qs);
    QVERIFY(f.start.notes.isEmpty());
    // The filter's clear button comes once the window has painted itself.
    QTRY_VERIFY(f.filter()->isClearButtonEnabled());
}

// Each row ticks the kind boxes it names after the landscape box is unticked, types the filter,
// and checks entries that must appear or must not.
void TstLocatorWindow::kindsAndFilter_data()
{
    QTest::addColumn<QStringList>("kinds"); // boxes to tick; the landscape box is unticked first
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("places, empty filter: unnamed areas too")
        << QStringList{u"ortBox"_qs} << QString()
        << QStringList{u"Eisenwald [O]"_qs, u"Tundra in Nordhag [O]"_qs}
        << QStringList{u"Tundra [L]"_qs};
    QTest::newRow("any letter removes the unnamed areas")
        << QStringList{u"ortBox"_qs} << u"t"_qs << QStringList{u"Dunkeltann [O]"_qs}
        << QStringList{u"Tundra in Nordhag [O]"_qs};
    QTest::newRow("towns and rivers, letter case ignored")
        << QStringList{u"stadtBox"_qs, u"flussBox"_qs} << u"DRAU"_qs
        << QStringList{u"Drau [F]"_qs, u"Drauenfels [S]"_qs} << QStringList{u"Drauwiesen [O]"_qs};
    QTest::newRow("umlauts typed")
        << QStringList{u"landschaftBox"_qs} << u"wü"_qs
        << QStringList{u"Sandwüste [L]"_qs, u"Felswüste [L]"_qs} << QStringList{u"Steppe [L]"_qs};
}

// Unticking the landscape box alone must empty the list before the row's kinds are ticked.
void TstLocatorWindow::kindsAndFilter()
{
    QFETCH(QStringList, kinds);
    QFETCH(QString, filter);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    Fixture f;
    f.open();
    QTest::keyClick(f.kind("landschaftBox"), Qt::Key_Space);
    QCOMPARE(f.hits()->count(), 0);
    for (const QString& k : kinds)
        QTest::keyClick(f.kind(qPrintable(k)), Qt::Key_Space);
    f.type(f.filter(), filter);
    const QStringList shown = texts(f.hits());
    for (const QString& p : present)
        QVERIFY2(shown.contains(p), qPrintable(p));
    for (const QString& a : absent)
        QVERIFY2(!shown.contains(a), qPrintable(a));
    // Sorted as the window sorts: already in display order.
    const QList<int> order = TravelRegion::displayOrder(shown);
    // displayOrder maps each shown text to its sort position; an ascending result means the list
    // needed no reordering.
    QVERIFY(std::is_sorted(order.begin(), order.end()));
}

// Each row gives a hit, a date as day, month and year, the region names the list must show for
// that date, and the region codes the map must outline, in order.
void TstLocatorWindow::historicalRegions_data()
{
    QTest::addColumn<QString>("hit");
    QTest::addColumn<SuiteDate>("date");
    QTest::addColumn<QStringList>("regions");
    QTest::addColumn<QStringList>("outlined");
    QTest::newRow("10 Boron 22: DR is still WE")
        << u"Drauenfels [S]"_qs << SuiteDate{10, 5, 22} << QStringList{u"Wellmark"_qs}
        << QStringList{u"WE"_qs, u"DR"_qs};
    QTest::newRow("30 Peraine 22")
        << u"Drauwiesen [O]"_qs << SuiteDate{30, 10, 22} << QStringList{u"Wellmark"_qs}
        << QStringList{u"WE"_qs, u"DR"_qs};
    QTest::newRow("1 Ingerimm 22: DR") << u"Drauenfels [S]"_qs << SuiteDate{1, 11, 22}
                                       << QStringList{u"Drauenland"_qs} << QStringList{u"DR"_qs};
    QTest::newRow("a town in DR and MR, year 20")
        << u"Auenhof [S]"_qs << SuiteDate{1, 1, 20}
        << QStringList{u"Marschenried"_qs, u"Wellmark"_qs} << QStringList{u"MR"_qs};
    QTest::newRow("5 Namenloser 23: NA is still NO")
        << u"Nalvenburg [S]"_qs << SuiteDate{5, 13, 23} << QStringList{u"Nordhag"_qs}
        << QStringList{u"NO"_qs, u"NA"_qs};
    QTest::newRow("1 Praios 24: NA") << u"Nalvenburg [S]"_qs << SuiteDate{1, 1, 24}
                                     << QStringList{u"Nalvengrund"_qs} << QStringList{u"NA"_qs};
}

// Place and town boxes are ticked so that the row's hit can be found. The date is set before the
// choice so the region list reflects that date. The settings must already hold the date from the
// selectors alone.
void TstLocatorWindow::historicalRegions()
{
    QFETCH(QString, hit);
    QFETCH(SuiteDate, date);
    QFETCH(QStringList, regions);
    QFETCH(QStringList, outlined);
    Fixture f;
    f.open();
    for (const char* box : {"ortBox", "stadtBox"})
        QTest::keyClick(f.kind(box), Qt::Key_Space);
    f.setDate(date.day, date.month, date.year);
    QCOMPARE(f.window->settings().date, date);
    f.choose(hit);
    QCOMPARE(texts(f.regions()), regions);
    QList<int> indices;
    for (const QString& code : outlined)
        indices << f.regionIndex(code);
    QCOMPARE(f.layer().regions, indices);
    // A value in hit means the chosen entry is drawn on the map as well as the region outlines.
    QCOMPARE(f.layer().hit.has_value(), true);
}

// Day index 5 is the 6th. Moving to month index 12, the 13th month, shrinks the list to 5 days and
// clamps the day to the 5th. Moving back to the first month restores 30 days but keeps the 5th.
// The year 30 is the starting year these tests see.
void TstLocatorWindow::monthThirteenClampsTheDay()
{
    Fixture f;
    f.open();
    f.day()->setCurrentIndex(5); // the 6th
    f.month()->setCurrentIndex(12);
    QCOMPARE(f.day()->count(), 5);
    QCOMPARE(f.day()->currentText(), u"5."_qs);
    QCOMPARE(f.window->settings().date, (SuiteDate{5, 13, 30}));
    f.month()->setCurrentIndex(0);
    QCOMPARE(f.day()->count(), 30);
    QCOMPARE(f.day()->itemText(29), u"30."_qs);
    QCOMPARE(f.window->settings().date, (SuiteDate{5, 1, 30}));
}

// Each row writes Tag and Monat by hand and names the day text and month number the selectors must
// show: 31 becomes the 30th, month 14 becomes 13 with day 7 clamped to the 5th, and zeros become
// the 1st of the first month.
void TstLocatorWindow::handEditedDateShowsTheNearest_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::newRow("day 31") << QByteArray("Tag=31\r\nMonat=3") << u"30."_qs << 3;
    QTest::newRow("month 14, day 7") << QByteArray("Tag=7\r\nMonat=14") << u"5."_qs << 13;
    QTest::newRow("zeros") << QByteArray("Tag=0\r\nMonat=0") << u"1."_qs << 1;
}

// Settings edited by hand: the selectors show the nearest date of the calendar.
void TstLocatorWindow::handEditedDateShowsTheNearest()
{
    QFETCH(QByteArray, date);
    QFETCH(QString, day);
    QFETCH(int, month);
    Fixture f;
    QVERIFY(f.openInFrame("[Datum]\r\n" + date + "\r\nJahr=5\r\n"));
    QCOMPARE(f.day()->currentText(), day);
    QCOMPARE(f.month()->currentIndex() + 1, month);
    // The day list must follow the corrected month: 5 entries for the 13th month, 30 otherwise.
    QCOMPARE(f.day()->count(), month == 13 ? 5 : 30);
}

// Rejected input puts back the year held before, 30. A sign is rejected because the era is chosen
// in the reckoning box. 999999999 is kept as typed.
void TstLocatorWindow::badYearIsRestored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("year");
    QTest::newRow("letters") << u"abc"_qs << 30;
    QTest::newRow("a sign") << u"-5"_qs << 30;
    QTest::newRow("empty") << QString() << 30;
    QTest::newRow("too large") << u"999999999"_qs << 999999999;
    QTest::newRow("decimal") << u"1,5"_qs << 30;
    QTest::newRow("a year") << u"23"_qs << 23;
}

void TstLocatorWindow::badYearIsRestored()
{
    QFETCH(QString, typed);
    QFETCH(int, year);
    Fixture f;
    f.open();
    // An empty string in the "empty" row leaves the field blank before Return.
    f.type(f.year(), typed);
    // Enter does not leave the window's field empty-handed: it moves to the reckoning.
    QTest::keyClick(f.year(), Qt::Key_Return);
    QVERIFY(f.reckoning()->hasFocus());
    QCOMPARE(f.window->settings().date.year, year);
    QCOMPARE(f.year()->text(), QString::number(year));
}

// The receiver is started before the window, so the window's first announcement already has
// somewhere to go.
void TstLocatorWindow::regionChangeReachesAnotherProgram()
{
    Fixture f;
    f.startReceiver();
    f.open();
    QTest::keyClick(f.kind("stadtBox"), Qt::Key_Space);
    f.choose(u"Garwen [S]"_qs);
    // Garwen is the 13th town (index 12) in landscape 5: 1305; region GA.
    QCOMPARE(f.window->travelRegionCode(), 1305);
    QCOMPARE(f.get<QLabel>(u"reisegebietLabel"_qs)->text(), u"In der Stadt"_qs);
    QVERIFY(f.get<QPlainTextEdit>(u"anmerkungen"_qs)
                ->toPlainText()
                .startsWith(u"Quelleninformationen:\nGarwener Stadtchronik"_qs));
    f.choose(u"Auenhof [S]"_qs); // DR and MR; on 1 Praios 30 DR exists
    QCOMPARE(texts(f.regions()), (QStringList{u"Drauenland"_qs, u"Marschenried"_qs}));
    // Clicks the second region row, Marschenried, to make MR the region of the Auenhof choice.
    QTest::mouseClick(f.regions()->viewport(), Qt::LeftButton, {},
                      f.regions()->visualItemRect(f.regions()->item(1)).center());
    // Region codes are sent as 256 times the first letter plus the second; for GA that is 71 * 256
    // + 65 = 18241.
    const int ga = 256 * 'G' + 'A', dr = 256 * 'D' + 'R', mr = 256 * 'M' + 'R';
    // Three messages: the Garwen choice with its own region, the Auenhof choice with the first
    // listed region DR, and the click on MR. Each carries 40001, the landscape code and the region
    // code. QTRY waits because delivery goes through another process.
    QTRY_COMPARE(f.messages(), (QStringList{QStringLiteral("VelkReise 40001 1305 %1").arg(ga),
                                            QStringLiteral("VelkReise 40001 1209 %1").arg(dr),
                                            QStringLiteral("VelkReise 40001 1209 %1").arg(mr)}));
    // The settings keep the last choice: 1209 with MR.
    QCOMPARE(f.window->settings().travelLandscape, 1209);
    QCOMPARE(f.window->settings().region, u"MR"_qs);
}

// The first value of a received date is the zero-based day of the year, with 30-day months: 4 * 30
// + 9 is the 10th of month 5. A negative year shows as its absolute value with the "vor Hal"
// reckoning.
void TstLocatorWindow::receivedDateIsNotAnnouncedAgain()
{
    Fixture f;
    f.startReceiver();
    f.open();
    GuiSupport::follower(*f.window).receive(WM_SUITE_DATE, 4 * 30 + 9, -22);
    QCOMPARE(f.day()->currentText(), u"10."_qs);
    QCOMPARE(f.month()->currentText(), u"Boron"_qs);
    QCOMPARE(f.year()->text(), u"22"_qs);
    QCOMPARE(f.reckoning()->currentText(), u"vor Hal"_qs);
    QCOMPARE(f.window->settings().date, (SuiteDate{10, 5, -22}));
    // 12 * 30 + 2 is the 3rd of the 13th month, so the day list shrinks to 5 entries.
    GuiSupport::follower(*f.window).receive(WM_SUITE_DATE, 12 * 30 + 2, 23); // 3 Namenloser
    QCOMPARE(f.day()->count(), 5);
    QCOMPARE(f.day()->currentText(), u"3."_qs);
    // A date that is no day of the calendar changes nothing.
    GuiSupport::follower(*f.window).receive(WM_SUITE_DATE, 12 * 30 + 7, 23);
    QCOMPARE(f.window->settings().date, (SuiteDate{3, 13, 23}));
    // Nothing has been sent, because the only dates set so far came from outside.
    QCOMPARE(f.messages(), QStringList());
    // A date the user sets is announced.
    f.month()->setCurrentIndex(0);
    // Month index 0 keeps the 3rd and year 23, so the day of the year is 0 * 30 + 2 = 2, sent
    // under 40000.
    QTRY_COMPARE(f.messages(), QStringList{QStringLiteral("VelkReise 40000 2 23")});
}

// Drives the window by keys alone: the filter has focus at start, Alt+O ticks the place box, five
// Tabs reach the hits, and Down keys choose entries.
void TstLocatorWindow::keyboardOnly()
{
    Fixture f;
    f.open();
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // Focus starts in the filter, so typing needs no click first.
    QVERIFY(f.filter()->hasFocus());
    QTest::keyClicks(f.filter(), u"see"_qs);
    QTest::keyClick(f.window->windowHandle(), Qt::Key_O, Qt::AltModifier); // [O]rt
    QTRY_VERIFY(f.kind("ortBox")->isChecked()); // a mnemonic clicks with a short delay
    QCOMPARE(texts(f.hits()), (QStringList{u"Graue See [O]"_qs, u"Korallensee [O]"_qs,
                                           u"Lindsee [O]"_qs, u"Offene See [L]"_qs}));
    // Tab from the box through the others, filter and region into the hits marks an entry
    // and chooses none.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(f.hits()->hasFocus());
    QCOMPARE(f.window->travelRegionCode(), -1);
    // The first entry is the current one, so the user sees where the keys start.
    QCOMPARE(f.hits()->currentRow(), 0);
    QVERIFY(f.hits()->selectedItems().isEmpty());
    // The first Down selects the entry at the current row, Graue See, rather than skipping past
    // it.
    QTest::keyClick(f.hits(), Qt::Key_Down);
    QCOMPARE(f.hits()->selectedItems().value(0)->text(), u"Graue See [O]"_qs);
    QCOMPARE(f.window->travelRegionCode(), 24);
    QTest::keyClick(f.hits(), Qt::Key_Down);
    QTest::keyClick(f.hits(), Qt::Key_Down);
    QCOMPARE(f.hits()->selectedItems().value(0)->text(), u"Lindsee [O]"_qs);
    QCOMPARE(f.window->travelRegionCode(), 26);
    QCOMPARE(texts(f.regions()), (QStringList{u"Garwental"_qs, u"Lindhainer Land"_qs}));
    // Alt+P moves to the region list; Down there picks the second listed region, LH.
    QTest::keyClick(f.window->windowHandle(), Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(f.regions(), Qt::Key_Down);
    QCOMPARE(f.window->settings().region, u"LH"_qs);
    QCOMPARE(f.window->settings().travelLandscape, 26);
}

// The all-regions flag of the map layer is set only while the button is held, whether by Space or
// by the left mouse button, and clears on release.
void TstLocatorWindow::allRegionsWhileHeld()
{
    Fixture f;
    f.open();
    auto* button = f.get<QToolButton>(u"alleRegionenButton"_qs);
    QCOMPARE(button->toolTip(), u"alle Regionen einblenden"_qs);
    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space);
    QVERIFY(f.layer().allRegions);
    QTest::keyRelease(button, Qt::Key_Space);
    QVERIFY(!f.layer().allRegions);
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(f.layer().allRegions);
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!f.layer().allRegions);
}

// Without staedte.dat the start reports exactly one error note mentioning an empty world. The hit
// list stays empty although the landscape box starts ticked.
void TstLocatorWindow::emptyWorldIsAStartNote()
{
    Fixture f({u"staedte.dat"_qs});
    f.open();
    // The program frame shows it once the window is on screen.
    QCOMPARE(f.start.notes.size(), 1);
    const StartNote note = f.start.notes[0];
    QCOMPARE(note.severity, StartNote::Severity::Error);
    QVERIFY(note.text.startsWith(u"Die Städte konnten nicht gelesen werden!\nDie Datei "_qs));
    QVERIFY(note.text.contains(u"leeren Welt"_qs));
    QCOMPARE(f.hits()->count(), 0);
    // The date still works in an empty world.
    f.month()->setCurrentIndex(2);
    QCOMPARE(f.window->settings().date.month, 3);
}

// Without bunt.bmp there is no start note, and the map must equal the outlines composed on the
// plain ground. A label named kartenHinweis must exist in the window.
void TstLocatorWindow::missingPictureStillShowsOutlines()
{
    Fixture f({u"bunt.bmp"_qs});
    f.open();
    QVERIFY(f.start.notes.isEmpty());
    // The outline of the settings' region GA on the plain ground with every region's outline.
    const TGeoDat& geo = f.window->geography();
    QCOMPARE(f.get<TKartenansicht>(u"karte"_qs)->grabMap(),
             MapDrawing::composedMap(MapDrawing::plainMap(geo), geo, f.layer()));
    QVERIFY(f.window->findChild<QLabel*>(u"kartenHinweis"_qs));
}

// Each row names a control by object name and the help page, without .html, that F1 must open for
// it.
void TstLocatorWindow::f1ShowsThePageOfTheField_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("year") << u"Reisejahr"_qs << u"datum"_qs;
    QTest::newRow("filter") << u"filterEdit"_qs << u"suche"_qs;
    QTest::newRow("hits") << u"trefferListe"_qs << u"suche"_qs;
    QTest::newRow("regions") << u"regionListe"_qs << u"reisegebiet"_qs;
    QTest::newRow("notes") << u"anmerkungen"_qs << u"reisegebiet"_qs;
    QTest::newRow("all regions") << u"alleRegionenButton"_qs << u"karte"_qs;
}

// The help viewer belongs to the program frame, so the window is opened in a frame with empty
// settings.
void TstLocatorWindow::f1ShowsThePageOfTheField()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    Fixture f;
    QVERIFY(f.openInFrame({}));
    QWidget* target = f.get<QWidget>(control);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_F1);
    HelpViewer* viewer = f.frame->helpViewer();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(QFileInfo(viewer->currentFile()).fileName(), page + u".html"_qs);
    QVERIFY(!viewer->browser()->toPlainText().isEmpty());
}

// Year -4 in the settings shows as "4" with the "vor Hal" reckoning, and Region=KA becomes the
// selected region. Once the frame finishes, the new choice, 1526 in GA, and the date typed
// afterwards must be in the settings file.
void TstLocatorWindow::choiceAndDateAreWrittenAtExit()
{
    Fixture f;
    Tlocator_haupt* window = f.openInFrame("[Datum]\r\nTag=7\r\nMonat=3\r\nJahr=-4\r\n"
                                           "[Reise]\r\nLandschaft=17\r\nRegion=KA\r\n");
    QVERIFY(window);
    QCOMPARE(f.year()->text(), u"4"_qs);
    QCOMPARE(f.reckoning()->currentText(), u"vor Hal"_qs);
    QCOMPARE(window->selectedRegion(), f.regionIndex(u"KA"_qs));
    QCOMPARE(window->focusWidget(), f.filter());
    QTest::keyClick(f.kind("stadtBox"), Qt::Key_Space);
    f.choose(u"Seehag [S]"_qs); // the 15th town, by the inland sea; GA and LH
    f.setDate(30, 10, 22);
    window->close();
    QVERIFY(f.frame->finish());
    const QString ini = QString::fromLatin1(TestSupport::readBytes(f.base + u"VelkSuite.ini"_qs));
    for (const char* line : {"Tag=30", "Monat=10", "Jahr=22", "Landschaft=1526", "Region=GA"})
        QVERIFY2(ini.contains(QLatin1String(line)), line);
    QVERIFY(ini.contains(u"VelkLocator="_qs));
}

// Sandwüste gives code 17. A new filter drops the hit, so the window reports -1. The file must
// still hold the earlier Landschaft=17 and Region=KA, because no choice was made to replace them.
void TstLocatorWindow::withoutAChoiceTheTravelRegionStays()
{
    Fixture f;
    Tlocator_haupt* window = f.openInFrame("[Reise]\r\nLandschaft=17\r\nRegion=KA\r\n");
    QVERIFY(window);
    f.choose(u"Sandwüste [L]"_qs);
    QCOMPARE(window->travelRegionCode(), 17);
    // A new search drops the hit; the window has no travel region, the setting keeps its own.
    f.type(f.filter(), u"eis"_qs);
    f.setDate(2, 2, 31);
    QCOMPARE(window->travelRegionCode(), -1);
    window->close();
    QVERIFY(f.frame->finish());
    const QString ini = QString::fromLatin1(TestSupport::readBytes(f.base + u"VelkSuite.ini"_qs));
    QVERIFY(ini.contains(u"Landschaft=17\r\n"_qs));
    QVERIFY(ini.contains(u"Region=KA\r\n"_qs));
}

QTEST_MAIN(TstLocatorWindow)
void TstLocatorWindow::placeBeyondTheLandscapes()
{
    Fixture f;
    QFile places(f.base + u"Geodat/orte.dat"_qs);
    QVERIFY(places.open(QIODevice::Append));
    places.write(":50 Fremdland [GA] 1\r\n100,100 110,110\r\n");
    places.close();
    f.open();
    // Ticked directly rather than by a key click; the typed filter that follows narrows the list
    // to the new place.
    f.kind("ortBox")->setChecked(true);
    f.type(f.filter(), u"Fremd"_qs);
    f.choose(u"Fremdland [O]"_qs);
    QCOMPARE(f.window->travelRegionCode(), 50);
    QCOMPARE(f.get<QLabel>(u"reisegebietLabel"_qs)->text(), u"Landschaft 50"_qs);
    QCOMPARE(f.get<QPlainTextEdit>(u"anmerkungen"_qs)->toPlainText(), QString());
}

#include "tst_locator_window.moc"
