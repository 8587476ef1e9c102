/*
 * Reads the five geography files of the Geodat folder into TGeoDat's landscape, region, town,
 * place and river lists, and finds items in them by region and name. load reads the files in a
 * fixed order, each through its own reader, and keeps one GeoFileReport per file read. A failed
 * town file empties everything and stops loading, while other failures become notes and loading
 * goes on. Regions, places and rivers share the header-plus-outline shape handled by readOutlines.
 * search fills a capped list of kind-and-index hits, which item() and hitName() resolve back into
 * the lists.
 */
#include "geodat.h"

#include "geolines.h"

#include "common/paths.h"
#include "common/textfile.h"

#include <algorithm>

namespace {

struct FileInfo {
    const char16_t* name;
    const char16_t* message;
};

const FileInfo& infoOf(GeoFile file)
{
    static const std::array<FileInfo, 5> infos = {{
        {u"regionen.dat", u"Die Regionen konnten nicht gelesen werden!"},
        {u"index.dat", u"Die Landschaften konnten nicht gelesen werden!"},
        {u"staedte.dat", u"Die Städte konnten nicht gelesen werden!"},
        {u"orte.dat", u"Die Orte konnten nicht gelesen werden!"},
        {u"flüsse.dat", u"Die Flüsse konnten nicht gelesen werden!"},
    }};
    // The lookup uses the enum's integer value, so the array must keep GeoFile's order.
    return infos[static_cast<int>(file)];
}

GeoFileReport reportFor(GeoFile file)
{
    GeoFileReport report;
    report.file = file;
    return report;
}

GeoFileReport failed(GeoFileReport report, int line, const QString& detail)
{
    report.ok = false;
    report.line = line;
    report.message = QString::fromUtf16(infoOf(report.file).message);
    report.detail = detail;
    return report;
}

QString emptyLine(int line)
{
    return QStringLiteral("Zeile %1 ist leer.").arg(line);
}

QString beforeHeader(int line)
{
    return QStringLiteral("Zeile %1 steht vor der ersten Kopfzeile.").arg(line);
}

QString noLandscapeNumber(int line, const QString& text)
{
    return QStringLiteral("Zeile %1: \"%2\" ist keine Landschaftsnummer.").arg(line).arg(text);
}

// Characters 2 and 3 of a header line as a decimal number.
std::optional<int> headerNumber(const QString& line)
{
    // parseInteger allows blanks around the number, so " 5" reads as 5, while "5x" gives nullopt.
    return TextFile::parseInteger(line.mid(1, 2));
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Handed out by item() for a hit whose index lies outside its list, so callers still get a
// reference.
const TRegion kNoItem;

// A header of staedte.dat, orte.dat or flüsse.dat: the landscape in characters 2 and 3, then from
// character 5 the bracket rule; nullopt when there is no landscape number.
std::optional<TRegion> landscapeHeader(const QString& line)
{
    const auto landscape = headerNumber(line);
    if (!landscape)
        return std::nullopt;
    TRegion item;
    item.landscape = *landscape;
    // mid(4) skips the first character, the two digits and the one character after them.
    const GeoLines::Bracket b = GeoLines::splitBracket(line.mid(4));
    item.regionCodes = b.regionCodes;
    item.name = b.rest;
    return item;
}

// The shape of regionen.dat, orte.dat and flüsse.dat: a header line starts an item, every
// other line is one outline of it. An empty line, a header that cannot be read or an outline
// before the first header ends the reading; what was read stays.
template <typename IsHeader, typename MakeItem>
GeoFileReport readOutlines(GeoFile file, const QStringList& lines, QList<TRegion>& items,
                           IsHeader isHeader, MakeItem makeItem)
{
    // Items read before a failure stay in the caller's list. report.count counts headers only, and
    // line numbers start at 1.
    GeoFileReport report = reportFor(file);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = int(i + 1);
        // Tested first, so the header tests may read line[0]. An empty line ends the whole file.
        if (line.isEmpty())
            return failed(report, number, emptyLine(number));
        if (isHeader(line)) {
            std::optional<TRegion> item = makeItem(line);
            if (!item)
                return failed(report, number, noLandscapeNumber(number, line.mid(1, 2)));
            items.append(std::move(*item));
            ++report.count;
        } else if (items.isEmpty()) {
            return failed(report, number, beforeHeader(number));
        } else {
            items.last().polygons.append(GeoLines::integerPoints(line));
        }
    }
    return report;
}

} // namespace

QString GeoFileReport::text() const
{
    return detail.isEmpty() ? message : message + u'\n' + detail;
}

QString geoFileName(GeoFile file)
{
    return QString::fromUtf16(infoOf(file).name);
}

QString geoFilePath(const QString& base, GeoFile file)
{
    return suitePath(base, QStringLiteral("Geodat\\"), geoFileName(file));
}

// m_reports is left alone, so after a town failure the reports of the files read so far remain.
void TGeoDat::clear()
{
    landscapes = {};
    rivers.clear();
    regions.clear();
    places.clear();
    towns.clear();
    m_hits.clear();
    m_truncated = false;
    m_emptyWorld = false;
}

Outcome TGeoDat::load(const QString& base)
{
    clear();
    m_reports.clear();
    Outcome result;
    using Reader = GeoFileReport (TGeoDat::*)(const QStringList&);
    const std::array<std::pair<GeoFile, Reader>, 5> order = {{
        {GeoFile::Regionen, &TGeoDat::readRegions},
        {GeoFile::Index, &TGeoDat::readLandscapes},
        {GeoFile::Staedte, &TGeoDat::readTowns},
        {GeoFile::Orte, &TGeoDat::readPlaces},
        {GeoFile::Fluesse, &TGeoDat::readRivers},
    }};
    for (const auto& [file, reader] : order) {
        const auto lines = TextFile::readLines(geoFilePath(base, file));
        GeoFileReport report = reportFor(file);
        if (!lines)
            report = failed(report, 0,
                            QStringLiteral("Die Datei Geodat\\%1 fehlt oder kann nicht gelesen "
                                           "werden.")
                                .arg(geoFileName(file)));
        else
            report = (this->*reader)(*lines);
        m_reports.append(report);
        if (report.ok)
            continue;
        const QString shown = QStringLiteral("Geodat\\") + geoFileName(file);
        // A failed town file drops even the regions and landscapes already read, and marks the
        // world empty so search finds nothing. Loading stops before orte.dat and flüsse.dat, which
        // get no report.
        if (file == GeoFile::Staedte) {
            clear();
            m_emptyWorld = true;
            result.merge(Outcome::wordedFailure(report.text(), shown, report.line));
            break;
        }
        result.addWordedNote(report.text(), shown, report.line);
    }
    return result;
}

GeoFileReport TGeoDat::readRegions(const QStringList& lines)
{
    return readOutlines(
        GeoFile::Regionen, lines, regions, [](const QString& line) { return line[0] == u':'; },
        [](const QString& line) -> std::optional<TRegion> {
            TRegion region;
            region.regionCodes = line.mid(1, 2);
            // The name runs from character 5 to two characters before the end, and the last
            // character is the climate. ":ab Name m" gives codes "ab", name "Name" and climate 1;
            // 's' gives 2 and anything else 0. max stops the length going negative on short lines.
            region.name = line.mid(4, std::max<qsizetype>(0, line.size() - 4 - 2));
            const QChar climate = line.back();
            region.climate = climate == u'm' ? 1 : climate == u's' ? 2 : 0;
            return region;
        });
}

GeoFileReport TGeoDat::readLandscapes(const QStringList& lines)
{
    GeoFileReport report = reportFor(GeoFile::Index);
    int current = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = int(i + 1);
        if (line.isEmpty())
            return failed(report, number, emptyLine(number));
        // A header is two digits and a blank, and every other line is description text.
        if (line.size() >= 3 && isDigit(line[0]) && isDigit(line[1]) && line[2] == u' ') {
            const int nn = line.left(2).toInt();
            if (nn >= kLandscapeCount)
                return failed(report, number,
                              QStringLiteral("Zeile %1: Die Landschaft %2 gibt es nicht (0 bis "
                                             "26).")
                                  .arg(number)
                                  .arg(nn));
            current = nn;
            TRegion& landscape = landscapes[current];
            const GeoLines::Bracket b = GeoLines::splitBracket(line.mid(3));
            landscape.regionCodes = b.regionCodes;
            QString name = b.rest;
            // "Steppe 3" becomes "Steppe": trailing blanks and digits go.
            while (!name.isEmpty() && (name.back() == u' ' || isDigit(name.back())))
                name.chop(1);
            landscape.name = name;
            // A repeated number overwrites the earlier name and starts its text afresh.
            landscape.landscapeText.clear();
            ++report.count;
        } else {
            // Text before any header goes to landscape 0, where current starts. Each line adds a
            // trailing blank.
            landscapes[current].landscapeText += line + u' ';
        }
    }
    return report;
}

GeoFileReport TGeoDat::readTowns(const QStringList& lines)
{
    GeoFileReport report = reportFor(GeoFile::Staedte);
    bool wantPoints = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = int(i + 1);
        // Unlike the outline files, an empty line is skipped rather than ending the reading.
        if (line.isEmpty())
            continue;
        if (line[0] == u':') {
            std::optional<TRegion> town = landscapeHeader(line);
            if (!town)
                return failed(report, number, noLandscapeNumber(number, line.mid(1, 2)));
            // A blank before the bracket stays part of the name.
            town->ownIndex = int(towns.size());
            towns.append(std::move(*town));
            ++report.count;
            // Only the first line after a header is the town's outline. Later lines up to the next
            // header form its source info, joined by "\n\r".
            wantPoints = true;
        } else if (towns.isEmpty()) {
            return failed(report, number, beforeHeader(number));
        } else if (wantPoints) {
            towns.last().polygons.append(GeoLines::townPoints(line));
            wantPoints = false;
        } else {
            QString& info = towns.last().sourceInfo;
            if (!info.isEmpty())
                info += QStringLiteral("\n\r");
            info += line;
        }
    }
    return report;
}

GeoFileReport TGeoDat::readPlaces(const QStringList& lines)
{
    return readOutlines(
        GeoFile::Orte, lines, places, [](const QString& line) { return line[0] == u':'; },
        [](const QString& line) {
            std::optional<TRegion> place = landscapeHeader(line);
            if (place) {
                // What the bracket left ends in a blank and the flag: "1" for a named place.
                place->named = place->name.endsWith(u'1');
                // The last three characters go, or the whole name if it is shorter. The named flag
                // is read before the chop.
                place->name.chop(std::min<qsizetype>(3, place->name.size()));
            }
            return place;
        });
}

GeoFileReport TGeoDat::readRivers(const QStringList& lines)
{
    return readOutlines(
        GeoFile::Fluesse, lines, rivers, [](const QString& line) { return !isDigit(line[0]); },
        landscapeHeader);
}

int TGeoDat::findRegion(const QString& code) const
{
    // Searched from the end, so when several regions share a code the last one wins; -1 when none
    // has it.
    for (qsizetype i = regions.size() - 1; i >= 0; --i) {
        if (regions[i].regionCodes == code)
            return int(i);
    }
    return -1;
}

void TGeoDat::search(const TGeofilter& filter, const QString& text)
{
    m_hits.clear();
    m_truncated = false;
    if (m_emptyWorld)
        return;
    const QString needle = text.toLower();
    const int r = findRegion(filter.region);
    // Without a matching region, r is -1 and inRegion lets every item through. Otherwise an item
    // counts when its codes contain the region's code as a substring, so "ab" matches "xab".
    const QString code = r >= 0 ? regions[r].regionCodes : QString();
    const auto inRegion = [&](const TRegion& item) {
        return r < 0 || item.regionCodes.contains(code);
    };
    const auto matches = [&](const TRegion& item) {
        // Both sides are lowercased, so case is ignored, and empty text matches every item.
        return needle.isEmpty() || item.name.toLower().contains(needle);
    };
    const auto add = [&](GeoKind kind, qsizetype index) {
        // Past kMaxHits, further matches only set m_truncated, and every loop still runs to its
        // end.
        if (m_hits.size() < kMaxHits)
            m_hits.append({kind, int(index)});
        else
            m_truncated = true;
    };
    // Hits come in kind order: landscapes, places, rivers, towns.
    if (filter.kinds & TGeofilter::Landscapes) {
        for (int i = 0; i < kLandscapeCount; ++i) {
            if (inRegion(landscapes[i]) && matches(landscapes[i]))
                add(GeoKind::Landscape, i);
        }
    }
    if (filter.kinds & TGeofilter::Places) {
        for (qsizetype i = 0; i < places.size(); ++i) {
            const TRegion& p = places[i];
            // An unnamed place has no name to match, so it is listed only for an empty search
            // text.
            const bool listed = p.named ? matches(p) : needle.isEmpty();
            if (listed && inRegion(p))
                add(GeoKind::Place, i);
        }
    }
    if (filter.kinds & TGeofilter::Rivers) {
        for (qsizetype i = 0; i < rivers.size(); ++i) {
            if (inRegion(rivers[i]) && matches(rivers[i]))
                add(GeoKind::River, i);
        }
    }
    if (filter.kinds & TGeofilter::Towns) {
        for (qsizetype i = 0; i < towns.size(); ++i) {
            if (inRegion(towns[i]) && matches(towns[i]))
                add(GeoKind::Town, i);
        }
    }
}

const TRegion& TGeoDat::item(const GeoHit& hit) const
{
    // The generic lambda serves both the landscape array and the lists, and an out-of-range index
    // gives kNoItem.
    const auto from = [&](const auto& list) -> const TRegion& {
        return hit.index >= 0 && hit.index < int(list.size()) ? list[hit.index] : kNoItem;
    };
    switch (hit.kind) {
    case GeoKind::Place:
        return from(places);
    case GeoKind::Town:
        return from(towns);
    case GeoKind::Landscape:
        return from(landscapes);
    case GeoKind::River:
        return from(rivers);
    }
    return kNoItem;
}

QString TGeoDat::hitName(int i) const
{
    if (i < 0 || i >= hitCount())
        return {};
    return item(m_hits[i]).name;
}
