#pragma once

#include "sim/colour.h"

#include <cstddef>
#include <vector>

namespace quorastel {

// A picture that doubles as the map of the magnetic field: a pixel that is
// exactly white is free of field, every other pixel lies in the field.
// Row 0 is the top row.
class FieldPicture
{
public:
    // A white picture of the given size; both must be positive.
    FieldPicture(int width, int height);
    // Takes width * height colours, row by row from the top.
    FieldPicture(int width, int height, std::vector<Colour> pixels);

    int width() const { return m_width; }
    int height() const { return m_height; }

    bool contains(int x, int y) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(m_width) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(m_height);
    }

    // Requires contains(x, y).
    Colour pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    void setPixel(int x, int y, Colour colour) { m_pixels[index(x, y)] = colour; }
    // Every colour, row by row from the top.
    const std::vector<Colour> &pixels() const { return m_pixels; }

    // True unless the pixel is exactly white. A point outside the picture
    // has no colour, which is not white, so it counts as field.
    bool IsField(int x, int y) const { return !contains(x, y) || pixel(x, y) != kWhite; }

    friend bool operator==(const FieldPicture &, const FieldPicture &) = default;

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
               static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

} // namespace quorastel
