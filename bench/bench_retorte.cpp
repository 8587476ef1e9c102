// "Los" of Retorte's largest library, treasure and laboratory, on the shipped data and on
// data ten times that size, against the limits of 4 ms and 16 ms a user may wait.
// Run: build/release/bench/bench_retorte
#include "common/itemcatalog.h"
#include "retorte/bookgen.h"
#include "retorte/labgen.h"
#include "retorte/treasuregen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct Times {
    qint64 median;
    qint64 p99;
    qint64 worst;
};

// Each run reseeds, as every "Los" does; times in microseconds. The first run, which fills
// caches, is not counted; the 99th percentile keeps other work on the machine out of the ratio.
Times measure(int runs, const std::function<void(RandomSource&)>& work)
{
    RandomSource warmUp(0);
    work(warmUp);
    std::vector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        RandomSource rng(quint32(i + 1));
        QElapsedTimer timer;
        timer.start();
        work(rng);
        times.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

// Ten copies of every spell, item and town, each copy with a name of its own.
void tenfold(TBookData& books, ItemCatalog& items)
{
    const QList<tbzauber> spells = books.spells;
    const QList<tgegenstand> catalog = items.items;
    QStringList towns = books.towns;
    if (towns.isEmpty()) {
        for (int i = 0; i < 50; ++i)
            towns << QStringLiteral("Stadt %1").arg(i);
    }
    books.spells.clear();
    items.items.clear();
    items.valuables.clear();
    books.towns.clear();
    for (int copy = 0; copy < 10; ++copy) {
        const QString tag = QStringLiteral(" %1").arg(copy);
        for (const tbzauber& s : spells)
            books.spells << tbzauber{s.name + tag, s.origin, s.domain};
        for (tgegenstand item : catalog) {
            item.name += tag;
            if (item.valuable)
                items.valuables << int(items.items.size());
            items.items << item;
        }
        for (const QString& town : towns)
            books.towns << town + tag;
    }
}

void report(QTextStream& out, const QString& what, const Times& t, qint64 limit)
{
    out << what << ": Median " << t.median << " µs, 99 % " << t.p99 << " µs, schlechtester Lauf "
        << t.worst << " µs, Verhältnis 99 % zur Grenze "
        << QString::number(double(t.p99) / double(limit), 'f', 3) << " (Grenze " << limit
        << " µs)\n";
}

void run(QTextStream& out, const QString& label, const TBookData& data, const ItemCatalog& items,
         qint64 limit)
{
    const BookNames names;
    const BookSources sources{data, names};
    constexpr int kRuns = 501;
    report(out, label + QStringLiteral(" Bibliothek sehr groß, Schatz, 100 % magisch"),
           measure(kRuns,
                   [&](RandomSource& rng) { bookLines(generateLibrary(sources, rng, 3, 2, 100)); }),
           limit);
    report(out, label + QStringLiteral(" Bibliothek sehr groß, Schatz, 0 % magisch"),
           measure(kRuns,
                   [&](RandomSource& rng) { bookLines(generateLibrary(sources, rng, 3, 2, 0)); }),
           limit);
    for (int size = 0; size < 4; ++size)
        report(
            out, label + QStringLiteral(" Schatz Größe %1").arg(size),
            measure(kRuns, [&](RandomSource& rng) { generateTreasure(items, sources, rng, size); }),
            limit);
    report(out, label + QStringLiteral(" Alchimielabor groß"),
           measure(kRuns, [&](RandomSource& rng) { generateLab(items, sources, rng, 2); }), limit);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString base = QStringLiteral(VELK_SOURCE_DIR "/data/");
    TBookData data;
    for (const QString& note : loadBookData(data, base).messages())
        out << "Hinweis: " << note << '\n';
    ItemCatalog items;
    loadItemCatalog(items, base, true, false);
    out << data.spells.size() << " Zauber, " << items.items.size() << " Gegenstände ("
        << items.valuables.size() << " Wertgegenstände), " << data.towns.size() << " Städte\n";
    run(out, QStringLiteral("Mitgelieferte Daten:"), data, items, 4000);
    tenfold(data, items);
    run(out, QStringLiteral("Zehnfache Daten:"), data, items, 16000);
    return 0;
}
