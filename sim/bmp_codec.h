#pragma once

#include "field_picture.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace quorastel {

// Raised for any byte string that is not an uncompressed 24-bit BMP of a
// sensible size; the message names the problem.
class BmpError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The largest width or height the decoder accepts.
constexpr int kMaxBmpDimension = 16384;

// Decodes an uncompressed 24-bit BMP (rows bottom-up or top-down, padded to
// four bytes). Throws BmpError for anything else; never reads out of bounds.
FieldPicture DecodeBmp(std::span<const std::uint8_t> bytes);

// Encodes a picture as a bottom-up 24-bit BMP at 96 pixels per inch.
std::vector<std::uint8_t> EncodeBmp(const FieldPicture &picture);

} // namespace quorastel
