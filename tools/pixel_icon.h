#pragma once

#include <QImage>

namespace quorastel::icon {

// The icon as pixel art, `size` pixels wide, for the small sizes: a palette
// image in which every pixel takes one colour, chosen by whether its centre
// lies inside a shape, so that the edges stay crisp. Outlines, the tile's
// border and the beam are one pixel wide at every size.
QImage DrawPixelIcon(int size);

} // namespace quorastel::icon
