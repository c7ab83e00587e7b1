#pragma once

// The picture area as the window shows it and the tracer draws it
// (scene/scene.h), made of plain pixels for the page's saved picture: the
// field picture, the target, the dispersion read-out, the legend of the
// colours by speed, the paths. The texts come as the pixels that the
// scene's own painters drew for them when the page was built.

#include "files/text_strips.h"
#include "sim/beam_run.h"
#include "view/path_layer.h"

#include <cstdint>
#include <vector>

namespace quorastel {

struct PictureArea
{
    const std::vector<std::uint8_t> &picture; // RGBA, opaque, of the paths' size
    TargetRect target;                        // in picture coordinates
    const TextStrip &readOut;
    const TextStrip *speedLegend; // none while the paths are all blue
    const PathLayer &paths;       // of the picture's size; pixels 0xAABBGGRR
};

// The area's RGBA pixels (four bytes a pixel, red first, opaque), row by
// row, clipped to the picture as the scene is.
std::vector<std::uint8_t> PictureAreaRgba(const PictureArea &area);

} // namespace quorastel
