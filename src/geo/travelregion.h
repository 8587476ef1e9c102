#pragma once

#include "geodat.h"

#include "common/settings.h"

#include <QList>
#include <QString>

#include <optional>

// How a chosen hit becomes the suite's travel region, and the political map by date.
namespace TravelRegion {

// " [L]", " [O]", " [F]" or " [S]".
QString kindMark(GeoKind kind);
// The hit as the hit list shows it: its name and its kind mark.
QString listText(const TGeoDat& geo, const GeoHit& hit);

// A place, landscape or river gives its landscape number; a town ownIndex * 100 + its
// landscape + 100.
int travelRegionCode(const TGeoDat& geo, const GeoHit& hit);
// What a window shows for a travel region code: "In der Stadt" for a town, the landscape's
// name, or "Landschaft N" where the world names no such landscape.
QString caption(const TGeoDat& geo, int code);

// "DR" exists from the 1st of month 11 of year 22 on, "NA" from year 24 on; every other
// region always.
bool regionExists(const QString& code, const SuiteDate& date);
// The region that holds a code's area on the date: "WE" for "DR" and "NO" for "NA" before
// they exist, the code itself otherwise.
QString regionOnDate(const QString& code, const SuiteDate& date);
// The region drawn together with a selected one because its area still belongs to it:
// "DR" with "WE", "NA" with "NO" while they do not exist; empty otherwise.
QString outlinedWith(const QString& code, const SuiteDate& date);
// The selected region and the one drawn with it, as indices into geo.regions.
QList<int> outlinedRegions(const TGeoDat& geo, int selectedRegion, const SuiteDate& date);

struct RegionEntry {
    QString name;
    int index = -1; // into geo.regions
    friend bool operator==(const RegionEntry&, const RegionEntry&) = default;
};

// The political regions of a codes text (" GA TB": a code at every third character from
// the second) after the historical rule, each once, in list order. Codes that name no region
// are skipped.
QList<RegionEntry> matchingRegions(const TGeoDat& geo, const QString& regionCodes,
                                   const SuiteDate& date);

// The result of choosing a hit (or none) on a date, with the region selected before.
struct Choice {
    int code = -1;              // travel region code; -1 without a hit
    QList<RegionEntry> regions; // the list "passende politische Region:"
    int row = -1;               // the entry that is selected; -1 for an empty list
    int selectedRegion = -1;    // the selected region afterwards (unchanged without an entry)
    // A region was chosen for a hit: the travel region is set and announced.
    bool announces() const { return row >= 0 && code >= 0; }
};
Choice choose(const TGeoDat& geo, std::optional<GeoHit> hit, const SuiteDate& date,
              int selectedRegion);

// The order of the window's lists: letter case and accents do not count ("Ödland" after
// "Nordhag", before "Pfahl"); equal keys keep their order.
QList<int> displayOrder(const QStringList& texts);

} // namespace TravelRegion
