#pragma once

#include "files/bmp_codec.h"
#include "files/pixel_image.h"

#include <cstdint>
#include <vector>

namespace quorastel::fixtures {

inline constexpr std::uint32_t kWhitePixel = 0xFFFFFF;

// Plain pixels of one colour (0x00BBGGRR) throughout.
inline PixelImage UniformPixels(int width, int height, std::uint32_t colour)
{
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour)};
}

// The same as the bytes of a BMP file.
inline std::vector<std::uint8_t> UniformBmp(int width, int height, std::uint32_t colour)
{
    return EncodeBmp(UniformPixels(width, height, colour));
}

} // namespace quorastel::fixtures
