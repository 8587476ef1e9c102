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

// How a catalog file was found on the disk.
enum class ItemFileRead { Missing, Read, Unreadable };

// A catalog file as read from the disk: its state, its lines when it was read, and its path as
// shown to the user (may be empty).
struct ItemFileText {
    ItemFileRead state = ItemFileRead::Missing;
    QStringList lines;
    QString shownPath;
};
ItemFileText readItemFile(const QString& path);

// Without import the catalog is emptied and the local file read; with import the new file is
// read into the catalog, adding only items whose name is not there yet. A missing or unreadable
// file is an error. A fault inside the file (a weight that is no number) ends its reading; what
// was read so far stays, and the outcome has one note with the file and the line of the fault.
Outcome loadItemCatalog(ItemCatalog& catalog, const QString& base, bool collectValuables,
                        bool import);
// The same from a file's text.
Outcome readItemCatalog(ItemCatalog& catalog, const ItemFileText& file, bool collectValuables,
                        bool import);
// The 1-based line at which a fault ended the reading of a catalog; 0 when read to the end.
int itemFaultLine(const Outcome& read);
// Writes the local file atomically.
Outcome saveItemCatalog(const ItemCatalog& catalog, const QString& base);
// The lines saveItemCatalog writes.
QStringList itemCatalogLines(const ItemCatalog& catalog);

inline constexpr char16_t kItemsImportedMessage[] = u"Die neuen Gegenstände wurden importiert";

// What the start's merge did besides its messages.
struct ItemMerge {
    bool imported = false; // kItemsImportedMessage is due
    bool newFileDeleted = false;
};

// The hero generator's start: load the local file, import the new one, write the local file,
// and delete the new file only once its items are safely in the local file. An error (the new
// file is kept then) or a note is to be shown after the import message.
Loaded<ItemMerge> mergeNewItemsAtStart(ItemCatalog& catalog, const QString& base);

// The merge's decisions from the two files' texts, before anything is written: whether the
// local file is to be written (from the catalog), and whether the new file may go once that
// succeeded. base only names the files in the messages.
struct ItemMergePlan {
    Loaded<ItemMerge> result; // as due when the write succeeds
    bool writeLocal = false;
    bool deleteNew = false;
};
ItemMergePlan planItemMerge(ItemCatalog& catalog, const ItemFileText& local,
                            const ItemFileText& added, const QString& base);
