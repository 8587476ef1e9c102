// The birthplace menu's files: any bytes, read once as "Geodat\regionen.dat" and once as
// "Geodat\städte.dat" beside a fixed other file, give a menu of at most 101 regions, each with
// towns, or none.
#include "common/textfile.h"
#include "hero/birthplaces.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
    const QStringList regions = {QStringLiteral(":GA Garetien x"), QStringLiteral(":NO Nordhag n")};
    const QStringList towns = {QStringLiteral(":01 Eisholm (GA)"), QStringLiteral(":02 Hag (NO)")};
    for (const auto& menu :
         {birthplacesFromLines(lines, towns), birthplacesFromLines(regions, lines)}) {
        if (menu.size() > kMaxBirthplaceRegions)
            std::abort();
        for (const BirthplaceRegion& r : menu) {
            if (r.towns.isEmpty() || r.code.size() != 2)
                std::abort();
        }
    }
    return 0;
}
