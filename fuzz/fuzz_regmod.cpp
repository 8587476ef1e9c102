// Fuzz target for regional modification files (Regmod\*.tmd): any bytes must load, describe
// and apply to a hero, whatever talents the hero holds.
#include "creation_fuzz.h"

#include "common/random.h"
#include "hero/academies.h"
#include "hero/localvalues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RegionalModification mod;
    (void)parseRegionalModification(mod, QStringLiteral("Fuzz.tmd"), fuzzLines(data, size));
    THeldentyp hero = fuzzHero(QStringLiteral("Talent (MU/KL/IN)"));
    describeRegionalModification(hero, mod);
    LocalChoices choices;
    choices.regional = mod;
    RandomSource rng(static_cast<std::uint32_t>(size));
    finishHero(hero, choices, rng);
    return 0;
}
