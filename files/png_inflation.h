#pragma once

// A PNG's image data inflated with zlib, for the desktop's programs; the
// browser edition inflates with its browser's DecompressionStream, to the
// same limit (PngInflationLimit).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

// Inflates `compressed`, a zlib stream, no further than `limit` bytes:
// into `inflated` where one is given, else only counting them. Returns how
// many bytes came out, `limit` where the stream goes on so far. Throws
// PictureError (Damaged) for a stream that is damaged, cut short before its
// end, or followed by more bytes, and std::bad_alloc.
std::size_t InflateUpTo(std::span<const std::uint8_t> compressed, std::size_t limit,
                        std::vector<std::uint8_t> *inflated = nullptr);

} // namespace quorastel
