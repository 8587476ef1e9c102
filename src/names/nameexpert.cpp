/*
 * Builds the pick lists that the name expert offers for one loaded region, and joins the picked
 * entries into one name. Only Standard and Almada regions get lists. Almada adds by-names, and for
 * nobles it swaps the family names for the noble names.
 */
#include "names/nameexpert.h"

#include <algorithm>

namespace {

QStringList sortedEntries(QStringList entries)
{
    // Blank entries are dropped first. removeDuplicates compares exactly, so entries that differ
    // only in case both stay and sort next to each other.
    entries.removeIf([](const QString& e) { return e.trimmed().isEmpty(); });
    entries.removeDuplicates();
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

} // namespace

NameExpertLists nameExpertLists(const NameTable& table, const QString& region, bool male,
                                bool noble)
{
    NameExpertLists lists;
    const int slot = findRegion(table, region);
    if (slot < 0)
        return lists;
    const tnamlist& list = table.lists[slot];
    // Other customs build their surname part in surnamePart from drawn first names, so they get no
    // lists, and pickable stays false.
    if (list.kind != NamingCustom::Standard && list.kind != NamingCustom::Almada)
        return lists;
    lists.pickable = true;
    lists.hasByNames = list.kind == NamingCustom::Almada;
    lists.firstNames = sortedEntries(male ? list.maleFirstNames : list.femaleFirstNames);
    lists.surnames = sortedEntries(lists.hasByNames && noble ? list.nobleNames : list.familyNames);
    if (lists.hasByNames)
        lists.byNames = sortedEntries(male ? list.maleByNames : list.femaleByNames);
    return lists;
}

QStringList nameExpertRegions(const NameTable& table)
{
    QStringList regions;
    for (const tnamlist& list : table.lists)
        regions << list.region;
    return sortedEntries(regions);
}

QString composeExpertName(const QString& firstName, const QString& byName, const QString& surname)
{
    QStringList parts;
    // Each part is trimmed and empty parts are skipped. So "Ana", "" and " Ruiz " give "Ana Ruiz".
    for (const QString& part : {firstName, byName, surname}) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    return parts.join(u' ');
}
