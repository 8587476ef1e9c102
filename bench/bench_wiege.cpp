// What a user of Wiege waits for: the main menu from the process start to the mapped window,
// against a Qt window with one line of text in the same run (windowstart.h), and the actions of
// the basic data page on the shipped sample hero.
//   cmake --build build/release --target bench_wiege && build/release/bench/bench_wiege
#include "hero_basic.h"
#include "menu.h"
#include "wiegeprogram.h"

#include "../tests/testfiles.h"
#include "benchsupport.h"
#include "common/textfile.h"
#include "uikit/zapedit.h"
#include "windowstart.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");

// Offscreen child of the start-up timing (without Xvfb/openbox): shows the menu and ends.
int showOnce()
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ProgramFrame frame(wiegeProgram({}));
    if (frame.start(QStringLiteral(VELK_BASE_DIR "/")) != ProgramFrame::Start::Shown)
        return 1;
    QApplication::processEvents();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2) {
        QApplication app(argc, argv);
        const QString mode = QString::fromLocal8Bit(argv[1]);
        return mode == u"wiege" ? showOnce() : showYardstick(mode);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bool ok = reportStartup(out, u"Wiege"_qs, QStringLiteral(VELK_BASE_DIR "/Wiege"), u"wiege"_qs);

    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    for (const char* folder : {"Daten", "Helden", "Heldentypen", "Namen", "Vorlagen", "Geodat"})
        TestSupport::copyFolder(kData + QString::fromLatin1(folder),
                                base + QString::fromLatin1(folder));
    if (!TextFile::writeLines(base + u"VelkSuite.ini"_qs, {u"[Erster]"_qs, u"Start=0"_qs}).ok())
        qFatal("cannot write the bench data");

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
