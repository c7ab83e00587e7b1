#include "web/module/picture_area.h"

#include "sim/magnet_design.h"
#include "view/controls.h"
#include "view/window_design.h"

#include <utility>

namespace quorastel {

namespace {

class Canvas
{
public:
    Canvas(int width, int height, std::vector<std::uint8_t> rgba)
        : m_width(width)
        , m_height(height)
        , m_rgba(std::move(rgba))
    {}

    void set(int x, int y, int red, int green, int blue)
    {
        // Callers may pass coordinates outside the picture; without this test they would write to
        // another row or beyond the buffer.
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return;
        // The alpha byte is left as it was, so the result is opaque because the field picture is.
        std::uint8_t *pixel = &m_rgba[(static_cast<std::size_t>(y) * m_width + x) * 4];
        pixel[0] = static_cast<std::uint8_t>(red);
        pixel[1] = static_cast<std::uint8_t>(green);
        pixel[2] = static_cast<std::uint8_t>(blue);
    }

    void fill(int left, int top, int width, int height, Colour colour)
    {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                set(x, y, RedOf(colour), GreenOf(colour), BlueOf(colour));
    }

    void paste(const TextStrip &strip, int left, int top)
    {
        for (int y = 0; y < strip.height; ++y) {
            for (int x = 0; x < strip.width; ++x) {
                const std::uint8_t *rgb =
                    &strip.rgb[(static_cast<std::size_t>(y) * strip.width + x) * 3];
                set(left + x, top + y, rgb[0], rgb[1], rgb[2]);
            }
        }
    }

    std::vector<std::uint8_t> take() { return std::move(m_rgba); }

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_rgba;
};

} // namespace

std::vector<std::uint8_t> PictureAreaRgba(const PictureArea &area)
{
    const RasterSize size = area.paths.size();
    Canvas canvas(size.width, size.height, area.picture);
    // The target as the scene paints it: its outline a frame of whole
    // pixels, the fill inside.
    const TargetRect &target = area.target;
    canvas.fill(target.left, target.top, target.width, target.height, design::kTargetOutline);
    // One pixel in from each side: a target of 10 by 6 gets a fill of 8 by 4, leaving the outline
    // one pixel wide.
    canvas.fill(target.left + 1, target.top + 1, target.width - 2, target.height - 2,
                design::kTargetFill);
    // The design's boxes are in window coordinates; taking off kPictureOffset gives picture
    // coordinates.
    canvas.paste(area.readOut, design::kLabel5.box.left - kPictureOffset,
                 design::kLabel5.box.top - kPictureOffset);
    if (area.speedLegend)
        canvas.paste(*area.speedLegend, design::kPaintBox3.box.left - kPictureOffset,
                     design::kPaintBox3.box.top - kPictureOffset);
    // The paths over everything: their layer's pixels are transparent or
    // opaque.
    const std::uint32_t *paths = area.paths.bits();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t pixel = paths[static_cast<std::size_t>(y) * size.width + x];
            // The top byte is alpha, and zero leaves the picture showing. Red is the lowest byte:
            // 0xFFFF0000 is drawn as red 0, green 0, blue 255.
            if (pixel >> 24)
                canvas.set(x, y, pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF);
        }
    }
    return canvas.take();
}

} // namespace quorastel
