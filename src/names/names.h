#pragma once

#include "common/outcome.h"
#include "common/random.h"

#include <QList>
#include <QString>
#include <QStringList>

// Random personal names by region, gender and nobility. Each region is one name file; the
// file's name selects the naming custom that composes a full name from its lists.

enum class NamingCustom {
    Standard = 0, // first name and family name
    Dwarf = 1,    // ", Sohn des" / ", Tochter des" and the father's first name
    Maraskan = 2, // composite first name, no surname
    Nivesen = 3,  // "aus" and a parent's first name with "s Stamm"
    Novadi = 4,   // "ben" / "saba" and the father's first name
    Thorwal = 5,  // the parent's first name with "son", "dotter" or "dottir"
    Almada = 6,   // first name with a by-name; noble name or family name
};

// One loaded name file.
struct tnamlist {
    NamingCustom kind = NamingCustom::Standard;
    QStringList maleFirstNames;   // "---MVornamen---"
    QStringList femaleFirstNames; // "---WVornamen---"
    QStringList familyNames;      // "---Nachnamen---"
    QStringList nobleNames;       // "---Adelig---"
    QStringList maleByNames;      // "---MBeinamen---"
    QStringList femaleByNames;    // "---WBeinamen---"
    QString region;               // the file name without its extension
};

struct NameTable {
    static constexpr int kMaxLists = 51;
    QList<tnamlist> lists;
};

// The custom that a file name selects, compared without regard to case.
NamingCustom namingCustomOf(const QString& fileName);
// One name file from its lines: entries in file order, empty lines included; lines before
// the first section marker are ignored.
tnamlist parseNameFile(const QString& fileName, const QStringList& lines);

// Empties the table and loads every "*.dat" of folder (a platform path), in the fixed order
// of filesWithExtension, so that a seed gives the same names on every machine. Past the
// table's capacity, and for files that cannot be read, the outcome carries a note.
Outcome loadNameFiles(NameTable& table, const QString& folder);
void freeNameFiles(NameTable& table);

// The index of region in lists, compared exactly; the last of several matches; -1 if none.
int findRegion(const NameTable& table, const QString& region);

// Empty when the region is not loaded. Empty lists give empty parts and draw nothing.
QString firstName(const NameTable& table, RandomSource& rng, const QString& region, bool male);
// The surname part, which may begin with its own separator (a blank or a comma).
QString surnamePart(const NameTable& table, RandomSource& rng, const QString& region, bool male,
                    bool noble);
QString fullName(const NameTable& table, RandomSource& rng, const QString& region, bool male,
                 bool noble);
