#pragma once

// The pixels of the beam's one-pixel paths, exactly as the desktop window
// sets them. The window draws each path as an aliased polyline with Qt's
// one-pixel cosmetic pen; this is the same rule in plain C++, so that the
// browser edition draws the very same pixels into its own pixel buffer.
//
// Qt's rule, in short: a line is walked along its major axis one pixel per
// row (or column) between its two ends, each end rounded to the pixel whose
// centre line it reaches, and lengthened by half a pixel at the ends of the
// polyline (the square cap). Where two segments meet, the stepper drops a
// pixel that the previous segment already set and adds one where a turn
// would leave a diagonal gap. Coordinates are taken in 1/64 pixel, slopes
// in 1/65536 pixel; lines are first cut to one pixel beyond the picture on
// every side, then every pixel outside it is left out.

#include "beam_run.h"

#include <array>
#include <span>
#include <vector>

namespace quorastel {

// The pixel grid drawn into: columns 0 to width - 1, rows 0 to height - 1.
struct RasterSize
{
    int width = 0;
    int height = 0;
};

// Appends to `pixels` the pixels, inside `size`, of the polyline through
// `points`: the pixels that QPainter::drawPolyline sets with a solid
// one-pixel cosmetic pen (square caps) and no antialiasing on an image of
// `size`. A pixel may be appended more than once; a polyline of fewer than
// two points draws nothing.
void RasterisePolyline(std::span<const PixelPoint> points, RasterSize size,
                       std::vector<PixelPoint> &pixels);

// The pixels of a run's five paths as the window draws them: each path
// through the points where it moves on to another pixel, a path equal to an
// earlier one once only, and a path that never leaves its first pixel as
// that one pixel. Keeps its storage from one run to the next.
class BeamRaster
{
public:
    explicit BeamRaster(RasterSize size);

    // Replaces pixels() with those of `run`'s paths.
    void draw(const BeamRun &run);

    // The last run's pixels, some perhaps more than once.
    const std::vector<PixelPoint> &pixels() const { return m_pixels; }

private:
    RasterSize m_size;
    std::array<std::vector<PixelPoint>, kParticleCount> m_polylines;
    std::vector<PixelPoint> m_pixels;
};

} // namespace quorastel
