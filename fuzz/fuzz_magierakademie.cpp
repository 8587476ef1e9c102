// Fuzz target for mage academy files (MagierAka\*.mak): any bytes must load, describe and apply
// to a hero, house spells up to the hero's capacity included.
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
    const MageAcademy academy = parseMageAcademy(
        QStringLiteral("Fuzz.mak"), TextFile::splitLines(TextFile::decode(bytes)), &notes);
    THeldentyp hero;
    hero.mageType = true;
    for (int group = 1; group <= kTalentGroups; group += 2)
        appendTalent(hero, group, QStringLiteral("Talent (KL/IN/CH)"), 1);
    for (int i = 0; i < 290; ++i)
        appendSpell(hero, Tzauber{QString::number(i), {}, {}, -5, 1, 0, 0});
    describeMageAcademy(hero, academy);
    LocalChoices choices;
    choices.mageAcademy = academy;
    RandomSource rng(static_cast<std::uint32_t>(size));
    finishHero(hero, choices, rng);
    return 0;
}
