// Wiege's windows driven as a user drives them: the main menu and its commands, the start with
// a file, the first start, the basic data page and the printing window.
#include "hero_basic.h"
#include "infowindow.h"
#include "menu.h"
#include "printit.h"
#include "wiegestate.h"

#include "common/partlyread.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "hero/derivedvalues.h"
#include "hero/herosheet.h"
#include "uikit/calendardialog.h"
#include "uikit/dialogs.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include "../testsupport.h"
#include "guisupport.h"
#include "wiegesupport.h"

#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Dialogs::Answer;

namespace {

// Closes the information window once it is shown.
void closeInfoWhenShown(Tmenu& menu, bool* seen)
{
    // onceShown runs the callback when the information window appears, and Space then closes it.
    // The lambda keeps references to menu and the caller's flag, so both must outlive the showing.
    onceShown(&menu.infoWindow(), [&menu, seen] {
        *seen = true;
        QTest::keyClick(&menu.infoWindow(), Qt::Key_Space);
    });
}

// The "Key: value" lines velk prints for a hero; the first of a key counts (the sections of
// attributes and energies come before talents and combat values).
QHash<QString, QString> shownValues(const QString& out)
{
    // Each line is split at its first ": ". The trimmed part before it is the key and the rest is
    // the value, so "Mut: 12" maps Mut to 12. Lines without ": ", or that start with it, are
    // skipped, and a key already seen keeps its first value.
    QHash<QString, QString> values;
    for (const QString& line : out.split(u'\n')) {
        const qsizetype colon = line.indexOf(u": "_qs);
        if (colon > 0 && !values.contains(line.left(colon).trimmed()))
            values.insert(line.left(colon).trimmed(), line.mid(colon + 2));
    }
    return values;
}

} // namespace

class TstWiegeWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function, so queued file answers and recorded choices start fresh with
    // that test.
    void init() { Dialogs::reset(); }

    void mainMenuCommands();
    void nameFileNotesReachTheStart();
    void openHeroFromTheMenu();
    void openMadeHero_data();
    void openMadeHero();
    void startWithAFile_data();
    void startWithAFile();
    void firstStartShowsTheInformationOnce();

    void ageAndBirthYear_data();
    void ageAndBirthYear();
    void matchingEyeColour_data();
    void matchingEyeColour();
    void estateMenuEndsWithTheType();
    void closingAsksToSave();
    void savingProposesASafeName();
    void savingOverAHeroReadInPartAsks();
    void loadingAsksFirst();
    void birthdayAndSex();
    void attributesMoveTheCombatValues();
    void dateFromAnotherProgram();

    void printWindow();
    void printWindowViewer();
};

void TstWiegeWindow::mainMenuCommands()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    menu.show();
    // Waited for so that the positions checked below are those of the shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.titel(), u"VelkWiege"_qs);
    const QStringList captions = {u"Programminfos"_qs,
                                  u"Heldentyp erschaffen/ändern"_qs,
                                  u"Helden erschaffen"_qs,
                                  u"Instant-Held"_qs,
                                  u"Helden verändern/steigern"_qs,
                                  u"Aktuelles Datum einstellen (später im Programm jederzeit mit "
                                  u"F12 einstellbar). F1 für Hilfe"_qs,
                                  u"Beenden"_qs};
    const QStringList names = {u"programminfos"_qs, u"heldentyp"_qs,  u"erschaffen"_qs,
                               u"instant"_qs,       u"veraendern"_qs, u"datum"_qs,
                               u"beenden"_qs};
    // Each label must lie below the one before it, in the order of the lists above.
    int lastTop = -1;
    for (int i = 0; i < names.size(); ++i) {
        auto* label = child<TZapLabel>(menu, names[i]);
        QCOMPARE(label->text(), captions[i]);
        QVERIFY(label->y() > lastTop);
        lastTop = label->y();
        // Every command leads to its window: none is disabled with a "later" hint.
        QVERIFY(label->isEnabled());
        QCOMPARE(label->toolTip(), QString());
    }

    // Programminfos: the information window, modal, closed by a click.
    bool seen = false;
    // The window is modal, so click returns only after the callback has closed it, and seen proves
    // it was shown.
    onceShown(&menu.infoWindow(), [&] {
        seen = true;
        QTest::mouseClick(&menu.infoWindow(), Qt::LeftButton);
    });
    click(menu, u"programminfos"_qs);
    QVERIFY(seen);
    QVERIFY(!menu.infoWindow().isVisible());

    // The date entry opens the calendar as F12 does.
    Tkalender& calendar = menu.state().dateCommand.calendar();
    // The calendar's callback picks month 13 and accepts it with Return.
    onceShown(&calendar, [&] {
        QTest::mouseClick(child<TZapLabel>(calendar, u"monat13"_qs), Qt::LeftButton);
        QTest::keyClick(&calendar, Qt::Key_Return);
    });
    click(menu, u"datum"_qs);
    // The year of the suite date stays as it is (no bound at 1000).
    QCOMPARE(menu.state().settings().date, (SuiteDate{1, 13, 1015}));

    // Beenden closes the menu.
    click(menu, u"beenden"_qs);
    QVERIFY(!menu.isVisible());
}

void TstWiegeWindow::openHeroFromTheMenu()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    menu.show();
    // Cancelled: nothing happens.
    Dialogs::setNextFileCancelled();
    click(menu, u"veraendern"_qs);
    QVERIFY(menu.isVisible());
    const Dialogs::FileChoice asked = Dialogs::fileChoices().last();
    QCOMPARE(asked.title, u"Helden wählen"_qs);
    QCOMPARE(asked.filters, u"Helden *.h42"_qs);
    QCOMPARE(asked.mode, Dialogs::FileChoice::Open);
    // Compared as canonical paths, so differences in separators or links between base.path and the
    // dialog's folder do not matter.
    QCOMPARE(QDir(asked.startFolder).canonicalPath(),
             QDir(base.path + u"Helden"_qs).canonicalPath());

    Dialogs::setNextFile(base.hero());
    click(menu, u"veraendern"_qs);
    Th_grundwerte& page = menu.basicPage();
    QVERIFY(page.isVisible());
    QVERIFY(!menu.isVisible());
    QCOMPARE(page.titel(), u"Rondrik Eisenfaust"_qs);
    QCOMPARE(child<TZapEdit>(page, u"name"_qs)->text(), u"Rondrik Eisenfaust"_qs);
    // Only the file name is kept, not its folder, and a freshly read hero is unchanged.
    QCOMPARE(menu.state().document.currentFileName(), u"Beispielheld.h42"_qs);
    QVERIFY(!menu.state().document.isModified());
    // "Zauber" is disabled for a hero without astral energy. Every other page button opens
    // its page in the basic page's place, or says that the page comes later.
    QVERIFY(!child<TZapLabel>(page, u"zauber"_qs)->isEnabled());
    for (const auto& [name, target] :
         {std::pair{"talente", TSheetPage::Page::Talents},
          std::pair{"sonstiges", TSheetPage::Page::Other},
          std::pair{"gepaeck", TSheetPage::Page::Luggage}}) {
        // Queued in case the button answers with the hint, which is a message. Any unused answer
        // is cleared by the reset at the end of each pass.
        MessageService::setNextAnswer(Answer::Ok);
        QTest::mouseClick(child<TZapLabel>(page, QString::fromLatin1(name)), Qt::LeftButton);
        // sheetPage returns null for a page that does not exist yet. In that case the hint must
        // have been shown and the basic page stays.
        if (TSheetPage* opened = menu.sheetPage(target)) {
            QVERIFY(opened->isVisible());
            QVERIFY(!page.isVisible());
            // The opened page's button for its own target leads back to the basic data.
            QTest::mouseClick(opened->pageButton(target), Qt::LeftButton); // "Grunddaten"
            QVERIFY(page.isVisible());
            QVERIFY(!opened->isVisible());
        } else {
            QCOMPARE(MessageService::lastMessage().text, Tmenu::kLaterHint);
            QVERIFY(page.isVisible());
        }
        // Clears messages and answers, so the next button's hint is checked on its own.
        MessageService::reset();
    }

    // Closed without changes: back to the menu, no question.
    page.close();
    QTRY_VERIFY(menu.isVisible());
    // An empty text means no message was shown at all.
    QVERIFY(MessageService::lastMessage().text.isEmpty());
}

void TstWiegeWindow::openMadeHero_data()
{
    QTest::addColumn<QStringList>("args");
    // The shipped types of the build's base folder, the same ones the editor tests open.
    const QString types = QStringLiteral(VELK_BASE_DIR "/Heldentypen/");
    QTest::newRow("velk erschaffen with given values")
        << QStringList{u"erschaffen"_qs,
                       u"--typ"_qs,
                       types + u"Söldner.p42"_qs,
                       u"--werte"_qs,
                       u"12 10 10 10 10 14 13 2 2 2 3 4 5 4"_qs,
                       u"--weiblich"_qs};
    QTest::newRow("velk erschaffen, a mage from an academy")
        << QStringList{u"erschaffen"_qs, u"--typ"_qs, types + u"Hofmagier.p42"_qs, u"--akademie"_qs,
                       u"Akademie der Funken zu Gareth"_qs};
    QTest::newRow("velk instantheld of level 12") << QStringList{
        u"instantheld"_qs, u"--typ"_qs, types + u"Hofmagier.p42"_qs, u"--stufe"_qs, u"12"_qs};
}

// A hero from the creation rules opens in the basic data page without a message and shows
// what velk shows for the file.
void TstWiegeWindow::openMadeHero()
{
    // velk makes the hero with seed 12, so each run gives the same file, then shows it. The
    // printed lines are collected as keys and values.
    QFETCH(QStringList, args);
    Base base;
    const QString file = base.path + u"Helden/Neu.h42"_qs;
    const TestSupport::VelkRun made = TestSupport::runVelk(
        QStringList{u"--seed"_qs, u"12"_qs} + args + QStringList{u"--ausgabe"_qs, file});
    // Anything written to stderr fails the test, even with status 0.
    QCOMPARE(made.err, QString());
    QCOMPARE(made.status, 0);
    const TestSupport::VelkRun shown = TestSupport::runVelk({u"held"_qs, u"zeigen"_qs, file});
    QCOMPARE(shown.status, 0);
    const QHash<QString, QString> velk = shownValues(shown.out);

    Tmenu menu(base.path, base.start, {});
    menu.show();
    // A message would be answered and kept for the check below.
    MessageService::setNextAnswer(Answer::Ok);
    Dialogs::setNextFile(file);
    click(menu, u"veraendern"_qs);
    QCOMPARE(MessageService::lastMessage().text, QString());
    Th_grundwerte& page = menu.basicPage();
    QVERIFY(page.isVisible());
    QCOMPARE(page.titel(), velk[u"Name"_qs]);

    // Field of the page, velk's key; numbers with a unit show only the number.
    const QList<std::pair<const char*, const char16_t*>> texts = {{"name", u"Name"},
                                                                  {"typus", u"Typus"},
                                                                  {"titel", u"Titel"},
                                                                  {"gottheit", u"Gottheit"},
                                                                  {"stand", u"Stand der Eltern"},
                                                                  {"geburtsort", u"Geburtsort"},
                                                                  {"haarfarbe", u"Haarfarbe"},
                                                                  {"augenfarbe", u"Augenfarbe"}};
    for (const auto& [field, key] : texts)
        QCOMPARE(child<TZapEdit>(page, QString::fromLatin1(field))->text(),
                 velk.value(QString::fromUtf16(key), u"fehlt"_qs));
    // Numbers compare only up to the first space, so a unit after the value is left out.
    const QList<std::pair<const char*, const char16_t*>> numbers = {
        {"alter", u"Alter"},      {"groesse", u"Größe"},       {"gewicht", u"Gewicht"},
        {"mu", u"Mut"},           {"kl", u"Klugheit"},         {"in", u"Intuition"},
        {"ch", u"Charisma"},      {"ff", u"Fingerfertigkeit"}, {"ge", u"Gewandtheit"},
        {"kk", u"Körperkraft"},   {"ag", u"Aberglaube"},       {"ha", u"Höhenangst"},
        {"ra", u"Raumangst"},     {"ta", u"Totenangst"},       {"ng", u"Neugier"},
        {"gg", u"Goldgier"},      {"jz", u"Jähzorn"},          {"le", u"Lebensenergie"},
        {"ae", u"Astralenergie"}, {"ke", u"Karmaenergie"},     {"ap", u"Abenteuerpunkte"}};
    for (const auto& [field, key] : numbers)
        QCOMPARE(child<TZapEdit>(page, QString::fromLatin1(field))->text(),
                 velk.value(QString::fromUtf16(key), u"fehlt"_qs).section(u' ', 0, 0));
    // Labels compare up to " (", so anything in brackets after the value is left out.
    const QList<std::pair<const char*, const char16_t*>> values = {
        {"geschlecht", u"Geschlecht"}, {"geburtstag", u"Geburtstag"},
        {"au", u"Ausdauer"},           {"mr", u"Magieresistenz"},
        {"atBasis", u"AT-Basis"},      {"paBasis", u"PA-Basis"},
        {"fkBasis", u"FK-Basis"},      {"ausweichen", u"Ausweichen"},
        {"tragkraft", u"Tragkraft"},   {"stufe", u"Stufe"}};
    for (const auto& [field, key] : values)
        QCOMPARE(child<TZapLabel>(page, QString::fromLatin1(field))->text(),
                 velk.value(QString::fromUtf16(key), u"fehlt"_qs).section(u" ("_qs, 0, 0));
    QVERIFY(!menu.state().document.isModified());
}

void TstWiegeWindow::startWithAFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opensHero");
    // wordLine is a 1-based line of the sample hero to overwrite with a word; 0 leaves the file as
    // it is.
    QTest::addColumn<int>("wordLine"); // this line of the sample hero holds a word; 0: none
    QTest::newRow("a hero file") << QStringList{u"Helden/Beispielheld.h42"_qs} << true << 0;
    // Only the first argument is looked at, so a missing second file changes nothing.
    QTest::newRow("two arguments: the first counts")
        << QStringList{u"Helden/Beispielheld.h42"_qs, u"Helden/fehlt.h42"_qs} << true << 0;
    // A missing first file opens nothing, even though a readable hero follows it.
    QTest::newRow("the second is not looked at")
        << QStringList{u"Helden/fehlt.h42"_qs, u"Helden/Beispielheld.h42"_qs} << false << 0;
    // A data file that is neither a hero nor a type opens nothing.
    QTest::newRow("a file that is neither") << QStringList{u"Daten/talente.dat"_qs} << false << 0;
    // The weight, read after the name, is a word.
    QTest::newRow("a hero file with a word for a number")
        << QStringList{u"Helden/Beispielheld.h42"_qs} << true << 238;
}

void TstWiegeWindow::startWithAFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, opensHero);
    QFETCH(int, wordLine);
    Base base;
    // The arguments are given relative to the base folder.
    for (QString& a : arguments)
        a.prepend(base.path);
    if (wordLine > 0) {
        // Line wordLine sits at index wordLine - 1. Replacing it with "schwer" makes that number
        // unreadable, and the Ok answers the message about the partial read.
        QStringList lines = TextFile::readLines(base.hero()).value();
        lines[wordLine - 1] = u"schwer"_qs;
        QVERIFY(TextFile::writeLines(base.hero(), lines));
        MessageService::setNextAnswer(Answer::Ok);
    }
    Tmenu menu(base.path, base.start, arguments);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    if (opensHero) {
        QTRY_VERIFY(menu.basicPage().isVisible());
        QCOMPARE(menu.state().document.hero().name, u"Rondrik Eisenfaust"_qs);
        QCOMPARE(menu.state().document.currentFileName(), u"Beispielheld.h42"_qs);
        // What was read is shown, and the user learns why the rest is missing.
        QCOMPARE(MessageService::lastMessage().text.startsWith(u"\"Beispielheld.h42\": "_qs),
                 wordLine > 0);
        // The menu hides itself once the page is up.
        QTRY_VERIFY(!menu.isVisible());
    } else {
        // The first showing has read the name files; it opens the argument right after, and
        // only an opened page makes the menu hide.
        QTRY_VERIFY(!menu.state().names.lists.isEmpty());
        QVERIFY(menu.state().document.hero().name.isEmpty());
        QVERIFY(!menu.basicPage().isVisible());
        QVERIFY(menu.isVisible());
    }
}

void TstWiegeWindow::firstStartShowsTheInformationOnce()
{
    // The start reads settings that do not exist yet, which makes it a first start.
    Base base(30, true);
    QVERIFY(!QFile::exists(base.path + u"VelkSuite.ini"_qs));
    {
        Tmenu menu(base.path, base.start, {});
        bool seen = false;
        closeInfoWhenShown(menu, &seen);
        menu.show();
        QTRY_VERIFY(seen);
        // Once the information has been shown, the first-start flag in base.start is cleared.
        QVERIFY(!base.start.settings.print.firstStart);
    }
    // Saved and read back as a later start would do it, and that start must not show the
    // information.
    QVERIFY(saveSuiteSettings(base.start.settings, SettingsScope::HeroGenerator));
    SuiteStart next = startSuite(base.path, SettingsScope::HeroGenerator);
    Tmenu menu(base.path, next, {});
    bool seen = false;
    closeInfoWhenShown(menu, &seen);
    menu.show();
    // The first showing reads the name files before it would show the information.
    QTRY_VERIFY(!menu.state().names.lists.isEmpty());
    QVERIFY(!seen);
}

void TstWiegeWindow::ageAndBirthYear_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("birthYear");
    // With the suite year 1015, age 40 gives birth year 975.
    QTest::newRow("40") << u"40"_qs << 40 << 975;
    // An age that is too low or not a number becomes 5, giving birth year 1010.
    QTest::newRow("2 is below the limit") << u"2"_qs << 5 << 1010;
    QTest::newRow("letters") << u"alt"_qs << 5 << 1010;
}

void TstWiegeWindow::ageAndBirthYear()
{
    QFETCH(QString, typed);
    QFETCH(int, age);
    QFETCH(int, birthYear);
    Base base(1015);
    Tmenu menu(base.path, base.start, {});
    // The hero is opened into the state directly, bypassing the menu and the chooser.
    HeroFile::open(menu.state(), base.hero(), &menu);
    Th_grundwerte& page = menu.basicPage();
    page.showPage();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* field = child<TZapEdit>(page, u"alter"_qs);
    enter(field, typed);
    QCOMPARE(field->text(), QString::number(age));
    QCOMPARE(menu.state().document.hero().age, age);
    QCOMPARE(menu.state().document.hero().birthYear, birthYear);
    QVERIFY(menu.state().document.isModified());
    // The day and month of the birthday stay, and only the year moves with the age.
    QCOMPARE(child<TZapLabel>(page, u"geburtstag"_qs)->text(),
             u"13. Peraine "_qs + QString::number(birthYear) + u" Hal"_qs);
}

void TstWiegeWindow::matchingEyeColour_data()
{
    QTest::addColumn<QString>("hair");
    QTest::addColumn<QStringList>("possible");
    QTest::newRow("kupferrot") << u"kupferrot"_qs
                               << QStringList{u"grün"_qs, u"graugrün"_qs, u"grau"_qs,
                                              u"graublau"_qs, u"blau"_qs};
    QTest::newRow("nußbraun") << u"nußbraun"_qs << QStringList{u"blau"_qs};
    // The hair colour is stored as typed, in mixed case, and still finds its eye colours.
    QTest::newRow("AlBiNo") << u"AlBiNo"_qs << QStringList{u"rot"_qs, u"violett"_qs, u"weiß"_qs};
}

void TstWiegeWindow::matchingEyeColour()
{
    QFETCH(QString, hair);
    QFETCH(QStringList, possible);
    Base base;
    Tmenu menu(base.path, base.start, {});
    HeroFile::open(menu.state(), base.hero(), &menu);
    Th_grundwerte& page = menu.basicPage();
    page.showPage();
    enter(child<TZapEdit>(page, u"haarfarbe"_qs), hair);
    QCOMPARE(menu.state().document.hero().hairColour, hair);
    // The pick is random, so it is tried twelve times. Each result must be in the list and shown
    // in the field.
    for (int run = 0; run < 12; ++run) {
        // pickMenu builds a new menu on each call, owned by the unique_ptr.
        const std::unique_ptr<QMenu> pick = page.pickMenu(Th_grundwerte::Pick::EyeColour);
        QCOMPARE(pick->actions().first()->text(), Th_grundwerte::kMatching);
        pick->actions().first()->trigger();
        const QString eyes = menu.state().document.hero().eyeColour;
        QVERIFY2(possible.contains(eyes), qPrintable(eyes));
        QCOMPARE(child<TZapEdit>(page, u"augenfarbe"_qs)->text(), eyes);
    }
}

void TstWiegeWindow::estateMenuEndsWithTheType()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    HeroFile::open(menu.state(), base.hero(), &menu);
    Th_grundwerte& page = menu.basicPage();
    page.showPage();
    // The estates end with the hero's type, here Söldner.
    QCOMPARE(page.pickMenu(Th_grundwerte::Pick::Estate)->actions().last()->text(), u"Söldner"_qs);
    enter(child<TZapEdit>(page, u"typus"_qs), u"Wegelagerer"_qs);
    // refresh rebuilds the page from the hero, so the menu below ends with the new type.
    page.refresh();
    const std::unique_ptr<QMenu> estates = page.pickMenu(Th_grundwerte::Pick::Estate);
    QCOMPARE(estates->actions().last()->text(), u"Wegelagerer"_qs);
    QCOMPARE(estates->actions().size(), 7);
    // There are seven entries, the fifth being "adelig". Choosing it sets the hero's estate and
    // the field, and marks the hero changed.
    estates->actions().at(4)->trigger();
    QCOMPARE(menu.state().document.hero().estate, u"adelig"_qs);
    QCOMPARE(child<TZapEdit>(page, u"stand"_qs)->text(), u"adelig"_qs);
    QVERIFY(menu.state().document.isModified());
    // Deities and hair colours, one of each.
    page.pickMenu(Th_grundwerte::Pick::Deity)->actions().at(6)->trigger();
    QCOMPARE(menu.state().document.hero().deity, u"Firun"_qs);
    // Hair colours come in groups, and the last entry of the third group's submenu is "nußbraun".
    page.pickMenu(Th_grundwerte::Pick::HairColour)
        ->actions()
        .at(2)
        ->menu()
        ->actions()
        .last()
        ->trigger();
    QCOMPARE(menu.state().document.hero().hairColour, u"nußbraun"_qs);
}

void TstWiegeWindow::closingAsksToSave()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    HeroFile::open(menu.state(), base.hero(), &menu);
    Th_grundwerte& page = menu.basicPage();
    page.showPage();
    enter(child<TZapEdit>(page, u"titel"_qs), u"Wachtmeister"_qs);
    // Copied to show that "ABBRUCH" leaves the hero as it was.
    const THeldentyp before = menu.state().document.hero();

    // "ABBRUCH" keeps the page open and the change unsaved.
    MessageService::setNextAnswer(Answer::Cancel);
    page.close();
    QCOMPARE(MessageService::lastMessage().text, HeroFile::kSaveQuestion);
    QVERIFY(page.isVisible());
    QVERIFY(menu.state().document.hero() == before);
    QVERIFY(menu.state().document.isModified());

    // "JA" and the chooser cancelled: the page stays.
    MessageService::setNextAnswer(Answer::Yes);
    Dialogs::setNextFileCancelled();
    page.close();
    QVERIFY(page.isVisible());

    // "NEIN" closes without saving, and the menu comes back.
    MessageService::setNextAnswer(Answer::No);
    page.close();
    QVERIFY(!page.isVisible());
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(MessageService::lastMessage().buttons, MessageService::Buttons::YesNoCancel);
}

void TstWiegeWindow::savingProposesASafeName()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    // No hero is opened, so the page shows an empty one.
    Th_grundwerte& page = menu.basicPage();
    page.showPage();
    enter(child<TZapEdit>(page, u"name"_qs), u"Ulf/der.Kühne"_qs);
    QCOMPARE(page.titel(), u"Ulf/der.Kühne"_qs);

    const QString target = base.path + u"Helden/Ulf.h42"_qs;
    Dialogs::setNextFile(target);
    QVERIFY(page.saveHero());
    const Dialogs::FileChoice asked = Dialogs::fileChoices().last();
    QCOMPARE(asked.title, u"Helden speichern"_qs);
    QCOMPARE(asked.mode, Dialogs::FileChoice::Save);
    // The proposal replaces "/" and "." with "_" and keeps the umlaut, while the file actually
    // chosen has another name.
    QCOMPARE(asked.proposedName, u"Ulf_der_Kühne.h42"_qs);
    QVERIFY(QFile::exists(target));
    QVERIFY(!menu.state().document.isModified());
    // Saving keeps the file the hero came from (none).
    QVERIFY(menu.state().document.currentFileName().isEmpty());

    // A save that fails says so and keeps the hero changed.
    enter(child<TZapEdit>(page, u"titel"_qs), u"Held"_qs);
    // A folder that does not exist: saveHero returns false, names the file and keeps the hero
    // changed.
    Dialogs::setNextFile(base.path + u"fehlt/Ulf.h42"_qs);
    QVERIFY(!page.saveHero());
    QCOMPARE(MessageService::lastMessage().text,
             u"\"Ulf.h42\" konnte NICHT gespeichert werden!"_qs);
    QVERIFY(menu.state().document.isModified());
}

void TstWiegeWindow::savingOverAHeroReadInPartAsks()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    THeldentyp hero;
    QVERIFY(loadHero(hero, base.hero(), menu.state().catalogs.talents));
    QStringList lines = heroLines(hero);
    // The first line holding the AP number becomes "acht", so reading stops partway.
    lines[lines.indexOf(QString::number(hero.ap))] = u"acht"_qs;
    const QString path = base.path + u"Helden/Teilweise.h42"_qs;
    QVERIFY(TextFile::writeLines(path, lines));
    const QByteArray before = TestSupport::readBytes(path);
    HeroFile::open(menu.state(), path, &menu);
    // readInPart records that this path was read only in part.
    QVERIFY(menu.state().document.readInPart(path));
    Th_grundwerte& page = menu.basicPage();
    page.showPage();

    // "NEIN" writes nothing.
    MessageService::setNextAnswer(Answer::No);
    Dialogs::setNextFile(path);
    QVERIFY(!page.saveHero());
    QCOMPARE(MessageService::lastMessage().text,
             partlyReadQuestion(QDir::toNativeSeparators(path)));
    QCOMPARE(TestSupport::readBytes(path), before);
    QVERIFY(!QFile::exists(path + u".bak"_qs));

    // "JA" keeps the old file beside the saved one.
    MessageService::setNextAnswer(Answer::Yes);
    Dialogs::setNextFile(path);
    QVERIFY(page.saveHero());
    QCOMPARE(TestSupport::readBytes(path + u".bak"_qs), before);
    QVERIFY(!menu.state().document.readInPart(path));
    THeldentyp saved;
    QVERIFY(loadHero(saved, path, menu.state().catalogs.talents));
}

void TstWiegeWindow::loadingAsksFirst()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    Th_grundwerte& page = menu.basicPage();
    page.showPage();
    enter(child<TZapEdit>(page, u"name"_qs), u"Neu"_qs);

    // "ABBRUCH" stops before the chooser, so none is recorded and the typed name stays.
    MessageService::setNextAnswer(Answer::Cancel);
    page.loadHero();
    QVERIFY(Dialogs::fileChoices().isEmpty());
    QCOMPARE(menu.state().document.hero().name, u"Neu"_qs);

    // "NEIN" drops the change and loads the chosen hero, which counts as unchanged.
    MessageService::setNextAnswer(Answer::No);
    Dialogs::setNextFile(base.hero());
    page.loadHero();
    QCOMPARE(Dialogs::fileChoices().last().title, u"Helden laden"_qs);
    QCOMPARE(menu.state().document.hero().name, u"Rondrik Eisenfaust"_qs);
    QCOMPARE(page.titel(), u"Rondrik Eisenfaust"_qs);
    QCOMPARE(child<TZapEdit>(page, u"mu"_qs)->text(), u"14"_qs);
    QVERIFY(!menu.state().document.isModified());
}

void TstWiegeWindow::birthdayAndSex()
{
    Base base(1015);
    Tmenu menu(base.path, base.start, {});
    HeroFile::open(menu.state(), base.hero(), &menu);
    QList<QList<int>> sent;
    // send is replaced to record what would go to the other programs, three numbers per message.
    menu.state().dateCommand.send = [&sent](int n, int a, int b) { sent << QList{n, a, b}; };
    Th_grundwerte& page = menu.basicPage();
    page.showPage();

    auto* sex = child<TZapLabel>(page, u"geschlecht"_qs);
    QCOMPARE(sex->text(), u"männlich"_qs);
    // A click toggles both the shown sex and the hero's male flag.
    QTest::mouseClick(sex, Qt::LeftButton);
    QCOMPARE(sex->text(), u"weiblich"_qs);
    QVERIFY(!menu.state().document.hero().male);

    Tkalender& calendar = menu.state().dateCommand.calendar();
    SuiteDate shown;
    // The callback records the date the calendar opens on, types year 975, picks month 1 and
    // accepts.
    onceShown(&calendar, [&] {
        shown = calendar.date();
        auto* year = child<TZapEdit>(calendar, u"jahr"_qs);
        year->selectAll();
        QTest::keyClicks(year, u"975"_qs);
        QTest::mouseClick(child<TZapLabel>(calendar, u"monat1"_qs), Qt::LeftButton);
        QTest::keyClick(&calendar, Qt::Key_Return);
    });
    QTest::mouseClick(child<TZapLabel>(page, u"geburtstag"_qs), Qt::LeftButton);
    // The calendar opens on 13.10.10, and day 13 stays when month and year are chosen.
    QCOMPARE(shown, (SuiteDate{13, 10, 10}));
    const THeldentyp& h = menu.state().document.hero();
    QCOMPARE((SuiteDate{h.birthDay, h.birthMonth, h.birthYear}), (SuiteDate{13, 1, 975}));
    // Born on the 13th of month 1 in 975, the hero has not yet had a birthday by day 1 of month 1
    // of 1015, so the age is 1015 - 975 - 1 = 39.
    QCOMPARE(h.age, 39); // to day 1 of month 1 of 1015
    QCOMPARE(child<TZapEdit>(page, u"alter"_qs)->text(), u"39"_qs);
    // The suite date stays; the others hear it anyway.
    QCOMPARE(menu.state().settings().date, (SuiteDate{1, 1, 1015}));
    QCOMPARE(sent, (QList<QList<int>>{{40000, 0, 1015}}));
}

void TstWiegeWindow::attributesMoveTheCombatValues()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    HeroFile::open(menu.state(), base.hero(), &menu);
    Th_grundwerte& page = menu.basicPage();
    page.showPage();
    const THeldentyp& h = menu.state().document.hero();
    // Copied before the change, so the comparisons below see the old values.
    const auto attack = h.attackValues;
    const int base0 = attackBase(h);
    // GE 13 → 16: (14 + 16 + 14) / 5 rounds to 9, one more than before.
    enter(child<TZapEdit>(page, u"ge"_qs), u"16"_qs);
    QCOMPARE(h.attributes[GE], 16);
    QCOMPARE(attackBase(h), base0 + 1);
    QCOMPARE(h.attackValues[11], attack[11] + 1); // swords
    QCOMPARE(h.attackValues[7], attack[7]);       // wrestling stays
    QCOMPARE(child<TZapLabel>(page, u"atBasis"_qs)->text(), QString::number(base0 + 1));
    // Out of range: corrected to 30.
    enter(child<TZapEdit>(page, u"kk"_qs), u"99"_qs);
    QCOMPARE(h.attributes[KK], 30);
    QCOMPARE(child<TZapLabel>(page, u"tragkraft"_qs)->text(), u"1500 Uz"_qs);
}

void TstWiegeWindow::dateFromAnotherProgram()
{
    Base base(1015);
    Tmenu menu(base.path, base.start, {});
    // Called here as the shown menu would call it, so the state can receive messages from other
    // programs.
    menu.state().completeStart(); // as once the menu is on screen
    HeroFile::open(menu.state(), base.hero(), &menu);
    Th_grundwerte& page = menu.basicPage();
    page.showPage();
    // The age the file stores, before any date arrives.
    QCOMPARE(menu.state().document.hero().age, 19); // as the file has it
    // velk stands in for Locator or Reise: it sends the date through the routing table.
    QProcess velk;
    // velk is started with this test's base folder and sends the date 13.10.60.
    velk.start(QStringLiteral(VELK_BASE_DIR "/velk"),
               {u"--basis"_qs, base.path, u"senden"_qs, u"datum"_qs, u"13"_qs, u"10"_qs, u"60"_qs});
    // Polled, since the date arrives through the event loop.
    QTRY_COMPARE(menu.state().document.hero().age, 50);
    // The answer to velk goes out through this test's event loop.
    QTRY_COMPARE_WITH_TIMEOUT(velk.state(), QProcess::NotRunning, 10000);
    QCOMPARE(velk.exitCode(), 0);
    // Unlike a birthday chosen on the page, a date from another program becomes the suite date.
    QCOMPARE(menu.state().settings().date, (SuiteDate{13, 10, 60}));
    QCOMPARE(child<TZapEdit>(page, u"alter"_qs)->text(), u"50"_qs);
}

void TstWiegeWindow::printWindow()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    HeroFile::open(menu.state(), base.hero(), &menu);
    Tprintit print(menu.state());
    // refresh fills the window from the hero before it is shown.
    print.refresh();
    print.show();
    auto* raufen = child<TZapLabel>(print, u"kampf1"_qs);
    QCOMPARE(raufen->text(), u"Raufen (MU/GE/KK)  [6 / 11 / 11]"_qs);
    QCOMPARE(child<TZapLabel>(print, u"kampf18"_qs)->text(),
             u"Schießen (IN/FF/KK)  [0 / 9 / -]"_qs);
    // Green marks a talent for printing. A click clears printCombatTalent[0], turns the label
    // white and marks the hero changed.
    QCOMPARE(raufen->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QTest::mouseClick(raufen, Qt::LeftButton);
    QVERIFY(!menu.state().document.hero().printCombatTalent[0]);
    QCOMPARE(raufen->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(menu.state().document.isModified());

    // Template chooser: fixed to the templates folder, proposing the current template.
    Dialogs::setNextFile(base.path + u"Vorlagen/Standard.rtf"_qs);
    click(print, u"vorlage"_qs);
    QCOMPARE(Dialogs::fileChoices().last().title, u"Vorlage wählen"_qs);
    QCOMPARE(Dialogs::fileChoices().last().proposedName, u"Standard.rtf"_qs);
    QCOMPARE(child<TZapLabel>(print, u"vorlage"_qs)->toolTip(), u"Momentan: Standard.rtf"_qs);

    // "NEIN" to the question: no sheet.
    MessageService::setNextAnswer(Answer::No);
    QVERIFY(!print.makeSheet());
    const QString sheet = base.path + u"Helden/Rondrik Eisenfaust.rtf"_qs;
    QVERIFY(!QFile::exists(sheet));

    // A template that is missing.
    menu.state().document.edit(
        [](THeldentyp& h) { h.printTemplate = QStringLiteral("Fehlt.rtf"); });
    MessageService::setNextAnswer(Answer::Yes);
    QVERIFY(!print.makeSheet());
    QCOMPARE(MessageService::lastMessage().text, QString::fromUtf16(HeroSheet::kTemplateMissing));

    // The sheet, not shown.
    menu.state().document.edit(
        [](THeldentyp& h) { h.printTemplate = QStringLiteral("Standard.rtf"); });
    // Answers are used in order: "JA" to the question, then "NEIN" to showing the sheet
    // afterwards.
    MessageService::setNextAnswer(Answer::Yes);
    MessageService::setNextAnswer(Answer::No);
    QVERIFY(print.makeSheet());
    QCOMPARE(MessageService::lastMessage().text,
             u"Datei \"Rondrik Eisenfaust.rtf\" wurde erzeugt! Jetzt anzeigen?"_qs);
    // The sheet is written under Helden with the hero's name, and the progress bar ends at 100.
    QVERIFY(TestSupport::readBytes(sheet).contains("Rondrik Eisenfaust"));
    QCOMPARE(child<QProgressBar>(print, u"fortschritt"_qs)->value(), 100);

    // The short list with the fields as the user leaves them: -20 lists every talent.
    QCOMPARE(child<TZapEdit>(print, u"talenteAb"_qs)->text(), u"-20"_qs);
    enter(child<TZapEdit>(print, u"zauberAb"_qs), u"30"_qs);
    // 30 is above the bound for spells and comes back as 18.
    QCOMPARE(child<TZapEdit>(print, u"zauberAb"_qs)->text(), u"18"_qs);
    QVERIFY(print.makeShortList());
    QCOMPARE(MessageService::lastMessage().text,
             u"\"Rondrik Eisenfaust Kurzliste.txt\" wurde erzeugt!"_qs);
    const QStringList list =
        *TextFile::readLines(base.path + u"Helden/Rondrik Eisenfaust Kurzliste.txt"_qs);
    // Zeitgefühl at 0 is listed because the talent bound is -20.
    QVERIFY(list.join(u'\n').contains(u"Zeitgefühl (KL/IN/IN): 0"));
}

void TstWiegeWindow::printWindowViewer()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    HeroFile::open(menu.state(), base.hero(), &menu);
    QStringList opened;
    QList<QStringList> started;
    // Both are replaced with recorders that report success, so no program or desktop application
    // is started.
    menu.state().openWithDesktop = [&opened](const QString& file) {
        opened << file;
        return true;
    };
    menu.state().startProgram = [&started](const QString& program, const QStringList& args) {
        started << (QStringList{program} + args);
        return true;
    };
    Tprintit print(menu.state());
    // Uses native separators, as the viewer receives the path.
    const QString sheet = QDir::toNativeSeparators(base.path + u"Helden/Rondrik Eisenfaust.rtf"_qs);

    // No viewer chosen: the desktop's application for RTF.
    MessageService::setNextAnswer(Answer::Yes);
    MessageService::setNextAnswer(Answer::Yes);
    QVERIFY(print.makeSheet());
    // Without a chosen viewer, the sheet goes to the desktop once and nothing is started.
    QCOMPARE(opened.size(), 1);
    QVERIFY(started.isEmpty());

    // A chosen viewer gets the path as its one argument.
    const QString viewer = base.path + u"zeiger"_qs;
    // A script with owner execute permission, so a chooser limited to executables can return it.
    QVERIFY(TestSupport::writeBytes(viewer, "#!/bin/sh\n"));
    QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Dialogs::setNextFile(viewer);
    // The "anzeige" label stores the chosen viewer in the print settings.
    click(print, u"anzeige"_qs);
    QCOMPARE(Dialogs::fileChoices().last().title, Tprintit::kViewerTitle);
    QVERIFY(Dialogs::fileChoices().last().executablesOnly);
    QCOMPARE(menu.state().settings().print.viewerProgram, viewer);
    MessageService::setNextAnswer(Answer::Yes);
    MessageService::setNextAnswer(Answer::Yes);
    QVERIFY(print.makeSheet());
    // The viewer is started with the sheet's native path as its only argument.
    QCOMPARE(started, (QList<QStringList>{{viewer, sheet}}));

    // A viewer that is gone: asked for again, stored and started.
    menu.state().settings().print.viewerProgram = base.path + u"weg"_qs;
    MessageService::setNextAnswer(Answer::Yes);
    MessageService::setNextAnswer(Answer::Yes);
    Dialogs::setNextFile(viewer);
    QVERIFY(print.makeSheet());
    QCOMPARE(Dialogs::fileChoices().last().title, Tprintit::kUnknownViewerTitle);
    QCOMPARE(menu.state().settings().print.viewerProgram, viewer);
    QCOMPARE(started.size(), 2);

    // A viewer that does not start: the sheet's failure message.
    menu.state().startProgram = [](const QString&, const QStringList&) { return false; };
    MessageService::setNextAnswer(Answer::Yes);
    MessageService::setNextAnswer(Answer::Yes);
    print.makeSheet();
    QCOMPARE(MessageService::lastMessage().text, QString::fromUtf16(HeroSheet::kSheetFailed));

    // No viewer and nothing on the desktop for RTF: asked for a viewer; without one, told
    // where the sheet is (it was written all the same).
    menu.state().settings().print.viewerProgram.clear();
    // With neither a viewer nor the desktop, the chooser is asked. When it is cancelled, the user
    // is told where the sheet was written, and makeSheet still returns true.
    menu.state().openWithDesktop = [](const QString&) { return false; };
    MessageService::setNextAnswer(Answer::Yes);
    MessageService::setNextAnswer(Answer::Yes);
    Dialogs::setNextFileCancelled();
    QVERIFY(print.makeSheet());
    QCOMPARE(Dialogs::fileChoices().last().title, Tprintit::kUnknownViewerTitle);
    QCOMPARE(MessageService::lastMessage().text, Tprintit::sheetWrittenMessage(sheet));
    QVERIFY(MessageService::lastMessage().text.contains(u"Rondrik Eisenfaust.rtf"));
}

// The name files' notes are told at the start, as velk and Retorte tell them.
void TstWiegeWindow::nameFileNotesReachTheStart()
{
    Base base;
    for (int i = 0; i < NameTable::kMaxLists; ++i) {
        // The arg format pads i to two digits, giving zz00.dat, zz01.dat and so on. These
        // kMaxLists extra empty files push the name files over the limit.
        QFile extra(base.path + QStringLiteral("Namen/zz%1.dat").arg(i, 2, 10, QChar(u'0')));
        QVERIFY(extra.open(QIODevice::WriteOnly));
    }
    WiegeState state(base.path, base.start);
    // An empty startError means the start itself succeeded.
    QVERIFY(state.startError.isEmpty());
    // completeStart reads the name files, and the note about the limit goes into startMessages.
    state.completeStart();
    const QString shown = state.startMessages.join(u'\n');
    QVERIFY2(shown.contains(u"Es können nur 51 Namensdateien geladen werden"_qs),
             qPrintable(shown));
}

QTEST_MAIN(TstWiegeWindow)
#include "tst_wiege_window.moc"
