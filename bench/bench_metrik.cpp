// Start-up and reaction time of Metrik against a bare Qt window, as ratios.
// Run: build/release/bench/bench_metrik   (it starts itself offscreen for each measurement)
#include "metrik_main.h"

#include "benchsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

int showOnce(bool metrik)
{
    std::unique_ptr<QWidget> window;
    if (metrik)
        window = std::make_unique<Tmetrik_haupt>();
    else
        window = std::make_unique<QWidget>();
    window->show();
    QApplication::processEvents();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2) {
        QApplication app(argc, argv);
        return showOnce(qstrcmp(argv[1], "metrik") == 0);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const auto bare = qint64(startupMicros(QStringLiteral("bare")));
    const auto metrik = qint64(startupMicros(QStringLiteral("metrik")));

    Tmetrik_haupt window;
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("ZapEdit1"));
    auto* to = window.findChild<QListWidget*>(QStringLiteral("nach"));
    window.selectCategory(Metrik::Category::Waehrungen);
    int row = 0;
    const qint64 change = medianMicros(101, [&] {
        to->setCurrentRow(row++ % to->count());
        field->setText(QString::number(row) + QStringLiteral(",5"));
        QApplication::processEvents();
    });
    const qint64 switchCategory = medianMicros(31, [&] {
        window.selectCategory(row++ % 2 ? Metrik::Category::Waehrungen
                                        : Metrik::Category::Zeitrechnungen);
        QApplication::processEvents();
    });

    out << "Erstes Fenster: Metrik " << metrik / 1000 << " ms, leeres Qt-Fenster " << bare / 1000
        << " ms, Verhältnis "
        << QString::number(double(metrik) / double(std::max<qint64>(bare, 1)), 'f', 2)
        << " (Grenze 2,00)\n";
    out << "Wert/Einheit ändern: " << change << " µs (Grenze 16000 µs)\n";
    out << "Kategorie wechseln: " << switchCategory << " µs (Grenze 16000 µs)\n";
    return 0;
}
