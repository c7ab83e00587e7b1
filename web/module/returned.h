#pragma once

// What a function of the module returns, kept by the module until the next
// call that returns the same kind of thing: a text, bytes, rectangles.

#include "view/window_design.h"
#include "web/module/boundary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorastel::module {

// `text` as a UTF-8 string that ends in a zero byte.
const char *Returned(std::string text);

const boundary::PageBytes *ReturnedBytes(std::vector<std::uint8_t> bytes);

const boundary::PageFills *ReturnedFills(std::vector<design::Fill> fills);

} // namespace quorastel::module
