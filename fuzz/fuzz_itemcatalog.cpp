// The item catalog as the treasure and laboratory generators read it: the input becomes
// Daten\Gegenstände_lokal.dat. Any price text must give a value or the German message, never
// a crash, and every size of treasure and laboratory must come out of any catalog.
#include "common/itemcatalog.h"
#include "retorte/labgen.h"
#include "retorte/treasuregen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const bool made = QDir(dir.path()).mkpath(QStringLiteral("Daten"));
    if (!made)
        return 0;
    const QString base = dir.path() + u'/';
    {
        QFile f(localItemFilePath(base));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ItemCatalog catalog;
    loadItemCatalog(catalog, base, true, false);

    TBookData books;
    books.spells = {
        {QStringLiteral("Funkenregen (weit)"), QStringLiteral("elfisch"), QStringLiteral("Kampf")}};
    const BookNames names;
    const BookSources sources{books, names};
    RandomSource rng(1);
    for (int s = 0; s < 4; ++s)
        generateTreasure(catalog, sources, rng, s);
    for (int s = 0; s < 3; ++s)
        generateLab(catalog, sources, rng, s);
    for (const tgegenstand& item : catalog.items)
        itemValue(rng, item.price);
    return 0;
}
