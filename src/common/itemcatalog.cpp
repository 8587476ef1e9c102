/*
 * Reads, writes and merges the item catalog: category lines ended by "###", then one
 * semicolon-separated item per line. readItemFile only fetches a file's lines and its state.
 * readItemCatalog turns those lines into a catalog, either replacing it or, on import, adding only
 * items whose names it lacks. planItemMerge decides from both files' states and faults whether the
 * local file may be rewritten and the new file removed. mergeNewItemsAtStart carries out that plan
 * on disk and writes the local file before any delete.
 */
#include "common/itemcatalog.h"

#include "common/paths.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

const QString kItemFolder = QStringLiteral("Daten\\");
const QString kEndOfCategories = QStringLiteral("###");
constexpr int kItemFields = 6;

// name;note;price;weight;category;flag. Missing fields stay empty; the last field takes the
// rest of the line. nullopt when the weight is not a number (a reading error).
std::optional<tgegenstand> parseItem(const QString& line)
{
    QStringList fields;
    qsizetype from = 0;
    // At most five cuts are made. With "Seil;;3;12;Werkzeug;1;x" the sixth field is "1;x", which
    // is not "1", so that item is not valuable.
    while (fields.size() < kItemFields - 1) {
        const qsizetype cut = line.indexOf(u';', from);
        if (cut < 0)
            break;
        fields << line.mid(from, cut - from);
        from = cut + 1;
    }
    fields << line.mid(from);
    while (fields.size() < kItemFields)
        fields << QString();

    tgegenstand item;
    item.name = fields[0];
    item.note = fields[1];
    item.price = fields[2];
    // A blank weight leaves the item's default, and only text that does not parse stops the read.
    if (!fields[3].trimmed().isEmpty()) {
        const auto weight = TextFile::parseInteger(fields[3]);
        if (!weight)
            return std::nullopt;
        item.weight = *weight;
    }
    item.category = fields[4];
    // Only the exact text "1" marks an item valuable; " 1" or "2" do not.
    item.valuable = fields[5] == u"1";
    return item;
}

bool hasItemNamed(const ItemCatalog& catalog, const QString& name)
{
    // Exact, case-sensitive comparison over all items, including those added earlier from the same
    // file.
    for (const tgegenstand& item : catalog.items) {
        if (item.name == name)
            return true;
    }
    return false;
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Where the new file stays after a failure, for the end of its message.
QString keptNewNote(const ItemFileText& added, const QString& base)
{
    // Only a new file that was read is named, since only then does it hold items to keep.
    return added.state == ItemFileRead::Read
               ? QStringLiteral(" Die neuen Gegenstände bleiben in \"%1\".")
                     .arg(nativePath(newItemFilePath(base)))
               : QString();
}

} // namespace

QString localItemFilePath(const QString& base)
{
    return suitePath(base, kItemFolder, QStringLiteral("Gegenstände_lokal.dat"));
}

QString newItemFilePath(const QString& base)
{
    return suitePath(base, kItemFolder, QStringLiteral("Gegenstände.dat"));
}

ItemFileText readItemFile(const QString& path)
{
    const QString shown = nativePath(path);
    // Existence is checked before reading, so a file that is there but cannot be read is told
    // apart from a missing one.
    if (!QFileInfo::exists(path))
        return {ItemFileRead::Missing, {}, shown};
    auto lines = TextFile::readLines(path);
    if (!lines)
        return {ItemFileRead::Unreadable, {}, shown};
    return {ItemFileRead::Read, std::move(*lines), shown};
}

Outcome loadItemCatalog(ItemCatalog& catalog, const QString& base, bool collectValuables,
                        bool import)
{
    // Importing reads the new file into the catalog as it stands; otherwise the local file
    // replaces the catalog.
    return readItemCatalog(catalog,
                           readItemFile(import ? newItemFilePath(base) : localItemFilePath(base)),
                           collectValuables, import);
}

Outcome readItemCatalog(ItemCatalog& catalog, const ItemFileText& file, bool collectValuables,
                        bool import)
{
    // Without import the catalog is emptied before the file state is looked at, so a missing or
    // unreadable local file leaves it empty. On import the catalog stays untouched on failure.
    if (!import)
        catalog = ItemCatalog{};
    switch (file.state) {
    case ItemFileRead::Missing:
        return Outcome::wordedFailure(
            QStringLiteral("Der Gegenstandskatalog \"%1\" fehlt.").arg(file.shownPath),
            file.shownPath);
    case ItemFileRead::Unreadable:
        return Outcome::wordedFailure(
            QStringLiteral("Der Gegenstandskatalog \"%1\" kann nicht gelesen werden.")
                .arg(file.shownPath),
            file.shownPath);
    case ItemFileRead::Read:
        break;
    }

    // Every line up to "###" is a category. Without that line the whole file is categories, and
    // the item loop below starts past the end.
    qsizetype i = 0;
    for (; i < file.lines.size(); ++i) {
        const QString& line = file.lines.at(i);
        if (line == kEndOfCategories)
            break;
        // A blank line is no category anyone could choose.
        if (!line.trimmed().isEmpty() && !catalog.categories.contains(line))
            catalog.categories << line;
    }
    // i points at the "###" line or at the end, and ++i steps past it.
    for (++i; i < file.lines.size(); ++i) {
        const QString& line = file.lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        auto item = parseItem(line);
        // Items before the faulty line stay in the catalog. The note carries the 1-based line
        // number, which itemFaultLine reads back.
        if (!item)
            return Outcome::success().addNote(
                QStringLiteral("Ein Gewicht ist keine Zahl; der Rest wird nicht gelesen."),
                file.shownPath, int(i + 1));
        // On import, a name already in the catalog is skipped, whether it came from before or from
        // earlier in this same file.
        if (import && hasItemNamed(catalog, item->name))
            continue;
        // The index is taken before the append, so it is the new item's position in items.
        if (collectValuables && item->valuable)
            catalog.valuables << int(catalog.items.size());
        catalog.items << std::move(*item);
    }
    return Outcome::success();
}

int itemFaultLine(const Outcome& read)
{
    // readItemCatalog adds a note only for a faulty weight, so 0 stands for a full read or for a
    // missing or unreadable file.
    return read.ok() && read.hasNotes() ? read.notes().constFirst().line : 0;
}

Outcome saveItemCatalog(const ItemCatalog& catalog, const QString& base)
{
    return TextFile::writeLines(localItemFilePath(base), itemCatalogLines(catalog));
}

QStringList itemCatalogLines(const ItemCatalog& catalog)
{
    LineWriter out;
    for (const QString& category : catalog.categories)
        out.text(category);
    out.text(kEndOfCategories);
    // The weight is always written as a number, so a blank weight comes back as the item's default
    // number. The valuable flag comes back as 1 or 0.
    for (const tgegenstand& item : catalog.items) {
        out.text(QStringList{item.name, item.note, item.price, QString::number(item.weight),
                             item.category,
                             item.valuable ? QStringLiteral("1") : QStringLiteral("0")}
                     .join(u';'));
    }
    return out.lines();
}

Loaded<ItemMerge> mergeNewItemsAtStart(ItemCatalog& catalog, const QString& base)
{
    const ItemFileText local = readItemFile(localItemFilePath(base));
    const ItemFileText added = readItemFile(newItemFilePath(base));
    ItemMergePlan plan = planItemMerge(catalog, local, added, base);
    // There is nothing to write: either the plan refused with its message, or neither file exists.
    if (!plan.writeLocal)
        return plan.result;
    if (!saveItemCatalog(catalog, base)) {
        const QString localPath = nativePath(localItemFilePath(base));
        // The value is default-constructed here, whatever the plan had set.
        return {{},
                Outcome::wordedFailure(
                    QStringLiteral("Der Gegenstandskatalog \"%1\" kann nicht geschrieben werden.")
                            .arg(localPath) +
                        keptNewNote(added, base),
                    localPath)};
    }
    // The local file was just written; the new file goes only once its items are kept there.
    if (plan.deleteNew && QFileInfo::exists(localItemFilePath(base)))
        plan.result.value.newFileDeleted = QFile::remove(newItemFilePath(base));
    return plan.result;
}

ItemMergePlan planItemMerge(ItemCatalog& catalog, const ItemFileText& localText,
                            const ItemFileText& addedText, const QString& base)
{
    ItemMergePlan plan;
    Outcome& outcome = plan.result.outcome;
    // The paths are looked up on the disk; only a message needs them.
    const auto localPath = [&base] { return nativePath(localItemFilePath(base)); };
    const auto newPath = [&base] { return nativePath(newItemFilePath(base)); };

    // The local file replaces the catalog, then the new file adds the names it lacks. Both are
    // read before any check, so the catalog holds their items even when the plan is refused. A
    // missing or unreadable file gives fault 0 here; its state is checked below.
    const int localFault = itemFaultLine(readItemCatalog(catalog, localText, false, false));
    const int addedFault = itemFaultLine(readItemCatalog(catalog, addedText, false, true));
    const bool haveNew = addedText.state == ItemFileRead::Read;
    const auto keptNew = [&] { return keptNewNote(addedText, base); };
    // Rewriting a local file that was not read to its end would lose the user's items.
    if (localText.state == ItemFileRead::Unreadable) {
        outcome = Outcome::wordedFailure(
            QStringLiteral("Der Gegenstandskatalog \"%1\" kann nicht gelesen werden.")
                    .arg(localPath()) +
                keptNew(),
            localPath());
        return plan;
    }
    // A fault in the local file stops the merge, because rewriting it would drop the items after
    // the faulty line.
    if (localFault > 0) {
        outcome = Outcome::wordedFailure(
            QStringLiteral("Der Gegenstandskatalog \"%1\" hat in Zeile %2 ein Gewicht, "
                           "das keine Zahl ist; er wird nicht neu geschrieben.")
                    .arg(localPath())
                    .arg(localFault) +
                keptNew(),
            localPath(), localFault);
        return plan;
    }
    // This is checked after the local file, so a broken local file is reported first. Nothing is
    // written while the new file cannot be read.
    if (addedText.state == ItemFileRead::Unreadable) {
        outcome = Outcome::wordedFailure(
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(newPath()),
            newPath());
        return plan;
    }
    // With neither file there is nothing to save, and the catalog stays empty.
    if (localText.state == ItemFileRead::Missing && !haveNew)
        return plan;
    // From here on the local file is rewritten in the form itemCatalogLines gives, even when there
    // is no new file.
    plan.writeLocal = true;
    if (!haveNew)
        return plan;
    plan.result.value.imported = true;
    if (addedFault > 0) {
        // The items behind the fault are not imported yet; the file stays for the user to mend.
        outcome.addWordedNote(
            QStringLiteral("Die Datei \"%1\" hat in Zeile %2 ein Gewicht, das keine Zahl "
                           "ist; die Gegenstände davor wurden übernommen, die Datei "
                           "bleibt erhalten.")
                .arg(newPath())
                .arg(addedFault),
            newPath(), addedFault);
        return plan;
    }
    // Only a new file read to its end is removed, and only after mergeNewItemsAtStart has written
    // the local file.
    plan.deleteNew = true;
    return plan;
}
