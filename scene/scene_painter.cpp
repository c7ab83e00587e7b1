#include "scene/scene_painter.h"

#include <QPainter>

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

PathLayer QtPathLayer(QSize size)
{
    return PathLayer({size.width(), size.height()}, kPathColour.rgba());
}

std::array<std::uint32_t, kParticleCount> QtPathPixels(bool bySpeed)
{
    std::array<std::uint32_t, kParticleCount> pixels{};
    const std::array<Colour, kParticleCount> colours = PathColours(bySpeed);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = ToQColor(colours[i]).rgba();
    return pixels;
}

void PaintPaths(QPainter &painter, const PathLayer &layer, const QRect &area)
{
    // Over the layer's own pixels, not a copy. Its pixels are either fully
    // transparent or opaque, so they are premultiplied already: the form
    // that Qt blends fastest.
    const QImage image(reinterpret_cast<const uchar *>(layer.bits()), layer.size().width,
                       layer.size().height, QImage::Format_ARGB32_Premultiplied);
    PaintPicture(painter, image, area);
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
