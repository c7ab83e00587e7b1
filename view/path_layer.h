#pragma once

// The paths' drawing surface, as every front end shows it over the field
// picture: a layer of the picture's size, transparent but for the pixels
// that the last run's paths take. Each run replaces the previous run's
// pixels only, and tells which rectangle changed, so that a front end
// shows no more than that anew: the window repaints it, the page copies it
// to its canvas.

#include "view/path_raster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

// Columns left to left + width - 1, rows top to top + height - 1.
struct PixelRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect &, const PixelRect &) = default;
};

// A stretch of pixels along a row: columns left to left + width - 1 of row y.
struct PixelRun
{
    int y = 0;
    int left = 0;
    int width = 0;
    friend bool operator==(const PixelRun &, const PixelRun &) = default;
};

// A stretch of a list of pixels that shows in one particle's pixel: from
// where the group before it ends (the list's start for the first) up to
// `end`.
struct PixelGroup
{
    std::size_t end = 0;
    std::size_t particle = 0; // 0 for particle 1
};

// The smallest rectangle round a growing set of pixels.
class PixelBounds
{
public:
    void add(PixelPoint pixel)
    {
        m_left = std::min(m_left, pixel.x);
        m_right = std::max(m_right, pixel.x);
        m_top = std::min(m_top, pixel.y);
        m_bottom = std::max(m_bottom, pixel.y);
    }
    // Empty while no pixel was added.
    PixelRect rect() const
    {
        if (m_left > m_right)
            return {};
        return {m_left, m_top, m_right - m_left + 1, m_bottom - m_top + 1};
    }

private:
    int m_left = INT_MAX, m_top = INT_MAX, m_right = INT_MIN, m_bottom = INT_MIN;
};

class PathLayer
{
public:
    // The side of the squares that changedParts() divides the layer into.
    static constexpr int kPartSize = 128;

    // A layer without pixels.
    PathLayer() = default;

    // A transparent layer of `size`. A pixel is one 32-bit value: 0 where
    // the layer is transparent, `pathPixel` (not 0) where a path lies, in
    // whatever form the front end's screen reads it (0xAARRGGBB for Qt, the
    // bytes red, green, blue, alpha for a canvas).
    PathLayer(RasterSize size, std::uint32_t pathPixel);

    // Each particle's own path pixel from the next show() on, particle 1
    // first, in the same form (none 0): to tell the paths apart by colour.
    void setPathPixels(const std::array<std::uint32_t, kParticleCount> &pathPixels);

    // Shows `pixels` (all inside the layer, repeats allowed) in place of the
    // paths shown so far, all in particle 1's pixel. Returns the smallest
    // rectangle that holds every pixel that changed: those that only the old
    // paths took, or only the new ones, or that now have another colour;
    // empty when the paths take the same pixels as before, in the same
    // colours.
    PixelRect show(std::span<const PixelPoint> pixels);
    // The same with each particle's pixels in its own pixel: particle i's
    // are pixels[ends[i - 1]] up to pixels[ends[i]] (BeamRaster::pathEnds).
    // Where paths cross, the later particle's pixel shows.
    PixelRect show(std::span<const PixelPoint> pixels, const PathEnds &ends);
    // The same with the pixels in groups, each in its particle's pixel, in
    // any order and any number: where groups overlap, the later group's
    // pixel shows. The beam in motion shows the growing paths first and
    // the dots over all of them.
    PixelRect show(std::span<const PixelPoint> pixels, std::span<const PixelGroup> groups);

    // The last change in parts, for a front end that shows several small
    // rectangles faster than one large one: paths that cross the whole
    // layer change pixels all over it, but only few of them. The layer is
    // divided into squares of kPartSize pixels from its top-left corner, and
    // each part is the smallest rectangle round the changed pixels in one
    // square, row by row of squares.
    const std::vector<PixelRect> &changedParts() const { return m_changedParts; }

    // The last change pixel for pixel, for a front end that shows no pixel
    // more than changed: appends to `runs` each longest stretch of changed
    // pixels along a row, row by row from the top, from the left in a row.
    void appendChangedRuns(std::vector<PixelRun> &runs) const;

    // The pixels, row by row from the top, each row `size().width` long.
    const std::uint32_t *bits() const { return m_bits.data(); }
    RasterSize size() const { return m_size; }

private:
    // Which pixels a set of paths takes, one bit a pixel, each row starting
    // on a new 64-bit word: two such sets compare 64 pixels at a time, and a
    // word lies wholly inside one of the changedParts() squares.
    struct PixelMask
    {
        std::vector<std::uint64_t> words;
        int firstRow = INT_MAX, lastRow = INT_MIN; // the rows that hold a bit
    };

    void markNew(std::span<const PixelPoint> pixels, std::uint32_t pathPixel);
    void clearGone();
    void findChangedParts(); // from m_changed
    // Row y of `mask`.
    std::uint64_t *maskRow(PixelMask &mask, int y) const { return mask.words.data() + rowStart(y); }
    const std::uint64_t *maskRow(const PixelMask &mask, int y) const
    {
        return mask.words.data() + rowStart(y);
    }
    std::size_t rowStart(int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_wordsPerRow);
    }
    std::size_t indexOf(PixelPoint pixel) const
    {
        return static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(m_size.width) +
               static_cast<std::size_t>(pixel.x);
    }

    RasterSize m_size;
    std::array<std::uint32_t, kParticleCount> m_pathPixels{};
    std::uint32_t m_shownValue = 0; // of every pixel shown, if they have one; else 0
    std::vector<std::uint32_t> m_bits;
    int m_wordsPerRow = 0;
    PixelMask m_shown;   // the pixels shown
    PixelMask m_taking;  // the pixels being shown, while show() runs; empty between runs
    PixelMask m_changed; // the pixels that the last show() changed
    int m_partColumns = 0;
    std::vector<PixelBounds> m_partBounds; // one for each square
    std::vector<PixelRect> m_changedParts;
};

} // namespace quorastel
