#include "view/path_layer.h"

#include <bit>

namespace quorastel {

static_assert(PathLayer::kPartSize % 64 == 0, "a mask word must lie inside one part");

PathLayer::PathLayer(RasterSize size, std::uint32_t pathPixel)
    : m_size(size)
    , m_bits(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))
    , m_wordsPerRow((size.width + 63) / 64)
    , m_partColumns((size.width + kPartSize - 1) / kPartSize)
    , m_partBounds(static_cast<std::size_t>(m_partColumns) *
                   static_cast<std::size_t>((size.height + kPartSize - 1) / kPartSize))
{
    const std::size_t words =
        static_cast<std::size_t>(m_wordsPerRow) * static_cast<std::size_t>(size.height);
    m_shown.words.resize(words);
    m_taking.words.resize(words);
    m_changed.words.resize(words);
    m_pathPixels.fill(pathPixel);
}

void PathLayer::setPathPixels(const std::array<std::uint32_t, kParticleCount> &pathPixels)
{
    m_pathPixels = pathPixels;
}

PixelRect PathLayer::show(std::span<const PixelPoint> pixels)
{
    PathEnds ends;
    ends.fill(pixels.size());
    return show(pixels, ends);
}

void PathLayer::markNew(std::span<const PixelPoint> pixels, std::uint32_t pathPixel)
{
    // Kept in locals: the layer's pixels are 32-bit values like the rows
    // here, and a write to one would make the compiler read them anew.
    std::uint64_t *const words = m_taking.words.data();
    const std::uint64_t *const shownWords = m_shown.words.data();
    std::uint64_t *const changedWords = m_changed.words.data();
    std::uint32_t *const bits = m_bits.data();
    // A pixel that the paths shown take stays as it is where they are all in
    // this path's value: the layer's pixel, far away in memory, need not be
    // read.
    const bool shownInThisValue = m_shownValue == pathPixel;
    const auto wordsPerRow = static_cast<std::size_t>(m_wordsPerRow);
    int firstRow = m_taking.firstRow;
    int lastRow = m_taking.lastRow;
    for (const PixelPoint pixel : pixels) {
        const auto column = static_cast<unsigned>(pixel.x);
        const std::size_t wordIndex = static_cast<std::size_t>(pixel.y) * wordsPerRow + column / 64;
        std::uint64_t &word = words[wordIndex];
        const std::uint64_t bit = std::uint64_t{1} << (column % 64);
        // Not taken yet by this path, or by a later one that lies over it.
        const bool first = (word & bit) == 0;
        word |= bit;
        firstRow = std::min(firstRow, pixel.y);
        lastRow = std::max(lastRow, pixel.y);
        if (!first || (shownInThisValue && (shownWords[wordIndex] & bit) != 0))
            continue;
        std::uint32_t &shown = bits[indexOf(pixel)];
        if (shown != pathPixel) {
            shown = pathPixel;
            changedWords[wordIndex] |= bit;
        }
    }
    m_taking.firstRow = firstRow;
    m_taking.lastRow = lastRow;
}

void PathLayer::clearGone()
{
    // The pixels that only the old paths take, 64 at a time; the old mask is
    // emptied on the way, to take the next run's pixels.
    const auto wordsPerRow = static_cast<std::size_t>(m_wordsPerRow);
    for (int y = m_shown.firstRow; y <= m_shown.lastRow; ++y) {
        std::uint64_t *shownRow = maskRow(m_shown, y);
        const std::uint64_t *takingRow = maskRow(m_taking, y);
        std::uint64_t *changedRow = maskRow(m_changed, y);
        std::uint32_t *bitsRow =
            m_bits.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_size.width);
        for (std::size_t w = 0; w < wordsPerRow; ++w) {
            std::uint64_t gone = shownRow[w] & ~takingRow[w];
            shownRow[w] = 0;
            changedRow[w] |= gone;
            for (const std::size_t left = w * 64; gone != 0; gone &= gone - 1)
                bitsRow[left + static_cast<std::size_t>(std::countr_zero(gone))] = 0;
        }
    }
    m_shown.firstRow = INT_MAX;
    m_shown.lastRow = INT_MIN;
}

void PathLayer::findChangedParts()
{
    // A mask word lies inside one square: its first and last changed pixel
    // widen that square's bounds as far as all of its changed pixels do.
    std::fill(m_partBounds.begin(), m_partBounds.end(), PixelBounds());
    for (int y = m_changed.firstRow; y <= m_changed.lastRow; ++y) {
        const std::uint64_t *row = maskRow(m_changed, y);
        for (int w = 0; w < m_wordsPerRow; ++w) {
            if (row[w] == 0)
                continue;
            PixelBounds &part = m_partBounds[static_cast<std::size_t>(
                y / kPartSize * m_partColumns + w * 64 / kPartSize)];
            part.add({w * 64 + std::countr_zero(row[w]), y});
            part.add({w * 64 + 63 - std::countl_zero(row[w]), y});
        }
    }
    m_changedParts.clear();
    for (const PixelBounds &part : m_partBounds) {
        const PixelRect rect = part.rect();
        if (!rect.isEmpty())
            m_changedParts.push_back(rect);
    }
}

PixelRect PathLayer::show(std::span<const PixelPoint> pixels, const PathEnds &ends)
{
    std::array<PixelGroup, kParticleCount> groups;
    for (std::size_t particle = 0; particle < kParticleCount; ++particle)
        groups[particle] = {particle + 1 == kParticleCount ? pixels.size() : ends[particle],
                            particle};
    return show(pixels, groups);
}

PixelRect PathLayer::show(std::span<const PixelPoint> pixels, std::span<const PixelGroup> groups)
{
    // The new paths are marked in a bit mask and set on the layer, then the
    // old mask tells the pixels that go: from one slider position to the
    // next most pixels stay, and what is shown anew is only the part that
    // changes, which a third mask keeps. The later groups are marked
    // first, so that where they overlap the first mark is the one that
    // shows and the rest are skipped.
    for (int y = m_changed.firstRow; y <= m_changed.lastRow; ++y)
        std::fill_n(maskRow(m_changed, y), m_wordsPerRow, 0);
    const std::size_t count = pixels.size();
    for (std::size_t group = groups.size(); group-- > 0;) {
        const std::size_t begin = group == 0 ? 0 : std::min(groups[group - 1].end, count);
        const std::size_t end = std::min(groups[group].end, count);
        if (begin < end)
            markNew(pixels.subspan(begin, end - begin), m_pathPixels[groups[group].particle]);
    }
    // Only rows that the old or the new paths take can have changed.
    m_changed.firstRow = std::min(m_shown.firstRow, m_taking.firstRow);
    m_changed.lastRow = std::max(m_shown.lastRow, m_taking.lastRow);
    clearGone();
    std::swap(m_shown, m_taking);
    findChangedParts();
    const bool oneValue =
        std::all_of(m_pathPixels.begin(), m_pathPixels.end(),
                    [&](std::uint32_t value) { return value == m_pathPixels[0]; });
    m_shownValue = oneValue ? m_pathPixels[0] : 0;

    PixelBounds changed;
    for (const PixelRect &part : m_changedParts) {
        changed.add({part.left, part.top});
        changed.add({part.left + part.width - 1, part.top + part.height - 1});
    }
    return changed.rect();
}

void PathLayer::appendChangedRuns(std::vector<PixelRun> &runs) const
{
    constexpr std::size_t kNone = SIZE_MAX;
    for (int y = m_changed.firstRow; y <= m_changed.lastRow; ++y) {
        const std::uint64_t *row = maskRow(m_changed, y);
        std::size_t open = kNone; // a run that reached the end of the last word
        for (int w = 0; w < m_wordsPerRow; ++w) {
            std::uint64_t bits = row[w];
            while (bits != 0) {
                const int start = std::countr_zero(bits);
                const int length = std::countr_one(bits >> start);
                if (start == 0 && open != kNone)
                    runs[open].width += length; // it goes on in this word
                else
                    runs.push_back({y, w * 64 + start, length});
                const int end = start + length;
                open = end == 64 ? runs.size() - 1 : kNone;
                bits = end == 64 ? 0 : bits & (~std::uint64_t{0} << end);
            }
            if (row[w] == 0)
                open = kNone;
        }
    }
}

} // namespace quorastel
