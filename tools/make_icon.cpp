// Draws the program's icon, 32 x 32 pixels in at most 16 colours, and
// writes it as a palette PNG.
//
//   make_icon OUTPUT.png
//
// The icon is the program's picture in miniature: the three sector magnets
// on a white tile, with the beam that the simulation computes at start-up
// bent through them into the target. It is pixel art: every pixel takes one
// palette colour, chosen by whether its centre lies inside a shape, so the
// edges stay crisp at this size.

#include "beam_controls.h"
#include "beam_run.h"
#include "builtin_field.h"
#include "magnet_sectors.h"
#include "qt_colour.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace quorastel;

namespace {

constexpr int kSize = 32;

enum PaletteIndex : uchar
{
    Transparent,
    TileWhite,
    TileBorder,
    SectorOutline,
    SectorFill,
    Beam,
    Target,
};

const QList<QRgb> kPalette{
    qRgba(0, 0, 0, 0),           ToQRgb(kWhite),
    qRgb(120, 120, 120),         ToQRgb(design::kSectorOutline),
    ToQRgb(design::kSectorFill), ToQRgb(design::kPathColour),
    ToQRgb(design::kTargetFill),
};

// The white tile fills the icon up to a 1-pixel border; the magnets fill
// the tile up to a 1-pixel margin.
constexpr QRectF kMagnetsArea(2, 2, kSize - 4, kSize - 4);

// Which pixels of the icon a shape covers: those whose centre lies inside.
using Mask = std::array<std::array<bool, kSize>, kSize>;

Mask Rasterise(const QPainterPath &shape)
{
    Mask mask{};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            mask[y][x] = shape.contains(QPointF(x + 0.5, y + 0.5));
    return mask;
}

bool Covers(const Mask &mask, int x, int y)
{
    return x >= 0 && x < kSize && y >= 0 && y < kSize && mask[y][x];
}

// Paints a mask's pixels; those with a neighbour outside it get the edge colour.
void PaintShape(QImage &icon, const Mask &mask, uchar inside, uchar edge)
{
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (!mask[y][x])
                continue;
            const bool onEdge = !Covers(mask, x - 1, y) || !Covers(mask, x + 1, y) ||
                                !Covers(mask, x, y - 1) || !Covers(mask, x, y + 1);
            icon.setPixel(x, y, onEdge ? edge : inside);
        }
}

void PaintTile(QImage &icon)
{
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0, 0, kSize, kSize), 4, 4);
    PaintShape(icon, Rasterise(tile), TileWhite, TileBorder);
}

void PaintSectors(QImage &icon, const QTransform &toIcon)
{
    for (const design::Sector &sector : design::kSectors)
        PaintShape(icon, Rasterise(toIcon.map(SectorShape(sector))), SectorFill, SectorOutline);
}

// The icon pixels that a path crosses, each once, as a line one pixel wide:
// where the path turns a corner through two pixels, the corner pixel is
// dropped so the line stays thin.
std::vector<QPoint> IconPath(const Trajectory &path, const QTransform &toIcon)
{
    std::vector<QPoint> pixels;
    for (const PixelPoint point : path.points) {
        const QPointF at = toIcon.map(QPointF(point.x + 0.5, point.y + 0.5));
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
    const Trajectory central = RunBeam(StartupSettings(), BuiltinFieldPicture())[2];
    // The beam enters from the tile's edge, which stays whole.
    for (const QPoint pixel : IconPath(central, toIcon))
        if (icon.rect().contains(pixel) && icon.pixelIndex(pixel) != Transparent &&
            icon.pixelIndex(pixel) != TileBorder)
            icon.setPixel(pixel, Beam);
}

void PaintCentreMark(QImage &icon, const QTransform &toIcon)
{
    const QPointF centre = toIcon.map(kCentreMark);
    icon.setPixel(int(centre.x()), int(centre.y()), Beam);
}

// The target at its start-up place, two pixels high so that it shows.
void PaintTarget(QImage &icon, const QTransform &toIcon)
{
    const TargetRect target = StartupSettings().target;
    const QRect area = toIcon.mapRect(QRectF(target.left, target.top, target.width, target.height))
                           .toAlignedRect();
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y < area.top() + 2; ++y)
            icon.setPixel(x, y, Target);
}

QImage DrawIcon()
{
    QImage icon(kSize, kSize, QImage::Format_Indexed8);
    icon.setColorTable(kPalette);
    icon.fill(Transparent);
    // 96 pixels per inch, so the file does not depend on the screen.
    icon.setDotsPerMeterX(3780);
    icon.setDotsPerMeterY(3780);

    const QTransform toIcon = FitMagnetsInto(kMagnetsArea);
    PaintTile(icon);
    PaintSectors(icon, toIcon);
    PaintTarget(icon, toIcon);
    PaintBeam(icon, toIcon);
    PaintCentreMark(icon, toIcon);
    return icon;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    if (!DrawIcon().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
