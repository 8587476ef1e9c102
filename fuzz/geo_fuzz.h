#pragma once

// Shared body of the world-file fuzz targets: read the bytes as one of the five files, then
// search and choose every hit, so that whatever a reader keeps is also safe to use.
#include "common/textfile.h"
#include "geo/geodat.h"
#include "geo/mappoints.h"
#include "geo/travelregion.h"

#include <cstddef>
#include <cstdint>

inline void fuzzWorldFile(const uint8_t* data, size_t size,
                          GeoFileReport (TGeoDat::*reader)(const QStringList&))
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TGeoDat geo;
    (geo.*reader)(TextFile::splitLines(TextFile::decode(bytes)));
    geo.search({15, QString()}, QString());
    const SuiteDate date{1, 11, 22};
    for (const GeoHit& hit : geo.hits()) {
        const TravelRegion::Choice c = TravelRegion::choose(geo, hit, date, 0);
        TravelRegion::outlinedRegions(geo, c.selectedRegion, date);
        for (const TPoly& poly : geo.item(hit).polygons)
            for (const QPointF& p : poly) {
                MapPoints::mapPixel(p);
                MapPoints::townPixel(p);
            }
    }
    for (const TRegion& r : geo.regions)
        geo.search({15, r.regionCodes}, r.name.left(3));
}
