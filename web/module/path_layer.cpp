/*
 * Keeps an RGBA buffer, transparent at first, in which the path pixels are opaque. Each show
 * clears the pixels remembered from the call before, paints the new ones and remembers them for
 * the next, while Bounds gathers both sets into the rectangle to return.
 */
#include "path_layer.h"

#include <algorithm>
#include <climits>

namespace quorastel {

namespace {

// The smallest rectangle round a growing set of pixels.
class Bounds
{
public:
    void add(PixelPoint pixel)
    {
        m_left = std::min(m_left, pixel.x);
        m_right = std::max(m_right, pixel.x);
        m_top = std::min(m_top, pixel.y);
        m_bottom = std::max(m_bottom, pixel.y);
    }
    PixelRect rect() const
    {
        if (m_left > m_right)
            return {};
        return {m_left, m_top, m_right - m_left + 1, m_bottom - m_top + 1};
    }

private:
    // Starts inside out, so that the first pixel sets all four edges; with none added, left stays
    // greater than right and rect() is empty.
    int m_left = INT_MAX, m_top = INT_MAX, m_right = INT_MIN, m_bottom = INT_MIN;
};

} // namespace

PathLayer::PathLayer(RasterSize size, Colour pathColour)
    : m_size(size)
    , m_red(static_cast<std::uint8_t>(RedOf(pathColour)))
    , m_green(static_cast<std::uint8_t>(GreenOf(pathColour)))
    , m_blue(static_cast<std::uint8_t>(BlueOf(pathColour)))
    , m_rgba(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4)
{}

PixelRect PathLayer::show(std::span<const PixelPoint> pixels)
{
    Bounds changed;
    const auto at = [this](PixelPoint pixel) {
        return m_rgba.data() + (static_cast<std::size_t>(pixel.y) * m_size.width + pixel.x) * 4;
    };
    // Clearing must come before painting, or a pixel in both the old and the new paths would end
    // up transparent.
    for (const PixelPoint pixel : m_shown) {
        std::fill_n(at(pixel), 4, std::uint8_t{0});
        changed.add(pixel);
    }
    for (const PixelPoint pixel : pixels) {
        std::uint8_t *rgba = at(pixel);
        rgba[0] = m_red;
        rgba[1] = m_green;
        rgba[2] = m_blue;
        rgba[3] = 0xFF;
        changed.add(pixel);
    }
    m_shown.assign(pixels.begin(), pixels.end());
    return changed.rect();
}

} // namespace quorastel
