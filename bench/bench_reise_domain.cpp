// The travel planner's and the hunt's domain work on the shipped data and on ten times as many
// encounter lines: loading the tables, one day (weather, holidays, encounters, event), the
// travel log of a year, and the longest hunt. Prints each median against its limit.
// Run: build/release/bench/bench_reise_domain [BASISORDNER]
#include "common/textfile.h"
#include "encounters/begegnungen.h"
#include "reise/reisetag.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QTextStream>

#include <tuple>

namespace {

// Prints one line per measurement, the label padded to 46 characters, and returns whether the
// median stayed within the limit; a median of 3000 µs against 4000 µs prints 75.00 % and "ok".
bool report(QTextStream& out, const QString& what, double micros, double limitMicros)
{
    const bool ok = micros <= limitMicros;
    out << QStringLiteral("%1: %2 µs (Grenze %3 µs, %4 %)  %5\n")
               .arg(what, -46)
               .arg(micros, 9, 'f', 1)
               .arg(limitMicros, 0, 'f', 0)
               .arg(100.0 * micros / limitMicros, 0, 'f', 2)
               .arg(ok ? u"ok"_qs : u"ZU LANGSAM"_qs);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // A base folder given as the first argument gets a slash appended; without one, the bin folder
    // beside the executable's folder is used.
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) + u'/'
                                  : QCoreApplication::applicationDirPath() + u"/../bin/"_qs;
    const auto lines = TextFile::readLines(TBegegnungen::filePath(base));
    // Without a readable encounter table nothing is measured and the program ends with 1.
    if (!lines) {
        out << "Keine Begegnungstabelle unter " << base << '\n';
        return 1;
    }
    // Ten copies of the table in order, so 100 lines become 1000.
    QStringList tenfold;
    for (int i = 0; i < 10; ++i)
        tenfold += *lines;

    bool ok = true;
    // A single generator seeded with 1 serves every measurement of both passes, so each
    // measurement draws where the previous one stopped.
    RandomSource rng(1);
    // Two passes: the shipped lines against 4000 µs, then the tenfold lines against 16000 µs; the
    // year's log is held to 50000 µs in both.
    for (const auto& [label, source, limit] :
         {std::tuple{u"geliefert"_qs, *lines, 4000}, std::tuple{u"zehnfach"_qs, tenfold, 16000}}) {
        TReisedaten d;
        // A load that gives messages marks the run as failed, but the measuring still goes on.
        ok &= d.load(base).messages().isEmpty();
        ok &= report(out, u"Begegnungen laden (%1)"_qs.arg(label),
                     medianMicros(21, [&] { static_cast<void>(d.encounters.loadLines(source)); }),
                     limit);
        const TravelPlace forest = travelPlace(d.geo, 4, u"GA"_qs);
        TWetter previous;
        ok &= report(out, u"ein Tag (%1)"_qs.arg(label),
                     medianMicros(201,
                                  [&] {
                                      travelDay(d, forest, {12, 4, 30}, previous, rng);
                                  }),
                     limit);
        ok &= report(out, u"Reisetagebuch über 365 Tage (%1)"_qs.arg(label),
                     medianMicros(11,
                                  [&] {
                                      travelLog(d, forest, {1, 1, 30}, 365, previous, rng);
                                  }),
                     50000);
        // All four heroes are this one hunter, whose check passes when a draw from 2 yields 0.
        const Hunter h{u"Alrik"_qs, [](int, RandomSource& r) { return r.draw(2) == 0; }};
        ok &= report(out, u"Jagd über 24 Stunden, 4 Helden (%1)"_qs.arg(label),
                     medianMicros(51,
                                  [&] {
                                      d.encounters.hunt(4, 24, 0, {h, h, h, h}, rng);
                                  }),
                     limit);
    }
    // Exit code 1 when any load gave messages or any median was over its limit.
    return ok ? 0 : 1;
}
