// The basic data page's controls through the hero document: leaving "AbenteuerPunkte" with
// 43,500 points for a level-1 hero (29 levels at once, the shift taken in full) and every "+",
// conversion and forgetting with the 29 levels' budget due, each with the visibility of the
// controls that follows. Each run starts from a fresh copy of the hero, and the copy is timed
// too. Limits: 4 ms on the shipped heroes, 16 ms on a hero whose every list is full.
// Run: build/release/bench/bench_heropage   (reads data/ of the source tree)
#include "benchsupport.h"
#include "herobench.h"

#include "hero/herodocument.h"
#include "hero/heropage.h"

#include <QDir>
#include <QDirIterator>

#include <memory>

namespace {

constexpr double kShippedLimitMicros = 4000;
constexpr double kFullLimitMicros = 16000;
constexpr int kRuns = 301;
constexpr int kLevelThirtyAp = 43500;

std::unique_ptr<THeldentyp> fullHero(const TTalente& catalog)
{
    auto h = std::make_unique<THeldentyp>();
    h->talentGroups = catalog;
    fillLists(*h, 2, Tzauber{QStringLiteral("Zauber"), {}, {}, 0, 1, 0, 0});
    h->attributes = {12, 12, 12, 12, 12, 12, 12};
    h->badQualities = {5, 5, 5, 5, 5, 5, 5};
    h->le = 30;
    h->ae = 30;
    h->mageType = true;
    h->talentIncreasesPerLevel = 30;
    h->spellIncreasesPerLevel = 20;
    h->talentToSpellShiftPerLevel = 5;
    h->leGrowthDice = h->aeGrowthDice = QStringLiteral("W6");
    while (appendWeapon(
        *h, Twaffe{QStringLiteral("Waffe"), QStringLiteral("W6+4"), {}, {}, 12, 4, 13, 80, 0})) {
    }
    while (appendArmour(*h, Truestung{QStringLiteral("Rüstung"), 2, 1, 120})) {
    }
    while (appendLanguage(*h, Tsprache{QStringLiteral("Sprache"), 4})) {
    }
    tgegenstand item;
    item.name = QStringLiteral("Ding");
    item.weight = 5;
    while (appendItem(*h, item)) {
    }
    return h;
}

int measure(QTextStream& out, const ShippedData& shipped)
{
    QList<std::pair<QString, std::shared_ptr<THeldentyp>>> heroes;
    QDirIterator it(QStringLiteral(VELK_SOURCE_DIR "/data/Helden"), {u"*.h42"_qs}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        auto hero = std::make_shared<THeldentyp>();
        if (!loadHero(*hero, path, shipped.catalogs.talents)) {
            out << path << " kann nicht gelesen werden.\n";
            return 1;
        }
        heroes.append({QFileInfo(path).completeBaseName(), hero});
    }
    auto full = fullHero(shipped.catalogs.talents);
    int talents = 0;
    for (const TTalentgruppe& group : full->talentGroups)
        talents += group.count();
    out << "Alle Listen voll: " << talents << " Talente, " << full->spells.size() << " Zauber, "
        << full->items.size() << " Gegenstände\n";
    heroes.append({u"alle Listen voll"_qs, std::move(full)});

    int failures = 0;
    for (const auto& [name, loaded] : heroes) {
        const double limit = name == u"alle Listen voll" ? kFullLimitMicros : kShippedLimitMicros;
        // Level 1 before the field is left, and the same hero with the 29 levels' budget due.
        auto levelOne = std::make_unique<THeldentyp>(*loaded);
        levelOne->level = 1;
        levelOne->ap = 0;
        auto due = std::make_unique<THeldentyp>(*levelOne);
        setAdventurePoints(*due, kLevelThirtyAp);

        HeroDocument document;
        std::uint32_t seed = 0;
        bool visible = false; // keeps the visibility from being optimised away
        const auto report = [&](const QString& what, const THeldentyp& start,
                                const std::function<void(THeldentyp&, RandomSource&)>& control) {
            const RunTimes t = measureRuns(kRuns, [&] {
                document.replaceHero(start);
                RandomSource rng(++seed);
                document.edit([&](THeldentyp& h) { control(h, rng); });
                visible ^= advancementControls(document.hero()).forget;
            });
            failures +=
                reportTimes(out, what.leftJustified(26) + name.leftJustified(28), t, limit) ? 0 : 1;
        };
        report(u"AP 43500 ab Stufe 1"_qs, *levelOne, [](THeldentyp& h, RandomSource&) {
            if (const auto offer = setAdventurePoints(h, kLevelThirtyAp))
                applyShift(h, *offer, offer->maxShift);
        });
        report(u"verdient 43500"_qs, *levelOne,
               [](THeldentyp& h, RandomSource&) { addEarnedAdventurePoints(h, kLevelThirtyAp); });
        report(u"Eigenschaft eingeben"_qs, *due,
               [](THeldentyp& h, RandomSource&) { setAttributeValue(h, GE, 14); });
        report(u"+ Eigenschaft"_qs, *due,
               [](THeldentyp& h, RandomSource&) { raiseAttribute(h, GE); });
        report(u"+ schlechte Eigenschaft"_qs, *due,
               [](THeldentyp& h, RandomSource& rng) { lowerBadQuality(h, AG, rng); });
        report(u"+ LE/AE, 29 Würfe"_qs, *due, [](THeldentyp& h, RandomSource& rng) {
            if (const auto split = growEnergy(h, rng))
                applyEnergySplit(h, *split, split->proposal);
        });
        report(u"umwandeln"_qs, *due,
               [](THeldentyp& h, RandomSource& rng) { convertToAstralEnergy(h, rng); });
        report(u"vergessen"_qs, *due, [](THeldentyp& h, RandomSource&) { forgetIncreases(h); });
        if (visible && name.isEmpty())
            out << '\n';
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    return heroBenchMain(argc, argv, measure);
}
