// Hero files (*.h42): what loads is written back, and the written file reads and writes again
// to the same bytes; the hero then rises a level, which must end whatever values it holds.
#include "hero/hero.h"
#include "hero/herorules.h"
#include "herosupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto hero = Fuzz::checkRoundTrip(
        Fuzz::inputFile(QStringLiteral("Helden/held.h42"), data, size),
        Fuzz::base() + QStringLiteral("Helden/kopie.h42"),
        [](const QString& path) -> std::optional<THeldentyp> {
            THeldentyp hero;
            if (!loadHero(hero, path, Fuzz::shippedTalents()))
                return std::nullopt;
            return hero;
        },
        [](const THeldentyp& hero, const QString& path) { return saveHero(hero, path).ok(); });
    if (hero) {
        RandomSource rng(1);
        levelUp(*hero, 1, rng);
    }
    return 0;
}
