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
    int m_left = INT_MAX, m_top = INT_MAX, m_right = INT_MIN, m_bottom = INT_MIN;
};

} // namespace

PathLayer::PathLayer(RasterSize size, std::uint32_t pathPixel)
    : m_size(size)
    , m_pathPixel(pathPixel)
    , m_bits(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))
{}

PixelRect PathLayer::show(std::span<const PixelPoint> pixels)
{
    // The new pixels are marked first, with a value that is neither
    // transparent nor a path's, so that an old pixel that stays is told from
    // one that goes: from one slider position to the next most pixels stay,
    // and what is shown anew is only the part that changes.
    const std::uint32_t mark = m_pathPixel == 1 ? 2 : 1;
    Bounds changed;
    for (const PixelPoint pixel : pixels) {
        std::uint32_t &bits = at(pixel);
        if (bits == 0)
            changed.add(pixel);
        bits = mark;
    }
    for (const PixelPoint pixel : m_shown) {
        std::uint32_t &bits = at(pixel);
        if (bits == m_pathPixel) {
            bits = 0;
            changed.add(pixel);
        }
    }
    for (const PixelPoint pixel : pixels)
        at(pixel) = m_pathPixel;
    m_shown.assign(pixels.begin(), pixels.end());
    return changed.rect();
}

} // namespace quorastel
