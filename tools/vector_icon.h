#pragma once

#include <QByteArray>
#include <QImage>

namespace quorastel::icon {

// The icon as a vector drawing on the grid of the 32-pixel icon, for the
// large sizes: outlines, the tile's border and the beam are one grid unit
// wide, so they grow with the icon.

// The drawing as an SVG document, 32 units wide.
QByteArray SvgIcon();

// The same drawing, anti-aliased, `size` pixels wide.
QImage DrawVectorIcon(int size);

} // namespace quorastel::icon
