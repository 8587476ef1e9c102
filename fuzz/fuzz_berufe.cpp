// Fuzz target for the professions file (Daten\berufe.dat): any bytes must load, and a hero must
// finish with any profession read from them.
#include "creation_fuzz.h"

#include "common/random.h"
#include "hero/academies.h"
#include "hero/localvalues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList professions = parseProfessions(TextFile::splitLines(TextFile::decode(bytes)));
    RandomSource rng(static_cast<std::uint32_t>(size));
    for (const QString& profession : professions.mid(0, 30)) {
        THeldentyp hero;
        LocalChoices choices;
        choices.profession = profession;
        choices.skillValue = 5;
        finishHero(hero, choices, rng);
    }
    return 0;
}
