// libFuzzer target for "Daten\kraut.dat": any bytes load without writing outside a landscape's
// list, and every landscape then gives its candidates and searches without fault.
#include "common/textfile.h"
#include "wildnis/kraut.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TKraut herbs;
    (void)herbs.loadLines(TextFile::splitLines(TextFile::decode(bytes)));
    for (int t = 0; t < kTerrainFlagCount; ++t)
        herbs.setTerrain(t, (size >> (t % 8)) & 1);
    theldinfo hero;
    hero.name = QStringLiteral("Alrik");
    hero.attributes.fill(12);
    hero.talents.fill(7);
    hero.selected = true;
    RandomSource rng(static_cast<std::uint32_t>(size));
    for (int code : {0, 4, 13, 26, 27, 99, 105, -1}) {
        if (herbs.landscape(code).herbs.size() > kHerbsPerLandscape ||
            herbs.candidates(code).size() > kMaxHerbCandidates)
            __builtin_trap();
        herbs.occurrenceList(code);
        herbs.search(code, 3, {hero}, rng);
    }
    return 0;
}
