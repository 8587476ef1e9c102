// The travel planner's window and its holiday editor, offscreen, on a temporary base folder
// holding a copy of the shipped world, encounters, lists, events and group.
#include "feiertage_dialog.h"
#include "reise_main.h"

#include "common/messageroutes.h"
#include "common/textfile.h"
#include "gruppe/group.h"
#include "suite/suitemessages.h"
#include "uikit/helpviewer.h"
#include "uikit/messageservice.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "../testsupport.h"
#include "guisupport.h"

#include <memory>

using MessageService::Answer;
using TestSupport::readBytes;

// Drives the travel planner window Treise_haupt and its day-list editor Tfeiertage through Qt
// Test. Each test builds a Fixture that copies the shipped data into a temporary base, sets date,
// landscape code and region in the start settings, and listens under Locator's names for the dates
// the window announces. Tests click buttons or type keys, then read settings(), day(), the output
// text and the recorded announcements. Answers to text, file and message dialogs are queued before
// the step that asks, in the order the questions come; init and cleanup clear both queues around
// every test. Some tests start velk or a receiver program as separate processes, to compare the
// written log and to send suite messages. The metatype declaration lets SuiteDate serve as a
// column type in the data-driven tests.
Q_DECLARE_METATYPE(SuiteDate)

namespace {

// Source-tree data folder, used both for copying and for the help pages; the trailing slash lets
// relative file names be appended directly.
const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");
// Class name and caption pairs: kReise addresses the window itself, kLocator the partner the
// fixture listens as.
const MessageTarget kReise{u"Treise_haupt"_qs, u"VelkReise"_qs};
const MessageTarget kLocator{u"Tlocator_haupt"_qs, u"VelkLocator"_qs};

// The shipped files the window reads, copied so that a test may change them.
void copyShippedData(const QString& base)
{
    // Paths relative to the base; each is copied to the same relative place, so the window finds
    // them as it would in a real base folder.
    const QStringList files = {
        u"Geodat/regionen.dat"_qs, u"Geodat/index.dat"_qs,  u"Geodat/staedte.dat"_qs,
        u"Geodat/orte.dat"_qs,     u"Geodat/flüsse.dat"_qs, u"Daten/begegnungen.dat"_qs,
        u"Daten/feiertage.dat"_qs, u"Daten/termine.dat"_qs, u"Daten/stadt.dat"_qs,
        u"Daten/wildnis.dat"_qs,   u"Daten/gruppe.dat"_qs,  u"Daten/komm.nr"_qs};
    // QFile::copy does not create folders, so both subfolders are made first; a file absent from
    // the source folder is simply not copied.
    QDir().mkpath(base + u"Geodat"_qs);
    QDir().mkpath(base + u"Daten"_qs);
    for (const QString& file : files)
        QFile::copy(kData + file, base + file);
}

// The day the window shows, as the lines of its "ausgabe" text edit; tests compare whole days
// through these lists.
QStringList outputLines(const Treise_haupt& window)
{
    return window.findChild<QTextEdit*>(u"ausgabe"_qs)->toPlainText().split(u'\n');
}

// Members are built in declaration order: base needs dir's path, and the spy and listener exist
// before the window is made in the constructor body. Destruction runs in reverse, so the window is
// gone before the temporary folder is removed.
struct Fixture {
    QTemporaryDir dir;
    // Ends in a slash so relative data paths append directly, as with kData.
    QString base = dir.path() + u'/';
    // Kept after construction: tests that rebuild the window reuse it, and read the notes the
    // window adds to it.
    SuiteStart start;
    std::unique_ptr<Treise_haupt> window;
    // Stands in for Locator: every date the window announces arrives here.
    SuiteMessageReceiver locator{kLocator.className, kLocator.caption};
    // Created before the window, so an announcement during construction would also be counted;
    // steppingOverTheYearEnd expects only the click's message.
    std::unique_ptr<QSignalSpy> announced;

    // Defaults give landscape code 4 and region "GA". Settings are first read from the copied
    // files, then date, code and region are overwritten; the only route sends WM_SUITE_DATE from
    // the window to the listener. A listener that cannot listen stops the whole run with qFatal.
    explicit Fixture(const SuiteDate& date, int code = 4, const QString& region = u"GA"_qs)
    {
        copyShippedData(base);
        start.settings = loadSuiteSettings(base);
        start.settings.date = date;
        start.settings.travelLandscape = code;
        start.settings.region = region;
        start.routes = {{WM_SUITE_DATE, {kReise, kLocator}}};
        if (!locator.listen())
            qFatal("%s", qPrintable(locator.errorString()));
        announced = std::make_unique<QSignalSpy>(&locator, &SuiteMessageReceiver::messageReceived);
        window = std::make_unique<Treise_haupt>(base, start);
    }
    // Needed by tests that send keys, since key events go to the active window; the run stops if
    // it never becomes active.
    void showActive() const
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("window not active");
    }
    template <typename T> T* child(const QString& name) const
    {
        return GuiSupport::child<T>(*window, name);
    }
    void click(const QString& button) const
    {
        QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton);
    }
    // The four date selectors, found by object name: day, month, year text and reckoning.
    QComboBox* day() const { return child<QComboBox>(u"Reisetag"_qs); }
    QComboBox* month() const { return child<QComboBox>(u"Reisemonat"_qs); }
    QLineEdit* year() const { return child<QLineEdit>(u"Reisejahr"_qs); }
    QComboBox* reckoning() const { return child<QComboBox>(u"Zeitrechnung"_qs); }
    // What the selectors show.
    SuiteDate shownDate() const
    {
        // The year field holds the magnitude; reckoning index 1 turns it negative, so "3" with
        // index 1 gives year -3, as messagesFromOtherPrograms expects with "vor Hal".
        const int y = year()->text().toInt();
        // The day comes from the combo's text and the month from its index plus one, since month
        // index 12 is month 13.
        return {day()->currentText().toInt(), month()->currentIndex() + 1,
                reckoning()->currentIndex() == 1 ? -y : y};
    }
    // One argument list per received message, in arrival order; a copy, so later messages do not
    // change it.
    QList<QVariantList> announcements() const { return *announced; }
};

// A radio button takes clicks on its circle and its text only.
void clickRadio(QRadioButton* button)
{
    // Clicks six pixels in, halfway down, where the indicator sits, instead of the widget centre
    // that QTest would otherwise use.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QVariantList dateMessage(const SuiteDate& date)
{
    // The argument list the spy records for a date message: the message id, the date as encoded by
    // dateMessageParameter, and the year.
    return {WM_SUITE_DATE, dateMessageParameter(date), date.year};
}

} // namespace

// Qt Test runs each private slot as a test, calling init before and cleanup after every one; the
// *_data slots supply rows to the slot of the same name.
class TstReiseWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void steppingOverTheYearEnd_data();
    void steppingOverTheYearEnd();
    void month13CutsTheDay();
    void yearField_data();
    void yearField();
    void townAsTravelRegion();
    void sameDayTwice();
    void logToTheClipboard();
    void logAnswersThatWriteNothing_data();
    void logAnswersThatWriteNothing();
    void logIntoAFile_data();
    void logIntoAFile();
    void editorNewDeleteAndFailingSave();
    void editorInputs();
    void editorDurationField_data();
    void editorDurationField();
    void labelsOpenTheEditorAndReload();
    void partlyReadListIsToldAndNotSavedOverUnasked_data();
    void partlyReadListIsToldAndNotSavedOverUnasked();
    void unreadableListIsToldAndNotOpened();
    void messagesFromOtherPrograms();
    void keysAndHelp();
    void editorByKeysOnly();

private:
    // Replaced in init for each test and released with the test object.
    std::unique_ptr<TestSupport::PrivateRuntime> m_runtime;
};

void TstReiseWindow::init()
{
    // Every test gets its own runtime folder, so no real session is ever touched.
    m_runtime.reset(); // gives the variable back before the next one takes it
    m_runtime = std::make_unique<TestSupport::PrivateRuntime>();
    // Clears queued text and file answers and the recorded questions, so textQuestions and
    // fileChoices count only this test's dialogs.
    Dialogs::reset();
}

void TstReiseWindow::cleanup()
{
    // Drops answers a test queued but did not use and the recorded messages, so none carry into
    // the next test.
    MessageService::reset();
}

void TstReiseWindow::steppingOverTheYearEnd_data()
{
    // Both rows cross year 0: month 13 has five days and month 1 thirty, which the days column
    // checks after the step.
    QTest::addColumn<SuiteDate>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<SuiteDate>("to");
    QTest::addColumn<int>("days");
    // From day 5 of month 13 of year -1 the next day is 1.1.0, shown in the "Hal" reckoning.
    QTest::newRow("forward out of month 13 of year -1")
        << SuiteDate{5, 13, -1} << u"vorButton"_qs << SuiteDate{1, 1, 0} << 30;
    // One day back from 1.1.1 lands on the last day of month 13 of year 0, so the day selector
    // holds five entries.
    QTest::newRow("back over 1 Praios 1")
        << SuiteDate{1, 1, 1} << u"zurueckButton"_qs << SuiteDate{5, 13, 0} << 5;
}

void TstReiseWindow::steppingOverTheYearEnd()
{
    QFETCH(SuiteDate, from);
    QFETCH(QString, button);
    QFETCH(SuiteDate, to);
    QFETCH(int, days);
    Fixture f(from);
    QCOMPARE(f.shownDate(), from);
    // One click must change settings, selectors and day count together, and send exactly one
    // announcement of the new date.
    f.click(button);
    QCOMPARE(f.window->settings().date, to);
    QCOMPARE(f.shownDate(), to);
    QCOMPARE(f.day()->count(), days);
    QCOMPARE(f.reckoning()->currentText(), u"Hal"_qs);
    QCOMPARE(f.announcements(), QList<QVariantList>{dateMessage(to)});
    // The date label begins with the day number and ". ", here "1. " or "5. ".
    QVERIFY(f.window->day().dateLabel.startsWith(QString::number(to.day) + u". "_qs));
}

void TstReiseWindow::month13CutsTheDay()
{
    // Day 20 of month 4 in year 30; choosing month 13 must shorten the day to the last one it has.
    Fixture f({20, 4, 30});
    // Index 12 is month 13, which has five days, so day 20 becomes 5 rather than the first day.
    f.month()->setCurrentIndex(12);
    QCOMPARE(f.day()->count(), 5);
    QCOMPARE(f.day()->currentText(), u"5"_qs);
    QCOMPARE(f.window->settings().date, (SuiteDate{5, 13, 30}));
    QCOMPARE(f.announcements(), QList<QVariantList>{dateMessage({5, 13, 30})});
    QCOMPARE(f.window->day().dwarfLabel, u"Unheilsmond"_qs);

    // Back in a month of thirty days the day stays.
    f.month()->setCurrentIndex(0);
    QCOMPARE(f.day()->count(), 30);
    QCOMPARE(f.window->settings().date, (SuiteDate{5, 1, 30}));
}

void TstReiseWindow::yearField_data()
{
    // Each row types a text, then picks a reckoning; date, shown text and the announcement count
    // are checked afterwards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("reckoning");
    QTest::addColumn<SuiteDate>("date"); // afterwards
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("announced");
    // Rejected input, whether letters, a minus sign, nothing or a number too big for an int, puts
    // back 30 and announces nothing.
    QTest::newRow("letters") << u"abc"_qs << 0 << SuiteDate{3, 2, 30} << u"30"_qs << 0;
    QTest::newRow("negative") << u"-5"_qs << 0 << SuiteDate{3, 2, 30} << u"30"_qs << 0;
    QTest::newRow("empty") << QString() << 0 << SuiteDate{3, 2, 30} << u"30"_qs << 0;
    QTest::newRow("beyond 32 bits")
        << u"9999999999"_qs << 0 << SuiteDate{3, 2, 30} << u"30"_qs << 0;
    // The year put back is read again with the new reckoning.
    QTest::newRow("letters, then before Hal")
        << u"x"_qs << 1 << SuiteDate{3, 2, -30} << u"30"_qs << 1;
    // A plain year is taken and announced once; "007" is read as 7, shown without leading zeros,
    // and the reckoning change then announces -7 as the second message.
    QTest::newRow("a year") << u"12"_qs << 0 << SuiteDate{3, 2, 12} << u"12"_qs << 1;
    QTest::newRow("a year, then before Hal")
        << u"007"_qs << 1 << SuiteDate{3, 2, -7} << u"7"_qs << 2;
}

void TstReiseWindow::yearField()
{
    QFETCH(QString, typed);
    QFETCH(int, reckoning);
    QFETCH(SuiteDate, date);
    QFETCH(QString, shown);
    QFETCH(int, announced);
    Fixture f({3, 2, 30});
    // Key events reach only the active window, hence the shown and activated fixture.
    f.showActive();
    f.year()->setFocus();
    // Selecting all and pressing Delete empties the field through the keyboard, so the typed text
    // replaces the old year through the same path as user input.
    f.year()->selectAll();
    QTest::keyClick(f.year(), Qt::Key_Delete);
    QTest::keyClicks(f.year(), typed);
    // Enter is swallowed and moves on to the reckoning, which leaves the year field.
    QTest::keyClick(f.year(), Qt::Key_Return);
    // The focus moves after Return rather than at once, so the check retries until it holds.
    QTRY_VERIFY(f.reckoning()->hasFocus());
    f.reckoning()->setCurrentIndex(reckoning);
    QCOMPARE(f.year()->text(), shown);
    QCOMPARE(f.window->settings().date, date);
    QCOMPARE(f.shownDate(), date);
    QCOMPARE(f.announcements().size(), announced);
    // Only the last announcement is compared, since a row may announce both the year and the
    // reckoning.
    if (announced > 0)
        QCOMPARE(f.announcements().last(), dateMessage(date));
    // The field shows the longest year it takes whole.
    QLineEdit* year = f.year();
    // 2147483647 is the largest int; its width plus the field's text margins and a few pixels must
    // fit the contents rectangle.
    QVERIFY(year->fontMetrics().horizontalAdvance(u"2147483647"_qs) <=
            year->contentsRect().width() - year->textMargins().left() -
                year->textMargins().right() - 4);
}

void TstReiseWindow::townAsTravelRegion()
{
    // Landscape code 205 makes a town the travel area; the label then shows towns[1].name instead
    // of a landscape name.
    Fixture f({1, 1, 30}, 205);
    const TReisedaten& data = f.window->data();
    QVERIFY(data.geo.towns.size() > 1);
    QCOMPARE(f.child<QLabel>(u"reisegebiet"_qs)->text(), data.geo.towns[1].name);
    const TravelPlace& place = f.window->place();
    // A fresh RandomSource passed with the date, the place's region index and climate must give
    // the weather the window shows for its first day.
    RandomSource rng;
    QCOMPARE(f.window->day().weather,
             generateWeather(1, 1, 30, 5, place.regionIndex, place.climate, {}, rng));

    // A month of town days: no encounters, and every event from the town's list.
    int events = 0;
    // Sixty steps forward, checking each day shown before the step: no encounter section appears
    // in town.
    for (int i = 0; i < 60; ++i) {
        const QStringList lines = outputLines(*f.window);
        QVERIFY(!lines.contains(u"Begegnungen:"_qs));
        const qsizetype at = lines.indexOf(u"Ereignis:"_qs);
        if (at >= 0) {
            ++events;
            // The line after "Ereignis:" must start with one of the town's listed events; the
            // failure message shows the event line.
            const QString event = lines.value(at + 1);
            QVERIFY2(std::any_of(data.townEvents.begin(), data.townEvents.end(),
                                 [&](const QString& e) { return event.startsWith(e); }),
                     qPrintable(event));
        }
        f.click(u"vorButton"_qs);
    }
    // At least one event over the sixty days, so the checks inside the loop did run.
    QVERIFY(events > 0);
}

void TstReiseWindow::sameDayTwice()
{
    // Landscape code 8 in region "NO" on 14.7.30.
    Fixture f({14, 7, 30}, 8, u"NO"_qs);
    const QStringList first = outputLines(*f.window);
    const TWetter weather = f.window->day().weather;
    f.click(u"vorButton"_qs);
    // The next day must differ in text or weather, showing that the step really changed the day.
    QVERIFY(outputLines(*f.window) != first || f.window->day().weather != weather);
    f.click(u"zurueckButton"_qs);
    // Going back must rebuild the first day exactly, text and weather alike.
    QCOMPARE(outputLines(*f.window), first);
    QCOMPARE(f.window->day().weather, weather);
}

void TstReiseWindow::logToTheClipboard()
{
    Fixture f({30, 1, 30});
    // Three days asked for, starting from 30 Praios 30: the log holds 30 Praios, 1 and 2 Rondra,
    // so today counts as the first day and month 1 ends at day 30.
    Dialogs::setNextText(u"3"_qs);
    const QStringList before = outputLines(*f.window);
    // Answers the box that tells the text was copied.
    MessageService::setNextAnswer(Answer::Ok);
    f.click(u"aufzeichnenButton"_qs);
    QCOMPARE(Dialogs::textQuestions().size(), 1);
    const Dialogs::TextQuestion asked = Dialogs::textQuestions()[0];
    QCOMPARE(asked.title, u"Reise aufzeichnen"_qs);
    QCOMPARE(asked.label, u"Dauer in Tagen (von heute an):"_qs);
    // The question offers 10 days as its default.
    QCOMPARE(asked.proposed, u"10"_qs);
    QCOMPARE(MessageService::lastMessage().text,
             u"Der Text wurde in die Zwischenablage übernommen"_qs);

    const QMimeData* clip = QApplication::clipboard()->mimeData();
    // Three formats are placed together: plain text, HTML and RTF, with the date lines set in bold
    // in the last two.
    QVERIFY(clip->hasText() && clip->hasHtml() && clip->hasFormat(u"text/rtf"_qs));
    const QString text = clip->text();
    QVERIFY(text.startsWith(u"Reisegebiet: Mischwald\n\n30. Praios 30 Hal (Feuertag)(Sommer"_qs));
    QVERIFY(text.contains(u"\n1. Rondra 30 Hal ("_qs));
    QVERIFY(text.contains(u"\n2. Rondra 30 Hal ("_qs));
    QVERIFY(!text.contains(u"3. Rondra"_qs));
    QVERIFY(clip->data(u"text/rtf"_qs).startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QVERIFY(clip->data(u"text/rtf"_qs).contains("\\b "));
    QVERIFY(clip->html().contains(u"<b>30. Praios 30 Hal"_qs));

    // The date and the day on screen stay, and nothing is announced.
    QCOMPARE(f.window->settings().date, (SuiteDate{30, 1, 30}));
    QCOMPARE(f.shownDate(), (SuiteDate{30, 1, 30}));
    QCOMPARE(outputLines(*f.window), before);
    QVERIFY(f.announcements().isEmpty());

    // The same log as velk writes it from the same settings.
    QVERIFY(saveSuiteSettings(f.window->settings()));
    const auto velk = TestSupport::runVelk(
        {u"--basis"_qs, f.base, u"reisetagebuch"_qs, u"30"_qs, u"1"_qs, u"30"_qs, u"3"_qs});
    QCOMPARE(velk.status, 0);
    // velk prints the same text followed by one newline.
    QCOMPARE(velk.out, text + u'\n');
}

void TstReiseWindow::logAnswersThatWriteNothing_data()
{
    // An empty optional means the question was cancelled.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("message");
    // Every row but the last fails silently: no clipboard write and no message.
    QTest::newRow("cancelled") << std::optional<QString>() << QString();
    QTest::newRow("letters") << std::optional<QString>(u"zehn"_qs) << QString();
    QTest::newRow("empty") << std::optional<QString>(QString()) << QString();
    QTest::newRow("zero") << std::optional<QString>(u"0"_qs) << QString();
    QTest::newRow("negative") << std::optional<QString>(u"-3"_qs) << QString();
    QTest::newRow("a fraction") << std::optional<QString>(u"2,5"_qs) << QString();
    // 3651 is one more than the limit of 3650 days, so only this row tells the user why nothing
    // was written.
    QTest::newRow("more than ten years") << std::optional<QString>(u"3651"_qs)
                                         << u"Ein Reisetagebuch umfasst höchstens 3650 Tage."_qs;
}

void TstReiseWindow::logAnswersThatWriteNothing()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, message);
    Fixture f({30, 1, 30});
    // A known text, so any write to the clipboard shows as a change.
    QApplication::clipboard()->setText(u"vorher"_qs);
    if (answer)
        Dialogs::setNextText(*answer);
    else
        Dialogs::setNextTextCancelled();
    // A box is answered only when one is expected; otherwise lastMessage stays empty.
    if (!message.isEmpty())
        MessageService::setNextAnswer(Answer::Ok);
    // Called directly rather than through the button, so no click is involved.
    f.window->writeLog();
    QCOMPARE(QApplication::clipboard()->text(), u"vorher"_qs);
    QCOMPARE(MessageService::lastMessage().text, message);
}

void TstReiseWindow::logIntoAFile_data()
{
    // The chosen file's extension picks the format; begins holds the expected first bytes, empty
    // when nothing may be written.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("begins");
    QTest::newRow("RTF") << u"reise.rtf"_qs << QByteArray("{\\rtf1\\ansi\\ansicpg1252");
    // The text format ends lines with CR LF; the day after the header is 1 Boron 30, the fixture's
    // start date.
    QTest::newRow("text, Windows-1252 with CR LF")
        << u"reise.txt"_qs << QByteArray("Reisegebiet: Mischwald\r\n\r\n1. Boron 30 Hal");
    // A folder that does not exist makes the write fail, and the user is told.
    QTest::newRow("folder missing: not written") << u"fehlt/reise.rtf"_qs << QByteArray();
}

void TstReiseWindow::logIntoAFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, begins);
    // Start on 1.5.30, month 5 being Boron, logged for two days so "2. Boron 30 Hal" must be
    // present.
    Fixture f({1, 5, 30});
    const QString path = f.base + file;
    Dialogs::setNextText(u"2"_qs);
    Dialogs::setNextFile(path);
    // The error box after a failed write needs an answer; a written file gives no message.
    if (begins.isEmpty())
        MessageService::setNextAnswer(Answer::Ok);
    f.click(u"speichernButton"_qs);
    // The length question here carries the save title, not the clipboard one.
    QCOMPARE(Dialogs::textQuestions().value(0).title, u"Reisetagebuch speichern"_qs);
    const Dialogs::FileChoice asked = Dialogs::fileChoices().value(0);
    QCOMPARE(asked.title, u"Reisetagebuch speichern"_qs);
    QCOMPARE(asked.mode, Dialogs::FileChoice::Save);
    QCOMPARE(asked.filters, u"RTF-Dateien *.rtf;Text-Dateien *.txt"_qs);
    QCOMPARE(asked.proposedName, u"Reisetagebuch.rtf"_qs);
    const QByteArray written = readBytes(path);
    // An empty begins always matches, so the failing row relies on the existence check below.
    QVERIFY2(written.startsWith(begins), written.left(80).constData());
    if (begins.isEmpty()) {
        QVERIFY(!QFile::exists(path));
        QVERIFY(MessageService::lastMessage().text.startsWith(
            u"Das Reisetagebuch konnte nicht als"_qs));
    } else {
        QCOMPARE(MessageService::lastMessage().text, QString());
        QVERIFY(written.contains("2. Boron 30 Hal"));
    }
}

void TstReiseWindow::editorNewDeleteAndFailingSave()
{
    Fixture f({1, 1, 30});
    // The window owns the editor; the test reaches it without clicking a label.
    Tfeiertage& editor = *f.window->editor();
    const Tftag harvest{0, 2, 1, 3, 10, 10, 1, 1, u"Erntedank"_qs};
    const Tftag market{1, 0, 3, 5, 6, 6, 2, 1, u"Markttage"_qs};
    // Loaded in the order market, harvest: entries keep that order while the selector sorts by
    // name, so Erntedank is selector item 0 but entry index 1.
    editor.load(DayList::Holidays, {market, harvest});
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QCOMPARE(editor.windowTitle(), u"Feiertage"_qs);
    auto* selector = editor.findChild<QComboBox*>(u"eintragWahl"_qs);
    auto* name = editor.findChild<QLineEdit*>(u"Edit1"_qs);
    // Sorted, the first shown.
    QCOMPARE(selector->itemText(0), u"Erntedank"_qs);
    QCOMPARE(editor.currentEntry(), 1);
    QCOMPARE(name->text(), u"Erntedank"_qs);

    // "Neu" appends at index 2, gives focus to the name field and fills the defaults checked
    // below.
    QTest::mouseClick(editor.findChild<QPushButton*>(u"neuButton"_qs), Qt::LeftButton);
    QCOMPARE(editor.entries().size(), 3);
    QCOMPARE(editor.currentEntry(), 2);
    QVERIFY(name->hasFocus());
    QCOMPARE(selector->currentText(), u"unbenannt"_qs);
    const Tftag fresh = editor.entries()[2];
    QCOMPARE(fresh.name, u"unbenannt"_qs);
    QCOMPARE(fresh.startKind, kFixedDay);
    QCOMPARE(fresh.startValue, 1);
    QCOMPARE(fresh.endKind, kByDuration);
    QCOMPARE(fresh.endValue, 1);
    QCOMPARE(fresh.startMonth, 10); // the month the selector showed
    QVERIFY(editor.findChild<QRadioButton*>(u"endeNachDauer"_qs)->isChecked());
    QVERIFY(editor.findChild<QLineEdit*>(u"endeDauer"_qs)->isVisible());

    QTest::keyClicks(name, u"Ahnenfest"_qs);
    // Tab commits the name; the selector sorts it in at item 0 and keeps it selected.
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(editor.entries()[2].name, u"Ahnenfest"_qs);
    QCOMPARE(selector->itemText(0), u"Ahnenfest"_qs); // sorted in, still selected
    QCOMPARE(selector->currentIndex(), 0);

    // "Löschen" asks; No keeps the entry, Yes removes it and shows the first one left.
    MessageService::setNextAnswer(Answer::No);
    QTest::mouseClick(editor.findChild<QPushButton*>(u"loeschenButton"_qs), Qt::LeftButton);
    QCOMPARE(MessageService::lastMessage().text,
             u"Soll \"Ahnenfest\" wirklich gelöscht werden?"_qs);
    QCOMPARE(editor.entries().size(), 3);
    MessageService::setNextAnswer(Answer::Yes);
    QTest::mouseClick(editor.findChild<QPushButton*>(u"loeschenButton"_qs), Qt::LeftButton);
    // Deleting the new entry leaves the loaded list in its load order; the selector's first name,
    // Erntedank, becomes current again as entry 1.
    QCOMPARE(editor.entries(), (QList<Tftag>{market, harvest}));
    QCOMPARE(name->text(), u"Erntedank"_qs);
    QCOMPARE(editor.currentEntry(), 1);

    // A write that fails keeps the dialog open and the file as it was.
    const QString file = dayListPath(f.base, DayList::Holidays);
    // The copied holidays file must exist and have content, so an unchanged file shows that no
    // write happened.
    const QByteArray before = readBytes(file);
    QVERIFY(!before.isEmpty());
    {
        // While the scope lasts, writes fail as on a full disk; two answers are queued, first Yes,
        // then Ok for the error box. Writes work again once the scope ends.
        TestSupport::DiskFullScope full(8);
        MessageService::setNextAnswer(Answer::Yes);
        MessageService::setNextAnswer(Answer::Ok);
        QTest::mouseClick(editor.findChild<QPushButton*>(u"fertigButton"_qs), Qt::LeftButton);
    }
    QCOMPARE(MessageService::lastMessage().text, u"Die Daten konnten nicht gespeichert werden!"_qs);
    // After the failure the dialog stays open and the file keeps its bytes.
    QVERIFY(editor.isVisible());
    QCOMPARE(readBytes(file), before);

    // "Nein" closes without saving; "Ja" writes the list.
    MessageService::setNextAnswer(Answer::No);
    // close() returns true when the dialog closes; with No it closes without writing.
    QVERIFY(editor.close());
    QCOMPARE(readBytes(file), before);
    editor.show();
    MessageService::setNextAnswer(Answer::Yes);
    QVERIFY(editor.close());
    QCOMPARE(MessageService::lastMessage().text, u"Änderungen speichern?"_qs);
    // Reading the list back gives the two loaded entries, so the Yes path wrote exactly the
    // editor's list.
    QCOMPARE(loadDayList(f.base, DayList::Holidays), (QList<Tftag>{market, harvest}));

    // Deleting the last entry leaves no current entry; the inputs then store nowhere.
    editor.load(DayList::Appointments, {market});
    QCOMPARE(editor.windowTitle(), u"besondere Tage"_qs);
    MessageService::setNextAnswer(Answer::Yes);
    // Yes confirms deletion of the only entry.
    editor.deleteEntry();
    QCOMPARE(editor.currentEntry(), -1);
    QCOMPARE(selector->count(), 0);
    auto* month = editor.findChild<QComboBox*>(u"startMonat"_qs);
    month->setCurrentIndex(4);
    // Changing the month with no current entry must leave the list empty rather than creating or
    // changing an entry.
    Q_EMIT month->activated(4);
    QVERIFY(editor.entries().isEmpty());
}

void TstReiseWindow::editorInputs()
{
    Fixture f({1, 1, 30});
    Tfeiertage& editor = *f.window->editor();
    // Two entries of the same name: choosing the name means the last of them.
    const Tftag first{0, 0, 20, 22, 4, 4, 1, 1, u"Fest"_qs};
    const Tftag second{1, 2, 3, 4, 2, 2, 5, 1, u"Fest"_qs};
    editor.load(DayList::Holidays, {first, second});
    editor.show();
    // Of two equal names the later entry, index 1, is current.
    QCOMPARE(editor.currentEntry(), 1);
    auto* startMonth = editor.findChild<QComboBox*>(u"startMonat"_qs);
    auto* startDay = editor.findChild<QComboBox*>(u"startTag"_qs);
    // The second entry starts on a weekday, so the ordinal and weekday inputs are set and the day
    // selector is hidden.
    QVERIFY(editor.findChild<QRadioButton*>(u"startOrdinal5"_qs)->isChecked());
    QCOMPARE(editor.findChild<QComboBox*>(u"startWochentag"_qs)->currentIndex(), 2);
    QVERIFY(!startDay->isVisible());

    // The start by duration while the end is by duration too: the end becomes a fixed day.
    clickRadio(editor.findChild<QRadioButton*>(u"startNachDauer"_qs));
    // The end switches to a fixed day, and the month selector hides for a start counted by
    // duration.
    QVERIFY(editor.findChild<QRadioButton*>(u"endeFesterTag"_qs)->isChecked());
    QCOMPARE(editor.entries()[1].startKind, kByDuration);
    QCOMPARE(editor.entries()[1].endKind, kFixedDay);
    QVERIFY(!startMonth->isVisible());

    // Month 13 cuts the day selector to five days; a day beyond them becomes the first.
    clickRadio(editor.findChild<QRadioButton*>(u"startFesterTag"_qs));
    startDay->setCurrentIndex(19);
    Q_EMIT startDay->activated(19);
    QCOMPARE(editor.entries()[1].startValue, 20);
    // Unlike the window's date selector, which keeps the last day, the editor sets a day beyond
    // month 13's five days to 1.
    startMonth->setCurrentIndex(12);
    Q_EMIT startMonth->activated(12);
    QCOMPARE(startDay->count(), 5);
    QCOMPARE(startDay->currentText(), u"1"_qs);
    QCOMPARE(editor.entries()[1].startMonth, 13);
    QCOMPARE(editor.entries()[1].startValue, 1);
    // The day index is set without an activated signal, so only the selector changes; the month
    // change that follows shows it and keeps it, giving day 5 of thirty.
    startDay->setCurrentIndex(4);
    startMonth->setCurrentIndex(1);
    Q_EMIT startMonth->activated(1);
    QCOMPARE(startDay->count(), 30);
    QCOMPARE(startDay->currentText(), u"5"_qs);
    // Edits reach only the current entry; the first stays as loaded.
    QCOMPARE(editor.entries()[0], first);
    // No discards the changes when the editor closes.
    MessageService::setNextAnswer(Answer::No);
    editor.close();
}

void TstReiseWindow::editorDurationField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // The field stores a number of days from 1 to 364: larger input becomes 364, and zero, letters
    // or nothing become 1.
    QTest::newRow("in range") << u"12"_qs << 12 << u"12"_qs;
    QTest::newRow("above the maximum") << u"999"_qs << 364 << u"364"_qs;
    QTest::newRow("zero") << u"0"_qs << 1 << u"1"_qs;
    QTest::newRow("letters") << u"drei"_qs << 1 << u"1"_qs;
    QTest::newRow("empty") << QString() << 1 << u"1"_qs;
}

void TstReiseWindow::editorDurationField()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    Fixture f({1, 1, 30});
    Tfeiertage& editor = *f.window->editor();
    // An entry whose end counts days shows "3" in the duration field.
    editor.load(DayList::Holidays, {Tftag{0, 2, 1, 3, 1, 1, 1, 1, u"Fest"_qs}});
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    auto* duration = editor.findChild<QLineEdit*>(u"endeDauer"_qs);
    QCOMPARE(duration->text(), u"3"_qs);
    duration->setFocus();
    duration->selectAll();
    QTest::keyClick(duration, Qt::Key_Delete);
    QTest::keyClicks(duration, typed);
    // Tab leaves the field, which commits and corrects the text.
    QTest::keyClick(duration, Qt::Key_Tab);
    QCOMPARE(duration->text(), shown);
    QCOMPARE(editor.entries()[0].endValue, stored);
    MessageService::setNextAnswer(Answer::No);
    editor.close();
}

void TstReiseWindow::labelsOpenTheEditorAndReload()
{
    // On 17.9.30 the day shows no "Gründungstag" until a list adds it.
    Fixture f({17, 9, 30});
    QVERIFY(!outputLines(*f.window).contains(u"- Gründungstag"_qs));
    // Each label opens the editor for its list, whose title must match.
    for (const auto& [label, list, title] :
         {std::tuple{u"feiertageButton"_qs, DayList::Holidays, u"Feiertage"_qs},
          std::tuple{u"termineButton"_qs, DayList::Appointments, u"besondere Tage"_qs}}) {
        QString shownTitle;
        // While the editor is open, the file changes under it: the window reads it afterwards.
        QTimer::singleShot(0, f.window.get(), [&, list = list] {
            Tfeiertage* editor = f.window->editor();
            shownTitle = editor->windowTitle();
            QList<Tftag> entries = loadDayList(f.base, list);
            entries << Tftag{0, 0, 17, 17, 9, 9, 1, 1, u"Gründungstag"_qs};
            QVERIFY(saveDayList(f.base, list, entries));
            MessageService::setNextAnswer(Answer::No);
            editor->close();
        });
        QTest::mouseClick(f.child<TZapLabel>(label), Qt::LeftButton);
        QCOMPARE(shownTitle, title);
    }
    // Once from each list: after each close the window reads both files again.
    QCOMPARE(outputLines(*f.window).count(u"- Gründungstag"_qs), 2);
}

void TstReiseWindow::partlyReadListIsToldAndNotSavedOverUnasked_data()
{
    // The answer to the second question, whether to overwrite a list that was only partly read.
    QTest::addColumn<Answer>("answer"); // to the question whether to save over it all the same
    QTest::newRow("yes keeps a copy") << Answer::Yes;
    QTest::newRow("no writes nothing") << Answer::No;
}

void TstReiseWindow::partlyReadListIsToldAndNotSavedOverUnasked()
{
    QFETCH(Answer, answer);
    Fixture f({1, 1, 30});
    // A letter in the second entry's end kind.
    const QString file = dayListPath(f.base, DayList::Holidays);
    QStringList lines = TextFile::readLines(file).value();
    lines[11] = u"x"_qs;
    QVERIFY(TextFile::writeLines(file, lines));
    const QByteArray broken = readBytes(file);
    // The window is rebuilt with cleared notes, so only this reading's notes are checked.
    f.window.reset();
    f.start.notes.clear();
    f.window = std::make_unique<Treise_haupt>(f.base, f.start);
    QStringList told;
    for (const StartNote& note : std::as_const(f.start.notes))
        told << note.text;
    QVERIFY2(told.join(u'\n').contains(u"Daten\\feiertage.dat, Zeile 12: "_qs),
             qPrintable(told.join(u'\n')));

    qsizetype shownEntries = -1;
    bool stayedOpen = false;
    // The editor shows only the entry read before the bad line. Two answers are queued: Yes to
    // saving changes, then the row's answer to overwriting.
    QTimer::singleShot(0, f.window.get(), [&] {
        Tfeiertage* editor = f.window->editor();
        shownEntries = editor->entries().size();
        MessageService::setNextAnswer(Answer::Yes); // "Änderungen speichern?"
        MessageService::setNextAnswer(answer);
        stayedOpen = !editor->close();
        // If the overwrite was refused the editor stays open; it is then closed with No so the
        // click can return.
        if (stayedOpen) {
            MessageService::setNextAnswer(Answer::No);
            editor->close();
        }
    });
    QTest::mouseClick(f.child<TZapLabel>(u"feiertageButton"_qs), Qt::LeftButton);
    QCOMPARE(shownEntries, 1);
    const QList<MessageService::Message> asked = MessageService::messages();
    QVERIFY(asked.size() >= 2);
    QCOMPARE(asked[1].text, u"Die Datei \"Daten\\feiertage.dat\" konnte nicht vollständig gelesen "
                            "werden. Trotzdem speichern? Die nicht gelesenen Einträge gehen "
                            "verloren."_qs);
    // Only Yes closes the editor; it first saves the broken file as ".bak" and writes the one read
    // entry, which reads back without notes.
    QCOMPARE(stayedOpen, answer != Answer::Yes);
    if (answer == Answer::Yes) {
        QCOMPARE(readBytes(file + u".bak"_qs), broken);
        QCOMPARE(readDayList(f.base, DayList::Holidays).value.size(), 1);
        QVERIFY(!readDayList(f.base, DayList::Holidays).outcome.hasNotes());
    } else {
        // No leaves the broken file as it was and makes no backup.
        QCOMPARE(readBytes(file), broken);
        QVERIFY(!QFileInfo::exists(file + u".bak"_qs));
    }
}

void TstReiseWindow::unreadableListIsToldAndNotOpened()
{
    Fixture f({1, 1, 30});
    // A folder of the name cannot be read as a file, also by root.
    const QString file = dayListPath(f.base, DayList::Appointments);
    // The file is replaced by a folder of the same name.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    f.window.reset();
    f.start.notes.clear();
    f.window = std::make_unique<Treise_haupt>(f.base, f.start);
    // Exactly one start note, naming the file that cannot be read.
    QCOMPARE(f.start.notes.size(), 1);
    QVERIFY2(f.start.notes[0].text.contains(u"\"Daten\\termine.dat\" kann nicht gelesen"_qs),
             qPrintable(f.start.notes[0].text));

    // The editor would show an empty list and could save it over the file: it does not open.
    MessageService::setNextAnswer(Answer::Ok);
    QTest::mouseClick(f.child<TZapLabel>(u"termineButton"_qs), Qt::LeftButton);
    // The click shows the same text once as an error; the editor stays hidden and the folder
    // remains.
    QCOMPARE(MessageService::messages().size(), 1);
    QCOMPARE(MessageService::lastMessage().kind, MessageService::Kind::Error);
    QCOMPARE(MessageService::lastMessage().text, f.start.notes[0].text);
    QVERIFY(!f.window->editor()->isVisible());
    QVERIFY(QFileInfo(file).isDir());
}

void TstReiseWindow::messagesFromOtherPrograms()
{
    Fixture f({1, 1, 30});
    // The shipped routes: the window announces dates to Locator, which another process stands
    // in for here; velk sends the messages, as another program of the suite would.
    const Outcome routes = loadMessageRoutes(f.start.routes, f.base);
    QVERIFY2(routes.ok(), qPrintable(routes.error().message()));
    f.window.reset();
    f.window = std::make_unique<Treise_haupt>(f.base, f.start);
    // The receiver program writes every message it gets to this file and prints "bereit" when it
    // listens.
    const QString record = f.base + u"empfangen.txt"_qs;
    QProcess locator;
    locator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    locator.start(QStringLiteral(SUITE_RECEIVER_PATH),
                  {u"Tlocator_haupt"_qs, u"VelkLocator"_qs, record});
    // Kills the receiver on every exit from the test, a failed check included, and waits up to
    // five seconds for it to end.
    const auto stop = qScopeGuard([&locator] {
        locator.kill();
        locator.waitForFinished(5000);
    });
    QVERIFY(locator.waitForStarted(10000) && locator.waitForReadyRead(10000));
    QCOMPARE(locator.readLine().trimmed(), QByteArray("bereit"));

    // Runs velk's "senden" command with the given words and returns its exit code, or -1 if it has
    // not ended within 15 seconds.
    const auto send = [&](const QStringList& message) {
        QProcess velk;
        velk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        velk.start(QStringLiteral(VELK_PROGRAM_PATH),
                   QStringList{u"--basis"_qs, f.base, u"senden"_qs} + message);
        // The window answers from this process's event loop while velk waits for it.
        const bool ended =
            QTest::qWaitFor([&] { return velk.state() == QProcess::NotRunning; }, 15000);
        return ended ? velk.exitCode() : -1;
    };

    // Year -3 shows as "3" with the "vor Hal" reckoning.
    QCOMPARE(send({u"datum"_qs, u"12"_qs, u"4"_qs, u"-3"_qs}), 0);
    QCOMPARE(f.window->settings().date, (SuiteDate{12, 4, -3}));
    QCOMPARE(f.window->day().dateLabel, u"12. Travia 3 v. Hal (Markttag)"_qs);
    QCOMPARE(f.child<QLineEdit>(u"Reisejahr"_qs)->text(), u"3"_qs);
    QCOMPARE(f.child<QComboBox>(u"Zeitrechnung"_qs)->currentText(), u"vor Hal"_qs);
    // Locator heard the date once, from velk: the window did not announce it again.
    QCOMPARE(readBytes(record), QByteArray("VelkLocator 40000 101 -3\n"));

    // Landscape 205 with a listed region: the town is shown and the place uses that region's
    // index.
    QCOMPARE(send({u"region"_qs, u"205"_qs, u"WE"_qs}), 0);
    QCOMPARE(f.window->settings().travelLandscape, 205);
    QCOMPARE(f.window->settings().region, u"WE"_qs);
    QCOMPARE(f.child<QLabel>(u"reisegebiet"_qs)->text(), f.window->data().geo.towns[1].name);
    QCOMPARE(f.window->place().regionIndex, f.window->data().geo.findRegion(u"WE"_qs));
    // A region the list lacks: the first region's index and the middle climate.
    QCOMPARE(send({u"region"_qs, u"3"_qs, u"XX"_qs}), 0);
    QCOMPARE(f.window->settings().region, u"XX"_qs);
    QCOMPARE(f.window->place().regionIndex, 0);
    QCOMPARE(f.window->place().climate, kClimateMiddle);
    QVERIFY(!f.window->place().regionListed);

    theldinfo hero;
    hero.name = u"Yasmina Sturmfeder"_qs;
    // The group file is rewritten with one hero before "gruppe" is sent; the window then reads the
    // names anew.
    QVERIFY(writeGroup(f.base, {hero}));
    QCOMPARE(send({u"gruppe"_qs}), 0);
    QCOMPARE(f.window->data().heroNames, QStringList{hero.name});
}

void TstReiseWindow::keysAndHelp()
{
    Fixture f({1, 1, 30});
    f.showActive();
    // A button's shortcut clicks it a moment later, as the button shows itself pressed.
    QTest::keyClick(f.window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTRY_COMPARE(f.window->settings().date, (SuiteDate{2, 1, 30}));
    QTest::keyClick(f.window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(f.window->settings().date, (SuiteDate{1, 1, 30}));

    // Every help context has its page.
    const QString pages = kData + u"Hilfe/Reise/"_qs;
    QVERIFY(QFile::exists(pages + u"index.html"_qs));
    // Seven help contexts, one from the editor; they must name six different pages, so two of them
    // share one.
    QWidget* const contexts[] = {f.window.get(),
                                 f.child<QWidget>(u"ausgabe"_qs),
                                 f.child<QWidget>(u"Reisejahr"_qs),
                                 f.child<QWidget>(u"windpfeil"_qs),
                                 f.child<QWidget>(u"feiertageButton"_qs),
                                 f.child<QWidget>(u"aufzeichnenButton"_qs),
                                 f.window->editor()->findChild<QWidget*>(u"Edit1"_qs)};
    QSet<QString> seen;
    for (QWidget* w : contexts) {
        const QString page = helpPageFor(w);
        // The failure message names the missing page.
        QVERIFY2(QFile::exists(pages + page + u".html"_qs), qPrintable(page));
        seen << page;
    }
    QCOMPARE(seen.size(), 6);
}

void TstReiseWindow::editorByKeysOnly()
{
    Fixture f({1, 1, 30});
    f.showActive();
    // "Feiertage" and "Termine" are buttons in the Tab order, after the step forward.
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(u"vorButton"_qs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(u"feiertageButton"_qs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(u"termineButton"_qs));

    const QString file = dayListPath(f.base, DayList::Holidays);
    // The holidays file's bytes, to see whether Escape wrote anything.
    const QByteArray before = readBytes(file);
    QStringList path;    // where Tab went in the editor
    bool stayed = false; // after Escape and the question's Escape
    // Runs once the editor is open. Alt+N makes a new entry, a name is typed, and five Tabs are
    // recorded; posted events are flushed each time because focus may move through them.
    QTimer::singleShot(0, f.window.get(), [&] {
        Tfeiertage* editor = f.window->editor();
        // A failure here must not leave the dialog waiting.
        const auto closeAnyway = qScopeGuard([editor] {
            if (editor->isVisible()) {
                MessageService::setNextAnswer(Answer::No);
                editor->close();
            }
        });
        QApplication::setActiveWindow(editor);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTest::keyClick(editor->focusWidget(), Qt::Key_N, Qt::AltModifier); // "Neu"
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), u"Edit1"_qs);
        QTest::keyClicks(QApplication::focusWidget(), u"Ahnenfest"_qs);
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            GuiSupport::flushPostedEvents();
            path << QApplication::focusWidget()->objectName();
        }
        // Escape asks; the question's own Escape (the test mode's answer) is "Abbrechen".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        stayed = editor->isVisible() && readBytes(file) == before;
        MessageService::setNextAnswer(Answer::Yes);
        // Yes queued, then Alt+F presses "Fertig", which asks again and saves.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier); // "Fertig"
    });
    // Alt+F in the main window opens the holidays editor; the key returns once the editor closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    // The start is a fixed day: its day before its month; the end counts days, and Tab lands on
    // its checked kind.
    QCOMPARE(path, (QStringList{u"startFesterTag"_qs, u"startTag"_qs, u"startMonat"_qs,
                                u"endeNachDauer"_qs, u"endeDauer"_qs}));
    QVERIFY(stayed);
    // Two questions in all: the first from Escape, with Yes, No and Cancel buttons, and a second
    // from "Fertig".
    const MessageService::Message asked = MessageService::messages().first();
    QCOMPARE(asked.text, u"Änderungen speichern?"_qs);
    QCOMPARE(asked.buttons, MessageService::Buttons::YesNoCancel);
    QCOMPARE(MessageService::messages().size(), 2);
    // The saved holidays file now holds the new entry.
    QVERIFY(readBytes(file).contains("Ahnenfest"));
}

QTEST_MAIN(TstReiseWindow)
#include "tst_reise_window.moc"
