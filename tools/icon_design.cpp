#include "tools/icon_design.h"

#include "scene/qt_colour.h"
#include "sim/beam_run.h"
#include "sim/builtin_field.h"
#include "sim/magnet_design.h"
#include "view/controls.h"
#include "view/window_design.h"

namespace quorastel::icon {

const QList<QRgb> &Palette()
{
    // The order must match Ink: Beam is 5, so kPathColour stands at index 5.
    static const QList<QRgb> palette{
        qRgba(0, 0, 0, 0),           ToQRgb(kWhite),
        qRgb(120, 120, 120),         ToQRgb(design::kSectorOutline),
        ToQRgb(design::kSectorFill), ToQRgb(design::kPathColour),
        ToQRgb(design::kTargetFill),
    };
    return palette;
}

QPainterPath TileShape(double size)
{
    QPainterPath tile;
    // The corner radius scales with the tile: 4 pixels at size 32.
    tile.addRoundedRect(QRectF(0, 0, size, size), size / 8, size / 8);
    return tile;
}

QRectF MagnetsArea(double size)
{
    return {2, 2, size - 4, size - 4};
}

std::vector<QPointF> BeamPath()
{
    const Trajectory central = RunBeam(StartupSettings(), BuiltinFieldPicture())[2];
    std::vector<QPointF> path;
    path.reserve(central.points.size());
    // Pixel (10, 20) becomes (10.5, 20.5), because whole coordinates are pixel corners here.
    for (const PixelPoint point : central.points)
        path.emplace_back(point.x + 0.5, point.y + 0.5);
    return path;
}

QRectF TargetArea()
{
    const TargetRect target = StartupSettings().target;
    // Left and top are already edges, so they take no half-pixel shift.
    return QRectF(target.left, target.top, target.width, target.height);
}

} // namespace quorastel::icon
