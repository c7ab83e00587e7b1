#pragma once

// The magnets built into the program, each a field picture drawn by
// tools/make_field_picture from the geometry in magnet_design.h.

namespace quorastel {

enum class BuiltinMagnet
{
    // The 270-degree bending magnet: three 90-degree sectors round a common
    // centre (assets/field.bmp), the magnet the program is about.
    ThreeSectors,
    // The first of those sectors alone (assets/single_sector.bmp): the
    // simple 90-degree bend that widens a beam of mixed speeds, which the
    // three sectors together focus again.
    SingleSector,
};

} // namespace quorastel
