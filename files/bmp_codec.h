#pragma once

#include "files/picture_error.h"
#include "files/pixel_image.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

// Where the pixels of an uncompressed 24-bit BMP lie, read from its headers.
struct BmpLayout
{
    int width = 0;
    int height = 0;
    bool topDown = false;        // rows stored from the top (a negative height)
    std::size_t pixelOffset = 0; // where the first stored row starts
    std::size_t rowSize = 0;     // bytes per stored row, padding included
    std::size_t pixelBytes() const { return rowSize * static_cast<std::size_t>(height); }
    // Where the pixels end: the least a whole file can hold.
    std::size_t pixelEnd() const { return pixelOffset + pixelBytes(); }
};

// The BMP file header and information header that come first in the file.
constexpr std::size_t kBmpHeaderSize = 14 + 40;

// Reads the layout from the first kBmpHeaderSize bytes of a file (more may
// follow, fewer is an error). Throws PictureError for anything but an
// uncompressed 24-bit BMP of at most kLargestPictureSide pixels a side.
BmpLayout InspectBmpHeader(std::span<const std::uint8_t> start);

// Decodes an uncompressed 24-bit BMP (rows bottom-up or top-down, padded to
// four bytes). Throws PictureError for anything else; never reads out of
// bounds.
PixelImage DecodeBmp(std::span<const std::uint8_t> bytes);

// Encodes pixels as a bottom-up 24-bit BMP at 96 pixels per inch.
std::vector<std::uint8_t> EncodeBmp(const PixelImage &image);

} // namespace quorastel
