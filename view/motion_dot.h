#pragma once

// The dot that marks a flying electron at the head of its growing path, as
// every front end and the saved animation draw it: a small disc in the
// particle's path colour (path_colours.h), five pixels across, so that it
// stands out from the one-pixel path behind it and from the magnets'
// outlines. Where electrons fly together, the later particle's dot lies on
// top, as its path does.

#include "view/path_raster.h"
#include "view/window_design.h"

#include <vector>

namespace quorastel {

// The dot reaches this many pixels from its centre in each direction.
inline constexpr int kDotRadius = 2;

// The dot's box round `centre`, whether or not it lies inside the picture:
// what a front end shows anew where a dot comes or goes.
constexpr design::Box DotBox(PixelPoint centre)
{
    return {centre.x - kDotRadius, centre.y - kDotRadius, 2 * kDotRadius + 1, 2 * kDotRadius + 1};
}

// The dot round `centre` in `colour` as rectangles, each cut to the picture
// of `size`: a disc of three rows of five pixels with three above and three
// below. Empty where the dot lies wholly outside the picture.
std::vector<design::Fill> DotFills(PixelPoint centre, Colour colour, RasterSize size);

} // namespace quorastel
