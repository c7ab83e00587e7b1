#pragma once

// Writing an opaque RGB picture as a PNG file without a codec library: the
// rows as PNG filters them (here: not at all), and the file round their
// compressed form. The compression itself is the caller's (zlib, or the
// browser's CompressionStream('deflate'), which makes the same format).

#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

// A rectangle of a picture: columns left to left + width - 1, rows top to
// top + height - 1.
struct PictureRegion
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureRegion &, const PictureRegion &) = default;
};

// Whether `region` holds a pixel and lies wholly inside a width × height
// picture.
constexpr bool LiesInside(PictureRegion region, int width, int height)
{
    return region.width > 0 && region.height > 0 && region.left >= 0 && region.top >= 0 &&
           region.width <= width - region.left && region.height <= height - region.top;
}

// The rows of an RGBA picture (four bytes a pixel, row by row) as a PNG's
// image data before compression: each row a filter byte 0 and its pixels'
// red, green and blue; the alpha is left out.
std::vector<std::uint8_t> PngRowsOfRgba(std::span<const std::uint8_t> rgba, int width, int height);

// The same for `region` of the picture alone, as an animation's frame that
// changes only that rectangle carries it. Throws std::invalid_argument for
// a region that is empty or not wholly inside the picture.
std::vector<std::uint8_t> PngRowsOfRgba(std::span<const std::uint8_t> rgba, int width, int height,
                                        PictureRegion region);

// The PNG file of a width × height RGB picture whose rows, compressed as a
// zlib stream, are `compressedRows`: signature, IHDR, IDAT and IEND.
std::vector<std::uint8_t> PngFileOfRows(int width, int height,
                                        std::span<const std::uint8_t> compressedRows);

} // namespace quorastel
