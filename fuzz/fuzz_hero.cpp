// Hero files (*.h42): what loads is written back, and the written file reads and writes again
// to the same bytes; the hero then rises a level, which must end whatever values it holds.
#include "hero/hero.h"
#include "hero/levelup.h"
#include "herosupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto hero = Fuzz::checkRoundTrip(
        Fuzz::lines(data, size),
        [](const QStringList& lines) -> std::optional<THeldentyp> {
            THeldentyp hero;
            if (!readHero(hero, lines, Fuzz::shippedTalents()))
                return std::nullopt;
            return hero;
        },
        heroLines);
    if (hero) {
        RandomSource rng(1);
        levelUp(*hero, 1, rng);
    }
    return 0;
}
