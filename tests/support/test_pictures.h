#pragma once

#include "field_picture.h"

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

} // namespace quorastel::fixtures
