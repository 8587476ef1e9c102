// Hero type files (*.p42): what loads is written back, the written file reads and writes again
// to the same bytes, and a new hero can be made from the type and rise a level.
#include "hero/hero.h"
#include "hero/herotype.h"
#include "hero/levelup.h"
#include "herosupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto type = Fuzz::checkRoundTrip(
        Fuzz::lines(data, size),
        [](const QStringList& lines) -> std::optional<TPrototyp> {
            TPrototyp type;
            if (!readHeroType(type, lines, Fuzz::shippedTalents()))
                return std::nullopt;
            return type;
        },
        heroTypeLines);
    if (type) {
        THeldentyp hero;
        RandomSource rng(1);
        newHeroFromType(hero, *type, SuiteSettings{}, rng);
        levelUp(hero, 1, rng);
    }
    return 0;
}
