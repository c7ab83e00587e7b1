#pragma once

#include "files/bmp_codec.h"
#include "files/pixel_image.h"
#include "sim/field_picture.h"

#include <cstdint>
#include <vector>

namespace quorastel::fixtures {

// A picture of one colour throughout: white for a field-free space,
// anything else for a field everywhere.
inline FieldPicture UniformPicture(int width, int height, Colour colour)
{
    FieldPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, colour);
    return picture;
}

// A field picture's pixels as the file code reads and writes them, and back.
inline PixelImage PixelsOf(const FieldPicture &picture)
{
    return {picture.width(), picture.height(), picture.pixels()};
}

inline FieldPicture FieldOf(PixelImage image)
{
    return FieldPicture(image.width, image.height, std::move(image.pixels));
}

// A field picture as the bytes of a BMP file.
inline std::vector<std::uint8_t> BmpOf(const FieldPicture &picture)
{
    return EncodeBmp(PixelsOf(picture));
}

} // namespace quorastel::fixtures
