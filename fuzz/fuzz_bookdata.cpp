// Book data: the input, split at NUL bytes, becomes Daten\zauber.dat, Daten\talente.dat and
// Daten\städte.dat of a base folder. Loading must not fail in memory, and a library drawn from
// whatever was loaded must end: learning lists that cannot be filled, towns that cannot be
// used and names that are all substrings of each other are what this looks for.
#include "retorte/bookgen.h"
#include "retorte/treasuregen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const bool made = QDir(dir.path()).mkpath(QStringLiteral("Daten"));
    if (!made)
        return 0;
    const QString folder = dir.path() + QStringLiteral("/Daten/");
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    writeFile(folder + QStringLiteral("zauber.dat"), parts.value(0));
    writeFile(folder + QStringLiteral("talente.dat"), parts.value(1));
    writeFile(folder + QStringLiteral("städte.dat"), parts.value(2));

    TBookData books;
    loadBookData(books, dir.path() + u'/');
    const BookNames names;
    const BookSources sources{books, names};
    for (quint32 seed = 0; seed < 4; ++seed) {
        RandomSource rng(seed);
        bookLines(generateLibrary(sources, rng, 3, 2, int(seed) * 33));
        magicItem(books, rng);
    }
    return 0;
}
