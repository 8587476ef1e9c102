#pragma once

#include "geomap/mapdrawing.h"

#include <QImage>
#include <QWidget>

class TGeoDat;

// The map picture with the drawing layer on top, at the picture's own size.
class TKartenansicht : public QWidget {
    Q_OBJECT
public:
    TKartenansicht(const TGeoDat& geo, QImage picture, QWidget* parent = nullptr);

    void setLayer(const MapLayer& layer);
    const MapLayer& layer() const { return m_layer; }
    QSize sizeHint() const override;
    // The picture and the layer as they are on screen.
    QImage grabMap() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TGeoDat& m_geo;
    QImage m_picture;
    MapLayer m_layer;
};
