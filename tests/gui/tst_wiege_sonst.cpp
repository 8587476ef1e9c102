// The "Sonstiges" page, its language school and the name expert of the basic data page, worked
// by mouse and by keys: notes, abilities, parameters with their enabled states, the youth story
// with both answers, learning and forgetting languages, and composing a name.
#include "hero_basic.h"
#include "hero_sonst.h"
#include "menu.h"
#include "namenexperte.h"
#include "sprachschule.h"
#include "wiegeprogram.h"

#include "hero/furtherdetails.h"
#include "hero/herojson.h"
#include "uikit/dialogs.h"

#include "wiegesupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>

using Dialogs::Answer;

namespace {

// The sample hero on the "Sonstiges" page: mother tongue Garethi, Thorwalsch 2, language
// talent 0, old-language talent 3, no astral energy.
struct Page {
    // Declared before menu on purpose: members are built in declaration order, so base.path and
    // base.start already hold their values when menu's initializer reads them.
    Base base;
    Tmenu menu{base.path, base.start, {}};
    Th_sonstiges* page = nullptr;

    Page()
    {
        // The hero is opened into the menu's state before the page is fetched and shown. Every
        // check then reads the hero through menu.state().document, the same document the page
        // edits.
        HeroFile::open(menu.state(), base.hero(), &menu);
        // The cast is unchecked: it relies on the Other sheet page being a Th_sonstiges.
        page = static_cast<Th_sonstiges*>(menu.sheetPage(TSheetPage::Page::Other));
        page->showPage();
        page->activateWindow();
        // A page that never becomes active only warns here. Tests that send keys to the focus
        // widget would then fail at their own checks.
        if (!QTest::qWaitForWindowActive(page))
            qWarning("the page did not become active");
    }
    HeroDocument& doc() { return menu.state().document; }
    const THeldentyp& hero() { return doc().hero(); }
    template <class T> T* get(const QString& name) { return child<T>(*page, name); }
    QStringList languages()
    {
        // Texts are collected in row order, so a comparison with this list checks the order of the
        // languages as well as their names.
        QStringList shown;
        auto* list = get<QListWidget>(u"sprachen"_qs);
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        return shown;
    }
};

// Runs the action once the dialog is shown and has the keyboard; a failing check closes it.
void whenActive(TNeuesFenster* dialog, std::function<void()> action)
{
    // The action is hooked to the dialog's showing because a click in the test body opens the
    // dialog later. A failing check only returns from the lambda, so done(0) closes a dialog still
    // open and the test body can go on.
    onceShown(dialog, [dialog, action] {
        if (QTest::qWaitForWindowActive(dialog))
            action();
        if (QTest::currentTestFailed() || dialog->isVisible())
            dialog->done(0);
    });
}

void key(int k)
{
    // Keys go to whatever holds the focus at the moment of the press, so a row of calls follows
    // each focus change made by the keys before it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
}

} // namespace

class TstWiegeSonst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Runs before every test function, so queued answers and recorded messages from one test
        // cannot reach the next.
        Dialogs::reset();
        MessageService::reset();
    }

    void showsTheHero();
    void editsAndSwitches();
    void abilityByKeys();
    void abilityDropped();
    void youthStory_data();
    void youthStory();
    void languageSchoolByKeys();
    void nameExpert_data();
    void nameExpert();
    void nameExpertLists();
    void sameHeroAsVelk();
};

void TstWiegeSonst::showsTheHero()
{
    Page p;
    QCOMPARE(p.get<QPlainTextEdit>(u"text"_qs)->toPlainText(), p.hero().notes.join(u'\n'));
    QCOMPARE(p.get<QPlainTextEdit>(u"erlernt"_qs)->toPlainText(), u"Schildwall"_qs);
    QCOMPARE(p.get<QComboBox>(u"erlernbar"_qs)->currentText(), u"Schneller Zug"_qs);
    QCOMPARE(p.languages(), (QStringList{u"Garethi"_qs, u"Thorwalsch (2)"_qs}));
    QCOMPARE(p.get<TZapEdit>(u"gs"_qs)->text(), u"10"_qs);
    // Without astral energy or rituals their parameters are closed.
    QVERIFY(p.get<TZapEdit>(u"mrBonus"_qs)->isEnabled());
    QVERIFY(!p.get<TZapEdit>(u"spellIncreasesPerLevel"_qs)->isEnabled());
    QVERIFY(!p.get<QCheckBox>(u"mageType"_qs)->isEnabled());
    QVERIFY(!p.get<TZapEdit>(u"aeGrowthDice"_qs)->isEnabled());
    QVERIFY(!p.get<TZapEdit>(u"ritualIncreasesPerLevel"_qs)->isEnabled());
    // Only showing the page must leave the document unmodified.
    QVERIFY(!p.doc().isModified());
}

void TstWiegeSonst::editsAndSwitches()
{
    Page p;
    // A click on the caption toggles the switch and opens the ritual field.
    QTest::mouseClick(p.get<TZapLabel>(u"hasRitualsTitel"_qs), Qt::LeftButton);
    QVERIFY(p.hero().hasRituals);
    QVERIFY(p.doc().isModified());
    QVERIFY(p.get<TZapEdit>(u"ritualIncreasesPerLevel"_qs)->isEnabled());
    // A value above the top is clamped: 120 typed gives 100 stored.
    enter(p.get<TZapEdit>(u"ritualIncreasesPerLevel"_qs), u"120"_qs);
    QCOMPARE(p.hero().ritualIncreasesPerLevel, 100);
    // The field and the hero are normalised alike: the lower-case w becomes W and the trailing x
    // is dropped, so "2w6x" ends up as "2W6".
    enter(p.get<TZapEdit>(u"leGrowthDice"_qs), u"2w6x"_qs);
    QCOMPARE(p.get<TZapEdit>(u"leGrowthDice"_qs)->text(), u"2W6"_qs);
    QCOMPARE(p.hero().leGrowthDice, u"2W6"_qs);

    auto* notes = p.get<QPlainTextEdit>(u"text"_qs);
    notes->setFocus();
    // selectAll makes the typed text replace the old notes. The Return then splits them, so the
    // hero gets one note per line.
    notes->selectAll();
    GuiSupport::type(notes, u"Erste Zeile"_qs);
    QTest::keyClick(notes, Qt::Key_Return);
    GuiSupport::type(notes, u"Zweite"_qs);
    QCOMPARE(p.hero().notes, (QStringList{u"Erste Zeile"_qs, u"Zweite"_qs}));
}

void TstWiegeSonst::abilityByKeys()
{
    Page p;
    p.get<QComboBox>(u"erlernbar"_qs)->setFocus();
    // From the combo box, Tab goes to the take-over button, so the Return that follows presses it.
    key(Qt::Key_Tab); // "übernehmen"
    QCOMPARE(QApplication::focusWidget()->objectName(), u"uebernehmen"_qs);
    key(Qt::Key_Return);
    // Taking over moves the ability from specialAbilities to the end of acquiredAbilities. The
    // combo box, which offered only this one, is left empty.
    QCOMPARE(p.hero().acquiredAbilities, (QStringList{u"Schildwall"_qs, u"Schneller Zug"_qs}));
    QVERIFY(p.hero().specialAbilities.isEmpty());
    QCOMPARE(p.get<QComboBox>(u"erlernbar"_qs)->count(), 0);
    // The learned abilities take the focus, and typing there is kept.
    QCOMPARE(QApplication::focusWidget(), p.get<QPlainTextEdit>(u"erlernt"_qs));
    // A new line typed into the learned list becomes one more acquired ability, so edits there are
    // written back line by line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    GuiSupport::type(QApplication::focusWidget(), u"Finte"_qs);
    QCOMPARE(p.hero().acquiredAbilities.last(), u"Finte"_qs);
}

void TstWiegeSonst::abilityDropped()
{
    Page p;
    // Drops are sent to the viewport, the widget inside the text edit that receives the mouse and
    // drag events.
    QWidget* target = p.get<QPlainTextEdit>(u"erlernt"_qs)->viewport();
    QMimeData text;
    text.setText(u"Schneller Zug"_qs);
    QMimeData ability;
    // The ability is marked by the kAbilityMime format; the text object carries the same name only
    // as plain text.
    ability.setData(Th_sonstiges::kAbilityMime, "Schneller Zug");
    const auto drop = [target](const QMimeData& data) {
        // The enter event comes first, as in a real drag, so a handler that decides on acceptance
        // when the drag enters sees the data before the drop.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
    };
    // Plain text is no ability: the list stays as it is.
    drop(text);
    QCOMPARE(p.hero().specialAbilities, QStringList{u"Schneller Zug"_qs});
    // A press on the list may begin a drag; a click without one still opens the list.
    auto* list = p.get<QComboBox>(u"erlernbar"_qs);
    // QTRY_VERIFY polls until the popup appears, since it opens through the event loop. hidePopup
    // closes it again before the drop is sent.
    QTest::mouseClick(list, Qt::LeftButton);
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
    drop(ability);
    QVERIFY(p.hero().specialAbilities.isEmpty());
    // The dropped ability takes the same way as with the take-over button: out of the special
    // abilities, onto the end of the acquired ones.
    QCOMPARE(p.hero().acquiredAbilities.last(), u"Schneller Zug"_qs);
}

void TstWiegeSonst::youthStory_data()
{
    // Each row holds the answer the message service gives to the coming question.
    QTest::addColumn<Answer>("answer");
    QTest::newRow("written on JA") << Answer::Yes;
    QTest::newRow("not written on NEIN") << Answer::No;
}

void TstWiegeSonst::youthStory()
{
    QFETCH(Answer, answer);
    Page p;
    const QString file = p.base.path + u"Helden/Jugend des Rondrik Eisenfaust.txt"_qs;
    // The queued answer is used for the next question, the one the click on "jugend" asks.
    MessageService::setNextAnswer(answer);
    QTest::mouseClick(p.get<TZapLabel>(u"jugend"_qs), Qt::LeftButton);
    QCOMPARE(MessageService::lastMessage().text, kYouthStoryQuestion);
    auto* text = p.get<QPlainTextEdit>(u"text"_qs);
    // Only the Yes answer writes the story file, named after the hero, into the hero folder and
    // shows it.
    QCOMPARE(QFile::exists(file), answer == Answer::Yes);
    QCOMPARE(p.page->showsYouthStory(), answer == Answer::Yes);
    if (answer != Answer::Yes) {
        QCOMPARE(text->toPlainText(), p.hero().notes.join(u'\n'));
        return;
    }
    QVERIFY(text->toPlainText().startsWith(u"Die ersten Jahre von Rondrik Eisenfaust\n"_qs));
    // The story is shown read-only and is not part of the hero, so the document stays unmodified.
    QVERIFY(text->isReadOnly());
    QVERIFY(!p.doc().isModified());
    // Shown again from the file, without a question; "Bemerkungen" brings the notes back.
    MessageService::reset();
    QTest::mouseClick(p.get<TZapLabel>(u"bemerkungen"_qs), Qt::LeftButton);
    QCOMPARE(text->toPlainText(), p.hero().notes.join(u'\n'));
    QVERIFY(!text->isReadOnly());
    QTest::mouseClick(p.get<TZapLabel>(u"jugend"_qs), Qt::LeftButton);
    QVERIFY(MessageService::messages().isEmpty());
    QVERIFY(p.page->showsYouthStory());
    // A heroine of the same name has a story of her own: the page goes back to the notes.
    p.doc().edit([](THeldentyp& h) { h.male = false; });
    QVERIFY(!p.page->showsYouthStory());
    QCOMPARE(text->toPlainText(), p.hero().notes.join(u'\n'));
}

void TstWiegeSonst::languageSchoolByKeys()
{
    Page p;
    // whenActive is set up before the click that opens the school, and its action runs inside the
    // school's showing.
    Tsprachschule& school = p.page->languageSchool();
    whenActive(&school, [&] {
        auto* learnable = child<QListWidget>(school, u"erlernbar"_qs);
        auto* learned = child<QListWidget>(school, u"erlernt"_qs);
        // The talent no longer pays for Thorwalsch.
        QCOMPARE(MessageService::lastMessage().text, kLanguagesAdjusted);
        QCOMPARE(GuiSupport::texts(learned), QStringList{u"Garethi"_qs});
        QCOMPARE(child<TZapLabel>(school, u"punkte"_qs)->text(), u"0"_qs);
        QCOMPARE(child<TZapLabel>(school, u"altePunkte"_qs)->text(), u"3"_qs);
        QCOMPARE(QApplication::focusWidget(), learnable);
        // No points for a common language: the message, nothing learned.
        key(Qt::Key_Return);
        QCOMPARE(MessageService::lastMessage().text, kNoPointsLeft);
        // An old language, learned and raised.
        learnable->setCurrentItem(learnable->findItems(u"*Angram"_qs, Qt::MatchStartsWith)[0]);
        // The first Return learns Angram and the second raises it to 2. Together they use two of
        // the three old-language points, leaving 1.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(GuiSupport::texts(learned), (QStringList{u"*Angram 2"_qs, u"Garethi"_qs}));
        QCOMPARE(child<TZapLabel>(school, u"altePunkte"_qs)->text(), u"1"_qs);
        QVERIFY(school.isVisible());
        // Forgetting: the mother tongue stays.
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), learned);
        // Row 1 is Garethi, the mother tongue, so Return there changes nothing.
        learned->setCurrentRow(1);
        key(Qt::Key_Return);
        QCOMPARE(GuiSupport::texts(learned), (QStringList{u"*Angram 2"_qs, u"Garethi"_qs}));
        learned->setCurrentRow(0);
        // Forgetting Angram gives both of its points back: 1 becomes 3 again.
        key(Qt::Key_Return);
        QCOMPARE(GuiSupport::texts(learned), QStringList{u"Garethi"_qs});
        QCOMPARE(child<TZapLabel>(school, u"altePunkte"_qs)->text(), u"3"_qs);
        learnable->setFocus();
        key(Qt::Key_End);
        key(Qt::Key_Return); // the last entry: an old language
        // "fertig" closes the school, so the click that opened it comes back and the checks below
        // see the hero as the school left it.
        QTest::mouseClick(child<TZapLabel>(school, u"fertig"_qs), Qt::LeftButton);
    });
    QTest::mouseClick(p.get<TZapLabel>(u"mehrLernen"_qs), Qt::LeftButton);
    QVERIFY(!school.isVisible());
    // The old language learned last follows Garethi; old languages carry a leading '*' in their
    // names.
    QCOMPARE(p.hero().languages.size(), 2);
    QVERIFY(p.hero().languages.last().name.startsWith(u'*'));
    QCOMPARE(p.languages().size(), 2);
    QVERIFY(p.doc().isModified());
}

void TstWiegeSonst::nameExpert_data()
{
    // Each row gives the key that closes the expert and the name the hero must have afterwards.
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<QString>("name");
    QTest::newRow("Enter takes the surname alone, without a blank")
        << int(Qt::Key_Return) << u"Birkenbach"_qs;
    QTest::newRow("Escape keeps the name") << int(Qt::Key_Escape) << u"Rondrik Eisenfaust"_qs;
}

void TstWiegeSonst::nameExpert()
{
    QFETCH(int, closeKey);
    Page p;
    // The expert's region and surname lists are filled from the name files loaded here from the
    // base's "Namen" folder.
    QVERIFY(loadNameFiles(p.menu.state().names, p.base.path + u"Namen"_qs).ok());
    Th_grundwerte& basic = p.menu.basicPage();
    basic.showPage();
    Tnamenexperte& expert = basic.nameExpert();
    whenActive(&expert, [&] {
        // ZapEdit1 holds the composed result, which starts as the hero's current name.
        QCOMPARE(child<TZapEdit>(expert, u"ZapEdit1"_qs)->text(), u"Rondrik Eisenfaust"_qs);
        QCOMPARE(child<TZapLabel>(expert, u"geschlecht"_qs)->text(), u"männlich"_qs);
        child<QComboBox>(expert, u"rliste"_qs)->setCurrentText(u"Gareth"_qs);
        auto* surnames = child<QComboBox>(expert, u"nliste"_qs);
        surnames->setCurrentIndex(surnames->findText(u"Birkenbach"_qs));
        // With no given name chosen, the result is the surname alone, with no leading blank.
        QCOMPARE(child<TZapEdit>(expert, u"ZapEdit1"_qs)->text(), u"Birkenbach"_qs);
        // The gender clears the choices but keeps the result.
        QTest::mouseClick(child<TZapLabel>(expert, u"geschlecht"_qs), Qt::LeftButton);
        QCOMPARE(surnames->currentIndex(), -1);
        QCOMPARE(expert.result(), u"Birkenbach"_qs);
        QCOMPARE(child<TZapLabel>(expert, u"geschlecht"_qs)->text(), u"weiblich"_qs);
        // Return takes the result; Escape leaves the hero's name as it was.
        key(closeKey);
    });
    // Insert in the name field opens the expert.
    basic.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&basic));
    child<TZapEdit>(basic, u"name"_qs)->setFocus();
    key(Qt::Key_Insert);
    QVERIFY(!expert.isVisible());
    // QTEST compares with the "name" column of the current data row.
    QTEST(p.hero().name, "name");
    QTEST(child<TZapEdit>(basic, u"name"_qs)->text(), "name");
}

void TstWiegeSonst::nameExpertLists()
{
    Page p;
    QVERIFY(loadNameFiles(p.menu.state().names, p.base.path + u"Namen"_qs).ok());
    // Seeding the state's generator fixes the name the "zufall" click draws, so runs are
    // repeatable.
    p.menu.state().rng.seedRandom(3);
    Tnamenexperte& expert = p.menu.basicPage().nameExpert();
    whenActive(&expert, [&] {
        auto* regions = child<QComboBox>(expert, u"rliste"_qs);
        // For "zwerge" a hint is shown, and the given-name list and the noble switch are hidden.
        regions->setCurrentText(u"zwerge"_qs);
        QVERIFY(!child<TZapLabel>(expert, u"hinweis"_qs)->isHidden());
        QVERIFY(child<QComboBox>(expert, u"vliste"_qs)->isHidden());
        QVERIFY(child<QCheckBox>(expert, u"CheckBox1"_qs)->isHidden());
        QTest::mouseClick(child<TZapLabel>(expert, u"zufall"_qs), Qt::LeftButton);
        QVERIFY(!expert.result().isEmpty());
        // By-names and nobility only where the custom has them.
        regions->setCurrentText(u"almada"_qs);
        QVERIFY(child<TZapLabel>(expert, u"hinweis"_qs)->isHidden());
        auto* noble = child<QCheckBox>(expert, u"CheckBox1"_qs);
        QVERIFY(!noble->isHidden());
        // Ticking the noble switch turns the surnames into noble ones; the first begins with "v".
        QTest::mouseClick(noble, Qt::LeftButton);
        auto* surnames = child<QComboBox>(expert, u"nliste"_qs);
        QVERIFY(surnames->count() > 0);
        QVERIFY(surnames->itemText(0).startsWith(u"v"_qs));
        child<QComboBox>(expert, u"vliste"_qs)->setCurrentIndex(0);
        child<QComboBox>(expert, u"beiliste"_qs)->setCurrentIndex(0);
        surnames->setCurrentIndex(0);
        // The parts are joined with single blanks in the order given name, by-name, surname.
        QCOMPARE(expert.result(), child<QComboBox>(expert, u"vliste"_qs)->itemText(0) + u' ' +
                                      child<QComboBox>(expert, u"beiliste"_qs)->itemText(0) + u' ' +
                                      surnames->itemText(0));
        QTest::mouseClick(child<TZapLabel>(expert, u"uebernehmen"_qs), Qt::LeftButton);
    });
    // ask opens the expert itself and waits. The action above runs inside it, and its
    // "uebernehmen" click makes ask return the composed name.
    const std::optional<QString> name = expert.ask(u"Alte Name"_qs, true);
    QVERIFY(name);
    QCOMPARE(*name, expert.result());
}

void TstWiegeSonst::sameHeroAsVelk()
{
    Page p;
    // velk writes its hero to a file of its own, so the page's hero file stays the starting point
    // for both.
    const QString out = p.base.path + u"Helden/velk.h42"_qs;
    QProcess velk;
    // velk gets the same changes the page gets below: learn *Bosparano, forget Garethi, take
    // "Schneller Zug", set hasRituals, ritual increases 4 and GS 8.
    velk.start(QStringLiteral(VELK_BASE_DIR "/velk"),
               {u"--basis"_qs, p.base.path, u"held"_qs, u"bearbeiten"_qs, p.base.hero(),
                u"--ausgabe"_qs, out, u"sprache:*Bosparano"_qs, u"spracheweg:Garethi"_qs,
                u"faehigkeit:Schneller Zug"_qs, u"schalter:hasRituals"_qs,
                u"wert:ritualIncreasesPerLevel:4"_qs, u"wert:gs:8"_qs});
    // waitForFinished takes milliseconds, so velk has 20 seconds; a nonzero exit code fails the
    // test.
    QVERIFY(velk.waitForFinished(20000));
    QCOMPARE(velk.exitCode(), 0);

    Tsprachschule& school = p.page->languageSchool();
    whenActive(&school, [&] {
        auto* learnable = child<QListWidget>(school, u"erlernbar"_qs);
        learnable->setCurrentItem(learnable->findItems(u"*Bosparano"_qs, Qt::MatchStartsWith)[0]);
        key(Qt::Key_Return);
        auto* learned = child<QListWidget>(school, u"erlernt"_qs);
        learned->setFocus();
        learned->setCurrentItem(learned->findItems(u"Garethi"_qs, Qt::MatchExactly)[0]);
        key(Qt::Key_Return);
        key(Qt::Key_Escape);
    });
    QTest::mouseClick(p.get<TZapLabel>(u"mehrLernen"_qs), Qt::LeftButton);
    QTest::mouseClick(p.get<TZapLabel>(u"uebernehmen"_qs), Qt::LeftButton);
    // click() toggles the check box directly and emits its signals, as a mouse click would.
    p.get<QCheckBox>(u"hasRituals"_qs)->click();
    enter(p.get<TZapEdit>(u"ritualIncreasesPerLevel"_qs), u"4"_qs);
    enter(p.get<TZapEdit>(u"gs"_qs), u"8"_qs);

    THeldentyp fromVelk;
    QVERIFY(loadHero(fromVelk, out, p.menu.state().catalogs.talents));
    // Both heroes go through heroToJson, so a difference shows up as differing JSON text in the
    // failure message.
    QCOMPARE(QJsonDocument(heroToJson(fromVelk)).toJson(),
             QJsonDocument(heroToJson(p.hero())).toJson());
}

QTEST_MAIN(TstWiegeSonst)
#include "tst_wiege_sonst.moc"
