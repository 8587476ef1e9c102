// libFuzzer target for the group file "Daten\gruppe.dat": any bytes give at most 11 heroes,
// and what was read writes back and reads again as the same number of complete heroes.
#include "common/textfile.h"
#include "gruppe/group.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const GroupRead read = parseGroup(TextFile::splitLines(TextFile::decode(bytes)));
    if (read.heroes.size() > kGroupCapacity || read.cut == read.note.isEmpty())
        __builtin_trap();
    const GroupRead again = parseGroup(groupLines(read.heroes));
    if (again.cut || again.heroes.size() != read.heroes.size())
        __builtin_trap();
    return 0;
}
