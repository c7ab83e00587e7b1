#pragma once

// The pixels of the beam in motion at one time of its clock, for the paths'
// layer (PathLayer::show with groups), in the window, the page and the
// saved animation alike: each path as far as its particle has flown
// (FrameAt), its pixels set by the same rule as the still picture's
// (BeamRaster: the points where the path moves on, a path equal to an
// earlier one once, a path still on its first pixel as that pixel), and
// the dot of each particle in flight over all the paths. At the motion's
// end, where no dot is left, they are the still picture's pixels exactly.
//
// A path's pixels at a time are those of the first points of its whole
// polyline, so the polylines are made once for a run (follow) and each
// frame rasterises only the part that has flown.

#include "view/beam_motion.h"
#include "view/path_layer.h"
#include "view/path_raster.h"

#include <array>
#include <span>
#include <vector>

namespace quorastel {

class MotionRaster
{
public:
    explicit MotionRaster(RasterSize size);

    // The paths of `run` from now on: its frames are the ones drawn.
    void follow(const BeamRun &run);

    // Replaces pixels() and groups() with those of `frame`, a frame of the
    // run followed (FrameAt).
    void draw(const MotionFrame &frame);

    // The whole paths of the run followed, as BeamRaster::polylines().
    const BeamPolylines &polylines() const { return m_polylines; }
    const std::vector<PixelPoint> &pixels() const { return m_pixels; }
    // The paths of particles 1 to 5, then their dots, each group in its
    // particle's pixel: the dots lie over every path.
    std::span<const PixelGroup> groups() const { return m_groups; }

private:
    RasterSize m_size;
    BeamPolylines m_polylines; // the whole paths
    // For each point of a polyline, the index of its trajectory's point.
    std::array<std::vector<std::size_t>, kParticleCount> m_pointIndices;
    std::vector<PixelPoint> m_pixels;
    std::array<PixelGroup, 2 * kParticleCount> m_groups{};
};

} // namespace quorastel
