// Pictures of Wiege's creation windows for the README, taken from the screen as a window
// manager shows them (the other pictures are drawn offscreen):
//   Xvfb :7 -screen 0 2560x1440x24 -dpi 96 & DISPLAY=:7 openbox &
//   DISPLAY=:7 QT_QPA_PLATFORM=xcb build/release/tools/screenshots_creation docs/screenshots
//   DISPLAY=:7 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 build/release/tools/screenshots_creation \
//       docs/screenshots -200
#include "h_birth.h"
#include "h_local.h"
#include "menu.h"
#include "n_birth.h"

#include "common/startup.h"
#include "uikit/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScreen>
#include <QTextStream>
#include <QThread>

namespace {

// Lets the window manager map and paint the window, then takes what the screen shows.
bool shoot(QWidget& window, const QString& file)
{
    window.raise();
    window.activateWindow();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 800) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    const QRect area = window.frameGeometry();
    const QPixmap picture =
        window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const bool saved = !picture.isNull() && picture.save(file);
    QTextStream(saved ? stdout : stderr) << (saved ? "" : "Nicht geschrieben: ") << file << '\n';
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    Dialogs::setTestMode(true); // nobody answers
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "Aufruf: screenshots_creation ORDNER [ENDUNG]\n";
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);
    const QString base = QStringLiteral(VELK_BASE_DIR "/");
    SuiteStart start = startSuite(base, SettingsScope::HeroGenerator);
    start.settings.print.firstStart = false;
    Tmenu menu(base, start, {});
    menu.state().completeStart();
    menu.state().rng.seedRandom(5);
    bool ok = true;

    // The birth screen with a good value raised: the notice and "Steigerungen zurücknehmen".
    menu.createHero();
    Th_birth& birth = menu.birthScreen();
    birth.raise(false, 2);
    ok = shoot(birth, folder + u"wiege-grundwerte"_qs + suffix + u".png"_qs) && ok;
    birth.takeBack();
    birth.create();

    // The local values screen with a profession, an academy and a region chosen.
    Th_local& local = menu.localScreen();
    const auto choose = [&local](const char* list, int row) {
        local.findChild<QListWidget*>(QString::fromLatin1(list))->setCurrentRow(row);
    };
    choose("berufe", 5);
    choose("akademien", 2);
    choose("regionalmod", 3);
    ok = shoot(local, folder + u"wiege-lokalwerte"_qs + suffix + u".png"_qs) && ok;
    local.hide();

    menu.createInstantHero();
    ok = shoot(menu.instantWindow(), folder + u"wiege-instantheld"_qs + suffix + u".png"_qs) && ok;
    menu.instantWindow().hide();
    return ok ? 0 : 1;
}
