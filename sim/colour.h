#pragma once

#include <cstdint>

namespace quorastel {

// A colour as the pictures store it: 0x00BBGGRR, red in the lowest byte.
using Colour = std::uint32_t;

constexpr Colour kWhite = 0xFFFFFF;

constexpr Colour Rgb(int red, int green, int blue)
{
    return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 |
           static_cast<Colour>(blue) << 16;
}

constexpr int RedOf(Colour colour)
{
    return static_cast<int>(colour & 0xFF);
}
constexpr int GreenOf(Colour colour)
{
    return static_cast<int>(colour >> 8 & 0xFF);
}
constexpr int BlueOf(Colour colour)
{
    return static_cast<int>(colour >> 16 & 0xFF);
}

} // namespace quorastel
