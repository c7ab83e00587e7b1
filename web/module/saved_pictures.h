#pragma once

// What the page's saved pictures are made of (picture_save_exports.cpp),
// for the saved animation (motion_exports.cpp).

#include <cstdint>
#include <vector>

namespace quorastel::module {

// The picture area as the window shows it without its paths: the magnet on
// show, the target at `targetTop` (window coordinates), the read-out of the
// dispersion slider's `dispersion` in the page's language and the legend
// while the paths are coloured by speed, as RGBA pixels. Throws
// std::runtime_error without a magnet or a text's pixels.
std::vector<std::uint8_t> PictureAreaUnderPaths(int dispersion, int targetTop);

} // namespace quorastel::module
