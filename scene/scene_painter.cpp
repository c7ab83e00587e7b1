#include "scene_painter.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace quorastel {

QImage PictureImage(const FieldPicture &picture)
{
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const Colour colour = picture.pixel(x, y);
            line[x] = ToQRgb(colour);
        }
    }
    return image;
}

void ToPolylines(const BeamRun &run, BeamPolylines &polylines)
{
    for (std::size_t i = 0; i < run.size(); ++i) {
        std::vector<QPoint> &polyline = polylines[i];
        polyline.clear();
        for (const PixelPoint &point : run[i].points) {
            const QPoint next(point.x, point.y);
            if (polyline.empty() || polyline.back() != next)
                polyline.push_back(next);
        }
    }
}

void PaintBeam(QPainter &painter, const BeamPolylines &polylines)
{
    QPen pen(kPathColour, 1, Qt::SolidLine);
    pen.setCosmetic(true);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    for (auto polyline = polylines.begin(); polyline != polylines.end(); ++polyline) {
        // Without dispersion and divergence the five paths coincide, and
        // drawing the same pixels again changes nothing.
        if (std::find(polylines.begin(), polyline, *polyline) != polyline)
            continue;
        if (polyline->size() == 1)
            painter.drawPoint(polyline->front());
        else if (!polyline->empty())
            painter.drawPolyline(polyline->data(), static_cast<int>(polyline->size()));
    }
    painter.restore();
}

void FindBeamPixels(const BeamPolylines &polylines, QSize size, QImage &canvas,
                    std::vector<QRect> &runs)
{
    constexpr QRgb kBlank = 0xffffffff;
    if (canvas.size() != size || canvas.format() != QImage::Format_RGB32)
        canvas = QImage(size, QImage::Format_RGB32);
    canvas.fill(kBlank);
    {
        QPainter painter(&canvas);
        PaintBeam(painter, polylines);
    }
    // Only where the paths are: the pen draws between their points.
    QRect reach;
    for (const std::vector<QPoint> &polyline : polylines)
        for (const QPoint &point : polyline)
            reach |= QRect(point, QSize(1, 1));
    reach &= canvas.rect();

    runs.clear();
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        const auto *const line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        const QRgb *const end = line + reach.right() + 1;
        for (const QRgb *pixel = line + reach.left(); pixel != end;) {
            const QRgb *const first = std::find_if(pixel, end, [](QRgb p) { return p != kBlank; });
            pixel = std::find(first, end, kBlank);
            if (first != pixel)
                runs.emplace_back(int(first - line), y, int(pixel - first), 1);
        }
    }
}

void PaintBeamPixels(QPainter &painter, const std::vector<QRect> &runs)
{
    for (const QRect &run : runs)
        painter.fillRect(run, kPathColour);
}

void PaintTarget(QPainter &painter, const QRect &rect)
{
    // The outline as a frame of whole pixels, so that on a screen of any
    // density it is one pixel wide and the fill lies inside it.
    painter.fillRect(rect, kTargetOutline);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), kTargetFill);
}

void PaintPicture(QPainter &painter, const QImage &image, const QRect &area)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, image, area);
    painter.restore();
}

} // namespace quorastel
