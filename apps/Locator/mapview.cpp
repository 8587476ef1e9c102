/*
 * Shows the map picture at its own fixed size and paints the current drawing layer over it;
 * setLayer stores a new layer and schedules a repaint.
 */
#include "mapview.h"

#include "geo/mappoints.h"

#include <QPainter>

TKartenansicht::TKartenansicht(const TGeoDat& geo, QImage picture, QWidget* parent)
    : QWidget(parent), m_geo(geo), m_picture(std::move(picture))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(sizeHint());
    // paintEvent covers every pixel, so Qt need not erase the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TKartenansicht::sizeHint() const
{
    return {MapPoints::kWidth, MapPoints::kHeight};
}

void TKartenansicht::setLayer(const MapLayer& layer)
{
    m_layer = layer;
    update();
}

QImage TKartenansicht::grabMap() const
{
    return MapDrawing::composedMap(m_picture, m_geo, m_layer);
}

void TKartenansicht::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, m_picture);
    MapDrawing::drawLayer(painter, m_geo, m_layer);
}
