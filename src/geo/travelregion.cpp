/*
 * Turns a search hit into a travel region code and a list of the political regions it lies in.
 * Before the dates on which they exist, the regions "DR" and "NA" are folded into "WE" and "NO".
 * choose ties the steps together: it takes the code from travelRegionCode, collects the regions
 * with matchingRegions, orders them with displayOrder and keeps the earlier selection when it is
 * listed. outlinedRegions applies the same date rule to drawing.
 */
#include "travelregion.h"

#include <algorithm>

namespace TravelRegion {

QString kindMark(GeoKind kind)
{
    switch (kind) {
    case GeoKind::Place:
        return QStringLiteral(" [O]");
    case GeoKind::Town:
        return QStringLiteral(" [S]");
    case GeoKind::Landscape:
        return QStringLiteral(" [L]");
    case GeoKind::River:
        return QStringLiteral(" [F]");
    }
    return {};
}

QString listText(const TGeoDat& geo, const GeoHit& hit)
{
    return geo.item(hit).name + kindMark(hit.kind);
}

QString caption(const TGeoDat& geo, int code)
{
    // Town codes are 100 or more and landscape codes below kLandscapeCount; a negative code is
    // shown as "Landschaft -1".
    if (code >= 100)
        return QStringLiteral("In der Stadt");
    const QString name = code >= 0 && code < TGeoDat::kLandscapeCount
                             ? geo.landscapes[size_t(code)].name
                             : QString();
    return name.isEmpty() ? QStringLiteral("Landschaft %1").arg(code) : name;
}

int travelRegionCode(const TGeoDat& geo, const GeoHit& hit)
{
    switch (hit.kind) {
    case GeoKind::Landscape:
        return hit.index;
    case GeoKind::Town: {
        const TRegion& town = geo.item(hit);
        // ownIndex 3 in landscape 5 gives 3 * 100 + 5 + 100 = 405, so every town code is at least
        // 100, which caption relies on.
        return town.ownIndex * 100 + town.landscape + 100;
    }
    case GeoKind::Place:
    case GeoKind::River:
        return geo.item(hit).landscape;
    }
    return -1;
}

bool regionExists(const QString& code, const SuiteDate& date)
{
    // In year 22 the region counts only from month 11 on.
    if (code == u"DR")
        return date.year > 22 || (date.year == 22 && date.month > 10);
    if (code == u"NA")
        return date.year > 23;
    return true;
}

QString regionOnDate(const QString& code, const SuiteDate& date)
{
    if (regionExists(code, date))
        return code;
    // Only "DR" and "NA" can fail regionExists, so every other code has already returned above.
    return code == u"DR" ? QStringLiteral("WE") : QStringLiteral("NO");
}

QString outlinedWith(const QString& code, const SuiteDate& date)
{
    if (code == u"WE" && !regionExists(QStringLiteral("DR"), date))
        return QStringLiteral("DR");
    if (code == u"NO" && !regionExists(QStringLiteral("NA"), date))
        return QStringLiteral("NA");
    return {};
}

QList<int> outlinedRegions(const TGeoDat& geo, int selectedRegion, const SuiteDate& date)
{
    if (selectedRegion < 0 || selectedRegion >= geo.regions.size())
        return {};
    QList<int> indices{selectedRegion};
    // A region's regionCodes holds just its own code.
    const QString with = outlinedWith(geo.regions[selectedRegion].regionCodes, date);
    const int other = with.isEmpty() ? -1 : geo.findRegion(with);
    if (other >= 0)
        indices.append(other);
    return indices;
}

QList<RegionEntry> matchingRegions(const TGeoDat& geo, const QString& regionCodes,
                                   const SuiteDate& date)
{
    QList<RegionEntry> entries;
    // For " GA TB" (size 6) i runs 0, 1, 2 and reads "GA", "TB" and a last piece past the end that
    // is shorter than two characters; a code that finds no region fails the index test below.
    for (qsizetype i = 0; i <= regionCodes.size() / 3; ++i) {
        const QString code = regionOnDate(regionCodes.mid(3 * i + 1, 2), date);
        const int index = geo.findRegion(code);
        // Two codes can lead to one region, for example "DR" and "WE" both to "WE" before month 11
        // of year 22, so each index is kept only once.
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const RegionEntry& e) { return e.index == index; });
        if (index >= 0 && !listed)
            entries.append({geo.regions[index].name, index});
    }
    return entries;
}

Choice choose(const TGeoDat& geo, std::optional<GeoHit> hit, const SuiteDate& date,
              int selectedRegion)
{
    Choice c;
    c.selectedRegion = selectedRegion;
    if (!hit)
        return c;
    c.code = travelRegionCode(geo, *hit);
    const QList<RegionEntry> found = matchingRegions(geo, geo.item(*hit).regionCodes, date);
    QStringList names;
    for (const RegionEntry& e : found)
        names << e.name;
    for (const int i : displayOrder(names))
        c.regions.append(found[i]);
    if (c.regions.isEmpty())
        return c;
    c.row = 0;
    for (qsizetype i = 0; i < c.regions.size(); ++i) {
        // When the earlier region is not in the list, the first row stays selected and
        // selectedRegion follows it.
        if (c.regions[i].index == selectedRegion)
            c.row = int(i);
    }
    c.selectedRegion = c.regions[c.row].index;
    return c;
}

namespace {

// Lower case without accents; "ß" as "ss".
QString sortKey(const QString& text)
{
    // NFKD splits "Ö" into "o" plus a combining mark, which the loop drops; "ß" does not
    // decompose, hence its own replacement.
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c == u'ß')
            key += QStringLiteral("ss");
        else if (c.category() != QChar::Mark_NonSpacing)
            key += c;
    }
    return key;
}

} // namespace

QList<int> displayOrder(const QStringList& texts)
{
    QStringList keys;
    keys.reserve(texts.size());
    for (const QString& t : texts)
        keys << sortKey(t);
    QList<int> order(texts.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Sorting indices rather than texts lets the caller reorder parallel lists; stable_sort keeps
    // equal keys in input order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    return order;
}

} // namespace TravelRegion
