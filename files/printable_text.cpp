#include "files/printable_text.h"

#include <cstddef>

namespace quorastel {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendByteEscape(std::string &out, unsigned char byte)
{
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xf];
}

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0 if
// it does not start with one (a stray continuation byte, a truncated or
// overlong sequence, a surrogate or a code point beyond U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view bytes, char32_t &codePoint)
{
    // Goes through unsigned char because a plain char may be signed, and a byte such as 0xc3 would
    // then compare as negative. `bytes` must not be empty, since the lead byte is read unchecked.
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1f;
        lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0f;
        lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(i) & 0x3f);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    // Rejects what the lead byte alone lets through: e0 80 80 decodes to 0, below 0x800; ed a0 80
    // to the surrogate 0xd800; f4 90 80 80 to 0x110000.
    if (codePoint < lowest || surrogate || codePoint > 0x10ffff)
        return 0;
    return length;
}

std::string Escaped(std::string_view bytes, bool escapeQuote)
{
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8SequenceLength(bytes, codePoint);
        if (length == 0) {
            AppendByteEscape(out, static_cast<unsigned char>(bytes.front()));
            // Drops one byte only, as the next may start a valid sequence: c3 41 becomes \xc3
            // followed by A.
            bytes.remove_prefix(1);
            continue;
        }
        if (codePoint == '\n') {
            out += "\\n";
        } else if (codePoint == '\t') {
            out += "\\t";
        } else if (codePoint == '\r') {
            out += "\\r";
        } else if (codePoint == '\\') {
            out += "\\\\";
        } else if (codePoint == '"' && escapeQuote) {
            out += "\\\"";
        } else if (codePoint < 0x20 || codePoint == 0x7f) {
            AppendByteEscape(out, static_cast<unsigned char>(codePoint));
        } else if (codePoint >= 0x80 && codePoint <= 0x9f) {
            out += "\\u00";
            out += kHexDigits[codePoint >> 4];
            out += kHexDigits[codePoint & 0xf];
        } else {
            out.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
    return out;
}

} // namespace

std::string Printable(std::string_view bytes)
{
    return Escaped(bytes, false);
}

std::string Quoted(std::string_view bytes)
{
    return '"' + Escaped(bytes, true) + '"';
}

} // namespace quorastel
