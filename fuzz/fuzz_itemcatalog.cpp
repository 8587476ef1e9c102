// Daten/Gegenstände_lokal.dat: what is read is written back, and the written file reads and
// writes again to the same bytes. The treasure and laboratory generators read the catalog too:
// any price text must give a value or the German message, never a crash, and every size of
// treasure and laboratory must come out of any catalog.
#include "common/itemcatalog.h"
#include "fuzzsupport.h"
#include "retorte/labgen.h"
#include "retorte/treasuregen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto catalog = Fuzz::checkRoundTrip(
        Fuzz::lines(data, size),
        [](const QStringList& lines) -> std::optional<ItemCatalog> {
            ItemCatalog catalog;
            if (!readItemCatalog(catalog, {ItemFileRead::Read, lines}, true, false))
                return std::nullopt;
            return catalog;
        },
        itemCatalogLines);
    if (!catalog)
        return 0;

    TBookData books;
    books.spells = {
        {QStringLiteral("Funkenregen (weit)"), QStringLiteral("elfisch"), QStringLiteral("Kampf")}};
    const BookNames names;
    const BookSources sources{books, names};
    RandomSource rng(1);
    for (int s = 0; s < 4; ++s)
        generateTreasure(*catalog, sources, rng, s);
    for (int s = 0; s < 3; ++s)
        generateLab(*catalog, sources, rng, s);
    for (const tgegenstand& item : catalog->items)
        itemValue(rng, item.price);
    return 0;
}
