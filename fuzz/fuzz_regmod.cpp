// Fuzz target for regional modification files (Regmod\*.tmd): any bytes must load, describe
// and apply to a hero, whatever talents the hero holds.
#include "common/random.h"
#include "common/textfile.h"
#include "hero/academies.h"
#include "hero/localvalues.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList notes;
    const RegionalModification mod = parseRegionalModification(
        QStringLiteral("Fuzz.tmd"), TextFile::splitLines(TextFile::decode(bytes)), &notes);
    THeldentyp hero;
    for (int group = 1; group <= kTalentGroups; group += 2)
        appendTalent(hero, group, QStringLiteral("Talent (MU/KL/IN)"), 1);
    describeRegionalModification(hero, mod);
    LocalChoices choices;
    choices.regional = mod;
    RandomSource rng(static_cast<std::uint32_t>(size));
    finishHero(hero, choices, rng);
    return 0;
}
