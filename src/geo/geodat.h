#pragma once

#include "common/constants.h"
#include "common/outcome.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>

// One outline: an ordered list of points. Regions, places and rivers hold map pixels, towns
// one point in world coordinates.
using TPoly = QList<QPointF>;

// Every kind of geographic item; a kind leaves the fields it does not use empty.
struct TRegion {
    QString name;
    int landscape = 0;     // places, rivers, towns (a town's surroundings)
    int ownIndex = 0;      // towns: position in the town list
    bool named = false;    // places: found by name; an unnamed area only by an empty search
    QList<TPoly> polygons; // a town has one polygon of one point
    QString regionCodes;   // regions: the own code; others: " GA TB" (see the bracket rule)
    QString landscapeText; // landscapes
    QString sourceInfo;    // towns: source lines joined by LF CR
    int climate = 0;       // regions: 0 northern, 1 middle, 2 southern
    int polygonCount() const { return int(polygons.size()); }
};

// Kinds of a search hit, numbered as the hit table stores them.
enum class GeoKind { Place = 0, Town = 1, Landscape = 2, River = 3 };

struct GeoHit {
    GeoKind kind = GeoKind::Landscape;
    int index = 0;
    friend bool operator==(const GeoHit&, const GeoHit&) = default;
};

struct TGeofilter {
    enum Kind { Places = 1, Towns = 2, Landscapes = 4, Rivers = 8 };
    int kinds = Landscapes;
    QString region; // a region code, or any other text (" alle") for no restriction
};

// The five files in the order they are loaded.
enum class GeoFile { Regionen, Index, Staedte, Orte, Fluesse };

struct GeoFileReport {
    GeoFile file = GeoFile::Regionen;
    int count = 0; // items read (kept even when the file stopped early)
    bool ok = true;
    int line = 0;    // 1-based line where reading stopped; 0 for the file as a whole
    QString message; // the file's own German message; empty when ok
    QString detail;  // German: what was wrong where
    // The message and its detail, as a program shows them.
    QString text() const;
};

QString geoFileName(GeoFile file);
// Base folder + "Geodat\" + the file's name.
QString geoFilePath(const QString& base, GeoFile file);

// The game world: landscapes, political regions, places, rivers and towns, loaded from the
// files below "Geodat\", and the hits of the last search.
class TGeoDat {
public:
    static constexpr int kLandscapeCount = ::kLandscapeCount;
    static constexpr int kMaxHits = 10001;

    std::array<TRegion, kLandscapeCount> landscapes;
    QList<TRegion> rivers;
    QList<TRegion> regions;
    QList<TRegion> places;
    QList<TRegion> towns;

    // Replaces the contents with the five files below base. When the town file is missing or
    // cannot be read the database holds an empty world and finds nothing: that is the error.
    // Every other file that failed gives a note (its GeoFileReport::text()).
    Outcome load(const QString& base);
    bool isEmptyWorld() const { return m_emptyWorld; }
    // What each file gave at the last load, in load order; none after a failed town file.
    const QList<GeoFileReport>& fileReports() const { return m_reports; }

    // The readers of each file, on its lines; each appends to or fills its own part.
    GeoFileReport readRegions(const QStringList& lines);
    GeoFileReport readLandscapes(const QStringList& lines);
    // Fails (ok false) on a line it cannot read; the towns read up to there stay.
    GeoFileReport readTowns(const QStringList& lines);
    GeoFileReport readPlaces(const QStringList& lines);
    GeoFileReport readRivers(const QStringList& lines);

    // The last region whose code equals code exactly; -1 for none.
    int findRegion(const QString& code) const;

    // Fills the hits: landscapes, places, rivers, towns, each group in list order; at most
    // kMaxHits, further ones are dropped (hitsTruncated).
    void search(const TGeofilter& filter, const QString& text);
    const QList<GeoHit>& hits() const { return m_hits; }
    int hitCount() const { return int(m_hits.size()); }
    bool hitsTruncated() const { return m_truncated; }
    // The name of hit i, empty outside the hits.
    QString hitName(int i) const;
    // The item a hit refers to.
    const TRegion& item(const GeoHit& hit) const;

private:
    void clear();

    QList<GeoHit> m_hits;
    bool m_truncated = false;
    bool m_emptyWorld = false;
    QList<GeoFileReport> m_reports;
};
