// The work of one keystroke in Locator's name field (search, list texts, list order) on the
// shipped world and on a world ten times its size, against one frame.
// Run: build/release/bench/bench_geo [BASE_FOLDER]   (default: the folder of the program's
// base folder, build/release/bin/)
#include "geo/geodat.h"
#include "geo/travelregion.h"

#include "common/paths.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Every list ten times, the copies named apart so that they sort as the real ones would.
TGeoDat tenTimes(const TGeoDat& geo)
{
    TGeoDat big = geo;
    const auto grow = [](QList<TRegion>& list, bool rename) {
        const qsizetype n = list.size();
        for (int copy = 1; copy < 10; ++copy) {
            for (qsizetype i = 0; i < n; ++i) {
                TRegion item = list[i];
                if (rename)
                    item.name += QStringLiteral(" %1").arg(copy);
                item.ownIndex = int(list.size());
                list.append(item);
            }
        }
    };
    grow(big.regions, false);
    grow(big.places, true);
    grow(big.rivers, true);
    grow(big.towns, true);
    return big;
}

// What the window does per keystroke: search, then every hit's list text in display order.
int keystroke(TGeoDat& geo, const TGeofilter& filter, const QString& text)
{
    geo.search(filter, text);
    QStringList texts;
    texts.reserve(geo.hitCount());
    for (const GeoHit& hit : geo.hits())
        texts << TravelRegion::listText(geo, hit);
    return int(TravelRegion::displayOrder(texts).size());
}

// The slowest of the typed prefixes, each the median of many runs, in microseconds.
double worstKeystroke(TGeoDat& geo)
{
    const QStringList typed{QString(), u"w"_qs, u"wa"_qs, u"wal"_qs, u"wald"_qs, u"e"_qs};
    const std::vector<TGeofilter> filters{
        {TGeofilter::Landscapes, u" alle"_qs},
        {15, u" alle"_qs},
        {15, u"GA"_qs},
    };
    double worst = 0;
    for (const TGeofilter& f : filters) {
        for (const QString& text : typed)
            worst = std::max(worst, medianMicros(41, [&] { keystroke(geo, f, text); }));
    }
    return worst;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString base = argc > 1 ? normalizedFolder(QString::fromLocal8Bit(argv[1]))
                                  : baseFolderOf(QCoreApplication::applicationFilePath()) +
                                        QStringLiteral("../bin/");
    TGeoDat geo;
    if (!geo.load(base).messages().isEmpty()) {
        out << "Die Weltdatenbank in " << base << " lässt sich nicht fehlerfrei laden.\n";
        return 2;
    }
    TGeoDat big = tenTimes(geo);
    big.search({15, QString()}, QString());
    const int bigHits = big.hitCount();
    const double shipped = worstKeystroke(geo);
    const double tenfold = worstKeystroke(big);
    const auto line = [&](const char* what, double micros, int limit) {
        out << what << ": " << qRound(micros) << " µs, Grenze " << limit << " µs, Anteil "
            << QString::number(double(micros) / double(limit), 'f', 3) << '\n';
    };
    out << "Suche je Tastendruck (langsamster Suchtext, Median):\n";
    line("mitgelieferte Welt", shipped, 4000);
    out << "zehnfache Welt (" << bigHits << " Treffer ohne Suchtext)";
    line("", tenfold, 16000);
    return shipped <= 4000 && tenfold <= 16000 ? 0 : 1;
}
