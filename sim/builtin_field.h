#pragma once

#include "field_picture.h"

#include <cstdint>
#include <span>

namespace quorastel {

// The built-in magnet picture, compiled into the program and decoded once
// on first use.
const FieldPicture &BuiltinFieldPicture();

// Its BMP bytes as committed in assets/field.bmp.
std::span<const std::uint8_t> BuiltinFieldBmp();

} // namespace quorastel
