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
    QList<theldinfo> heroes;
    const Outcome read = parseGroup(heroes, TextFile::splitLines(TextFile::decode(bytes)));
    if (heroes.size() > kGroupCapacity || !read.ok())
        __builtin_trap();
    QList<theldinfo> again;
    if (parseGroup(again, groupLines(heroes)).hasNotes() || again.size() != heroes.size())
        __builtin_trap();
    return 0;
}
