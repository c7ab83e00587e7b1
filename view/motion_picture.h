#pragma once

// The picture area of the beam in motion as RGBA pixels, frame after frame,
// for the saved animation: what lies under the paths, as a front end drew
// it once (the field picture, the target, the read-out, the legend), with
// the paths and the dots of a time over it (MotionRaster), as the window
// and the page show them. From one frame to the next only the pixels that
// changed are written.

#include "sim/colour.h"
#include "view/motion_raster.h"
#include "view/path_layer.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

class MotionPicture
{
public:
    // Over `under`, an opaque RGBA picture of `size` (four bytes a pixel,
    // red first, row by row), the paths of `run`, which must stay as it is,
    // each in its colour, particle 1 first. Throws std::invalid_argument
    // for a picture not of that size.
    MotionPicture(std::vector<std::uint8_t> under, RasterSize size,
                  const std::array<Colour, kParticleCount> &colours, const BeamRun &run);

    // The picture showing `frame`, a frame of the run (FrameAt); valid until
    // the next call.
    std::span<const std::uint8_t> show(const MotionFrame &frame);

private:
    RasterSize m_size;
    std::vector<std::uint8_t> m_under;
    std::vector<std::uint8_t> m_rgba;
    PathLayer m_layer;
    MotionRaster m_raster;
    std::vector<PixelRun> m_runs;
};

} // namespace quorastel
