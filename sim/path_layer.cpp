#include "path_layer.h"

namespace quorastel {

PathLayer::PathLayer(RasterSize size, std::uint32_t pathPixel)
    : m_size(size)
    , m_pathPixel(pathPixel)
    , m_bits(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))
    , m_partColumns((size.width + kPartSize - 1) / kPartSize)
    , m_partBounds(static_cast<std::size_t>(m_partColumns) *
                   static_cast<std::size_t>((size.height + kPartSize - 1) / kPartSize))
{}

void PathLayer::addChange(PixelPoint pixel)
{
    m_partBounds[static_cast<std::size_t>(pixel.y / kPartSize * m_partColumns +
                                          pixel.x / kPartSize)]
        .add(pixel);
}

PixelRect PathLayer::show(std::span<const PixelPoint> pixels)
{
    // The new pixels are marked first, with a value that is neither
    // transparent nor a path's, so that an old pixel that stays is told from
    // one that goes: from one slider position to the next most pixels stay,
    // and what is shown anew is only the part that changes.
    const std::uint32_t mark = m_pathPixel == 1 ? 2 : 1;
    std::fill(m_partBounds.begin(), m_partBounds.end(), PixelBounds());
    for (const PixelPoint pixel : pixels) {
        std::uint32_t &bits = at(pixel);
        if (bits == 0)
            addChange(pixel);
        bits = mark;
    }
    for (const PixelPoint pixel : m_shown) {
        std::uint32_t &bits = at(pixel);
        if (bits == m_pathPixel) {
            bits = 0;
            addChange(pixel);
        }
    }
    for (const PixelPoint pixel : pixels)
        at(pixel) = m_pathPixel;
    m_shown.assign(pixels.begin(), pixels.end());

    PixelBounds changed;
    m_changedParts.clear();
    for (const PixelBounds &part : m_partBounds) {
        const PixelRect rect = part.rect();
        if (rect.isEmpty())
            continue;
        m_changedParts.push_back(rect);
        changed.add({rect.left, rect.top});
        changed.add({rect.left + rect.width - 1, rect.top + rect.height - 1});
    }
    return changed.rect();
}

} // namespace quorastel
