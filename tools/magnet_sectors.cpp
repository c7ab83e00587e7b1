#include "magnet_sectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorastel {

namespace {

QRectF circleBounds(QPointF centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// How far along an arc of `radius` a straight edge moved in by `inset` cuts
// it off, in degrees.
double cutAngle(double inset, double radius)
{
    return std::asin(inset / radius) * 180 / std::numbers::pi;
}

} // namespace

QPainterPath sectorShape(const MagnetSector &sector, double inset)
{
    const double outer = kSectorOuterRadius - inset;
    const double inner = kSectorInnerRadius + inset;
    const double outerCut = cutAngle(inset, outer);
    const double innerCut = cutAngle(inset, inner);

    // Along the outer arc counter-clockwise, back along the inner arc; the
    // straight edges are the lines that join the arcs' ends.
    QPainterPath path;
    path.arcMoveTo(circleBounds(sector.corner, outer), sector.startAngle + outerCut);
    path.arcTo(circleBounds(sector.corner, outer), sector.startAngle + outerCut, 90 - 2 * outerCut);
    path.arcTo(circleBounds(sector.corner, inner), sector.startAngle + 90 - innerCut,
               -(90 - 2 * innerCut));
    path.closeSubpath();
    return path;
}

QRectF magnetsBoundingRect()
{
    QRectF bounds;
    for (const MagnetSector &sector : kMagnetSectors)
        bounds = bounds.united(sectorShape(sector).boundingRect());
    return bounds;
}

QTransform fitMagnetsInto(const QRectF &box)
{
    const QRectF magnets = magnetsBoundingRect();
    const double scale = std::min(box.width() / magnets.width(), box.height() / magnets.height());
    const QPointF offset = box.center() - scale * magnets.center();
    return QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);
}

} // namespace quorastel
