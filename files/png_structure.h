#pragma once

// The structure of a PNG file, checked without decoding its pixels: enough
// to refuse a file before a decoder allocates for it, and to say precisely
// what is wrong with a damaged one. The pixels themselves are decoded by
// png_pixels.h or by Qt (picture_io/).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorastel {

inline constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P',  'N',  'G',
                                                           '\r', '\n', 0x1a, '\n'};

// The signature and the IHDR chunk that must follow it.
constexpr std::size_t kPngHeaderSize = 8 + 4 + 4 + 13 + 4;

// What a PNG's IHDR chunk says.
struct PngHeader
{
    int width = 0;
    int height = 0;
    int bitDepth = 0;   // bits per channel, or per palette index
    int colourType = 0; // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;
};

// A four-byte number at `at` of `bytes`, most significant byte first, as
// PNG stores its lengths, sizes and checksums.
std::uint32_t PngBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at);

// Samples per pixel of a PNG colour type (grey, RGB, palette index, grey
// and alpha, RGBA); 0 for a type that PNG does not have.
int PngChannelsOf(int colourType);

bool HasPngSignature(std::span<const std::uint8_t> start);

// Reads the header from the first kPngHeaderSize bytes of a file (more may
// follow). Throws PictureError for a damaged header, for 16 bits per
// channel, and for more than kLargestPictureSide pixels a side.
PngHeader InspectPngHeader(std::span<const std::uint8_t> start);

// The most bytes a PNG with this header may take: its pixels stored without
// compression in small chunks, and kLargestExtraBytes for the other chunks.
std::uint64_t LargestPngFile(const PngHeader &header);

// Walks every chunk of a whole PNG file up to IEND: each must lie inside the
// file and match its CRC, IHDR must come first and once, the image data
// (IDAT) must be present and in one run, a palette picture needs its palette
// before it, at most one palette (PLTE) may come, and no critical chunk may
// be one this program does not know.
// Returns the file's header, as InspectPngHeader reads it; throws
// PictureError naming the first fault.
PngHeader CheckPngChunks(std::span<const std::uint8_t> png);

} // namespace quorastel
