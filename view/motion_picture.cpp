#include "view/motion_picture.h"

#include <stdexcept>

namespace quorastel {

namespace {

// A layer's pixel as the colour's bytes, red in the lowest; never 0.
constexpr std::uint32_t LayerPixel(Colour colour)
{
    return 0xFF000000u | colour;
}

} // namespace

MotionPicture::MotionPicture(std::vector<std::uint8_t> under, RasterSize size,
                             const std::array<Colour, kParticleCount> &colours, const BeamRun &run)
    : m_size(size)
    , m_under(std::move(under))
    , m_rgba(m_under)
    , m_layer(size, LayerPixel(colours[0]))
    , m_raster(size)
{
    if (m_under.size() !=
        static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4)
        throw std::invalid_argument("the picture under the paths is not of the paths' size");
    std::array<std::uint32_t, kParticleCount> pixels{};
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = LayerPixel(colours[i]);
    m_layer.setPathPixels(pixels);
    m_raster.follow(run);
}

std::span<const std::uint8_t> MotionPicture::show(const MotionFrame &frame)
{
    m_raster.draw(frame);
    m_layer.show(m_raster.pixels(), m_raster.groups());
    m_runs.clear();
    m_layer.appendChangedRuns(m_runs);
    const std::uint32_t *paths = m_layer.bits();
    const auto width = static_cast<std::size_t>(m_size.width);
    for (const PixelRun &run : m_runs) {
        for (int x = run.left; x < run.left + run.width; ++x) {
            const std::size_t at =
                static_cast<std::size_t>(run.y) * width + static_cast<std::size_t>(x);
            std::uint8_t *pixel = &m_rgba[at * 4];
            if (const std::uint32_t path = paths[at]) {
                pixel[0] = static_cast<std::uint8_t>(path & 0xFF);
                pixel[1] = static_cast<std::uint8_t>((path >> 8) & 0xFF);
                pixel[2] = static_cast<std::uint8_t>((path >> 16) & 0xFF);
            } else {
                const std::uint8_t *below = &m_under[at * 4];
                pixel[0] = below[0];
                pixel[1] = below[1];
                pixel[2] = below[2];
            }
        }
    }
    return m_rgba;
}

} // namespace quorastel
