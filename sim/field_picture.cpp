#include "sim/field_picture.h"

#include <stdexcept>
#include <utility>

namespace quorastel {

// For a bad size the vector is left empty, so that the other constructor's check throws before a
// negative product can become a huge allocation.
FieldPicture::FieldPicture(int width, int height)
    : FieldPicture(
          width, height,
          std::vector<Colour>(
              width > 0 && height > 0 ? static_cast<std::size_t>(width) * height : 0, kWhite))
{}

FieldPicture::FieldPicture(int width, int height, std::vector<Colour> pixels)
    : m_width(width)
    , m_height(height)
    , m_pixels(std::move(pixels))
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a picture needs a positive width and height");
    if (m_pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("pixel count does not match the picture's size");
}

} // namespace quorastel
