// libFuzzer target for "Daten\feiertage.dat" and "Daten\termine.dat": any bytes parse into a
// list (or none), and every entry's coverage is decided for every day of two years.
#include "common/textfile.h"
#include "reise/feiertage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<Tftag> entries = parseDayList(TextFile::splitLines(TextFile::decode(bytes)));
    for (const Tftag& e : entries) {
        for (int year : {-7, 30}) {
            for (int t = 1; t <= 365; ++t)
                coversDay(e, t, year);
        }
    }
    namesOnDate(entries, 5, 13, 0);
    dayListLines(entries);
    return 0;
}
