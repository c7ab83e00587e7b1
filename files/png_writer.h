#pragma once

// Writing an opaque RGB picture as a PNG file without a codec library: the
// rows as PNG filters them (here: not at all), and the file round their
// compressed form. The compression itself is the caller's (zlib, or the
// browser's CompressionStream('deflate'), which makes the same format).

#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

// The rows of an RGBA picture (four bytes a pixel, row by row) as a PNG's
// image data before compression: each row a filter byte 0 and its pixels'
// red, green and blue; the alpha is left out.
std::vector<std::uint8_t> PngRowsOfRgba(std::span<const std::uint8_t> rgba, int width, int height);

// The PNG file of a width × height RGB picture whose rows, compressed as a
// zlib stream, are `compressedRows`: signature, IHDR, IDAT and IEND.
std::vector<std::uint8_t> PngFileOfRows(int width, int height,
                                        std::span<const std::uint8_t> compressedRows);

} // namespace quorastel
