#include "sim/builtin_field.h"

#include "sim/magnet_design.h"

#include <cstdint>
#include <span>
#include <stdexcept>

namespace quorastel {

// Defined by the sources that the build generates from assets/field.bmp and
// assets/single_sector.bmp: red, green and blue of each pixel, rows from the
// top.
std::span<const std::uint8_t> EmbeddedFieldPixels();
std::span<const std::uint8_t> EmbeddedSingleSectorPixels();

namespace {

FieldPicture Unpacked(std::span<const std::uint8_t> rgb)
{
    const int width = design::kPictureWidth;
    const int height = design::kPictureHeight;
    if (rgb.size() != std::size_t{3} * width * height)
        throw std::logic_error("a built-in magnet picture is not 720 x 570 pixels");
    std::vector<Colour> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Rgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return FieldPicture(width, height, std::move(pixels));
}

} // namespace

const FieldPicture &BuiltinFieldPicture(BuiltinMagnet magnet)
{
    if (magnet == BuiltinMagnet::SingleSector) {
        static const FieldPicture singleSector = Unpacked(EmbeddedSingleSectorPixels());
        return singleSector;
    }
    static const FieldPicture threeSectors = Unpacked(EmbeddedFieldPixels());
    return threeSectors;
}

} // namespace quorastel
