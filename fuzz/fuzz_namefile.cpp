// Fuzz target for name files (*.dat of the names folder): any bytes must load, and every
// naming custom must compose names from whatever was loaded.
#include "common/random.h"
#include "common/textfile.h"
#include "names/names.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
    NameTable table;
    // The same lines under every custom's file name, and as the two regions Maraskan borrows.
    for (const char* file : {"land.dat", "zwerge.dat", "maraskan.dat", "nivesen.dat", "Novadis.dat",
                             "thorwal.dat", "almada.dat", "Gareth.dat"})
        table.lists << parseNameFile(QString::fromLatin1(file), lines);
    RandomSource rng(static_cast<std::uint32_t>(size));
    for (const tnamlist& slot : table.lists) {
        for (const bool male : {true, false})
            fullName(table, rng, slot.region, male, !male);
    }
    return 0;
}
