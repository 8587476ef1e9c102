/*
 * Loads name files into a NameTable and draws random names from them. Each file becomes one
 * tnamlist: marker lines sort the following lines into its sections, and its file name fixes both
 * the region key and the naming custom. firstName and surnamePart find the region with findRegion
 * and draw from its lists through the shared RandomSource. Several customs call firstName again
 * for a parent, so the sequence of draws, and with it the names a seed gives, depends on the
 * custom. fullName joins the two parts with the right separator.
 */
#include "names/names.h"

#include "common/paths.h"
#include "common/textfile.h"

#include <QDir>

namespace {

struct CustomFile {
    const char16_t* fileName;
    NamingCustom custom;
};

// namingCustomOf lowercases the file name before comparing, so these entries must be lowercase.
// Any file not listed here is Standard.
constexpr CustomFile kCustomFiles[] = {
    {u"zwerge.dat", NamingCustom::Dwarf},    {u"maraskan.dat", NamingCustom::Maraskan},
    {u"nivesen.dat", NamingCustom::Nivesen}, {u"novadis.dat", NamingCustom::Novadi},
    {u"thorwal.dat", NamingCustom::Thorwal}, {u"almada.dat", NamingCustom::Almada},
};

// A marker must be the whole line, exactly. The pointer into list lets parseNameFile append the
// following lines to that section.
QStringList* sectionOf(tnamlist& list, const QString& line)
{
    if (line == u"---Nachnamen---")
        return &list.familyNames;
    if (line == u"---MVornamen---")
        return &list.maleFirstNames;
    if (line == u"---WVornamen---")
        return &list.femaleFirstNames;
    if (line == u"---Adelig---")
        return &list.nobleNames;
    if (line == u"---MBeinamen---")
        return &list.maleByNames;
    if (line == u"---WBeinamen---")
        return &list.femaleByNames;
    return nullptr;
}

// An empty list draws nothing, so it never asks the source for a draw over zero values.
QString drawFrom(const QStringList& list, RandomSource& rng)
{
    if (list.isEmpty())
        return {};
    return list[rng.draw(static_cast<int>(list.size()))];
}

const tnamlist* slotOf(const NameTable& table, const QString& region)
{
    const int slot = findRegion(table, region);
    return slot < 0 ? nullptr : &table.lists[slot];
}

} // namespace

NamingCustom namingCustomOf(const QString& fileName)
{
    const QString lower = fileName.toLower();
    for (const CustomFile& f : kCustomFiles) {
        if (lower == QStringView(f.fileName))
            return f.custom;
    }
    return NamingCustom::Standard;
}

tnamlist parseNameFile(const QString& fileName, const QStringList& lines)
{
    tnamlist list;
    list.kind = namingCustomOf(fileName);
    // Cuts the last four characters, the ".dat" extension, so "thorwal.dat" becomes region
    // "thorwal". A name shorter than four characters gives an empty region.
    list.region = fileName.chopped(std::min<qsizetype>(4, fileName.size()));
    QStringList* section = nullptr;
    for (const QString& line : lines) {
        // The marker line itself is not stored. A marker that repeats appends to the same list
        // again.
        if (QStringList* marked = sectionOf(list, line))
            section = marked;
        else if (section)
            section->append(line);
    }
    return list;
}

Outcome loadNameFiles(NameTable& table, const QString& folder)
{
    // The table is emptied first, so an empty or unreadable folder leaves no lists from an earlier
    // load.
    freeNameFiles(table);
    Outcome result;
    const QStringList files = filesWithExtension(folder, QStringLiteral(".dat"));
    if (files.isEmpty()) {
        // Without lists every name is the fallback: say so rather than leave the user puzzling.
        result.addWordedNote(QStringLiteral("Im Ordner \"%1\" liegen keine Namensdateien "
                                            "(*.dat); ohne sie bekommt jede Person denselben "
                                            "Ersatznamen.")
                                 .arg(QDir::toNativeSeparators(QDir(folder).dirName())),
                             folder);
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        // For example, with 55 files, the file at index 51 is named in the note and 55 − 51 − 1 =
        // 3 more are counted.
        if (table.lists.size() == NameTable::kMaxLists) {
            result.addWordedNote(
                QStringLiteral("Es können nur %1 Namensdateien geladen werden; "
                               "\"%2\" und %3 weitere Datei(en) bleiben unberücksichtigt.")
                    .arg(NameTable::kMaxLists)
                    .arg(files[i])
                    .arg(files.size() - i - 1),
                files[i]);
            break;
        }
        const auto lines = TextFile::readLines(QDir(folder).filePath(files[i]));
        if (!lines) {
            result.addWordedNote(
                QStringLiteral("Die Namensdatei \"%1\" kann nicht gelesen werden.").arg(files[i]),
                files[i]);
            // An unreadable file is skipped, so the files after it move up one slot in the table.
            continue;
        }
        table.lists << parseNameFile(files[i], *lines);
    }
    return result;
}

void freeNameFiles(NameTable& table)
{
    table.lists.clear();
}

int findRegion(const NameTable& table, const QString& region)
{
    // The search walks backwards, so the last of several files with the same region wins.
    for (qsizetype i = table.lists.size() - 1; i >= 0; --i) {
        if (table.lists[i].region == region)
            return static_cast<int>(i);
    }
    return -1;
}

QString firstName(const NameTable& table, RandomSource& rng, const QString& region, bool male)
{
    const tnamlist* list = slotOf(table, region);
    if (!list)
        return {};
    QString name = drawFrom(male ? list->maleFirstNames : list->femaleFirstNames, rng);
    switch (list->kind) {
    // The region's own entry is drawn first and becomes the second half. Then a draw of 2 picks
    // the region whose first name goes in front. If that region is not loaded, the prefix is
    // empty.
    case NamingCustom::Maraskan: {
        // The composite's first half comes from another region's file; those files are never
        // Maraskan files themselves, so this does not recurse further.
        const QString other =
            rng.draw(2) == 0 ? QStringLiteral("Gareth") : QStringLiteral("Novadis");
        name.prepend(firstName(table, rng, other, male));
        break;
    }
    case NamingCustom::Almada: {
        const QStringList& byNames = male ? list->maleByNames : list->femaleByNames;
        // The by-name is added only when the list has entries, so no trailing blank is left.
        if (!byNames.isEmpty())
            name += u' ' + drawFrom(byNames, rng);
        break;
    }
    default:
        break;
    }
    return name;
}

QString surnamePart(const NameTable& table, RandomSource& rng, const QString& region, bool male,
                    bool noble)
{
    const tnamlist* list = slotOf(table, region);
    if (!list)
        return {};
    // Drawn for every custom, including those that return something else, so each surname call
    // spends this draw first.
    const QString family = drawFrom(list->familyNames, rng);
    switch (list->kind) {
    case NamingCustom::Standard:
        return family;
    case NamingCustom::Dwarf:
        return (male ? QStringLiteral(", Sohn des ") : QStringLiteral(", Tochter des ")) +
               firstName(table, rng, region, true);
    case NamingCustom::Maraskan:
        return {};
    case NamingCustom::Nivesen: {
        // Draw values 0 and 1 out of 4 pick a father, 2 and 3 a mother.
        const bool parentMale = rng.draw(4) < 2;
        return QStringLiteral(" aus ") + firstName(table, rng, region, parentMale) +
               QStringLiteral("s Stamm");
    }
    case NamingCustom::Novadi:
        return (male ? QStringLiteral(" ben ") : QStringLiteral(" saba ")) +
               firstName(table, rng, region, true);
    case NamingCustom::Thorwal: {
        // The first draw picks the parent's gender. For daughters, a second draw of 10 that
        // returns 0 picks "dottir".
        const QString parent = firstName(table, rng, region, rng.draw(2) == 0);
        if (male)
            return u' ' + parent + QStringLiteral("son");
        return u' ' + parent +
               (rng.draw(10) == 0 ? QStringLiteral("dottir") : QStringLiteral("dotter"));
    }
    case NamingCustom::Almada:
        return drawFrom(noble ? list->nobleNames : list->familyNames, rng);
    }
    return family;
}

QString fullName(const NameTable& table, RandomSource& rng, const QString& region, bool male,
                 bool noble)
{
    const QString first = firstName(table, rng, region, male);
    const QString surname = surnamePart(table, rng, region, male, noble);
    if (surname.isEmpty())
        return first;
    // For example, a Dwarf part ", Sohn des X" is joined directly, while a Standard family name
    // gets a blank before it.
    if (surname.startsWith(u' ') || surname.startsWith(u','))
        return first + surname;
    return first + u' ' + surname;
}
