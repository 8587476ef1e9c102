#pragma once

#include "geo/geodat.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

class QPainter;

// What the drawing layer over the map shows.
struct MapLayer {
    QList<int> regions;        // outlined regions: the selected one and the one drawn with it
    std::optional<GeoHit> hit; // the chosen hit
    bool allRegions = false;   // "alle Regionen einblenden" is held: every region outlined
};

namespace MapDrawing {

// Region outlines maroon (width 2) then red (width 1); the hit green (2) then lime (1): a
// place's outlines, a town's four circles, a landscape's places, a river's open lines.
void drawLayer(QPainter& painter, const TGeoDat& geo, const MapLayer& layer);

// The map picture rendered from the world: sea, region tints, landscapes, rivers, towns.
QImage renderMap(const TGeoDat& geo);
// The stand-in for a missing map picture: a plain background with every region's outline.
QImage plainMap(const TGeoDat& geo);
// Geodat\bunt.bmp below base, or the plain map when it cannot be read.
QImage loadMapPicture(const QString& base, const TGeoDat& geo, bool* missing = nullptr);

// The picture with the layer drawn on top, as Locator shows it.
QImage composedMap(const QImage& picture, const TGeoDat& geo, const MapLayer& layer);

} // namespace MapDrawing
