// Hero type files (*.p42): what loads is written back, the written file reads and writes again
// to the same bytes, and a new hero can be made from the type and rise a level.
#include "hero/hero.h"
#include "hero/herorules.h"
#include "hero/herotype.h"
#include "herosupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto type = Fuzz::checkRoundTrip(
        Fuzz::inputFile(QStringLiteral("Heldentypen/typ.p42"), data, size),
        Fuzz::base() + QStringLiteral("Heldentypen/kopie.p42"),
        [](const QString& path) -> std::optional<TPrototyp> {
            TPrototyp type;
            if (!loadHeroType(type, path, Fuzz::shippedTalents()))
                return std::nullopt;
            return type;
        },
        [](const TPrototyp& type, const QString& path) { return saveHeroType(type, path).ok(); });
    if (type) {
        THeldentyp hero;
        RandomSource rng(1);
        newHeroFromType(hero, *type, SuiteSettings{}, rng);
        levelUp(hero, 1, rng);
    }
    return 0;
}
