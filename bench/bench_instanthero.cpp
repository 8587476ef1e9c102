// "Erschaffen" of the instant hero at level 30: the type file loaded, the hero made and every
// increase of thirty levels spent, for every shipped type, for spells drawn from all domains and
// for a type whose every list is full. Limit: 5 ms.
// Run: build/release/bench/bench_instanthero   (reads data/ of the source tree)
#include "benchsupport.h"
#include "herobench.h"

#include "common/paths.h"
#include "hero/instanthero.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <memory>

namespace {

constexpr double kLimitMicros = 5000;
constexpr int kRuns = 501;

// A hero of the type at level 30, finished on the path the window takes.
void makeHero(const TPrototyp& type, const Catalogs& catalogs, const NameTable& names,
              const SpellChoice& spells, RandomSource& rng)
{
    auto hero = std::make_unique<THeldentyp>();
    startInstantHero(*hero, type, {u"Gareth"_qs, u"Garethi"_qs, true, 30}, SuiteSettings{}, names,
                     rng);
    if (needsSpellChoice(*hero))
        finishInstantHeroWithSpells(*hero, catalogs.spells, spells, rng);
    else
        finishInstantHero(*hero, catalogs.weapons, rng);
}

// Nine full groups of talents, 301 spells, 100 increases per level everywhere.
std::unique_ptr<TPrototyp> fullType(const TTalente& catalog)
{
    auto type = std::make_unique<TPrototyp>();
    resetToDefaultHeroType(*type, catalog);
    type->ae = 30;
    type->mageType = true;
    fillLists(*type, 100, Tzauber{QStringLiteral("Zauber"), {}, {}, -5, 100, 0, 0});
    type->talentIncreasesPerLevel = type->spellIncreasesPerLevel = 100;
    type->ritualIncreasesPerLevel = 100;
    return type;
}

// Status 1 when a limit was missed.
int measure(QTextStream& out, const ShippedData& shipped)
{
    const tpfade& pfade = shipped.pfade;
    const Catalogs& catalogs = shipped.catalogs;
    NameTable names;
    if (!loadNameFiles(names, suitePath(pfade.basis, pfade.namen)).messages().isEmpty())
        qFatal("the shipped name files give notes");
    const SpellChoice typeSpells;
    const SpellChoice allDomains{true, spellDomains(catalogs.spells), 100};
    int failures = 0;
    const auto report = [&](const QString& what, const RunTimes& t) {
        failures += reportTimes(out, what.leftJustified(44), t, kLimitMicros) ? 0 : 1;
    };

    const QString folder = suitePath(pfade.basis, pfade.heldentypen);
    for (const QString& file : filesWithExtension(folder, QStringLiteral(".p42"))) {
        const QString path = QDir(folder).filePath(file);
        std::uint32_t seed = 0;
        for (const SpellChoice* spells : {&typeSpells, &allDomains}) {
            const RunTimes t = measureRuns(kRuns, [&] {
                auto type = std::make_unique<TPrototyp>();
                static_cast<void>(loadHeroType(*type, path, catalogs.talents));
                RandomSource rng(++seed);
                makeHero(*type, catalogs, names, *spells, rng);
            });
            report(file + (spells == &allDomains ? u", alle Gebiete 100 %"_qs : QString()), t);
        }
    }
    const auto full = fullType(catalogs.talents);
    std::uint32_t seed = 0;
    report(u"alle Listen voll, 100 Steigerungen je Stufe"_qs, measureRuns(kRuns, [&] {
               RandomSource rng(++seed);
               makeHero(*full, catalogs, names, allDomains, rng);
           }));
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    return heroBenchMain(argc, argv, measure);
}
