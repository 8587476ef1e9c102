// What a user of Wiege waits for: the main menu from the process start to the mapped window,
// against a bare Qt window in the same run, and the actions of the basic data page on the
// shipped sample hero.
// Run under X11 with a window manager (Xvfb + openbox in tests):
//   DISPLAY=:20 build/release/bench/bench_wiege
// It starts itself for each measured start; the child reports once its window is exposed.
#include "hero_basic.h"
#include "menu.h"
#include "wiegeprogram.h"

#include "../tests/testfiles.h"
#include "benchsupport.h"
#include "common/textfile.h"
#include "uikit/zapedit.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <cstdio>

namespace {

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");

// Reports on stdout once the window is exposed, and ends.
int reportWhenShown(QWidget* window)
{
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    std::puts("gezeigt");
    std::fflush(stdout);
    return 0;
}

int child(const QString& mode, const QString& base)
{
    if (mode == u"leer") {
        QWidget window;
        window.show();
        return reportWhenShown(&window);
    }
    ProgramFrame frame(wiegeProgram({}));
    if (frame.start(base) != ProgramFrame::Start::Shown)
        return 1;
    return reportWhenShown(frame.mainWindow());
}

// Process start to "gezeigt" on stdout.
double startOnce(const QString& mode, const QString& base)
{
    QProcess p;
    QElapsedTimer timer;
    timer.start();
    p.start(QCoreApplication::applicationFilePath(), {mode, base});
    p.waitForReadyRead(30000);
    const double micros = double(timer.nsecsElapsed()) / 1000;
    // The child ends by itself, so it leaves no sockets behind.
    p.waitForFinished(10000);
    return micros;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3)
        return child(args[1], args[2]);
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    for (const char* folder : {"Daten", "Helden", "Heldentypen", "Namen", "Vorlagen", "Geodat"})
        TestSupport::copyFolder(kData + QString::fromLatin1(folder),
                                base + QString::fromLatin1(folder));
    if (!TextFile::writeLines(base + u"VelkSuite.ini"_qs, {u"[Erster]"_qs, u"Start=0"_qs}).ok())
        qFatal("cannot write the bench data");

    // Warm the file cache, then start both in turn, so a busy machine slows both alike.
    startOnce(u"wiege"_qs, base);
    std::vector<double> bareTimes, wiegeTimes;
    for (int run = 0; run < 21; ++run) {
        bareTimes.push_back(startOnce(u"leer"_qs, base));
        wiegeTimes.push_back(startOnce(u"wiege"_qs, base));
    }
    const double bare = median(bareTimes);
    const double wiege = median(wiegeTimes);
    constexpr double kLimit = 1.5;
    out << "Erstes Fenster (Prozessstart bis sichtbar, " << QGuiApplication::platformName()
        << "): Wiege " << qRound64(wiege / 1000) << " ms, leeres Qt-Fenster "
        << qRound64(bare / 1000) << " ms, Verhältnis " << QString::number(wiege / bare, 'f', 2)
        << " (Grenze 1,50)" << (wiege / bare > kLimit ? "  ÜBERSCHRITTEN" : "") << '\n';
    bool ok = wiege / bare <= kLimit;

    SuiteStart start = startSuite(base, SettingsScope::HeroGenerator);
    Tmenu menu(base, start, {});
    const QString hero = base + u"Helden/Beispielheld.h42"_qs;
    Th_grundwerte& page = menu.basicPage();
    const auto report = [&out, &ok](const char* what, double micros) {
        ok = ok && micros <= 4000;
        out << what << ": " << qRound64(micros) << " µs (Grenze 4000 µs)"
            << (micros > 4000 ? "  ÜBERSCHRITTEN" : "") << '\n';
    };
    report("Held öffnen und Grunddaten zeigen", medianMicros(21, [&] {
               HeroFile::open(menu.state(), hero, &menu);
               page.showPage();
               QApplication::processEvents();
           }));
    auto* age = page.findChild<TZapEdit*>(u"alter"_qs);
    int years = 20;
    report("Alter ändern", medianMicros(51, [&] {
               age->setText(QString::number(years++ % 60 + 10));
               age->setFocus();
               page.commitEdits();
               QApplication::processEvents();
           }));
    report("Auswahlliste Haarfarbe",
           medianMicros(51, [&] { page.pickMenu(Th_grundwerte::Pick::HairColour); }));
    return ok ? 0 : 1;
}
