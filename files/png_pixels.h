#pragma once

// Decoding a PNG's pixels without a PNG library, for the browser edition,
// whose browser inflates the compressed image data (DecompressionStream)
// and has no libpng. The rules are those of the desktop's decoder
// (picture_io/png_codec.h): every colour type at up to 8 bits per channel,
// interlaced or not, colour for colour as stored, with no colour management
// or gamma; a pixel that is not fully opaque is refused, as 16 bits per
// channel are by the header.

#include "files/pixel_image.h"
#include "files/png_structure.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

// What decoding needs of a whole PNG file, its chunks checked
// (CheckPngChunks): the header, the palette (RGB triples), the
// transparency chunk (tRNS) and the image data of all IDAT chunks, still
// compressed (a zlib stream).
struct PngParts
{
    PngHeader header;
    std::vector<std::uint8_t> palette;
    std::vector<std::uint8_t> transparency;
    std::vector<std::uint8_t> compressed;
};

// Throws PictureError as CheckPngChunks does.
PngParts ReadPngParts(std::span<const std::uint8_t> png);

// How many bytes the image data inflates to: every row of every pass with
// its filter byte.
std::size_t InflatedPngSize(const PngHeader &header);

// How far an inflater need go: the rows and one byte more, which shows that
// the data goes on past them. A stream of a few megabytes can inflate to
// gigabytes of zeros after the rows; an inflater that stops here, and
// hands over what it has, never makes more than this.
std::size_t PngInflationLimit(const PngHeader &header);

// Throws PictureError (Damaged) unless `inflatedSize` bytes are exactly the
// rows: fewer is data cut short, more is data past the rows, which a
// decoder would have to inflate to its end for nothing.
void CheckInflatedPngSize(const PngHeader &header, std::size_t inflatedSize);

// The pixels from the inflated image data, which must be exactly the rows
// (CheckInflatedPngSize). Throws PictureError: Damaged for data too short
// or too long or an unknown filter, Unsupported for a pixel that is not
// fully opaque.
PixelImage DecodePngPixels(const PngParts &parts, std::span<const std::uint8_t> inflated);

} // namespace quorastel
