#pragma once

#include "sim/field_picture.h"

namespace quorastel {

// The built-in magnet picture, assets/field.bmp, compiled into the program
// as plain pixels and unpacked once on first use.
const FieldPicture &BuiltinFieldPicture();

} // namespace quorastel
