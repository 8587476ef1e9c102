// libFuzzer target for "Daten\begegnungen.dat": any bytes load without writing outside a table,
// and every landscape's table then rolls encounters and hunts without fault.
#include "common/textfile.h"
#include "encounters/begegnungen.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TBegegnungen tables;
    (void)tables.loadLines(TextFile::splitLines(TextFile::decode(bytes)));
    RandomSource rng(static_cast<std::uint32_t>(size));
    const Hunter hunter{QStringLiteral("Alrik"),
                        [](int, RandomSource& r) { return r.draw(2) == 0; }};
    for (int code : {0, 5, 17, 26, 27, 105, -3}) {
        const Tbegegnung& table = tables.landscape(code);
        if (table.entryCount() > kEncountersPerLandscape)
            __builtin_trap();
        for (int day = 0; day < 4; ++day)
            tables.rollEncounters(code, rng);
        tables.gameList(code);
        tables.hunt(code, 3, 5, {hunter}, rng);
    }
    return 0;
}
