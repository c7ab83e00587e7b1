#include "files/apng_writer.h"

#include "files/png_chunks.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quorastel {

namespace {

// How a frame is laid down: the canvas keeps it once it has shown, and its
// rectangle replaces the canvas's pixels there.
constexpr std::uint8_t kDisposeNone = 0;
constexpr std::uint8_t kBlendSource = 0;

// The number of plays that means "for ever".
constexpr std::uint32_t kPlayForEver = 0;

std::vector<std::uint8_t> AnimationControl(std::size_t frameCount)
{
    std::vector<std::uint8_t> data;
    AppendPngBigEndian32(data, static_cast<std::uint32_t>(frameCount));
    AppendPngBigEndian32(data, kPlayForEver);
    return data;
}

std::vector<std::uint8_t> FrameControl(std::uint32_t sequence, const ApngFrame &frame)
{
    std::vector<std::uint8_t> data;
    AppendPngBigEndian32(data, sequence);
    AppendPngBigEndian32(data, static_cast<std::uint32_t>(frame.region.width));
    AppendPngBigEndian32(data, static_cast<std::uint32_t>(frame.region.height));
    AppendPngBigEndian32(data, static_cast<std::uint32_t>(frame.region.left));
    AppendPngBigEndian32(data, static_cast<std::uint32_t>(frame.region.top));
    AppendPngBigEndian16(data, frame.delayNumerator);
    AppendPngBigEndian16(data, frame.delayDenominator);
    data.insert(data.end(), {kDisposeNone, kBlendSource});
    return data;
}

// A frame's image data after its sequence number.
std::vector<std::uint8_t> FrameData(std::uint32_t sequence, std::span<const std::uint8_t> rows)
{
    std::vector<std::uint8_t> data;
    data.reserve(rows.size() + 4);
    AppendPngBigEndian32(data, sequence);
    data.insert(data.end(), rows.begin(), rows.end());
    return data;
}

void CheckFrames(int width, int height, std::span<const ApngFrame> frames)
{
    if (frames.empty())
        throw std::invalid_argument("an animation has at least one frame");
    if (frames.front().region != PictureRegion{0, 0, width, height})
        throw std::invalid_argument("an animation's first frame covers the whole picture");
    for (const ApngFrame &frame : frames) {
        if (!LiesInside(frame.region, width, height))
            throw std::invalid_argument("a frame's rectangle does not lie inside the picture");
        if (frame.delayDenominator == 0)
            throw std::invalid_argument("a frame's delay has a denominator of 0");
    }
}

std::size_t PixelOffset(int x, int y, int width)
{
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(x)) *
           4;
}

bool SameColour(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                std::size_t at)
{
    return before[at] == after[at] && before[at + 1] == after[at + 1] &&
           before[at + 2] == after[at + 2];
}

} // namespace

std::vector<std::uint8_t> ApngFileOf(int width, int height,
                                     std::span<const std::uint8_t> compressedDefaultImage,
                                     std::span<const ApngFrame> frames)
{
    std::vector<std::uint8_t> png = RgbPngStart(width, height);
    CheckFrames(width, height, frames);
    AppendPngChunk(png, "acTL", AnimationControl(frames.size()));
    AppendPngChunk(png, "IDAT", compressedDefaultImage);
    std::uint32_t sequence = 0;
    for (const ApngFrame &frame : frames) {
        AppendPngChunk(png, "fcTL", FrameControl(sequence++, frame));
        AppendPngChunk(png, "fdAT", FrameData(sequence++, frame.compressedRows));
    }
    AppendPngChunk(png, "IEND", {});
    return png;
}

PictureRegion ChangedRegion(std::span<const std::uint8_t> before,
                            std::span<const std::uint8_t> after, int width, int height)
{
    const std::size_t size = width > 0 && height > 0 ? PixelOffset(0, height, width) : 0;
    if (size == 0 || before.size() != size || after.size() != size)
        throw std::invalid_argument("the pixels do not make two pictures of that size");
    int left = width, right = -1, top = height, bottom = -1;
    const std::size_t rowBytes = PixelOffset(width, 0, width);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = PixelOffset(0, y, width);
        // Most rows of an animation's frame are as before: those whole.
        if (std::memcmp(before.data() + row, after.data() + row, rowBytes) == 0)
            continue;
        int first = 0;
        while (first < width && SameColour(before, after, row + PixelOffset(first, 0, width)))
            ++first;
        if (first == width)
            continue; // only the alpha differs
        int last = width - 1;
        while (SameColour(before, after, row + PixelOffset(last, 0, width)))
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace quorastel
