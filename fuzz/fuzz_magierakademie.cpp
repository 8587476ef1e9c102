// Fuzz target for mage academy files (MagierAka\*.mak): any bytes must load, describe and apply
// to a hero, house spells up to the hero's capacity included.
#include "creation_fuzz.h"

#include "common/random.h"
#include "hero/academies.h"
#include "hero/localvalues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MageAcademy academy;
    (void)parseMageAcademy(academy, QStringLiteral("Fuzz.mak"), fuzzLines(data, size));
    THeldentyp hero = fuzzHero(QStringLiteral("Talent (KL/IN/CH)"));
    hero.mageType = true;
    for (int i = 0; i < 290; ++i)
        appendSpell(hero, Tzauber{QString::number(i), {}, {}, -5, 1, 0, 0});
    describeMageAcademy(hero, academy);
    LocalChoices choices;
    choices.mageAcademy = academy;
    RandomSource rng(static_cast<std::uint32_t>(size));
    finishHero(hero, choices, rng);
    return 0;
}
