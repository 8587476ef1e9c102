#pragma once

#include "common/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>

struct tgegenstand {
    QString name;
    QString note;  // kept and written back, used by no program
    QString price; // price text
    QString category;
    int weight = 0; // ounces ("Uz")
    bool valuable = false;
    friend bool operator==(const tgegenstand&, const tgegenstand&) = default;
};

struct ItemCatalog {
    QStringList categories; // no duplicates, in file order
    QList<tgegenstand> items;
    QList<int> valuables; // positions of the valuable items, when collected
};

// "Daten\Gegenstände_lokal.dat", the user's catalog, and "Daten\Gegenstände.dat", new items
// to merge into it; both at the fixed folder below the base folder.
QString localItemFilePath(const QString& base);
QString newItemFilePath(const QString& base);

enum class ItemFileRead { Missing, Read, Unreadable };

struct ItemFileLoad {
    ItemFileRead state = ItemFileRead::Missing;
    int faultLine = 0; // 1-based line at which a fault ended the reading; 0 when read to the end
};

// A catalog file as read from the disk: its state, and its lines when it was read.
struct ItemFileText {
    ItemFileRead state = ItemFileRead::Missing;
    QStringList lines;
};
ItemFileText readItemFile(const QString& path);

// Without import the catalog is emptied and the local file read; with import the new file is
// read into the catalog, adding only items whose name is not there yet. A fault inside the
// file (a weight that is no number) ends its reading; what was read so far stays.
ItemFileLoad loadItemCatalog(ItemCatalog& catalog, const QString& base, bool collectValuables,
                             bool import);
// The same from a file's text.
ItemFileLoad readItemCatalog(ItemCatalog& catalog, const ItemFileText& file, bool collectValuables,
                             bool import);
// Writes the local file atomically.
Outcome saveItemCatalog(const ItemCatalog& catalog, const QString& base);
// The lines saveItemCatalog writes.
QStringList itemCatalogLines(const ItemCatalog& catalog);

inline constexpr char16_t kItemsImportedMessage[] = u"Die neuen Gegenstände wurden importiert";

struct ItemMergeResult {
    bool showImportMessage = false; // kItemsImportedMessage is due
    bool newFileDeleted = false;
    QString error; // German, to be shown; the new file is kept whenever this is set
};

// The hero generator's start: load the local file, import the new one, write the local file,
// and delete the new file only once its items are safely in the local file.
ItemMergeResult mergeNewItemsAtStart(ItemCatalog& catalog, const QString& base);

// The merge's decisions from the two files' texts, before anything is written: whether the
// local file is to be written (from the catalog), and whether the new file may go once that
// succeeded. base only names the files in the messages.
struct ItemMergePlan {
    ItemMergeResult result; // as due when the write succeeds
    bool writeLocal = false;
    bool deleteNew = false;
};
ItemMergePlan planItemMerge(ItemCatalog& catalog, const ItemFileText& local,
                            const ItemFileText& added, const QString& base);
