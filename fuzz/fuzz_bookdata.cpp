// Book data: the input, split at NUL bytes, becomes Daten\zauber.dat, Daten\talente.dat and
// Daten\städte.dat. Loading must not fail in memory, and a library drawn from whatever was
// loaded must end: learning lists that cannot be filled, towns that cannot be used and names
// that are all substrings of each other are what this looks for.
#include "fuzzsupport.h"
#include "retorte/bookgen.h"
#include "retorte/treasuregen.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts = Fuzz::bytes(data, size).split('\0');
    const auto text = [&](int part) {
        return CatalogText{CatalogText::Read, Fuzz::lines(parts.value(part))};
    };
    TBookData books;
    (void)readBookData(books, Fuzz::kBase, [&](const QString& path) {
        const QString file = QFileInfo(path).fileName();
        return text(file == u"zauber.dat" ? 0 : file == u"talente.dat" ? 1 : 2);
    });
    const BookNames names;
    const BookSources sources{books, names};
    for (quint32 seed = 0; seed < 4; ++seed) {
        RandomSource rng(seed);
        bookLines(generateLibrary(sources, rng, 3, 2, int(seed) * 33));
        magicItem(books, rng);
    }
    return 0;
}
