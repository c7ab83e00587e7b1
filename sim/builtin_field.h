#pragma once

#include "sim/builtin_magnet.h"
#include "sim/field_picture.h"

namespace quorastel {

// A built-in magnet picture (assets/field.bmp, assets/single_sector.bmp),
// compiled into the program as plain pixels and unpacked once on first use.
const FieldPicture &BuiltinFieldPicture(BuiltinMagnet magnet = BuiltinMagnet::ThreeSectors);

} // namespace quorastel
