// The automatic level-up on the shipped sample hero and on hero files built to keep it busy.
// Run: build/release/bench/bench_levelup   (reads data/ and tests/fixtures/ of the source tree)
#include "hero/levelup.h"
#include "herobench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kLimitMicros = 4000; // no user action may keep a window busy longer

// Median of several runs, in microseconds; each run levels up a fresh copy.
qint64 medianMicros(const THeldentyp& hero, int levels)
{
    std::vector<qint64> times;
    for (int run = 0; run < 15; ++run) {
        auto copy = std::make_unique<THeldentyp>(hero);
        RandomSource rng{std::uint32_t(run)};
        QElapsedTimer timer;
        timer.start();
        levelUp(*copy, levels, rng);
        times.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Every group full of talents at 17 and every spell slot at 17, with endless increases and
// tries and full pools: the most work the pool bounds allow.
std::unique_ptr<THeldentyp> neverRisingHero(const TTalente& catalog)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    auto h = std::make_unique<THeldentyp>();
    h->talentGroups = catalog;
    for (int g = 1; g <= kTalentGroups; ++g)
        h->group(g).talents.clear();
    fillLists(*h, 0, Tzauber{QStringLiteral("Zauber"), {}, {}, 17, 0, kMax, kMax});
    for (int g = 1; g <= kTalentGroups; ++g) {
        for (TTalent& t : h->group(g).talents)
            t = TTalent{t.name, 17, kMax, 0, kMax};
    }
    h->talentIncreasesLeft = h->spellIncreasesLeft = h->ritualIncreasesLeft = kMax;
    h->leGrowthDice = h->aeGrowthDice = QStringLiteral("W6");
    return h;
}

// Status 1 when a limit was missed.
int measure(QTextStream& out, const ShippedData& shipped)
{
    const Catalogs& catalogs = shipped.catalogs;
    struct Case {
        const char* name;
        QString file; // empty: built here
        int levels;
    };
    const QString fixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/hero/");
    const Case cases[] = {
        {"sample hero, 29 levels", QStringLiteral(VELK_SOURCE_DIR "/data/Helden/Beispielheld.h42"),
         29},
        {"far below (-2147483647), full pools", fixtures + u"far-below/held.h42"_qs, 1},
        {"never rising (17), full pools", fixtures + u"never-rising/held.h42"_qs, 1},
        {"growth dice of 100000 dice, 29 levels", fixtures + u"huge-growth-dice/held.h42"_qs, 29},
        {"every list full, never rising", {}, 1},
    };
    int failures = 0;
    for (const Case& c : cases) {
        auto hero =
            c.file.isEmpty() ? neverRisingHero(catalogs.talents) : std::make_unique<THeldentyp>();
        if (!c.file.isEmpty()) {
            const Outcome loaded = loadHero(*hero, c.file, catalogs.talents);
            if (!loaded.ok()) {
                out << loaded.error().message() << '\n';
                return 1;
            }
        }
        const qint64 micros = medianMicros(*hero, c.levels);
        const bool ok = micros <= kLimitMicros;
        failures += ok ? 0 : 1;
        out << QString::fromUtf8(c.name).leftJustified(42)
            << QString::number(micros).rightJustified(7) << " µs  (limit " << kLimitMicros
            << " µs) " << (ok ? "ok" : "TOO SLOW") << '\n';
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    return heroBenchMain(argc, argv, measure);
}
