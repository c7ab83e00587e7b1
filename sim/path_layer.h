#pragma once

// The paths' drawing surface, as every front end shows it over the field
// picture: a layer of the picture's size, transparent but for the pixels
// that the last run's paths take. Each run replaces the previous run's
// pixels only, and tells which rectangle changed, so that a front end
// shows no more than that anew: the window repaints it, the page copies it
// to its canvas.

#include "path_raster.h"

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

class PathLayer
{
public:
    // A layer without pixels.
    PathLayer() = default;

    // A transparent layer of `size`. A pixel is one 32-bit value: 0 where
    // the layer is transparent, `pathPixel` (not 0) where a path lies, in
    // whatever form the front end's screen reads it (0xAARRGGBB for Qt, the
    // bytes red, green, blue, alpha for a canvas).
    PathLayer(RasterSize size, std::uint32_t pathPixel);

    // Shows `pixels` (all inside the layer, repeats allowed) in place of the
    // paths shown so far. Returns the smallest rectangle that holds every
    // pixel that changed: those that only the old paths took, or only the
    // new ones; empty when the paths take the same pixels as before.
    PixelRect show(std::span<const PixelPoint> pixels);

    // The pixels, row by row from the top, each row `size().width` long.
    const std::uint32_t *bits() const { return m_bits.data(); }
    RasterSize size() const { return m_size; }
    std::uint32_t pathPixel() const { return m_pathPixel; }

private:
    std::uint32_t &at(PixelPoint pixel)
    {
        return m_bits[static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(m_size.width) +
                      static_cast<std::size_t>(pixel.x)];
    }

    RasterSize m_size;
    std::uint32_t m_pathPixel = 0;
    std::vector<std::uint32_t> m_bits;
    std::vector<PixelPoint> m_shown;
};

} // namespace quorastel
