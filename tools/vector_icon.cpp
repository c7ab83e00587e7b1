#include "tools/vector_icon.h"

#include "tools/icon_design.h"
#include "tools/magnet_sectors.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace quorastel::icon {

namespace {

// The grid that the drawing is designed on, the 32-pixel icon's.
constexpr double kGridSize = 32;
constexpr double kLineWidth = 1;
constexpr double kTargetHeight = 2;
constexpr double kCentreMarkRadius = 0.6;

// How far the simplified beam may stray from the computed path, which
// steps from pixel to pixel of the field picture: well below a pixel of the
// largest icon, well above the steps' staircase.
constexpr double kBeamTolerance = 0.05;

// One shape of the drawing, filled or, for the beam, stroked.
struct Layer
{
    QPainterPath shape;
    Ink ink;
    bool stroked = false;      // a line kLineWidth wide along the shape
    bool insideBorder = false; // cut off at the tile's border
};

struct Drawing
{
    // Used twice: as the shape of the white tile layer and as the clip for layers that set their
    // own insideBorder flag.
    QPainterPath insideBorder; // the tile less its border
    std::vector<Layer> layers;
};

// Projects the point onto the segment and clamps to its ends, so a point beyond an end is measured
// to that end: from (7,4) to the segment (0,0)-(4,0), t is 28/16, clamped to 1, and the distance
// is 5.
double DistanceToSegment(QPointF point, QPointF start, QPointF end)
{
    const QPointF along = end - start;
    const double lengthSquared = QPointF::dotProduct(along, along);
    // A span that starts and ends on the same point has no length; t = 0 then measures to that
    // point instead of dividing by zero.
    const double t =
        lengthSquared > 0
            ? std::clamp(QPointF::dotProduct(point - start, along) / lengthSquared, 0.0, 1.0)
            : 0.0;
    const QPointF nearest = start + t * along;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

// The points of a polyline that it cannot do without: every point left out
// lies within `tolerance` of the line through those kept (Douglas-Peucker).
std::vector<QPointF> Simplify(const std::vector<QPointF> &line, double tolerance)
{
    if (line.size() < 3)
        return line;
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    // Spans still to be checked, as index pairs. The order they are taken in does not matter,
    // because the result is read from the flags in `keep`.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, line.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = 0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i)
            if (const double d = DistanceToSegment(line[i], line[first], line[last]);
                d > farthest) {
                farthest = d;
                at = i;
            }
        // With a tolerance of 0.05, a point 0.04 away is dropped and one 0.06 away is kept and
        // splits the span. The tolerance must not be negative: a span without inner points has
        // farthest = 0 and would then be pushed again for ever.
        if (farthest > tolerance) {
            keep[at] = true;
            spans.emplace_back(first, at);
            spans.emplace_back(at, last);
        }
    }
    std::vector<QPointF> kept;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (keep[i])
            kept.push_back(line[i]);
    return kept;
}

QPainterPath BeamShape(const QTransform &toGrid)
{
    std::vector<QPointF> onGrid;
    for (const QPointF point : BeamPath())
        onGrid.push_back(toGrid.map(point));
    // Simplified after mapping, so that the tolerance counts in grid units. The path needs at
    // least one point, since front() is read next.
    const std::vector<QPointF> line = Simplify(onGrid, kBeamTolerance);
    QPainterPath beam(line.front());
    for (std::size_t i = 1; i < line.size(); ++i)
        beam.lineTo(line[i]);
    return beam;
}

Drawing IconDrawing()
{
    Drawing drawing;
    // Runs from 1 to 31 with a corner radius of 32/8 - 1 = 3, so that its corners are concentric
    // with corners of radius 4 on the whole tile.
    drawing.insideBorder.addRoundedRect(
        QRectF(kLineWidth, kLineWidth, kGridSize - 2 * kLineWidth, kGridSize - 2 * kLineWidth),
        kGridSize / 8 - kLineWidth, kGridSize / 8 - kLineWidth);
    std::vector<Layer> &layers = drawing.layers;
    layers.push_back({TileShape(kGridSize), TileBorder});
    layers.push_back({drawing.insideBorder, TileWhite});

    const QTransform toGrid = FitMagnetsInto(MagnetsArea(kGridSize));
    // The mapping scales this width too, so it is divided by the scale first: at a scale of 0.1,
    // 10 picture pixels become one grid unit.
    const double outline = kLineWidth / toGrid.m11(); // in field-picture pixels
    for (const design::Sector &sector : design::kSectors) {
        layers.push_back({toGrid.map(SectorShape(sector)), SectorOutline});
        layers.push_back({toGrid.map(SectorShape(sector, outline)), SectorFill});
    }

    const QRectF target = toGrid.mapRect(TargetArea());
    QPainterPath targetShape;
    targetShape.addRect(target.left(), target.top(), target.width(), kTargetHeight);
    layers.push_back({targetShape, Target});

    layers.push_back({BeamShape(toGrid), Beam, true, true});

    QPainterPath centreMark;
    centreMark.addEllipse(toGrid.map(kCentreMark), kCentreMarkRadius, kCentreMarkRadius);
    layers.push_back({centreMark, Beam});
    return drawing;
}

// A coordinate for SVG: at most three decimals, without trailing zeros.
QByteArray Number(double value)
{
    // Three fixed decimals guarantee a decimal point, where the stripping of zeros stops: 10
    // becomes "10.000", then "10.", then "10".
    QByteArray text = QByteArray::number(std::round(value * 1000) / 1000, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? "0" : text;
}

QByteArray PathData(const QPainterPath &path)
{
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += data.isEmpty() ? "M" : " M";
            break;
        case QPainterPath::LineToElement:
            data += " L";
            break;
        case QPainterPath::CurveToElement:
            data += " C";
            break;
        // Qt stores a curve as one CurveToElement and two data elements; these add the second
        // control point and the end point to the same C command.
        case QPainterPath::CurveToDataElement:
            data += ' ';
            break;
        }
        data += Number(element.x) + ',' + Number(element.y);
    }
    return data;
}

QByteArray ColourName(Ink ink)
{
    // name() gives #rrggbb without alpha, so the SVG matches the image only for opaque palette
    // entries.
    return QColor(Palette().at(ink)).name().toLatin1();
}

} // namespace

QByteArray SvgIcon()
{
    const Drawing drawing = IconDrawing();
    const QByteArray size = Number(kGridSize);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + ' ' + size +
                     "\">\n"
                     "<title>Quorastel</title>\n"
                     "<defs><clipPath id=\"inside-border\"><path d=\"" +
                     PathData(drawing.insideBorder) + "\"/></clipPath></defs>\n";
    for (const Layer &layer : drawing.layers) {
        svg += "<path";
        if (layer.stroked)
            svg += " fill=\"none\" stroke=\"" + ColourName(layer.ink) + "\" stroke-width=\"" +
                   Number(kLineWidth) + "\" stroke-linejoin=\"round\"";
        else
            svg += " fill=\"" + ColourName(layer.ink) + '"';
        if (layer.insideBorder)
            svg += " clip-path=\"url(#inside-border)\"";
        svg += " d=\"" + PathData(layer.shape) + "\"/>\n";
    }
    return svg + "</svg>\n";
}

namespace {

// Qt's own conversion picks its rounding by the processor's vector
// instructions, so a faint edge pixel could differ from one machine to the
// next; this one rounds every channel to nearest, the same everywhere.
QImage Unpremultiplied(const QImage &premultiplied)
{
    QImage straight(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(straight.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            const auto channel = [alpha](int value) {
                return alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha;
            };
            out[x] =
                qRgba(channel(qRed(in[x])), channel(qGreen(in[x])), channel(qBlue(in[x])), alpha);
        }
    }
    return straight;
}

} // namespace

QImage DrawVectorIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGridSize, size / kGridSize);

    const Drawing drawing = IconDrawing();
    for (const Layer &layer : drawing.layers) {
        const QColor colour = QColor::fromRgba(Palette().at(layer.ink));
        // The painter keeps its clip between layers, so each layer sets or clears it.
        if (layer.insideBorder)
            painter.setClipPath(drawing.insideBorder);
        else
            painter.setClipping(false);
        if (layer.stroked) {
            // Flat caps are also SVG's default, so the beam ends alike in both outputs.
            painter.setPen(QPen(colour, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
        }
        painter.drawPath(layer.shape);
    }
    // Painting must be finished before the image's pixels are read.
    painter.end();
    return Unpremultiplied(icon);
}

} // namespace quorastel::icon
