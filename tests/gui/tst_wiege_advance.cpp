// The basic data page as a hero is advanced on it, and as the user works it by keyboard alone:
// the level from adventure points with the shift dialog, the "+" controls, the split dialog,
// conversion and forgetting, fields corrected on leaving, Ctrl+Q.
#include "advancedialogs.h"
#include "hero_basic.h"
#include "menu.h"
#include "wiegeprogram.h"

#include "hero/combatvalues.h"
#include "hero/derivedvalues.h"
#include "uikit/calendardialog.h"
#include "uikit/dialogs.h"
#include "uikit/programframe.h"

#include "wiegesupport.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QSlider>

using Dialogs::Answer;

namespace {

// The sample hero on the basic data page, with the budget given.
struct Page {
    Base base;
    Tmenu menu{base.path, base.start, {}};
    Th_grundwerte& page = menu.basicPage();

    explicit Page(const std::function<void(THeldentyp&)>& budget = {})
    {
        HeroFile::open(menu.state(), base.hero(), &menu);
        if (budget) {
            doc().edit(budget);
            doc().setModified(false);
        }
        page.showPage();
        page.activateWindow();
        if (!QTest::qWaitForWindowActive(&page))
            qWarning("the page did not become active");
    }
    HeroDocument& doc() { return menu.state().document; }
    // After a pop-up list the offscreen platform leaves no window active, as a window manager
    // would; the page takes the keyboard back.
    void backOnPage()
    {
        if (!page.isActiveWindow())
            page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
    }
    const THeldentyp& hero() { return doc().hero(); }
    TZapLabel* button(const QString& name) { return child<TZapLabel>(page, name); }
    TZapEdit* field(const QString& name) { return child<TZapEdit>(page, name); }
};

// Runs the action once the dialog is shown and has the keyboard; a failing check closes it, so
// that the test ends instead of waiting.
void whenActive(TNeuesFenster* dialog, std::function<void()> action)
{
    onceShown(dialog, [dialog, action] {
        if (QTest::qWaitForWindowActive(dialog))
            action();
        if (QTest::currentTestFailed() || !QApplication::activeWindow())
            dialog->done(0);
    });
}

// Presses Tab until the control has the focus; by keys only, as a user would get there.
void tabTo(QWidget& window, const QString& name)
{
    for (int i = 0; i < 200; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (focus->objectName() == name)
            return;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QFAIL(qPrintable(u"Tab never reaches "_qs + name + u" in "_qs + window.objectName()));
}

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

void type(const QString& text)
{
    GuiSupport::type(QApplication::focusWidget(), text);
}

// Answers the pick list that is about to open with the keys given.
void answerPickList(QList<int> keys)
{
    QTimer::singleShot(0, [keys] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        for (int k : keys)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(k));
    });
}

// A hero of level 1 whose type shifts increases between talents and spells.
void shifter(THeldentyp& h)
{
    h.ap = 0;
    h.level = 1;
    h.talentIncreasesPerLevel = 30;
    h.spellIncreasesPerLevel = 10;
    h.talentToSpellShiftPerLevel = 5;
    h.talentIncreasesLeft = 0;
    h.spellIncreasesLeft = 0;
}

} // namespace

class TstWiegeAdvance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Dialogs::reset();
        MessageService::reset();
    }

    void adventurePointsOpenTheShiftDialog_data();
    void adventurePointsOpenTheShiftDialog();
    void earnedPointsAddUp();
    void splitDialog_data();
    void splitDialog();
    void conversionAndForgetting();
    void fieldCorrectedOnLeavingMarksModified();
    void wholePageByKeys();
    void mainMenuByKeys();
    void spellPageNeedsAstralEnergy();
    void sameHeroAsVelk();
    void ctrlQEndsTheProgram();
};

void TstWiegeAdvance::adventurePointsOpenTheShiftDialog_data()
{
    QTest::addColumn<int>("rightKeys");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("talents");
    QTest::addColumn<int>("spells");
    QTest::newRow("two to the spells") << 2 << true << 88 << 32;
    QTest::newRow("closed: no shift") << 2 << false << 90 << 30;
    QTest::newRow("confirmed unmoved") << 0 << true << 90 << 30;
}

void TstWiegeAdvance::adventurePointsOpenTheShiftDialog()
{
    QFETCH(int, rightKeys);
    QFETCH(bool, confirm);
    QFETCH(int, talents);
    QFETCH(int, spells);
    Page p(shifter);
    Ttawverschiebung& dialog = p.page.shiftDialog();
    QString levels, before, after, max;
    whenActive(&dialog, [&] {
        levels = child<TZapLabel>(dialog, u"stufen"_qs)->text();
        before = child<TZapLabel>(dialog, u"taw"_qs)->text();
        max = child<TZapLabel>(dialog, u"maximum"_qs)->text();
        QCOMPARE(QApplication::focusWidget(), child<QSlider>(dialog, u"verschiebung"_qs));
        for (int i = 0; i < rightKeys; ++i)
            key(Qt::Key_Right);
        after = child<TZapLabel>(dialog, u"zf"_qs)->text();
        key(confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    // 600 points: level 4, three levels at once.
    enter(p.field(u"ap"_qs), u"600"_qs);
    QTRY_VERIFY(!levels.isEmpty());
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(levels, u"3 Stufen"_qs);
    QCOMPARE(before, u"90 TAW"_qs);
    QCOMPARE(max, u"(max. 15)"_qs);
    QCOMPARE(after, QString::number(30 + rightKeys) + u" ZF"_qs);
    QCOMPARE(p.hero().level, 4);
    QCOMPARE(p.hero().ap, 600);
    QCOMPARE(p.hero().talentIncreasesLeft, talents);
    QCOMPARE(p.hero().spellIncreasesLeft, spells);
    QCOMPARE(p.hero().pendingAttributeIncreases, 3);
    QVERIFY(p.doc().isModified());
    QCOMPARE(p.button(u"stufe"_qs)->text(), u"4"_qs);
    QVERIFY(p.button(u"muPlus"_qs)->isVisible());
}

void TstWiegeAdvance::earnedPointsAddUp()
{
    // A level-30 hero's points survive the field; what was earned is added and the field
    // shows 0 again; a loss of points takes levels away without a dialog.
    Page p([](THeldentyp& h) {
        h.ap = 43500;
        h.level = 30;
    });
    enter(p.field(u"ap"_qs), u"43500"_qs);
    QCOMPARE(p.hero().level, 30);
    QCOMPARE(p.hero().ap, 43500);
    enter(p.field(u"verdient"_qs), u"1000"_qs);
    QCOMPARE(p.hero().ap, 44500);
    QCOMPARE(p.field(u"verdient"_qs)->text(), u"0"_qs);
    QCOMPARE(p.field(u"ap"_qs)->text(), u"44500"_qs);
    enter(p.field(u"ap"_qs), u"299"_qs);
    QCOMPARE(p.hero().level, 2);
    QVERIFY(!p.page.shiftDialog().isVisible());
}

void TstWiegeAdvance::splitDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted, all to AE") << true;
    QTest::newRow("cancelled: the rolls stay due") << false;
}

void TstWiegeAdvance::splitDialog()
{
    QFETCH(bool, accept);
    Page p([](THeldentyp& h) {
        h.ae = 20;
        h.le = 30;
        h.leAeSeparate = false;
        h.leGrowthDice = u"W6+4"_qs;
        h.pendingEnergyRolls = 2;
    });
    QVERIFY(p.button(u"lePlus"_qs)->isVisible());
    QVERIFY(p.button(u"aePlus"_qs)->isVisible());
    Tleteilung& dialog = p.page.splitDialog();
    QString heading, text, proposal;
    whenActive(&dialog, [&] {
        heading = child<TZapLabel>(dialog, u"ueberschrift"_qs)->text();
        text = child<TZapLabel>(dialog, u"text"_qs)->text();
        auto* field = child<TZapEdit>(dialog, u"lebensenergie"_qs);
        proposal = field->text();
        QVERIFY(field->hasFocus());
        if (accept) {
            type(u"0"_qs); // the proposal is selected: typing replaces it
            key(Qt::Key_Return);
        } else {
            key(Qt::Key_Escape);
        }
    });
    QTest::mouseClick(p.button(u"aePlus"_qs), Qt::LeftButton);
    QCOMPARE(heading, u"Ergebnis von 2 Stufenanstiegen"_qs);
    // Two rolls of W6+4: 10 to 20 points, half of them proposed.
    const int total = text.section(u' ', 2, 2).toInt();
    QVERIFY2(total >= 10 && total <= 20, qPrintable(text));
    QCOMPARE(text, u"Es stehen "_qs + QString::number(total) +
                       u" Punkte zur Verteilung auf LE und AE zur Verfügung. Wieviele davon "
                       u"sollen auf die LebensEnergie addiert werden ?"_qs);
    QCOMPARE(proposal, QString::number(total / 2));
    QVERIFY(p.doc().isModified());
    QCOMPARE(p.hero().le, 30);
    QCOMPARE(p.hero().ae, accept ? 20 + total : 20);
    QCOMPARE(p.hero().pendingEnergyRolls, accept ? 0 : 2);
    QCOMPARE(p.button(u"lePlus"_qs)->isVisible(), !accept);
}

void TstWiegeAdvance::conversionAndForgetting()
{
    Page p([](THeldentyp& h) {
        h.ae = 10;
        h.pendingAstralConversions = 1;
        h.spellIncreasesLeft = 4;
        h.talentIncreasesLeft = 6;
    });
    QVERIFY(p.button(u"umwandeln"_qs)->isVisible());
    QTest::mouseClick(p.button(u"umwandeln"_qs), Qt::LeftButton);
    QVERIFY(p.hero().ae >= 13 && p.hero().ae <= 18);
    QCOMPARE(p.field(u"ae"_qs)->text(), QString::number(p.hero().ae));
    // The spell pool falls below 0; the talent increases still open keep "vergessen" shown.
    QCOMPARE(p.hero().spellIncreasesLeft, -6);
    QVERIFY(!p.button(u"umwandeln"_qs)->isVisible());
    QVERIFY(p.button(u"vergessen"_qs)->isVisible());

    MessageService::setNextAnswer(Answer::No);
    QTest::mouseClick(p.button(u"vergessen"_qs), Qt::LeftButton);
    QCOMPARE(MessageService::lastMessage().text, kForgetQuestion);
    QCOMPARE(p.hero().talentIncreasesLeft, 6);

    MessageService::setNextAnswer(Answer::Yes);
    QTest::mouseClick(p.button(u"vergessen"_qs), Qt::LeftButton);
    QCOMPARE(p.hero().talentIncreasesLeft, 0);
    QCOMPARE(p.hero().spellIncreasesLeft, 0);
    QVERIFY(!p.button(u"vergessen"_qs)->isVisible());
}

void TstWiegeAdvance::fieldCorrectedOnLeavingMarksModified()
{
    // A value that the check alone changes (nothing typed) is a change of the hero.
    Page p([](THeldentyp& h) { h.attributes[KK] = 35; });
    QCOMPARE(p.field(u"kk"_qs)->text(), u"35"_qs);
    QVERIFY(!p.doc().isModified());
    p.field(u"kk"_qs)->setFocus();
    key(Qt::Key_Tab);
    QCOMPARE(p.hero().attributes[KK], 30);
    QVERIFY(p.doc().isModified());
    // Leaving a field unchanged is no change.
    p.doc().setModified(false);
    p.field(u"mu"_qs)->setFocus();
    key(Qt::Key_Tab);
    QVERIFY(!p.doc().isModified());
}

void TstWiegeAdvance::wholePageByKeys()
{
    Page p([](THeldentyp& h) {
        h.pendingAttributeIncreases = 1;
        h.pendingBadQualityReductions = 1;
        h.pendingEnergyRolls = 1;
        h.leGrowthDice = u"W6"_qs;
        h.ae = 0;
        h.talentIncreasesLeft = 5;
    });
    const THeldentyp start = p.hero();
    // The window starts in the name field.
    QCOMPARE(QApplication::focusWidget(), p.field(u"name"_qs));
    key(Qt::Key_A, Qt::ControlModifier);
    type(u"Alrike"_qs);
    key(Qt::Key_Return); // Enter moves on, past the name expert's "?"
    QCOMPARE(QApplication::focusWidget()->objectName(), u"nameWahl"_qs);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.field(u"typus"_qs));
    QCOMPARE(p.page.titel(), u"Alrike"_qs);

    // Insert in a field opens its list; the "?" beside it by Space.
    tabTo(p.page, u"gottheit"_qs);
    answerPickList({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    key(Qt::Key_Insert);
    QCOMPARE(p.hero().deity, u"Rondra"_qs);
    p.backOnPage();
    tabTo(p.page, u"standWahl"_qs);
    answerPickList({Qt::Key_Down, Qt::Key_Return});
    key(Qt::Key_Space);
    QCOMPARE(p.hero().estate, u"unfrei"_qs);
    p.backOnPage();
    QCOMPARE(QApplication::focusWidget(), p.field(u"stand"_qs)); // the list hands back

    // The birthday by the calendar.
    Tkalender& calendar = p.menu.state().dateCommand.calendar();
    whenActive(&calendar, [] {
        type(u"990"_qs);
        key(Qt::Key_Return);
    });
    tabTo(p.page, u"geburtstag"_qs);
    key(Qt::Key_Space);
    QCOMPARE(p.hero().birthYear, 990);
    p.backOnPage();

    // Numbers, the sex toggle.
    tabTo(p.page, u"groesse"_qs);
    key(Qt::Key_A, Qt::ControlModifier);
    type(u"175"_qs);
    tabTo(p.page, u"geschlecht"_qs);
    QCOMPARE(p.hero().height, 175);
    key(Qt::Key_Space);
    QCOMPARE(p.hero().male, !start.male);

    // The advancement controls: every "+" that is shown takes the focus.
    tabTo(p.page, u"mu"_qs);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"muPlus"_qs);
    key(Qt::Key_Space);
    QCOMPARE(p.hero().attributes[MU], start.attributes[MU] + 1);
    QVERIFY(!p.button(u"klPlus"_qs)->isVisible());
    tabTo(p.page, u"agPlus"_qs);
    key(Qt::Key_Return);
    QCOMPARE(p.hero().pendingBadQualityReductions, 0);
    tabTo(p.page, u"lePlus"_qs);
    key(Qt::Key_Space);
    QVERIFY(p.hero().le > start.le);

    // Forgetting by its Alt letter, then the bar: "Speichern" by its Alt letter.
    const QChar forget = p.button(u"vergessen"_qs)->accelerator();
    QVERIFY(!forget.isNull());
    QVERIFY(p.button(u"vergessen"_qs)->isVisible());
    MessageService::setNextAnswer(Answer::Yes);
    QTest::keyClick(&p.page, Qt::Key(forget.toUpper().unicode()), Qt::AltModifier);
    QCOMPARE(MessageService::lastMessage().text, kForgetQuestion);
    QVERIFY(!p.button(u"vergessen"_qs)->isVisible());

    const QString target = p.base.path + u"Helden/Alrike.h42"_qs;
    Dialogs::setNextFile(target);
    const QChar save = p.button(u"speichern"_qs)->accelerator();
    QTest::keyClick(&p.page, Qt::Key(save.toUpper().unicode()), Qt::AltModifier);
    QVERIFY(QFile::exists(target));
    QVERIFY(!p.doc().isModified());
    // The bar is the end of the Tab order: from "Speichern" the name comes again.
    tabTo(p.page, u"speichern"_qs);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.field(u"name"_qs));
}

void TstWiegeAdvance::mainMenuByKeys()
{
    Base base;
    Tmenu menu(base.path, base.start, {});
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QCOMPARE(QApplication::focusWidget()->objectName(), u"programminfos"_qs);
    // The arrows go from command to command.
    key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"heldentyp"_qs);
    key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"erschaffen"_qs);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"veraendern"_qs);
    QCOMPARE(menu.highlightedLabel(), child<TZapLabel>(menu, u"veraendern"_qs));
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"programminfos"_qs);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Down);
    Dialogs::setNextFile(base.hero());
    key(Qt::Key_Return);
    QCOMPARE(Dialogs::fileChoices().last().title, u"Helden wählen"_qs);
    QTRY_VERIFY(menu.basicPage().isVisible());
    QCOMPARE(menu.state().document.hero().name, u"Rondrik Eisenfaust"_qs);

    // "Beenden" by its Alt letter.
    menu.basicPage().hide();
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    const QChar quit = child<TZapLabel>(menu, u"beenden"_qs)->accelerator();
    QVERIFY(!quit.isNull());
    QTest::keyClick(&menu, Qt::Key(quit.toUpper().unicode()), Qt::AltModifier);
    QVERIFY(!menu.isVisible());
}

void TstWiegeAdvance::spellPageNeedsAstralEnergy()
{
    // "Zauber" follows the hero; the bar's buttons lead to the pages through the opener, and
    // without an opener they are disabled.
    Page p;
    QList<TSheetPage::Page> opened;
    TSheetPage::setPageOpener([&opened](TSheetPage::Page page, TSheetPage*) { opened << page; });
    p.page.refresh();
    QVERIFY(!p.button(u"zauber"_qs)->isEnabled()); // AE 0
    QVERIFY(p.button(u"talente"_qs)->isEnabled());
    p.doc().edit([](THeldentyp& h) { h.ae = 5; });
    QVERIFY(p.button(u"zauber"_qs)->isEnabled());
    QTest::mouseClick(p.button(u"zauber"_qs), Qt::LeftButton);
    QCOMPARE(opened, QList{TSheetPage::Page::Spells});
    TSheetPage::setPageOpener({});
    p.page.refresh();
    QVERIFY(!p.button(u"talente"_qs)->isEnabled());
}

void TstWiegeAdvance::sameHeroAsVelk()
{
    // The page and "velk held bearbeiten" apply the same functions with the same random
    // sequence: the same steps give the same hero.
    Page p;
    const QString out = p.base.path + u"Helden/velk.h42"_qs;
    QProcess velk;
    velk.start(QStringLiteral(VELK_BASE_DIR "/velk"),
               {u"--basis"_qs, p.base.path, u"--seed"_qs, u"7"_qs, u"held"_qs, u"bearbeiten"_qs,
                p.base.hero(), u"--ausgabe"_qs, out, u"ap:1000"_qs, u"plus:MU"_qs, u"senken:AG"_qs,
                u"senken:JZ"_qs, u"energie"_qs, u"plus:KK"_qs});
    QVERIFY(velk.waitForFinished(20000));
    QCOMPARE(velk.exitCode(), 0);

    p.menu.state().rng.seedRandom(7);
    whenActive(&p.page.shiftDialog(), [] { key(Qt::Key_Escape); });
    enter(p.field(u"ap"_qs), u"1000"_qs);
    GuiSupport::flushPostedEvents();
    for (const QString& name :
         {u"muPlus"_qs, u"agPlus"_qs, u"jzPlus"_qs, u"lePlus"_qs, u"kkPlus"_qs}) {
        QVERIFY2(p.button(name)->isVisible(), qPrintable(name));
        QTest::mouseClick(p.button(name), Qt::LeftButton);
    }
    THeldentyp fromVelk;
    QVERIFY(loadHero(fromVelk, out, p.menu.state().catalogs.talents));
    QCOMPARE(fromVelk.attributes, p.hero().attributes);
    QCOMPARE(fromVelk.badQualities, p.hero().badQualities);
    QCOMPARE(fromVelk.le, p.hero().le);
    QCOMPARE(fromVelk.level, 5);
    QVERIFY(fromVelk == p.hero());
}

void TstWiegeAdvance::ctrlQEndsTheProgram()
{
    Base base;
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramFrame frame(wiegeProgram({base.hero()}));
    QCOMPARE(frame.start(base.path), ProgramFrame::Start::Shown);
    auto* m = static_cast<Tmenu*>(frame.mainWindow());
    Th_grundwerte& page = m->basicPage();
    QTRY_VERIFY(page.isVisible());
    QTRY_VERIFY(!m->isVisible());
    m->state().document.setModified(true);

    // "ABBRUCH" to the save question: everything stays.
    MessageService::setNextAnswer(Answer::Cancel);
    QTest::keyClick(&page, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(MessageService::lastMessage().text, HeroFile::kSaveQuestion);
    QVERIFY(page.isVisible());

    // "NEIN": the page closes and the main menu does not come back.
    MessageService::setNextAnswer(Answer::No);
    QTest::keyClick(&page, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!page.isVisible());
    GuiSupport::flushPostedEvents();
    QVERIFY(!m->isVisible());
    QApplication::setQuitOnLastWindowClosed(true);
}

QTEST_MAIN(TstWiegeAdvance)
#include "tst_wiege_advance.moc"
