// Fuzz target for warrior academy files (KriegerAka\*.tmd): any bytes must load, describe and
// apply to a hero, the academy number included.
#include "creation_fuzz.h"

#include "common/random.h"
#include "hero/academies.h"
#include "hero/localvalues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WarriorAcademy academy;
    (void)parseWarriorAcademy(academy, QStringLiteral("Fuzz.tmd"), fuzzLines(data, size));
    THeldentyp hero = fuzzHero(QStringLiteral("Talent"));
    hero.talentIncreasesPerLevel = -2147483647;
    describeWarriorAcademy(hero, academy);
    LocalChoices choices;
    choices.profession = QStringLiteral("Schmied");
    choices.warriorAcademy = academy;
    RandomSource rng(static_cast<std::uint32_t>(size));
    finishHero(hero, choices, rng);
    return 0;
}
