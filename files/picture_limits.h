#pragma once

// How large a picture file this program reads, whatever its format: the
// readers check a file's header against these before they read its pixels,
// so that no file, however long or malformed, makes them read or allocate
// more.

#include <cstdint>

namespace quorastel {

// The largest width and the largest height, pixels. A picture of
// 16384 x 16384 pixels takes 1 GiB decoded.
constexpr int kLargestPictureSide = 16384;

// The most bytes a picture file may hold beyond what its pixels and headers
// take: room for a colour profile after a BMP's pixels, or for a PNG's text
// and metadata chunks. A longer file is refused.
constexpr std::uint64_t kLargestExtraBytes = std::uint64_t{1} << 20;

} // namespace quorastel
