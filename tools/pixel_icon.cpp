#include "tools/pixel_icon.h"

#include "tools/icon_design.h"
#include "tools/magnet_sectors.h"

#include <QPainterPath>
#include <QTransform>

#include <cstdlib>
#include <vector>

namespace quorastel::icon {

namespace {

// Which pixels of the icon a shape covers: those whose centre lies inside.
class Mask
{
public:
    Mask(const QPainterPath &shape, int size)
        : m_size(size)
        , m_covered(static_cast<std::size_t>(size * size))
    {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                m_covered[index(x, y)] = shape.contains(QPointF(x + 0.5, y + 0.5));
    }

    int size() const { return m_size; }

    bool covers(int x, int y) const
    {
        return x >= 0 && x < m_size && y >= 0 && y < m_size && m_covered[index(x, y)];
    }

    // Covered, with a neighbour that is not.
    bool onEdge(int x, int y) const
    {
        return covers(x, y) &&
               (!covers(x - 1, y) || !covers(x + 1, y) || !covers(x, y - 1) || !covers(x, y + 1));
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * m_size + x); }

    int m_size;
    std::vector<bool> m_covered;
};

// Paints a mask's pixels; those on its edge get the edge colour.
void PaintShape(QImage &icon, const Mask &mask, Ink inside, Ink edge)
{
    for (int y = 0; y < mask.size(); ++y)
        for (int x = 0; x < mask.size(); ++x)
            if (mask.covers(x, y))
                icon.setPixel(x, y, mask.onEdge(x, y) ? edge : inside);
}

void PaintTile(QImage &icon)
{
    PaintShape(icon, Mask(TileShape(icon.width()), icon.width()), TileWhite, TileBorder);
}

void PaintSectors(QImage &icon, const QTransform &toIcon)
{
    for (const design::Sector &sector : design::kSectors)
        PaintShape(icon, Mask(toIcon.map(SectorShape(sector)), icon.width()), SectorFill,
                   SectorOutline);
}

// The icon pixels that a path crosses, each once, as a line one pixel wide:
// where the path turns a corner through two pixels, the corner pixel is
// dropped so the line stays thin.
std::vector<QPoint> IconPixels(const std::vector<QPointF> &path, const QTransform &toIcon)
{
    std::vector<QPoint> pixels;
    for (const QPointF point : path) {
        const QPointF at = toIcon.map(point);
        const QPoint pixel(int(at.x()), int(at.y()));
        if (pixels.size() >= 2) {
            const QPoint step = pixel - pixels[pixels.size() - 2];
            if (std::abs(step.x()) == 1 && std::abs(step.y()) == 1)
                pixels.pop_back();
        }
        if (pixels.empty() || pixels.back() != pixel)
            pixels.push_back(pixel);
    }
    return pixels;
}

void PaintBeam(QImage &icon, const QTransform &toIcon)
{
    // The beam enters from the tile's edge, which stays whole.
    for (const QPoint pixel : IconPixels(BeamPath(), toIcon))
        if (icon.rect().contains(pixel) && icon.pixelIndex(pixel) != Transparent &&
            icon.pixelIndex(pixel) != TileBorder)
            icon.setPixel(pixel, Beam);
}

void PaintCentreMark(QImage &icon, const QTransform &toIcon)
{
    const QPointF centre = toIcon.map(kCentreMark);
    icon.setPixel(int(centre.x()), int(centre.y()), Beam);
}

// Two pixels high, so that it shows.
void PaintTarget(QImage &icon, const QTransform &toIcon)
{
    const QRect area = toIcon.mapRect(TargetArea()).toAlignedRect();
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y < area.top() + 2; ++y)
            icon.setPixel(x, y, Target);
}

} // namespace

QImage DrawPixelIcon(int size)
{
    QImage icon(size, size, QImage::Format_Indexed8);
    icon.setColorTable(Palette());
    icon.fill(Transparent);

    const QTransform toIcon = FitMagnetsInto(MagnetsArea(size));
    PaintTile(icon);
    PaintSectors(icon, toIcon);
    PaintTarget(icon, toIcon);
    PaintBeam(icon, toIcon);
    PaintCentreMark(icon, toIcon);
    return icon;
}

} // namespace quorastel::icon
