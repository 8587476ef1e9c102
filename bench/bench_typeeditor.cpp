// What a user of the hero type editor waits for, on a shipped type: switching between its
// screens and every kind of edit, each against the 4 ms limit.
//   cmake --build build/release --target bench_typeeditor && build/release/bench/bench_typeeditor
#include "menu.h"
#include "prototype_basic.h"
#include "prototype_editor.h"
#include "prototype_misc.h"

#include "../tests/testfiles.h"
#include "benchsupport.h"
#include "common/textfile.h"
#include "uikit/dialogs.h"
#include "uikit/newwindow.h"
#include "uikit/zapedit.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The needed folders are copied from here into a temporary folder, so the bench never writes the
// shipped files.
const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");
// Microseconds; each action's 99th percentile must stay at or under it.
constexpr double kLimit = 4000;

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    Dialogs::setTestMode(true);

    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    for (const char* folder : {"Daten", "Heldentypen", "Namen"})
        TestSupport::copyFolder(kData + QString::fromLatin1(folder),
                                base + QString::fromLatin1(folder));
    // The ini must exist before startSuite reads the folder; if it cannot be written, the bench
    // stops through qFatal instead of measuring on incomplete data.
    if (!TextFile::writeLines(base + u"VelkSuite.ini"_qs, {u"[Erster]"_qs, u"Start=0"_qs}).ok())
        qFatal("cannot write the bench data");
    SuiteStart start = startSuite(base, SettingsScope::HeroGenerator);
    Tmenu menu(base, start, {});
    TTypeEditor& editor = menu.typeEditor();
    editor.openFile(base + u"Heldentypen/Hofmagier.p42"_qs, &menu);
    Tprototyp_basic& basic = editor.basicScreen();
    Tprototyp_misc& misc = editor.otherScreen();
    QApplication::processEvents();

    bool ok = true;
    // Each action runs once to fill the caches, then 101 timed times, each followed by
    // processEvents so the repaint it queued is part of the time. reportTimes comes before `&&
    // ok`, so every action is printed even after an earlier miss.
    const auto run = [&](const QString& label, const std::function<void()>& work) {
        ok = reportTimes(out, label,
                         measureRuns(101,
                                     [&] {
                                         work();
                                         QApplication::processEvents();
                                     }),
                         kLimit) &&
             ok;
    };
    // The yardstick: two empty framed windows of the same sizes taking turns.
    {
        // These two empty frames have the textures and sizes of the two screens. Their switch time
        // is only printed as a yardstick and does not count toward the status.
        TNeuesFenster first;
        TNeuesFenster second;
        first.setTexture(basic.texture());
        second.setTexture(misc.texture());
        first.resize(basic.size());
        second.resize(misc.size());
        first.show();
        bool firstShown = true;
        // The hidden window is shown before the visible one is hidden, so one window stays up as
        // in a screen switch: with firstShown true, second shows, first hides, and the flag turns
        // false.
        const RunTimes bare = measureRuns(101, [&] {
            (firstShown ? second : first).show();
            (firstShown ? first : second).hide();
            firstShown = !firstShown;
            QApplication::processEvents();
        });
        out << "Wechsel zweier leerer Fenster gleicher Größe (Maßstab): Median "
            << qRound(bare.median) << " µs, 99 % " << qRound(bare.p99) << " µs\n";
    }
    // With TMP_GRAB set, the bench only saves pictures of both screens and ends with status 0,
    // without timing anything.
    if (qEnvironmentVariableIsSet("TMP_GRAB")) {
        basic.grab().save(u"/tmp/typeed_basic.png"_qs);
        editor.switchTo(TTypePage::Screen::Other, &basic);
        QApplication::processEvents();
        misc.grab().save(u"/tmp/typeed_misc.png"_qs);
        return 0;
    }
    bool onBasic = true;
    // The second argument is the screen being left: &basic when going to Other, &misc when going
    // back. onBasic flips after each call, so consecutive runs alternate direction.
    run(u"Wechsel Daten/Sonstiges"_qs, [&] {
        editor.switchTo(onBasic ? TTypePage::Screen::Other : TTypePage::Screen::Basic,
                        onBasic ? static_cast<TTypePage*>(&basic) : &misc);
        onBasic = !onBasic;
    });
    // Returns to the basic screen, since the next edits are made on its fields.
    editor.switchTo(TTypePage::Screen::Basic, &misc);
    auto* le = basic.findChild<TZapEdit*>(u"le"_qs);
    int value = 20;
    run(u"Feld verlassen (LE)"_qs, [&] {
        // value%200+1 keeps the field within 1..200 while changing it each run, e.g. 20 gives 21,
        // then 22.
        le->setText(QString::number(value++ % 200 + 1));
        basic.takeOver();
    });
    auto* ae = basic.findChild<TZapEdit*>(u"ae"_qs);
    run(u"AE tippen (Freigaben)"_qs, [&] {
        // value%2*20 alternates between 0 and 20. Emitting textEdited triggers what typing into
        // the field would.
        ae->setText(QString::number(value++ % 2 * 20));
        Q_EMIT ae->textEdited(ae->text());
    });
    run(u"Voraussetzung wählen"_qs, [&] {
        basic.openChooser(6);
        basic.chooseValue(10 + value++ % 5);
    });
    // Requirement 8 is set to 3 first, so each timed removal has something to remove.
    run(u"Voraussetzung entfernen"_qs, [&] {
        basic.openChooser(8);
        basic.chooseValue(3);
        basic.removeRequirement(8);
    });
    editor.switchTo(TTypePage::Screen::Other, &basic);
    // The first range is kept so the runs can alternate between it and a blank-padded copy; the
    // validated text then differs from run to run.
    const QString firstRange = misc.rangeField(0)->text();
    run(u"Tabelle prüfen"_qs, [&] {
        misc.rangeField(0)->setText(value++ % 2 ? firstRange : u' ' + firstRange + u' ');
        misc.validateTable();
    });
    run(u"Tabelle wechseln"_qs,
        [&] { misc.chooseTable(value++ % 2 ? DieTable::Estates : DieTable::HairColours); });
    run(u"Hilfsliste"_qs, [&] {
        misc.showHelpMenu(2);
        misc.helpMenu()->close();
    });
    auto* abilities = misc.findChild<QPlainTextEdit*>(u"sonderfertigkeiten"_qs);
    run(u"Sonderfertigkeiten übernehmen"_qs, [&] {
        // The appended number makes the text differ in every run, so each takeOver has a change to
        // apply.
        abilities->setPlainText(u"Stabzauber\nBannkreis "_qs + QString::number(value++));
        misc.takeOver();
    });
    // value%2 alternates the option between true and false.
    run(u"Option sofort alle"_qs, [&] { misc.setAllAtOnce(value++ % 2); });
    return ok ? 0 : 1;
}
