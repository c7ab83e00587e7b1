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

#include <array>

namespace quorastel {

struct MagnetSector
{
    QPointF corner;    // where the two straight edges meet, also the arcs' centre
    double startAngle; // the quarter it fills, in degrees counter-clockwise from 3 o'clock
};

// Upper left, upper right, lower right: a beam along row 428 is bent
// counter-clockwise through them in the reverse order.
inline constexpr std::array<MagnetSector, 3> kMagnetSectors{{
    {{436, 242}, 90},
    {{474, 242}, 0},
    {{475, 280}, 270},
}};

inline constexpr double kSectorInnerRadius = 78; // the white cut-out round the corner
inline constexpr double kSectorOuterRadius = 219;
inline constexpr double kSectorOutlineWidth = 2;

// The blue mark on the sectors' common centre.
inline constexpr QPointF kCentreMark{455, 261};

// The quarter ring of `sector`, shrunk by `inset` along both arcs and both
// straight edges: inset 0 is the whole drawing, kSectorOutlineWidth the
// fill inside the outline.
QPainterPath SectorShape(const MagnetSector &sector, double inset = 0);

// The smallest rectangle that holds all three sectors.
QRectF MagnetsBoundingRect();

// Maps the field picture onto another picture so that the sectors fill
// `box` there, as large as they fit unstretched and centred.
QTransform FitMagnetsInto(const QRectF &box);

} // namespace quorastel
