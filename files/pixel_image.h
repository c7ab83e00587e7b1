#pragma once

#include <cstdint>
#include <vector>

namespace quorastel {

// A decoded picture as plain pixels, whatever it is going to mean: the file
// code reads and writes these and knows nothing of what a program does with
// them.
struct PixelImage
{
    int width = 0;
    int height = 0;
    // Row by row from the top; each colour 0x00BBGGRR, red in the lowest byte.
    std::vector<std::uint32_t> pixels;

    friend bool operator==(const PixelImage &, const PixelImage &) = default;
};

} // namespace quorastel
