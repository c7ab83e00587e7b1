#include "files/apng_recorder.h"

#include <limits>
#include <stdexcept>

namespace quorastel {

namespace {

constexpr std::uint16_t kTicksPerSecond = 25;

} // namespace

ApngRecorder::ApngRecorder(int width, int height)
    : m_width(width)
    , m_height(height)
{}

std::vector<std::uint8_t> ApngRecorder::addFrame(std::span<const std::uint8_t> rgba, int ticks)
{
    if (ticks < 1 || ticks > std::numeric_limits<std::uint16_t>::max())
        throw std::invalid_argument("a frame shows for at least one tick");
    // The first frame covers the whole picture: a decoder begins each play
    // from a transparent canvas.
    const PictureRegion region = m_frames.empty() ? PictureRegion{0, 0, m_width, m_height}
                                                  : ChangedRegion(m_last, rgba, m_width, m_height);
    std::vector<std::uint8_t> rows = PngRowsOfRgba(rgba, m_width, m_height, region);
    m_last.assign(rgba.begin(), rgba.end());
    m_frames.push_back({region, ticks, {}, false});
    return rows;
}

void ApngRecorder::setCompressed(std::size_t frame, std::vector<std::uint8_t> compressed)
{
    Frame &recorded = m_frames.at(frame);
    recorded.compressed = std::move(compressed);
    recorded.isCompressed = true;
}

std::vector<std::uint8_t>
ApngRecorder::file(std::span<const std::uint8_t> compressedDefaultImage) const
{
    std::vector<ApngFrame> frames;
    frames.reserve(m_frames.size());
    for (const Frame &frame : m_frames) {
        if (!frame.isCompressed)
            throw std::logic_error("a frame of the animation is not compressed");
        frames.push_back({frame.region, frame.compressed, static_cast<std::uint16_t>(frame.ticks),
                          kTicksPerSecond});
    }
    return ApngFileOf(m_width, m_height, compressedDefaultImage, frames);
}

} // namespace quorastel
