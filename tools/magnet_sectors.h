#pragma once

// The three 90-degree sector magnets of the built-in field picture as
// shapes, for the pictures that show the magnet at another scale: the info
// page's figure and the program's icon.
//
// Coordinates are those of the field picture with pixel (x, y) covering the
// unit square whose top-left corner is (x, y), so a pixel's centre is
// (x + 0.5, y + 0.5).

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include "sim/magnet_design.h"

namespace quorastel {

// The blue mark on the sectors' common centre.
inline constexpr QPointF kCentreMark{design::kCentreMark.x, design::kCentreMark.y};

// Where `sector`'s two straight edges meet.
constexpr QPointF Corner(const design::Sector &sector)
{
    return {sector.corner.x, sector.corner.y};
}

// The quarter ring of `sector`, shrunk by `inset` along both arcs and both
// straight edges: inset 0 is the whole drawing, kSectorOutlineWidth the
// fill inside the outline.
QPainterPath SectorShape(const design::Sector &sector, double inset = 0);

// The smallest rectangle that holds all three sectors.
QRectF MagnetsBoundingRect();

// Maps the field picture onto another picture so that the sectors fill
// `box` there, as large as they fit unstretched and centred.
QTransform FitMagnetsInto(const QRectF &box);

} // namespace quorastel
