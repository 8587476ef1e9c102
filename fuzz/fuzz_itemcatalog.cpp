// Daten/Gegenstände_lokal.dat: what is read is written back, and the written file reads and
// writes again to the same bytes.
#include "common/itemcatalog.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The catalog is always read from and written to its own place in the base folder.
    const QString path = Fuzz::inputFile(QStringLiteral("Daten/Gegenstände_lokal.dat"), data, size);
    Fuzz::checkRoundTrip(
        path, path,
        [](const QString&) -> std::optional<ItemCatalog> {
            ItemCatalog catalog;
            if (loadItemCatalog(catalog, Fuzz::base(), true, false).state != ItemFileRead::Read)
                return std::nullopt;
            return catalog;
        },
        [](const ItemCatalog& catalog, const QString&) {
            return saveItemCatalog(catalog, Fuzz::base());
        });
    return 0;
}
