// The item catalog's start-up merge of Daten\Gegenstände_lokal.dat and Daten\Gegenstände.dat.
// The first byte gives each file's state (missing, unreadable, read); the rest, split at the
// first NUL byte, is the local file and the new file. The merge never rewrites a local file
// it could not read whole, never lets the new file go before all its items are in the
// written catalog, and what it writes reads back as the catalog it holds.
#include "common/itemcatalog.h"
#include "fuzzsupport.h"

namespace {

ItemFileText fileText(int state, const QByteArray& bytes)
{
    const auto read = ItemFileRead(state % 3);
    return {read, read == ItemFileRead::Read ? Fuzz::lines(bytes) : QStringList()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = Fuzz::bytes(data + 1, size - 1);
    const qsizetype cut = rest.indexOf('\0');
    const ItemFileText local = fileText(data[0], cut < 0 ? rest : rest.left(cut));
    const ItemFileText added = fileText(data[0] / 3, cut < 0 ? QByteArray() : rest.mid(cut + 1));

    ItemCatalog catalog;
    const ItemMergePlan plan = planItemMerge(catalog, local, added, Fuzz::kBase);
    ItemCatalog localOnly;
    const Outcome localRead = readItemCatalog(localOnly, local, false, false);
    if (local.state == ItemFileRead::Unreadable || itemFaultLine(localRead) > 0)
        Fuzz::check(!plan.writeLocal, "a local file read in part is not rewritten");
    const Outcome& said = plan.result.outcome;
    Fuzz::check(!plan.deleteNew || (plan.writeLocal && said.ok() && !said.hasNotes() &&
                                    plan.result.value.imported),
                "the new file goes only after a clean import");
    if (plan.writeLocal || !said.messages().isEmpty() || plan.result.value.imported)
        Fuzz::check(local.state != ItemFileRead::Missing || added.state != ItemFileRead::Missing,
                    "nothing happens without files");

    if (plan.deleteNew) {
        ItemCatalog newOnly;
        (void)readItemCatalog(newOnly, added, false, false);
        for (const tgegenstand& item : newOnly.items) {
            bool kept = false;
            for (const tgegenstand& k : catalog.items)
                kept = kept || k.name == item.name;
            Fuzz::check(kept, "every new item is in the catalog");
        }
    }
    if (plan.writeLocal) {
        ItemCatalog again;
        const Outcome reread = readItemCatalog(
            again,
            {ItemFileRead::Read, Fuzz::lines(TextFile::encodeLines(itemCatalogLines(catalog)))},
            false, false);
        Fuzz::check(reread.ok() && !reread.hasNotes() && again.items.size() == catalog.items.size(),
                    "the written catalog reads back whole");
    }
    return 0;
}
