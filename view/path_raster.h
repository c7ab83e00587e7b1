#pragma once

// The pixels of the beam's one-pixel paths: the one rule that decides which
// pixels a path takes, in the window at any zoom, in the tracer's picture
// and in the browser edition. It is the rule of Qt's raster engine for an
// aliased polyline with a one-pixel cosmetic pen, in plain C++, so that the
// paths look as Qt would draw them and every front end sets the very same
// pixels; the tests hold it to Qt's pen.
//
// The rule, in short: a line is walked along its major axis one pixel per
// row (or column) between its two ends, each end rounded to the pixel whose
// centre line it reaches, and lengthened by half a pixel at the ends of the
// polyline (the square cap). Where two segments meet, the stepper drops a
// pixel that the previous segment already set and adds one where a turn
// would leave a diagonal gap. Coordinates are taken in 1/64 pixel, slopes
// in 1/65536 pixel; lines are first cut to one pixel beyond the picture on
// every side, then every pixel outside it is left out.

#include "sim/beam_run.h"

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

// Where the pixels of each of the five paths end in a list of pixels.
using PathEnds = std::array<std::size_t, kParticleCount>;

// A run's five paths as polylines in picture coordinates, particle 1 first.
// A path holds one point per integration step and most steps stay on the
// same pixel; a polyline keeps only the points where the path moves on,
// which sets the same pixels with far fewer segments.
using BeamPolylines = std::array<std::vector<PixelPoint>, kParticleCount>;

// Refills `polylines` from `run`, reusing their storage.
void ToPolylines(const BeamRun &run, BeamPolylines &polylines);

// The pixels of a run's five paths: each path through the points where it
// moves on to another pixel, a path equal to an earlier one once only, and
// a path that never leaves its first pixel as that one pixel. Keeps its
// storage from one run to the next.
class BeamRaster
{
public:
    explicit BeamRaster(RasterSize size);

    // Replaces polylines() and pixels() with those of `run`'s paths.
    void draw(const BeamRun &run);

    // The last run's paths as polylines; all empty before the first run.
    const BeamPolylines &polylines() const { return m_polylines; }
    // The last run's pixels, some perhaps more than once.
    const std::vector<PixelPoint> &pixels() const { return m_pixels; }
    // Where each particle's pixels end among pixels(), particle 1 first:
    // particle i's lie from pathEnds()[i - 1] (0 for the first) up to
    // pathEnds()[i]; none for a path equal to an earlier one.
    const PathEnds &pathEnds() const { return m_pathEnds; }

private:
    RasterSize m_size;
    BeamPolylines m_polylines;
    std::vector<PixelPoint> m_pixels;
    PathEnds m_pathEnds{};
};

} // namespace quorastel
