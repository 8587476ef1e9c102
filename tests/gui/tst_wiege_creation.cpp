// Hero creation in Wiege from the main menu to the saved file: the birth screen, the local
// values screen, the instant hero and its spell choice, by mouse and by keyboard, and the heroes
// they make compared with what velk makes from the same seed and choices.
#include "h_birth.h"
#include "h_local.h"
#include "hero_basic.h"
#include "menu.h"
#include "n_birth.h"
#include "n_magic.h"

#include "common/constants.h"
#include "common/textfile.h"
#include "uikit/dialogs.h"

#include "wiegesupport.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

using Dialogs::Answer;
using GuiSupport::texts;

namespace {

// Drives the real main menu and its creation windows with QTest mouse and key events, then checks
// the labels on screen, the messages MessageService recorded and the hero held in the menu's
// document. Each test builds a fresh Creation fixture, whose random source is seeded with kSeed,
// so the rolls repeat from run to run. The end-to-end tests save the finished sheet and compare
// the file byte for byte with the one velk writes when given the same seed and the same choices as
// arguments. An answer to a question is queued with MessageService::setNextAnswer before the click
// that asks it.
constexpr std::uint32_t kSeed = 77;

// The shipped data with the academies and regional modifications, and the main menu on it with
// its random source seeded.
struct Creation {
    Base base;
    // Declared after base, so base is already built when its path and start are handed to the
    // menu, because members are initialised in declaration order.
    Tmenu menu{base.path, base.start, {}};

    Creation()
    {
        // The tests later pick entries that come from these folders, such as the academy
        // "Axtbrüder vom Bergland" and the regional modification "Flusstal".
        for (const char* folder : {"Regmod", "KriegerAka", "MagierAka"})
            TestSupport::copyFolder(kData + QString::fromLatin1(folder),
                                    base.path + QString::fromLatin1(folder));
        menu.state().completeStart();
        // The same kSeed goes to velk as --seed in velkFile, which lets the two hero files be
        // compared.
        menu.state().rng.seedRandom(kSeed);
        Dialogs::reset();
        menu.show();
    }
    HeroDocument& doc() { return menu.state().document; }
    Th_birth& birth() { return menu.birthScreen(); }
    Th_local& local() { return menu.localScreen(); }
    CreationSession& session() { return birth().session(); }
    // Looks up a value label on the birth screen by its object name: the lowercase abbreviations
    // such as "mu" or "ag", and also controls such as "hinweis" and "zuruecknehmen".
    TZapLabel* value(const QString& name) { return child<TZapLabel>(birth(), name); }
    QListWidget* list(QWidget& window, const QString& name)
    {
        return child<QListWidget>(window, name);
    }

    void openBirth()
    {
        // The menu's "erschaffen" opens the birth screen, and the menu hides while it is shown.
        click(menu, u"erschaffen"_qs);
        QVERIFY(birth().isVisible());
        QVERIFY(!menu.isVisible());
    }
    // The birth screen with the given values, a type chosen and the hero made.
    void toLocal(const QString& type, const std::array<int, 14>& values = {12, 13, 13, 12, 12, 12,
                                                                           12, 3, 3, 3, 3, 3, 3, 3})
    {
        openBirth();
        // The 14 numbers split as 7 good then 7 bad. The default gives good 12 13 13 12 12 12 12
        // and bad all 3.
        std::array<int, kAttributeCount> good{};
        std::array<int, kBadQualityCount> bad{};
        std::copy_n(values.begin(), 7, good.begin());
        std::copy_n(values.begin() + 7, 7, bad.begin());
        // giveValues returns an empty string when it accepts the values, so any refusal text makes
        // the comparison fail.
        QCOMPARE(session().giveValues(good, bad), QString());
        choose(list(birth(), u"typen"_qs), type);
        // Creating shows a message about the birth month that needs an answer. It is queued before
        // the click so the click does not wait on it.
        MessageService::setNextAnswer(Answer::Ok); // the birth month
        click(birth(), u"erschaffen"_qs);
        QVERIFY(local().isVisible());
    }
    static void choose(QListWidget* list, const QString& text)
    {
        // The first exact match becomes the current item, which stands in for the user selecting
        // it.
        const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(text));
        list->setCurrentItem(items.first());
    }
    // "Speichern" on the sheet into the file.
    void saveSheet(const QString& file)
    {
        Th_grundwerte& page = menu.basicPage();
        // The sheet appears only after the local screen has closed and events have been processed,
        // so this waits for it.
        QTRY_VERIFY(page.isVisible());
        QVERIFY(doc().isModified());
        // Supplies the path the save dialog would otherwise ask for. The modified flag being
        // cleared afterwards shows the save went through.
        Dialogs::setNextFile(file);
        click(page, u"speichern"_qs);
        QVERIFY(!doc().isModified());
    }
    // What velk writes for the same seed and arguments.
    QByteArray velkFile(const QStringList& args)
    {
        const QString file = base.path + u"velk.h42"_qs;
        const TestSupport::VelkRun run = TestSupport::runVelk(
            QStringList{u"--basis"_qs, base.path, u"--seed"_qs, QString::number(kSeed)} + args +
            QStringList{u"--ausgabe"_qs, file});
        // A failed run only warns and still returns whatever the output file holds. The callers'
        // isEmpty check is what catches a missing file.
        if (run.status != 0)
            qWarning("%s", qPrintable(run.err));
        return TestSupport::readBytes(file);
    }
    QString typeFile(const QString& name) const
    {
        // For example "Abenteurer" becomes base.path + "Heldentypen/Abenteurer.p42", the type file
        // velk's --typ expects.
        return base.path + u"Heldentypen/"_qs + name + u".p42"_qs;
    }
};

QStringList messageTexts()
{
    QStringList list;
    // All recorded messages in order, so a test can count how often one text was shown.
    for (const MessageService::Message& m : MessageService::messages())
        list << m.text;
    return list;
}

// The rows of a list the user sees.
QStringList shown(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        // The type list's modes hide rows rather than remove them, so only visible rows count as
        // listed.
        if (!list->isRowHidden(i))
            rows << list->item(i)->text();
    }
    return rows;
}

QString valuesText(const THeldentyp& h)
{
    QStringList parts;
    // Gives 7 good then 7 bad values separated by spaces, e.g. "13 9 10 11 12 8 13 2 7 4 5 6 7 3",
    // the form passed to velk as --werte.
    for (int v : h.attributes)
        parts << QString::number(v);
    for (int v : h.badQualities)
        parts << QString::number(v);
    return parts.join(u' ');
}

// Drags one value label onto another with the mouse.
void drag(TZapLabel* from, TZapLabel* onto)
{
    QTest::mousePress(from, Qt::LeftButton);
    // The move target is the centre of the target label in the source window's coordinates,
    // because the move is sent to that window. The release then goes to the target label itself.
    const QPoint target = onto->mapTo(from->window(), onto->rect().center());
    QTest::mouseMove(from->window(), target);
    QTest::mouseRelease(onto, Qt::LeftButton);
}

} // namespace

class TstWiegeCreation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function, so queued answers and files from one test do not carry over.
    void init() { Dialogs::reset(); }
    void wholeFlow();
    void birthRefusals_data();
    void birthRefusals();
    void rerollHint();
    void swap_data();
    void swap();
    void typeListModes();
    void cancelQuestion_data();
    void cancelQuestion();
    void localScreen();
    void mageAcademyChangedOnDisk_data();
    void mageAcademyChangedOnDisk();
    void instantHero_data();
    void instantHero();
    void instantRefusals_data();
    void instantRefusals();
};

// Main menu, birth screen (re-roll, a raise, bad raises, a swap, the type), local values,
// sheet, save: the file is the one velk writes for the same seed and choices.
void TstWiegeCreation::wholeFlow()
{
    Creation c;
    c.openBirth();
    // One re-roll, matched by --wiederholen 1 for velk. Right after it there is nothing to take
    // back, so "zuruecknehmen" is hidden.
    click(c.birth(), u"wiederholen"_qs);
    QVERIFY(c.value(u"zuruecknehmen"_qs)->isHidden());

    // A good value below 14 rises by double-click; two bad raises are then due.
    const THeldentyp& h = c.session().hero();
    // The first good value below 14 is chosen because raising a value to 15 is refused (see
    // birthRefusals).
    const auto low =
        std::find_if(h.attributes.begin(), h.attributes.end(), [](int v) { return v < 14; });
    const int good = int(low - h.attributes.begin());
    const int before = *low;
    QTest::mouseDClick(c.value(Names::attributeAbbreviations[std::size_t(good)].toLower()),
                       Qt::LeftButton);
    QCOMPARE(h.attributes[std::size_t(good)], before + 1);
    TZapLabel* notice = c.value(u"hinweis"_qs);
    QVERIFY(notice->isVisible());
    // Each good raise requires two bad raises, so one good raise leaves 2 due.
    QCOMPARE(notice->text(), u"Es sind noch 2 schlechte Werte zu steigern!"_qs);
    QVERIFY(c.value(u"zuruecknehmen"_qs)->isVisible());

    // One bad raise: creating still refuses.
    const auto lowBad =
        std::find_if(h.badQualities.begin(), h.badQualities.end(), [](int v) { return v < 7; });
    const QString badName =
        Names::badQualityAbbreviations[std::size_t(lowBad - h.badQualities.begin())].toLower();
    QTest::mouseDClick(c.value(badName), Qt::LeftButton);
    QCOMPARE(notice->text(), u"Es sind noch 1 schlechte Werte zu steigern!"_qs);
    // With a bad raise still due, creating is refused and the birth screen stays open.
    click(c.birth(), u"erschaffen"_qs);
    QCOMPARE(MessageService::lastMessage().text,
             u"Es sind vorher noch 1 schlechte Eigenschaften zu erhöhen!"_qs);
    QVERIFY(c.birth().isVisible());
    // The second, by keyboard.
    TZapLabel* bad = c.value(badName);
    bad->setFocus();
    // Plus on the focused label raises it, the same as a double-click. With no bad raises left,
    // the notice hides.
    QTest::keyClick(bad, Qt::Key_Plus);
    QVERIFY(notice->isHidden());

    drag(c.value(u"mu"_qs), c.value(u"kk"_qs));
    // The values are captured after the raises and the swap, so velk receives the final 14
    // numbers, not the roll.
    const QString values = valuesText(h);

    Creation::choose(c.list(c.birth(), u"typen"_qs), u"Abenteurer"_qs);
    MessageService::setNextAnswer(Answer::Ok);
    click(c.birth(), u"erschaffen"_qs);
    QVERIFY(MessageService::lastMessage().text.startsWith(u"Der Held wurde im "_qs));
    QVERIFY(!c.birth().isVisible());
    QVERIFY(c.local().isVisible());
    QCOMPARE(c.local().windowTitle(), u"Neuer Held - Lokalmodifikatoren"_qs);
    // The hero is not yet tied to a file, so saveSheet has to go through the save dialog.
    QVERIFY(c.doc().currentFileName().isEmpty());

    Creation::choose(c.list(c.local(), u"berufe"_qs), u"Schreiber"_qs);
    // "fw5" sets the skill choice passed to velk as --fertigkeit 5. localScreen shows it raises
    // the reduction from 3 to 5.
    click(c.local(), u"fw5"_qs);
    Creation::choose(c.list(c.local(), u"akademien"_qs), u"Axtbrüder vom Bergland"_qs);
    Creation::choose(c.list(c.local(), u"regionalmod"_qs), u"Flusstal"_qs);
    Creation::choose(c.list(c.local(), u"regionen"_qs), u"Gareth"_qs);
    // Finishing closes the local screen and leaves the sheet up instead of the main menu.
    click(c.local(), u"fertigstellen"_qs);
    QVERIFY(!c.local().isVisible());
    QVERIFY(!c.menu.isVisible());
    const QString file = c.base.path + u"Helden/fenster.h42"_qs;
    c.saveSheet(file);

    // Each argument mirrors one step taken on screen, so with the same seed velk draws the same
    // numbers in the same order.
    const QByteArray velk = c.velkFile(
        {u"erschaffen"_qs, u"--typ"_qs, c.typeFile(u"Abenteurer"_qs), u"--wiederholen"_qs, u"1"_qs,
         u"--werte"_qs, values, u"--beruf"_qs, u"Schreiber"_qs, u"--fertigkeit"_qs, u"5"_qs,
         u"--akademie"_qs, u"Axtbrüder vom Bergland"_qs, u"--regionalmod"_qs, u"Flusstal"_qs,
         u"--region"_qs, u"Gareth"_qs});
    QVERIFY(!velk.isEmpty());
    QCOMPARE(TestSupport::readBytes(file), velk);
}

void TstWiegeCreation::birthRefusals_data()
{
    QTest::addColumn<QString>("type");   // chosen in the list; empty: no type files at all
    QTest::addColumn<QString>("values"); // given before the clicks
    QTest::addColumn<QStringList>("doubleClicks");
    QTest::addColumn<QString>("message"); // the last message, after "erschaffen"
    // Good values 13 10 10 10 10 10 10, bad values 7 4 4 4 4 4 4.
    const QString typical = u"13 10 10 10 10 10 10 7 4 4 4 4 4 4"_qs;
    // mu goes from 13 to 14, then the second double-click would reach 15 and is refused at once.
    // No create click follows.
    QTest::newRow("good value above 14")
        << u"Abenteurer"_qs << typical << QStringList{u"mu"_qs, u"mu"_qs}
        << u"Bei der Erschaffung darf keine gute Eigenschaft über 14 liegen!"_qs;
    // kl 10 to 11 makes two bad raises due. ag goes from 7 to 8, and the next step to 9 is
    // refused.
    QTest::newRow("bad value above 8")
        << u"Abenteurer"_qs << typical << QStringList{u"kl"_qs, u"ag"_qs, u"ag"_qs}
        << u"Bei der Erschaffung darf keine schlechte Eigenschaft über 8 liegen!"_qs;
    // Two good raises (kl, in) call for four bad raises. Three (ha, ra, ta) leave 1 due when
    // creating.
    QTest::newRow("bad raises due") << u"Abenteurer"_qs << typical
                                    << QStringList{u"kl"_qs, u"in"_qs, u"ha"_qs, u"ra"_qs, u"ta"_qs}
                                    << u"Es sind vorher noch 1 schlechte Eigenschaften zu "
                                       u"erhöhen!"_qs;
    // With no good raise made, no bad raise is due, so double-clicking ag changes nothing and says
    // nothing.
    QTest::newRow("no bad raise before a good one")
        << u"Abenteurer"_qs << typical << QStringList{u"ag"_qs} << QString();
    // The empty type also makes the test delete the type folder, so the list has nothing to
    // choose.
    QTest::newRow("no type") << QString() << typical << QStringList()
                             << u"Es wurde noch kein Heldentyp ausgewählt!"_qs;
    QTest::newRow("requirements unmet") << u"Sturmgeweihter"_qs << typical << QStringList()
                                        << u"Die Werte erfüllen noch nicht die Voraussetzungen!"_qs;
    QTest::newRow("created, with the birth-month message")
        << u"Abenteurer"_qs << typical << QStringList() << u"Der Held wurde im "_qs;
}

void TstWiegeCreation::birthRefusals()
{
    QFETCH(QString, type);
    QFETCH(QString, values);
    QFETCH(QStringList, doubleClicks);
    QFETCH(QString, message);
    Creation c;
    if (type.isEmpty())
        QDir(c.base.path + u"Heldentypen"_qs).removeRecursively();
    c.openBirth();
    const QStringList v = values.split(u' ');
    std::array<int, kAttributeCount> good{};
    std::array<int, kBadQualityCount> bad{};
    for (int i = 0; i < 7; ++i) {
        good[std::size_t(i)] = v[i].toInt();
        bad[std::size_t(i)] = v[i + 7].toInt();
    }
    QCOMPARE(c.session().giveValues(good, bad), QString());
    if (!type.isEmpty())
        Creation::choose(c.list(c.birth(), u"typen"_qs), type);
    for (const QString& name : doubleClicks)
        QTest::mouseDClick(c.value(name), Qt::LeftButton);
    // These refusals come from the double-clicks themselves, so no create click is made.
    if (message.startsWith(u"Bei"_qs)) {
        QCOMPARE(MessageService::lastMessage().text, message);
        return;
    }
    if (message.isEmpty()) {
        // The bad values are still exactly as given.
        QCOMPARE(c.session().hero().badQualities, bad); // nothing happens
        return;
    }
    MessageService::setNextAnswer(Answer::Ok);
    click(c.birth(), u"erschaffen"_qs);
    QVERIFY(MessageService::lastMessage().text.startsWith(message));
    // A refusal keeps the birth screen open. A created hero closes it.
    QCOMPARE(c.birth().isVisible(), !message.startsWith(u"Der Held"_qs));
}

// Every eleventh re-roll suggests the instant hero.
void TstWiegeCreation::rerollHint()
{
    Creation c;
    c.openBirth();
    const QString hint = u"Vielleicht wäre es einfacher, einen Instant-Helden zu erschaffen und "
                         u"die Werte einzugeben?"_qs;
    for (int i = 1; i <= 22; ++i) {
        click(c.birth(), u"wiederholen"_qs);
        // i / 11 gives 0 for clicks 1 to 10, 1 for 11 to 21, and 2 at click 22.
        QCOMPARE(messageTexts().count(hint), i / 11);
    }
    // Showing the screen again starts counting anew.
    MessageService::setNextAnswer(Answer::Yes);
    c.birth().close();
    QTRY_VERIFY(c.menu.isVisible());
    c.openBirth();
    for (int i = 0; i < 10; ++i)
        click(c.birth(), u"wiederholen"_qs);
    // Ten more clicks after reopening add no hint, so the count stays at the two from before.
    QCOMPARE(messageTexts().count(hint), 2);
}

void TstWiegeCreation::swap_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("drag and drop") << false;
    QTest::newRow("keyboard") << true;
}

// Two good values or two bad values change places; across the groups nothing happens; taking
// back restores the roll.
void TstWiegeCreation::swap()
{
    QFETCH(bool, byKeys);
    Creation c;
    c.openBirth();
    // All values are distinct within each group, so every exchange can be seen in the arrays.
    QCOMPARE(c.session().giveValues({8, 9, 10, 11, 12, 13, 13}, {2, 3, 4, 5, 6, 7, 7}), QString());
    const auto swapValues = [&](const QString& a, const QString& b) {
        if (!byKeys)
            return drag(c.value(a), c.value(b));
        // Key events go to the focus widget of the active window, so the birth screen has to be
        // active first. Space marks the first label, and Space on the second swaps them.
        c.birth().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c.birth()));
        c.value(a)->setFocus();
        QTest::keyClick(c.value(a), Qt::Key_Space);
        c.value(b)->setFocus();
        QTest::keyClick(c.value(b), Qt::Key_Space);
    };
    swapValues(u"mu"_qs, u"ge"_qs);
    swapValues(u"ha"_qs, u"jz"_qs);
    // kl is good and ag is bad, so the pair is ignored. With keys, ag is left marked.
    swapValues(u"kl"_qs, u"ag"_qs); // across the groups
    const THeldentyp& h = c.session().hero();
    // mu 8 and ge 13 traded places. kl stayed 9. Among the bad values, ha 3 and jz 7 traded.
    QCOMPARE(h.attributes, (std::array<int, 7>{13, 9, 10, 11, 12, 8, 13}));
    QCOMPARE(h.badQualities, (std::array<int, 7>{2, 7, 4, 5, 6, 7, 3}));
    QCOMPARE(c.value(u"mu"_qs)->text(), u"13"_qs);
    if (byKeys) {
        // The mark of the value left over from the crossing is dropped by Escape.
        QTest::keyClick(c.value(u"ag"_qs), Qt::Key_Escape);
        QVERIFY(c.birth().isVisible());
        c.value(u"mu"_qs)->setFocus();
        QTest::keyClick(c.value(u"mu"_qs), Qt::Key_Plus);
        // mu rises from 13 to 14, the most a good value may reach at creation.
        QCOMPARE(h.attributes[0], 14);
    } else {
        QTest::mouseDClick(c.value(u"mu"_qs), Qt::LeftButton);
    }
    // Taking back returns the values to the roll given above. The label shows the value again, and
    // with no raise left, both the button and the notice hide.
    click(c.birth(), u"zuruecknehmen"_qs);
    QCOMPARE(h.attributes[0], c.value(u"mu"_qs)->text().toInt());
    QVERIFY(c.value(u"zuruecknehmen"_qs)->isHidden());
    QVERIFY(c.value(u"hinweis"_qs)->isHidden());
}

// "nur Passende" lists only the types the values meet, sorted, the first selected with its
// requirement texts; the active mode's caption is bold and stays for the next visit.
void TstWiegeCreation::typeListModes()
{
    Creation c;
    c.openBirth();
    QListWidget* types = c.list(c.birth(), u"typen"_qs);
    QCOMPARE(shown(types), (QStringList{u"Abenteurer"_qs, u"Bergschmied"_qs, u"Gaukler"_qs,
                                        u"Grenzjägerin"_qs, u"Hofmagier"_qs, u"Schamanin"_qs,
                                        u"Sturmgeweihter"_qs, u"Söldner"_qs, u"Waldläufer"_qs}));
    // In "alle" mode the first type is current as soon as the screen opens.
    QCOMPARE(types->currentRow(), 0);
    QVERIFY(c.value(u"alle"_qs)->font().bold());
    Creation::choose(types, u"Hofmagier"_qs);
    QCOMPARE(c.value(u"voraussetzungen"_qs)->text(), u"KL > 12\nIN >= 12\nAG <6"_qs);

    // Hofmagier's requirements are met: KL 13 > 12, IN 12 >= 12, AG 5 < 6.
    QCOMPARE(c.session().giveValues({10, 13, 12, 10, 10, 10, 10}, {5, 4, 4, 4, 4, 4, 4}),
             QString());
    click(c.birth(), u"passende"_qs);
    QVERIFY(c.value(u"passende"_qs)->font().bold());
    QVERIFY(!c.value(u"alle"_qs)->font().bold());
    QCOMPARE(shown(types), (QStringList{u"Abenteurer"_qs, u"Hofmagier"_qs}));
    // A swap that breaks the mage's requirements takes it off the list.
    drag(c.value(u"kl"_qs), c.value(u"mu"_qs));
    QCOMPARE(shown(types), QStringList{u"Abenteurer"_qs});
    // Abenteurer is current now and shows no requirement text.
    QCOMPARE(c.value(u"voraussetzungen"_qs)->text(), QString());

    // Yes answers the cancel question that "abbrechen" asks.
    MessageService::setNextAnswer(Answer::Yes);
    click(c.birth(), u"abbrechen"_qs);
    QTRY_VERIFY(c.menu.isVisible());
    c.openBirth();
    // The mode chosen on the earlier visit is still active after reopening.
    QVERIFY(c.value(u"passende"_qs)->font().bold());
}

void TstWiegeCreation::cancelQuestion_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("yes");
    // Two rows per window, so each screen is cancelled once with JA and once with NEIN.
    for (const char* window : {"birth", "local", "instant", "spells"}) {
        QTest::addRow("%s, JA", window) << QString::fromLatin1(window) << true;
        QTest::addRow("%s, NEIN", window) << QString::fromLatin1(window) << false;
    }
}

// Leaving a creation screen asks; only JA closes it and brings the main menu back.
void TstWiegeCreation::cancelQuestion()
{
    QFETCH(QString, window);
    QFETCH(bool, yes);
    Creation c;
    TCreationWindow* screen = nullptr;
    if (window == u"birth") {
        c.openBirth();
        screen = &c.birth();
    } else if (window == u"local") {
        c.toLocal(u"Abenteurer"_qs);
        screen = &c.local();
    } else {
        click(c.menu, u"instant"_qs);
        screen = &c.menu.instantWindow();
        if (window == u"spells") {
            // A mage type leads on to the spell choice window, the fourth screen checked here.
            Creation::choose(c.list(*screen, u"typen"_qs), u"Hofmagier"_qs);
            click(*screen, u"erschaffen"_qs);
            screen = &c.menu.spellChoiceWindow();
        }
    }
    QVERIFY(screen->isVisible());
    MessageService::setNextAnswer(yes ? Answer::Yes : Answer::No);
    click(*screen, u"abbrechen"_qs);
    QCOMPARE(MessageService::lastMessage().text, u"Die Erschaffung wirklich abbrechen?"_qs);
    QCOMPARE(screen->isVisible(), !yes);
    // The menu comes back only after events are processed, so this waits for it.
    QTRY_COMPARE(c.menu.isVisible(), yes);
    if (window == u"spells" && yes) {
        // The hero stays as the instant hero window made it, not marked modified.
        QCOMPARE(c.doc().hero().typeName, u"Hofmagier"_qs);
        QVERIFY(!c.doc().isModified());
    }
    if (!yes) {
        // The window's own close asks the same.
        MessageService::setNextAnswer(Answer::Cancel);
        screen->close();
        QVERIFY(screen->isVisible());
    }
}

// The lists and what choosing in them shows: the reduction note, the descriptions, the example
// name and the sex.
void TstWiegeCreation::localScreen()
{
    Creation c;
    c.toLocal(u"Abenteurer"_qs);
    Th_local& l = c.local();
    QListWidget* professions = c.list(l, u"berufe"_qs);
    QCOMPARE(professions->item(0)->text(), u"     kein Beruf"_qs);
    QCOMPARE(c.list(l, u"akademien"_qs)->item(0)->text(), u"     keine Kriegerakademie"_qs);
    QCOMPARE(child<TZapLabel>(l, u"akademieTitel"_qs)->text(), u"Kriegerakademie"_qs);
    QCOMPARE(c.list(l, u"regionalmod"_qs)->item(0)->text(), u"     keine Regionalmodifikation"_qs);
    const QStringList tongues = texts(c.list(l, u"muttersprachen"_qs));
    QVERIFY(std::is_sorted(tongues.begin(), tongues.end()));
    QCOMPARE(c.list(l, u"muttersprachen"_qs)->currentRow(), 0);

    TZapLabel* note = child<TZapLabel>(l, u"minderung"_qs);
    // Reads the second-to-last word of the note as the reduction number.
    const auto reduction = [note] { return note->text().section(u' ', -2, -2).toInt(); };
    QCOMPARE(reduction(), 0);
    Creation::choose(professions, u"Schreiber"_qs);
    // Schreiber alone gives 3. fw5 raises it to 5. The chosen academy's number is then subtracted,
    // so with number n it becomes 5 - n.
    QCOMPARE(reduction(), 3);
    click(l, u"fw5"_qs);
    QCOMPARE(reduction(), 5);
    Creation::choose(c.list(l, u"akademien"_qs), u"Axtbrüder vom Bergland"_qs);
    const int academy = c.session().choices().warriorAcademy->number;
    QCOMPARE(reduction(), 5 - academy);
    QVERIFY(!child<QPlainTextEdit>(l, u"akademieText"_qs)->toPlainText().isEmpty());
    professions->setCurrentRow(0);
    // With no profession chosen, only the academy's -n is left.
    QCOMPARE(reduction(), -academy);
    Creation::choose(c.list(l, u"regionalmod"_qs), u"Flusstal"_qs);
    QVERIFY(child<QPlainTextEdit>(l, u"regionalText"_qs)->toPlainText().contains(u": "_qs));

    // The sex toggles and draws a new name; twice returns to "männlich".
    TZapLabel* sex = child<TZapLabel>(l, u"geschlecht"_qs);
    TZapLabel* name = child<TZapLabel>(l, u"name"_qs);
    QCOMPARE(sex->text(), u"männlich"_qs);
    click(l, u"geschlecht"_qs);
    QCOMPARE(sex->text(), u"weiblich"_qs);
    QVERIFY(!c.session().hero().male);
    click(l, u"geschlecht"_qs);
    QCOMPARE(sex->text(), u"männlich"_qs);
    // Toggling draws a new name each time, and the label shows the session hero's current one.
    QCOMPARE(name->text(), c.session().hero().name);

    // By keyboard: the list has the focus, Enter finishes.
    l.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&l));
    professions->setFocus();
    // Down moves from row 0 ("kein Beruf") to the first real profession.
    QTest::keyClick(professions, Qt::Key_Down);
    QCOMPARE(professions->currentRow(), 1);
    // Return finishes, just as "fertigstellen" does, and the sheet appears with the hero modified.
    QTest::keyClick(professions, Qt::Key_Return);
    QTRY_VERIFY(c.menu.basicPage().isVisible());
    QVERIFY(c.doc().isModified());
    // The talent increases per level are reduced by the amount the note showed.
    QCOMPARE(c.doc().hero().talentIncreasesLeft,
             c.doc().hero().talentIncreasesPerLevel - (5 - academy));
}

void TstWiegeCreation::mageAcademyChangedOnDisk_data()
{
    QTest::addColumn<QString>("change"); // "value", "name" or "" (none chosen)
    QTest::newRow("house spell value changed") << u"value"_qs;
    QTest::newRow("academy renamed") << u"name"_qs;
    QTest::newRow("no academy") << QString();
}

// The academy file is read again when the hero is finished: a changed value is what the hero
// gets, a file that no longer carries the chosen name is not applied. A mage without academy
// is finished only after the question.
void TstWiegeCreation::mageAcademyChangedOnDisk()
{
    QFETCH(QString, change);
    Creation c;
    // These values meet Hofmagier's requirements (KL 13, IN 12, AG 5), so the type can be created.
    c.toLocal(u"Hofmagier"_qs, {10, 13, 12, 10, 10, 10, 10, 5, 4, 4, 4, 4, 4, 4});
    Th_local& l = c.local();
    QCOMPARE(child<TZapLabel>(l, u"akademieTitel"_qs)->text(), u"Magierakademie"_qs);
    QCOMPARE(c.list(l, u"akademien"_qs)->item(0)->text(), u"     keine Magierakademie"_qs);
    const QString path = c.base.path + u"MagierAka/Akademie der Funken zu Gareth.mak"_qs;
    // The file's first line is the name shown in the academy list. The test reads it before
    // changing anything, so the original name is chosen.
    const std::optional<QStringList> read = TextFile::readLines(path);
    QVERIFY(read);
    QStringList lines = *read;
    if (!change.isEmpty()) {
        Creation::choose(c.list(l, u"akademien"_qs), lines[0]);
        if (change == u"name")
            lines[0] = u"Akademie der Asche"_qs;
        else
            lines.last() = u"9"_qs; // the value of the last house spell
        // Written after the academy was chosen and before finishing. This shows the file is read
        // again when the hero is finished.
        QVERIFY(TextFile::writeLines(path, lines));
    } else {
        // No keeps the local screen open. Yes is queued for the second click below.
        MessageService::setNextAnswer(Answer::No);
        click(l, u"fertigstellen"_qs);
        QCOMPARE(MessageService::lastMessage().text,
                 u"Soll der Magier wirklich keine Akademie besucht haben?"_qs);
        QVERIFY(l.isVisible());
        MessageService::setNextAnswer(Answer::Yes);
    }
    click(l, u"fertigstellen"_qs);
    QTRY_VERIFY(c.menu.basicPage().isVisible());
    const THeldentyp& h = c.doc().hero();
    // The house spell's name sits four lines before the end of the academy file.
    const QString houseSpell = lines[lines.size() - 4];
    const auto spell = std::find_if(h.spells.begin(), h.spells.end(),
                                    [&](const Tzauber& s) { return s.name == houseSpell; });
    const bool academyNote =
        h.notes.contains(u"Besuchte Magierakademie: Akademie der Funken zu Gareth"_qs);
    // Only an unchanged name applies the academy and writes the note. A renamed file and no
    // academy both leave it out.
    QCOMPARE(academyNote, change == u"value");
    if (change == u"value") {
        QVERIFY(spell != h.spells.end());
        QCOMPARE(spell->value, 9);
    }
    // In all three cases the hero ends with one pending astral conversion.
    QCOMPARE(h.pendingAstralConversions, 1);
}

void TstWiegeCreation::instantHero_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("domain"); // ticked in the spell choice; empty: the type's spells
    QTest::newRow("warrior, level 1") << u"Söldner"_qs << u"1"_qs << QString();
    QTest::newRow("mage, level 7, the type's spells") << u"Hofmagier"_qs << u"7"_qs << QString();
    QTest::newRow("mage, level 30, spells of a domain")
        << u"Hofmagier"_qs << u"30"_qs << u"Kampf"_qs;
    QTest::newRow("without spell choice, level 30") << u"Schamanin"_qs << u"30"_qs << QString();
}

// The instant hero from the main menu to the saved file equals velk's for the same seed and
// choices, with and without the spell choice.
void TstWiegeCreation::instantHero()
{
    QFETCH(QString, type);
    QFETCH(QString, level);
    QFETCH(QString, domain);
    Creation c;
    click(c.menu, u"instant"_qs);
    Tnscgeburt& w = c.menu.instantWindow();
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), u"Instant-Held erschaffen"_qs);
    // Garethi is preselected before any choice is made.
    QCOMPARE(c.list(w, u"muttersprachen"_qs)->currentItem()->text(), u"Garethi"_qs);
    Creation::choose(c.list(w, u"typen"_qs), type);
    Creation::choose(c.list(w, u"regionen"_qs), u"Gareth"_qs);
    // One toggle makes the hero female, matched by --weiblich.
    click(w, u"geschlecht"_qs);
    enter(child<TZapEdit>(w, u"stufe"_qs), level);
    click(w, u"erschaffen"_qs);
    QVERIFY(!w.isVisible());
    QStringList args{u"instantheld"_qs, u"--typ"_qs,  c.typeFile(type), u"--stufe"_qs, level,
                     u"--region"_qs,    u"Gareth"_qs, u"--weiblich"_qs};
    Tnsczauber& spells = c.menu.spellChoiceWindow();
    // Among these rows only Hofmagier opens the spell choice. The others go straight to the sheet.
    if (type == u"Hofmagier") {
        QVERIFY(spells.isVisible());
        QCOMPARE(spells.windowTitle(), u"Instant-Held: Zauberwahl"_qs);
        if (!domain.isEmpty()) {
            // "liste" switches to choosing by domains. Ticking Kampf at 100 percent is passed to
            // velk the same way.
            click(spells, u"liste"_qs);
            QListWidget* domains = c.list(spells, u"gebiete"_qs);
            domains->findItems(domain, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
            child<QSpinBox>(spells, u"prozent"_qs)->setValue(100);
            args << u"--gebiete"_qs << domain << u"--prozent"_qs << u"100"_qs;
        }
        click(spells, u"erschaffen"_qs);
        QVERIFY(!spells.isVisible());
    } else {
        QVERIFY(!spells.isVisible());
    }
    QCOMPARE(c.doc().hero().level, level.toInt());
    const QString file = c.base.path + u"Helden/instant.h42"_qs;
    c.saveSheet(file);
    const QByteArray velk = c.velkFile(args);
    QVERIFY(!velk.isEmpty());
    QCOMPARE(TestSupport::readBytes(file), velk);
}

void TstWiegeCreation::instantRefusals_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("message");
    const QString levelMessage = u"Die Stufe muß zwischen 1 und 30 liegen!"_qs;
    QTest::newRow("level 0") << u"0"_qs << levelMessage;
    QTest::newRow("level 31") << u"31"_qs << levelMessage;
    QTest::newRow("level abc") << u"abc"_qs << levelMessage;
    QTest::newRow("no domain ticked")
        << u"3"_qs << u"Wenigstens EIN Zaubergebiet wäre praktisch!"_qs;
}

// Refusals leave the window open and the working hero untouched.
void TstWiegeCreation::instantRefusals()
{
    QFETCH(QString, level);
    QFETCH(QString, message);
    Creation c;
    click(c.menu, u"instant"_qs);
    Tnscgeburt& w = c.menu.instantWindow();
    Creation::choose(c.list(w, u"typen"_qs), u"Hofmagier"_qs);
    // The level is set directly, and validation happens on "erschaffen".
    child<TZapEdit>(w, u"stufe"_qs)->setText(level);
    click(w, u"erschaffen"_qs);
    QWidget* open = &w;
    // A bad level keeps the instant window open before any hero is made. Level 3 passes and opens
    // the spell choice, where "liste" with no domain ticked is refused.
    if (w.isVisible()) {
        QCOMPARE(c.doc().hero().name, QString());
    } else {
        Tnsczauber& spells = c.menu.spellChoiceWindow();
        click(spells, u"liste"_qs);
        click(spells, u"erschaffen"_qs);
        open = &spells;
    }
    QCOMPARE(MessageService::lastMessage().text, message);
    QVERIFY(open->isVisible());
    // No refusal marks the document modified.
    QVERIFY(!c.doc().isModified());
}

QTEST_MAIN(TstWiegeCreation)
#include "tst_wiege_creation.moc"
