#include "path_layer.h"

namespace quorastel {

PathLayer::PathLayer(RasterSize size, std::uint32_t pathPixel)
    : m_size(size)
    , m_bits(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))
    , m_taken(m_bits.size())
    , m_partColumns((size.width + kPartSize - 1) / kPartSize)
    , m_partBounds(static_cast<std::size_t>(m_partColumns) *
                   static_cast<std::size_t>((size.height + kPartSize - 1) / kPartSize))
{
    m_pathPixels.fill(pathPixel);
}

void PathLayer::setPathPixels(const std::array<std::uint32_t, kParticleCount> &pathPixels)
{
    m_pathPixels = pathPixels;
}

void PathLayer::addChange(PixelPoint pixel)
{
    m_partBounds[static_cast<std::size_t>(pixel.y / kPartSize * m_partColumns +
                                          pixel.x / kPartSize)]
        .add(pixel);
}

PixelRect PathLayer::show(std::span<const PixelPoint> pixels)
{
    PathEnds ends;
    ends.fill(pixels.size());
    return show(pixels, ends);
}

PixelRect PathLayer::show(std::span<const PixelPoint> pixels, const PathEnds &ends)
{
    // The new pixels are marked first with their particle, so that an old
    // pixel that stays is told from one that goes: from one slider position
    // to the next most pixels stay, and what is shown anew is only the part
    // that changes.
    std::fill(m_partBounds.begin(), m_partBounds.end(), PixelBounds());
    std::vector<PixelPoint> &taken = m_taking;
    taken.clear();
    std::size_t particle = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        while (particle + 1 < ends.size() && i >= ends[particle])
            ++particle;
        std::uint8_t &mark = m_taken[indexOf(pixels[i])];
        if (mark == 0)
            taken.push_back(pixels[i]);
        mark = static_cast<std::uint8_t>(particle + 1); // the later path over the earlier
    }
    for (const PixelPoint pixel : m_shown) {
        const std::size_t index = indexOf(pixel);
        if (m_taken[index] == 0) {
            m_bits[index] = 0;
            addChange(pixel);
        }
    }
    for (const PixelPoint pixel : taken) {
        const std::size_t index = indexOf(pixel);
        const std::uint32_t bits = m_pathPixels[m_taken[index] - 1u];
        if (m_bits[index] != bits) {
            m_bits[index] = bits;
            addChange(pixel);
        }
        m_taken[index] = 0;
    }
    std::swap(m_shown, m_taking);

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
