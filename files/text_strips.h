#pragma once

// Pictures of single lines of text, kept by their words and stored
// compactly: a front end that cannot set text as another one does (the
// browser edition, without the desktop's fonts) shows the other one's
// pixels. A strip is opaque RGB; the file keeps each distinct column of
// pixels once and each strip as the columns it is made of, so that texts
// that share words share their bytes.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorastel {

// One line of text as drawn: width × height pixels, three bytes each (red,
// green, blue), row by row from the top.
struct TextStrip
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool operator==(const TextStrip &) const = default;
};

// The strips by their words (UTF-8).
using TextStrips = std::map<std::string, TextStrip>;

std::vector<std::uint8_t> EncodeTextStrips(const TextStrips &strips);

// The strip of `words` in `file` (EncodeTextStrips's bytes), none if it
// holds none. The whole file is walked, without keeping more than the one
// strip. Throws PictureError (damaged) for bytes that EncodeTextStrips did
// not make, or that were cut short.
std::optional<TextStrip> FindTextStrip(std::span<const std::uint8_t> file, std::string_view words);

} // namespace quorastel
