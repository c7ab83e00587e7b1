#pragma once

// The fuzz targets' test of a message that names a user's input: it is one
// printable line, as Printable makes it.

#include "files/printable_text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace quorastel {

// True if `message` is already printable: escaping it again would only
// double its backslashes, so it holds no control character and no byte
// outside valid UTF-8. Plain printable ASCII, as nearly every message is
// once its input is escaped, is told at once.
inline bool IsPrintableMessage(std::string_view message)
{
    if (std::ranges::all_of(message, [](char c) { return c >= 0x20 && c < 0x7f; }))
        return true;
    std::string doubled;
    doubled.reserve(message.size());
    for (const char c : message)
        doubled += c == '\\' ? std::string_view("\\\\") : std::string_view(&c, 1);
    return Printable(message) == doubled;
}

} // namespace quorastel
