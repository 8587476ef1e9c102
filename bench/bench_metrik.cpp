// Metrik's start-up as the user waits for it, against a bare Qt window, and its reaction times.
//
//   cmake --build build/release --target bench_metrik && build/release/bench/bench_metrik
//
// With Xvfb and openbox installed it times each program from process start until its window
// is mapped under its own X server with that window manager (xcb platform, the built base
// folder); without them offscreen, from process start until the child has shown its window
// and ended, and says so.
#include "metrik_main.h"

#include "benchsupport.h"
#include "windowstart.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

constexpr int kStartRuns = 15;
constexpr double kStartLimit = 1.2;
constexpr double kReactionLimitMicros = 4000;
const QString kBuiltBase = QStringLiteral(VELK_BASE_DIR "/");

// Offscreen child: shows the window and ends.
int showOnce(const QString& kind)
{
    if (kind == u"metrik") {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        ProgramFrame frame(metrikProgram());
        if (frame.start(kBuiltBase) != ProgramFrame::Start::Shown)
            return 1;
        QApplication::processEvents();
        return 0;
    }
    const auto window = kind == u"text" ? std::make_unique<QLabel>(QStringLiteral("Velk"))
                                        : std::make_unique<QWidget>();
    window->show();
    QApplication::processEvents();
    return 0;
}

QString decimal(double value, int digits)
{
    return QString::number(value, 'f', digits).replace(u'.', u',');
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2) {
        QApplication app(argc, argv);
        return showOnce(QString::fromLatin1(argv[1]));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const QString yardstick =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window");
    StartTimes bare, text, metrik;
    QString how;
    WindowStartTimer timer;
    if (timer.available()) {
        const auto times = timer.compare(
            {{yardstick}, {yardstick, QStringLiteral("--text")}, {kBuiltBase + u"Metrik"_qs}},
            kStartRuns);
        if (!times) {
            out << "Ein Programm hat kein Fenster gezeigt.\n";
            return 1;
        }
        bare = (*times)[0];
        text = (*times)[1];
        metrik = (*times)[2];
        how = QStringLiteral("Xvfb + openbox, xcb, bis das Fenster abgebildet ist, Median aus %1 "
                             "Läufen im Wechsel")
                  .arg(kStartRuns);
    } else {
        bare.ms = {startupMicros(QStringLiteral("bare")) / 1000};
        text.ms = {startupMicros(QStringLiteral("text")) / 1000};
        metrik.ms = {startupMicros(QStringLiteral("metrik")) / 1000};
        how = QStringLiteral("offscreen, Xvfb/openbox fehlen; Median aus 21 Läufen");
    }

    // Reactions inside the running window.
    Tmetrik_haupt window;
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("ZapEdit1"));
    auto* to = window.findChild<QListWidget*>(QStringLiteral("nach"));
    window.selectCategory(Metrik::Category::Waehrungen);
    int row = 0;
    const double change = medianMicros(101, [&] {
        to->setCurrentRow(row++ % to->count());
        field->setText(QString::number(row) + QStringLiteral(",5"));
        QApplication::processEvents();
    });
    const double switchCategory = medianMicros(31, [&] {
        window.selectCategory(row++ % 2 ? Metrik::Category::Waehrungen
                                        : Metrik::Category::Zeitrechnungen);
        QApplication::processEvents();
    });

    const double ratio = metrik.median() / std::max(bare.median(), 0.001);
    out << "Start (" << how << "):\n"
        << "  leeres Qt-Fenster      " << bare.text() << "\n"
        << "  Qt-Fenster mit Text    " << text.text() << "  (lädt die Schriften)\n"
        << "  Metrik                 " << metrik.text() << "\n"
        << "  Verhältnis " << decimal(ratio, 2) << " (Grenze " << decimal(kStartLimit, 2) << ")"
        << (ratio <= kStartLimit ? "" : "  ÜBERSCHRITTEN") << "; zum Fenster mit Text "
        << decimal(metrik.median() / std::max(text.median(), 0.001), 2) << "\n";
    out << "Wert/Einheit ändern: " << qRound64(change) << " µs (Grenze "
        << qRound64(kReactionLimitMicros) << " µs)\n";
    out << "Kategorie wechseln: " << qRound64(switchCategory) << " µs (Grenze "
        << qRound64(kReactionLimitMicros) << " µs)\n";
    return 0;
}
