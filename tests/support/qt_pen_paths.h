#pragma once

// Qt's own drawing of the beam's paths, the oracle that the path rasteriser
// (view/path_raster.h) must match pixel for pixel: each path as an aliased
// polyline with a solid blue one-pixel cosmetic pen, as QPainter draws it
// on an image of one device pixel per pixel.

#include "scene/scene_painter.h"
#include "sim/beam_run.h"
#include "view/path_raster.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

#include <algorithm>
#include <span>
#include <vector>

namespace quorastel::fixtures {

inline constexpr QRgb kQtPenBlank = 0xffffffff;

// Draws the polyline through `points` with Qt's pen; with `asDot`, only its
// first point, as a dot.
inline void PaintWithQtPen(QPainter &painter, std::span<const PixelPoint> points,
                           bool asDot = false)
{
    if (points.empty())
        return;
    QPen pen(kPathColour, 1, Qt::SolidLine);
    pen.setCosmetic(true);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    std::vector<QPoint> polyline;
    for (const PixelPoint &point : points)
        polyline.emplace_back(point.x, point.y);
    if (asDot)
        painter.drawPoint(polyline.front());
    else
        painter.drawPolyline(polyline.data(), static_cast<int>(polyline.size()));
    painter.restore();
}

// A white image of `size` with the polylines of `paths` drawn by Qt's pen;
// a path that never leaves its first point is that one point.
inline QImage QtPenPaths(const BeamPolylines &paths, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kQtPenBlank);
    QPainter painter(&image);
    for (const std::vector<PixelPoint> &path : paths) {
        const bool dot = std::all_of(path.begin(), path.end(),
                                     [&](PixelPoint point) { return point == path.front(); });
        PaintWithQtPen(painter, path, dot);
    }
    return image;
}

// The same for a run's paths, drawn through the point of every integration
// step, not only where they move on to another pixel.
inline QImage QtPenPathsOfEveryStep(const BeamRun &run, QSize size)
{
    BeamPolylines everyStep;
    for (std::size_t i = 0; i < run.size(); ++i)
        everyStep[i] = run[i].points;
    return QtPenPaths(everyStep, size);
}

} // namespace quorastel::fixtures
