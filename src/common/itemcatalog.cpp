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
    if (!fields[3].trimmed().isEmpty()) {
        const auto weight = TextFile::parseInteger(fields[3]);
        if (!weight)
            return std::nullopt;
        item.weight = *weight;
    }
    item.category = fields[4];
    item.valuable = fields[5] == u"1";
    return item;
}

bool hasItemNamed(const ItemCatalog& catalog, const QString& name)
{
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

} // namespace

QString localItemFilePath(const QString& base)
{
    return suitePath(base, kItemFolder, QStringLiteral("Gegenstände_lokal.dat"));
}

QString newItemFilePath(const QString& base)
{
    return suitePath(base, kItemFolder, QStringLiteral("Gegenstände.dat"));
}

ItemFileLoad loadItemCatalog(ItemCatalog& catalog, const QString& base, bool collectValuables,
                             bool import)
{
    if (!import)
        catalog = ItemCatalog{};
    const QString path = import ? newItemFilePath(base) : localItemFilePath(base);
    if (!QFileInfo::exists(path))
        return {ItemFileRead::Missing};
    const auto lines = TextFile::readLines(path);
    if (!lines)
        return {ItemFileRead::Unreadable};

    qsizetype i = 0;
    for (; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line == kEndOfCategories)
            break;
        // A blank line is no category anyone could choose.
        if (!line.trimmed().isEmpty() && !catalog.categories.contains(line))
            catalog.categories << line;
    }
    for (++i; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.trimmed().isEmpty())
            continue;
        auto item = parseItem(line);
        if (!item)
            return {ItemFileRead::Read, int(i + 1)};
        if (import && hasItemNamed(catalog, item->name))
            continue;
        if (collectValuables && item->valuable)
            catalog.valuables << int(catalog.items.size());
        catalog.items << std::move(*item);
    }
    return {ItemFileRead::Read};
}

Outcome saveItemCatalog(const ItemCatalog& catalog, const QString& base)
{
    LineWriter out;
    for (const QString& category : catalog.categories)
        out.text(category);
    out.text(kEndOfCategories);
    for (const tgegenstand& item : catalog.items) {
        out.text(QStringList{item.name, item.note, item.price, QString::number(item.weight),
                             item.category,
                             item.valuable ? QStringLiteral("1") : QStringLiteral("0")}
                     .join(u';'));
    }
    return out.save(localItemFilePath(base));
}

ItemMergeResult mergeNewItemsAtStart(ItemCatalog& catalog, const QString& base)
{
    ItemMergeResult result;
    const QString localPath = nativePath(localItemFilePath(base));
    const QString newPath = nativePath(newItemFilePath(base));

    const ItemFileLoad local = loadItemCatalog(catalog, base, false, false);
    const ItemFileLoad added = loadItemCatalog(catalog, base, false, true);
    const bool haveNew = added.state == ItemFileRead::Read;
    const QString keptNew =
        haveNew ? QStringLiteral(" Die neuen Gegenstände bleiben in \"%1\".").arg(newPath)
                : QString();
    // Rewriting a local file that was not read to its end would lose the user's items.
    if (local.state == ItemFileRead::Unreadable) {
        result.error = QStringLiteral("Der Gegenstandskatalog \"%1\" kann nicht gelesen werden.")
                           .arg(localPath) +
                       keptNew;
        return result;
    }
    if (local.faultLine > 0) {
        result.error = QStringLiteral("Der Gegenstandskatalog \"%1\" hat in Zeile %2 ein Gewicht, "
                                      "das keine Zahl ist; er wird nicht neu geschrieben.")
                           .arg(localPath)
                           .arg(local.faultLine) +
                       keptNew;
        return result;
    }
    if (added.state == ItemFileRead::Unreadable) {
        result.error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(newPath);
        return result;
    }
    if (local.state == ItemFileRead::Missing && !haveNew)
        return result;
    if (!saveItemCatalog(catalog, base)) {
        result.error =
            QStringLiteral("Der Gegenstandskatalog \"%1\" kann nicht geschrieben werden.")
                .arg(localPath) +
            keptNew;
        return result;
    }
    if (!haveNew)
        return result;
    result.showImportMessage = true;
    if (added.faultLine > 0) {
        // The items behind the fault are not imported yet; the file stays for the user to mend.
        result.error =
            QStringLiteral("Die Datei \"%1\" hat in Zeile %2 ein Gewicht, das keine Zahl "
                           "ist; die Gegenstände davor wurden übernommen, die Datei "
                           "bleibt erhalten.")
                .arg(newPath)
                .arg(added.faultLine);
        return result;
    }
    // The local file was just written; the new file goes only once its items are kept there.
    if (QFileInfo::exists(localItemFilePath(base)))
        result.newFileDeleted = QFile::remove(newItemFilePath(base));
    return result;
}
