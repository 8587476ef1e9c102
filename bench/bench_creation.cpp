// Hero creation in Wiege as the user waits for it: the birth screen shown over 1001 hero type
// files, each raise, swap and re-roll, "Helden fertigstellen" and the instant hero of level 30
// from the click to the shown hero sheet.
//   cmake --build build/release --target bench_creation && build/release/bench/bench_creation
#include "h_birth.h"
#include "h_local.h"
#include "hero_basic.h"
#include "menu.h"
#include "n_birth.h"

#include "../tests/testfiles.h"
#include "benchsupport.h"
#include "common/textfile.h"
#include "uikit/dialogs.h"
#include "uikit/zapedit.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");
constexpr double kActionLimit = 4000;  // µs: a raise, a swap, a re-roll
constexpr double kWindowLimit = 16000; // µs: a screen over ten times the data, the sheet

// Runs setup, then times work alone; sorted times of the runs.
RunTimes timeWithSetup(int runs, const std::function<void()>& setup,
                       const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        setup();
        QElapsedTimer timer;
        timer.start();
        work();
        if (i > 0) // the first run fills the caches
            times.push_back(double(timer.nsecsElapsed()) / 1000);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dialogs::setTestMode(true); // the messages of the creation steps are answered below
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    for (const char* folder : {"Daten", "Helden", "Heldentypen", "Namen", "Vorlagen", "Regmod",
                               "KriegerAka", "MagierAka"})
        TestSupport::copyFolder(kData + QString::fromLatin1(folder),
                                base + QString::fromLatin1(folder));
    // 1001 type files: the shipped ones again and again under other names.
    const QString types = base + u"Heldentypen/"_qs;
    const QStringList shipped = QDir(types).entryList({u"*.p42"_qs}, QDir::Files);
    for (int i = int(shipped.size()); i < 1001; ++i)
        QFile::copy(types + shipped[i % shipped.size()], types + u"Typ%1.p42"_qs.arg(i));
    if (!TextFile::writeLines(base + u"VelkSuite.ini"_qs, {u"[Erster]"_qs, u"Start=0"_qs}).ok())
        qFatal("cannot write the bench data");
    SuiteStart start = startSuite(base, SettingsScope::HeroGenerator);
    Tmenu menu(base, start, {});
    menu.state().completeStart();
    Th_birth& birth = menu.birthScreen();
    bool ok = true;
    const auto report = [&](const QString& label, const RunTimes& t, double limit) {
        ok = reportTimes(out, label, t, limit) && ok;
    };

    report(u"Geburtsbildschirm mit 1001 Heldentypen:"_qs,
           measureRuns(21,
                       [&] {
                           birth.start();
                           QApplication::processEvents();
                       }),
           kWindowLimit);
    birth.setOnlyFitting(true);
    int n = 0;
    report(u"Steigern:"_qs,
           timeWithSetup(
               101, [&] { birth.takeBack(); },
               [&] {
                   birth.raise(false, n++ % 7);
                   QApplication::processEvents();
               }),
           kActionLimit);
    report(u"Tauschen (nur Passende):"_qs,
           measureRuns(101,
                       [&] {
                           birth.swap(false, n % 7, (n + 3) % 7);
                           ++n;
                           QApplication::processEvents();
                       }),
           kActionLimit);
    report(u"Wurf wiederholen (nur Passende):"_qs,
           measureRuns(101,
                       [&] {
                           birth.reroll();
                           QApplication::processEvents();
                       }),
           kActionLimit);
    birth.setOnlyFitting(false);

    // To the local values screen once per run; the clock runs from the click on.
    Th_local& local = menu.localScreen();
    const auto toLocal = [&] {
        birth.start();
        birth.session().select(birth.session().listing().first());
        MessageService::setNextAnswer(MessageService::Answer::Ok);
        birth.create();
        menu.basicPage().hide();
    };
    report(u"Helden fertigstellen bis zu den Grunddaten:"_qs,
           timeWithSetup(21, toLocal,
                         [&] {
                             local.finish();
                             QApplication::processEvents();
                         }),
           kWindowLimit);

    Tnscgeburt& instant = menu.instantWindow();
    const auto toInstant = [&] {
        instant.start();
        auto* typesList = instant.findChild<QListWidget*>(u"typen"_qs);
        typesList->setCurrentItem(typesList->findItems(u"Söldner"_qs, Qt::MatchExactly).first());
        instant.findChild<TZapEdit*>(u"stufe"_qs)->setText(u"30"_qs);
        menu.basicPage().hide();
    };
    report(u"Instant-Held der Stufe 30 bis zu den Grunddaten:"_qs,
           timeWithSetup(21, toInstant,
                         [&] {
                             instant.create();
                             QApplication::processEvents();
                         }),
           kWindowLimit);
    return ok ? 0 : 1;
}
