// Locator as the user waits for it: the first window against a Qt window with one line of text, and
// a keystroke in the name field and the choice of a hit, on the shipped world and on one ten times
// its size, against the frame limits. Run: build/release/bench/bench_locator   (start-up as in
// windowstart.h)
#include "locator_main.h"

#include "benchsupport.h"
#include "windowstart.h"

#include "common/startup.h"
#include "common/textfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

const QString kBuiltBase = QStringLiteral(VELK_BASE_DIR "/");

// A base folder with the shipped world, every list file repeated `times` times, and a message
// table that reaches nobody.
QString makeBase(const QTemporaryDir& dir, int times)
{
    const QString base = dir.path() + u'/';
    QDir().mkpath(base + u"Geodat"_qs);
    QDir().mkpath(base + u"Daten"_qs);
    if (!TextFile::writeLines(base + u"Daten/komm.nr"_qs, {u"#40001"_qs}).ok())
        qFatal("cannot write the bench data");
    const QString shipped = kBuiltBase + u"Geodat/"_qs;
    for (const QString& name : QDir(shipped).entryList(QDir::Files)) {
        if (!name.endsWith(u".dat") || name == u"index.dat" || times == 1) {
            QFile::copy(shipped + name, base + u"Geodat/"_qs + name);
            continue;
        }
        const QStringList lines = TextFile::readLines(shipped + name).value_or(QStringList());
        QStringList repeated;
        for (int i = 0; i < times; ++i)
            repeated << lines;
        if (!TextFile::writeLines(base + u"Geodat/"_qs + name, repeated).ok())
            qFatal("cannot write the bench data");
    }
    return base;
}

// Offscreen child: reads the built base folder, shows the window and ends.
int showOnce()
{
    SuiteStart start = startSuite(kBuiltBase);
    Tlocator_haupt window(kBuiltBase, start);
    window.show();
    QApplication::processEvents();
    return 0;
}

struct Reactions {
    double keystroke = 0;
    double choice = 0;
    int hits = 0;
};

// Every kind ticked; the slowest typed prefix, and choosing hits one after the other.
Reactions react(int times)
{
    QTemporaryDir dir;
    const QString base = makeBase(dir, times);
    SuiteStart start = startSuite(base);
    Tlocator_haupt window(base, start);
    window.show();
    QApplication::processEvents();
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        box->setChecked(true);
    auto* filter = window.findChild<QLineEdit*>(u"filterEdit"_qs);
    auto* hits = window.findChild<QListWidget*>(u"trefferListe"_qs);
    Reactions r;
    r.hits = hits->count();
    // Typing and deleting letters: every step changes the text, the empty one lists all.
    const QStringList steps{u"w"_qs, u"wa"_qs, u"wal"_qs, u"wa"_qs, u"w"_qs, QString()};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString& before = steps[(i + steps.size() - 1) % steps.size()];
        std::vector<double> times;
        for (int run = 0; run < 21; ++run) {
            filter->setText(before);
            QApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            filter->setText(steps[i]);
            QApplication::processEvents();
            times.push_back(double(timer.nsecsElapsed()) / 1000);
        }
        std::sort(times.begin(), times.end());
        r.keystroke = std::max(r.keystroke, times[times.size() / 2]);
    }
    int row = 0;
    r.choice = medianMicros(41, [&] {
        hits->setCurrentRow((row += 37) % hits->count());
        QApplication::processEvents();
    });
    return r;
}

// What the user waits for inside the running window. False when a limit was missed.
bool reactions(QTextStream& out)
{
    const Reactions shipped = react(1);
    const Reactions tenfold = react(10);

    const auto line = [&](const QString& what, double micros, int limit) {
        out << what << ": " << qRound(micros) << " µs (Grenze " << limit << " µs, Anteil "
            << QString::number(micros / limit, 'f', 3) << ")\n";
        return micros <= limit;
    };
    bool ok = true;
    ok &= line(QStringLiteral("Tastendruck im Filter, %1 Treffer").arg(shipped.hits),
               shipped.keystroke, 4000);
    ok &= line(QStringLiteral("Treffer wählen, mitgeliefert"), shipped.choice, 4000);
    ok &= line(QStringLiteral("Tastendruck im Filter, %1 Treffer").arg(tenfold.hits),
               tenfold.keystroke, 16000);
    ok &= line(QStringLiteral("Treffer wählen, zehnfach"), tenfold.choice, 16000);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    return windowBenchMain(argc, argv, QStringLiteral("Locator"), showOnce, reactions);
}
