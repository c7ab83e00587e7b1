#include "tools/info_figure.h"

#include "scene/qt_colour.h"
#include "sim/beam_run.h"
#include "sim/builtin_field.h"
#include "tools/magnet_sectors.h"
#include "view/controls.h"
#include "view/window_design.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

namespace quorastel {

namespace {

const QColor kSectorFill = ToQColor(design::kSectorFill);
const QColor kSectorOutline = ToQColor(design::kSectorOutline);
const QColor kCentreMarkColour = ToQColor(design::kCentreMarkColour);
const QColor kPathColour = ToQColor(design::kPathColour);

// The "LINAC" label of the field picture.
const QRectF kLinacLabel(QPointF(design::kLinacLabel.left, design::kLinacLabel.top),
                         QPointF(design::kLinacLabel.right + 1, design::kLinacLabel.bottom + 1));

// The start-up field with the widest velocity spread and no divergence.
// The target is left out (an empty rectangle catches nothing), so the paths
// run on downwards past the focus.
BeamRun DispersedBeam()
{
    BeamSettings settings = SettingsFromControls(kFieldPositionStartup, kDispersionPositionMax, 0,
                                                 kTargetPositionStartup);
    settings.target = {};
    return RunBeam(settings, BuiltinFieldPicture());
}

QPointF PixelCentre(PixelPoint point)
{
    return {point.x + 0.5, point.y + 0.5};
}

void DrawSectors(QPainter &painter, const QTransform &toPage)
{
    painter.setPen(Qt::NoPen);
    for (const design::Sector &sector : design::kSectors) {
        painter.setBrush(kSectorOutline);
        painter.drawPath(toPage.map(SectorShape(sector)));
        painter.setBrush(kSectorFill);
        painter.drawPath(toPage.map(SectorShape(sector, design::kSectorOutlineWidth)));
    }
}

void DrawCentreMark(QPainter &painter, const QTransform &toPage)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCentreMarkColour);
    painter.drawEllipse(toPage.map(kCentreMark), 2.5, 2.5);
}

// Each path as the program draws it, point by point; a step moves less than
// a pixel, so repeated points are dropped.
void DrawPaths(QPainter &painter, const QTransform &toPage, const BeamRun &run)
{
    painter.setPen(QPen(kPathColour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const Trajectory &path : run) {
        QPolygonF line;
        for (std::size_t i = 0; i < path.points.size(); ++i)
            if (i == 0 || path.points[i] != path.points[i - 1])
                line << toPage.map(PixelCentre(path.points[i]));
        painter.drawPolyline(line);
    }
}

// An arrowhead on the straight beam line between the accelerator and the
// first sector, pointing the way the electrons fly.
void DrawBeamArrow(QPainter &painter, const QTransform &toPage)
{
    const QPointF start = toPage.map(PixelCentre(kBeamStart));
    const double firstSectorEdge = toPage.map(Corner(design::kSectors[2])).x();
    const QPointF tip(start.x() + 0.3 * (firstSectorEdge - start.x()), start.y());
    constexpr double kLength = 9;
    constexpr double kHalfWidth = 3.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPathColour);
    painter.drawPolygon(
        QPolygonF{tip, tip + QPointF(-kLength, -kHalfWidth), tip + QPointF(-kLength, kHalfWidth)});
}

// The label is set in a font of its own rather than scaled down with the
// picture, which would leave it unreadable; it ends where the picture's
// label ends, just left of the beam's start.
void DrawLinacLabel(QPainter &painter, const QTransform &toPage, const QFont &font)
{
    const QRectF label = toPage.mapRect(kLinacLabel);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(QStringLiteral("LINAC"));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(label.right() - ink.right(), label.center().y() - ink.center().y()),
                     QStringLiteral("LINAC"));
}

} // namespace

void DrawMagnetFigure(QPainter &painter, const QRectF &magnetsBox, const QFont &labelFont)
{
    const QTransform toPage = FitMagnetsInto(magnetsBox);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSectors(painter, toPage);
    DrawCentreMark(painter, toPage);
    DrawLinacLabel(painter, toPage, labelFont);
    // The paths run on below the focus until they leave the figure at the
    // level of the lowest sector's bottom.
    const QRectF magnets = toPage.mapRect(MagnetsBoundingRect());
    painter.setClipRect(QRectF(0, magnets.top(), painter.device()->width(), magnets.height()));
    DrawPaths(painter, toPage, DispersedBeam());
    DrawBeamArrow(painter, toPage);
    painter.restore();
}

} // namespace quorastel
