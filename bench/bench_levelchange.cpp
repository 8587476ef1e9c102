// Leaving the adventure point field (to the highest level and back to the first) and the
// energy growth that the level change makes due, on the shipped heroes, on every hero file of
// the tests (hostile ones included) and on a hero whose every list is full and every counter at
// its extreme. Limit: 5 ms each.
// Run: build/release/bench/bench_levelchange   (reads data/ and tests/fixtures/ of the source tree)
#include "benchsupport.h"
#include "herobench.h"

#include "common/paths.h"
#include "hero/levelchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QTextStream>

#include <limits>
#include <memory>

namespace {

constexpr double kLimitMicros = 5000;
constexpr int kRuns = 501;
constexpr int kMax = std::numeric_limits<int>::max();

std::unique_ptr<THeldentyp> extremeHero(const TTalente& catalog)
{
    auto h = std::make_unique<THeldentyp>();
    h->talentGroups = catalog;
    fillLists(*h, kMax, Tzauber{QStringLiteral("Zauber"), {}, {}, 0, kMax, kMax, 1});
    h->level = std::numeric_limits<int>::min();
    h->ae = 1;
    h->mageType = true;
    h->talentIncreasesPerLevel = h->spellIncreasesPerLevel = h->ritualIncreasesPerLevel = kMax;
    h->talentToSpellShiftPerLevel = kMax;
    h->pendingEnergyRolls = kMax;
    h->leGrowthDice = h->aeGrowthDice = QStringLiteral("100000W6");
    return h;
}

// Status 1 when a limit was missed.
int measure(QTextStream& out, const ShippedData& shipped)
{
    const Catalogs& catalogs = shipped.catalogs;
    QList<std::pair<QString, std::shared_ptr<THeldentyp>>> heroes;
    for (const QString& root : {QStringLiteral(VELK_SOURCE_DIR "/data/Helden"),
                                QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures")}) {
        QDirIterator it(root, {u"*.h42"_qs}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            auto hero = std::make_shared<THeldentyp>();
            // What a faulty file gave is used as well.
            static_cast<void>(loadHero(*hero, path, catalogs.talents));
            heroes.append({QDir(QStringLiteral(VELK_SOURCE_DIR)).relativeFilePath(path), hero});
        }
    }
    heroes.append({u"alle Listen voll, alle Zähler am Anschlag"_qs, extremeHero(catalogs.talents)});

    int failures = 0;
    const auto report = [&](const QString& what, const QString& file, const RunTimes& t) {
        const QString label = what.leftJustified(24) + file.leftJustified(48);
        failures += reportTimes(out, label, t, kLimitMicros) ? 0 : 1;
    };
    for (const auto& [name, hero] : heroes) {
        auto copy = std::make_unique<THeldentyp>();
        report(u"Stufe 25, Verschiebung"_qs, name, measureRuns(kRuns, [&] {
                   *copy = *hero;
                   if (const auto offer = setAdventurePoints(*copy, kMostAdventurePoints))
                       applyShift(*copy, *offer, offer->maxShift);
               }));
        report(u"zurück auf Stufe 1"_qs, name, measureRuns(kRuns, [&] {
                   *copy = *hero;
                   copy->level = 25;
                   setAdventurePoints(*copy, 0);
               }));
        std::uint32_t seed = 0;
        report(u"Energiezuwachs"_qs, name, measureRuns(kRuns, [&] {
                   *copy = *hero;
                   copy->pendingEnergyRolls = std::max(copy->pendingEnergyRolls, 24);
                   RandomSource rng(++seed);
                   if (const auto split = growEnergy(*copy, rng))
                       applyEnergySplit(*copy, *split, split->proposal);
               }));
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    return heroBenchMain(argc, argv, measure);
}
