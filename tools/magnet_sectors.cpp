#include "tools/magnet_sectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorastel {

namespace {

QRectF CircleBounds(QPointF centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// How far along an arc of `radius` a straight edge moved in by `inset` cuts
// it off, in degrees.
double CutAngle(double inset, double radius)
{
    return std::asin(inset / radius) * 180 / std::numbers::pi;
}

// The quarter a sector fills, in degrees counter-clockwise from 3 o'clock.
double StartAngle(const design::Sector &sector)
{
    if (sector.rightOfCorner)
        return sector.belowCorner ? 270 : 0;
    return sector.belowCorner ? 180 : 90;
}

} // namespace

QPainterPath SectorShape(const design::Sector &sector, double inset)
{
    using namespace design;
    const QPointF corner = Corner(sector);
    const double startAngle = StartAngle(sector);
    const double outer = kSectorOuterRadius - inset;
    const double inner = kSectorInnerRadius + inset;
    const double outerCut = CutAngle(inset, outer);
    const double innerCut = CutAngle(inset, inner);

    // Along the outer arc counter-clockwise, back along the inner arc; the
    // straight edges are the lines that join the arcs' ends.
    QPainterPath path;
    path.arcMoveTo(CircleBounds(corner, outer), startAngle + outerCut);
    path.arcTo(CircleBounds(corner, outer), startAngle + outerCut, 90 - 2 * outerCut);
    path.arcTo(CircleBounds(corner, inner), startAngle + 90 - innerCut, -(90 - 2 * innerCut));
    path.closeSubpath();
    return path;
}

QRectF MagnetsBoundingRect()
{
    QRectF bounds;
    for (const design::Sector &sector : design::kSectors)
        bounds = bounds.united(SectorShape(sector).boundingRect());
    return bounds;
}

QTransform FitMagnetsInto(const QRectF &box)
{
    const QRectF magnets = MagnetsBoundingRect();
    const double scale = std::min(box.width() / magnets.width(), box.height() / magnets.height());
    const QPointF offset = box.center() - scale * magnets.center();
    return QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);
}

} // namespace quorastel
