#pragma once

// The program's icon is the magnet picture in miniature: the three sector
// magnets on a white tile, with the beam that the simulation computes at
// start-up bent through them into the target. Its pixel-art form (the small
// sizes) and its vector form (the SVG and the large sizes) draw these shapes
// in these colours, in this order: tile, sectors, target, beam, centre mark.
//
// Shapes are in field-picture coordinates (see magnet_sectors.h) unless
// they belong to the tile, which is in icon pixels.

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>

#include <vector>

namespace quorastel::icon {

// The colours, in the palette order of the pixel-art icons.
enum Ink : uchar
{
    Transparent,
    TileWhite,
    TileBorder,
    SectorOutline,
    SectorFill,
    Beam,
    Target,
};

const QList<QRgb> &Palette();

// The rounded square tile of an icon `size` pixels wide.
QPainterPath TileShape(double size);

// The area that the magnets fill in an icon `size` pixels wide, as large as
// they fit unstretched: the tile less its one-pixel border and a one-pixel
// margin.
QRectF MagnetsArea(double size);

// The central particle's path at start-up, through the centres of the
// pixels it steps on, from the accelerator's exit into the target.
std::vector<QPointF> BeamPath();

// The target at its start-up place.
QRectF TargetArea();

} // namespace quorastel::icon
