// The travel planner's and the hunt's domain work on the shipped data and on ten times as many
// encounter lines: loading the tables, one day (weather, holidays, encounters), a year of days
// as the travel log walks it, and the longest hunt. Prints each median against its limit.
// Run: build/release/bench/bench_reise_domain [BASISORDNER]
#include "common/textfile.h"
#include "encounters/begegnungen.h"
#include "reise/feiertage.h"
#include "reise/wetter.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QTextStream>

#include <tuple>

namespace {

struct Data {
    TBegegnungen tables;
    QList<Tftag> holidays;
    QList<Tftag> appointments;
};

// Weather, holidays, appointments and encounters of one day, in the day view's order.
int oneDay(const Data& d, int day, int month, int year, int code, RandomSource& rng)
{
    const TWetter w = generateWeather(day, month, year, code, 0, kClimateMiddle, {}, rng);
    return int(w.text.size() + namesOnDate(d.holidays, day, month, year).size() +
               namesOnDate(d.appointments, day, month, year).size() +
               d.tables.rollEncounters(code, rng).size());
}

int year(const Data& d, int code, RandomSource& rng)
{
    int sum = 0;
    for (int m = 1; m <= 13; ++m) {
        for (int day = 1; day <= (m == 13 ? 5 : 30); ++day)
            sum += oneDay(d, day, m, 30, code, rng);
    }
    return sum;
}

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
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) + u'/'
                                  : QCoreApplication::applicationDirPath() + u"/../bin/"_qs;
    const auto lines = TextFile::readLines(TBegegnungen::filePath(base));
    if (!lines) {
        out << "Keine Begegnungstabelle unter " << base << '\n';
        return 1;
    }
    QStringList tenfold;
    for (int i = 0; i < 10; ++i)
        tenfold += *lines;

    bool ok = true;
    RandomSource rng(1);
    for (const auto& [label, source, limit] :
         {std::tuple{u"geliefert"_qs, *lines, 4000}, std::tuple{u"zehnfach"_qs, tenfold, 16000}}) {
        Data d;
        ok &= report(out, u"Begegnungen laden (%1)"_qs.arg(label),
                     medianMicros(21, [&] { d.tables.loadLines(source); }), limit);
        d.holidays = loadDayList(base, DayList::Holidays);
        d.appointments = loadDayList(base, DayList::Appointments);
        ok &= report(out, u"ein Tag (%1)"_qs.arg(label),
                     medianMicros(201, [&] { oneDay(d, 12, 4, 30, 4, rng); }), limit);
        ok &= report(out, u"365 Tage wie im Reisetagebuch (%1)"_qs.arg(label),
                     medianMicros(11, [&] { year(d, 4, rng); }), 50000);
        const Hunter h{u"Alrik"_qs, [](int, RandomSource& r) { return r.draw(2) == 0; }};
        ok &= report(out, u"Jagd über 24 Stunden, 4 Helden (%1)"_qs.arg(label),
                     medianMicros(51,
                                  [&] {
                                      d.tables.hunt(4, 24, 0, {h, h, h, h}, rng);
                                  }),
                     limit);
    }
    return ok ? 0 : 1;
}
