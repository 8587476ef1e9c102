#include "hero/birthplaces.h"

#include "common/paths.h"
#include "common/textfile.h"

#include <QCollator>

#include <algorithm>

namespace {

// ":GA Garetien xy": the code in characters 2 and 3, the name from character 5 with the last
// two characters dropped.
constexpr int kShortestRegionLine = 6;
// ":01 Eisholm (FK)": the name from character 5 up to the sixth-last, the code in the third-
// and second-last characters.
constexpr int kShortestTownLine = 10;

} // namespace

QList<BirthplaceRegion> birthplacesFromLines(const QStringList& regionLines,
                                             const QStringList& townLines)
{
    QList<BirthplaceRegion> regions;
    for (const QString& line : regionLines) {
        if (!line.startsWith(u':'))
            continue;
        if (line.size() < kShortestRegionLine)
            break;
        if (regions.size() == kMaxBirthplaceRegions)
            break;
        regions.push_back({line.mid(1, 2), line.mid(4, line.size() - 6), {}});
    }
    for (const QString& line : townLines) {
        if (!line.startsWith(u':'))
            continue;
        if (line.size() < kShortestTownLine)
            break;
        const QString code = line.mid(line.size() - 3, 2);
        const auto region =
            std::find_if(regions.begin(), regions.end(),
                         [&code](const BirthplaceRegion& r) { return r.code == code; });
        if (region != regions.end())
            region->towns << line.mid(4, line.size() - 9);
    }
    QCollator collator{QLocale(QLocale::German)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (BirthplaceRegion& r : regions)
        std::sort(r.towns.begin(), r.towns.end(), collator);
    regions.removeIf([](const BirthplaceRegion& r) { return r.towns.isEmpty(); });
    return regions;
}

QList<BirthplaceRegion> loadBirthplaces(const QString& base)
{
    return readBirthplaces(base).value;
}

Loaded<QList<BirthplaceRegion>> readBirthplaces(const QString& base)
{
    const QString folder = QStringLiteral("Geodat\\");
    const auto read = [&](const QString& name) {
        return TextFile::readFileLines(suitePath(base, folder, name), folder + name);
    };
    const TextFile::FileLines regions = read(QStringLiteral("regionen.dat"));
    const TextFile::FileLines towns = read(QStringLiteral("städte.dat"));
    Loaded<QList<BirthplaceRegion>> result;
    result.value = birthplacesFromLines(regions.lines, towns.lines);
    // The menu is only a help: the program goes on without what could not be read.
    result.outcome.mergeAsNotes(regions.outcome).mergeAsNotes(towns.outcome);
    return result;
}
