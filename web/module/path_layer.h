#pragma once

// The browser edition's drawing surface for the paths: a transparent RGBA
// picture over the field picture, as a canvas takes it. Each run replaces
// the previous run's pixels only, and tells which rectangle changed, so that
// the page copies no more than that to its canvas.

#include "colour.h"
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
    PathLayer(RasterSize size, Colour pathColour);

    // Shows `pixels` (all inside the layer) in place of the paths shown so
    // far. Returns the rectangle that holds every pixel that changed.
    PixelRect show(std::span<const PixelPoint> pixels);

    // Four bytes a pixel, red, green, blue and alpha, row by row from the top.
    const std::uint8_t *rgba() const { return m_rgba.data(); }
    RasterSize size() const { return m_size; }

private:
    RasterSize m_size;
    std::uint8_t m_red, m_green, m_blue;
    std::vector<std::uint8_t> m_rgba;
    std::vector<PixelPoint> m_shown;
};

} // namespace quorastel
