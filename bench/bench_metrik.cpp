// Metrik's start-up as the user waits for it, against a Qt window with one line of text, and its
// reaction times.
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
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr double kReactionLimitMicros = 4000;
const QString kBuiltBase = QStringLiteral(VELK_BASE_DIR "/");

// Offscreen child: shows the window and ends.
int showOnce()
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ProgramFrame frame(metrikProgram());
    if (frame.start(kBuiltBase) != ProgramFrame::Start::Shown)
        return 1;
    QApplication::processEvents();
    return 0;
}

// Reactions inside the running window.
bool reactions(QTextStream& out)
{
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

    out << "Wert/Einheit ändern: " << qRound64(change) << " µs (Grenze "
        << qRound64(kReactionLimitMicros) << " µs)\n";
    out << "Kategorie wechseln: " << qRound64(switchCategory) << " µs (Grenze "
        << qRound64(kReactionLimitMicros) << " µs)\n";
    return change <= kReactionLimitMicros && switchCategory <= kReactionLimitMicros;
}

} // namespace

int main(int argc, char* argv[])
{
    return windowBenchMain(argc, argv, QStringLiteral("Metrik"), showOnce, reactions);
}
