#pragma once

// The pieces every PNG this program writes is made of: numbers as PNG
// stores them, chunks with their CRCs, and the start of an 8-bit RGB file.
// Shared by the still picture's writer (png_writer.h) and the animation's
// (apng_writer.h), so that both write their chunks the one way.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quorastel {

// The largest length a chunk may declare: 2^31 - 1.
inline constexpr std::uint32_t kLargestPngChunk = 0x7fffffff;

// Appends `value`, most significant byte first.
void AppendPngBigEndian32(std::vector<std::uint8_t> &out, std::uint32_t value);
void AppendPngBigEndian16(std::vector<std::uint8_t> &out, std::uint16_t value);

// Appends a chunk: its length, its four-letter type and data, and the CRC
// over those two. Throws std::length_error for data longer than
// kLargestPngChunk.
void AppendPngChunk(std::vector<std::uint8_t> &out, std::string_view type,
                    std::span<const std::uint8_t> data);

// A file's signature and the IHDR of a width × height picture of 8 bits a
// channel, RGB, deflate, the standard filters, not interlaced. Throws
// std::invalid_argument unless both are at least 1.
std::vector<std::uint8_t> RgbPngStart(int width, int height);

} // namespace quorastel
