#include "options/fixed_point.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace quorastel {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The "C" locale, whose decimal point is '.', whatever the program's
// locale says (the window's Qt sets it from the desktop's).
locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    return classic;
}

} // namespace

std::optional<FixedPoint> ReadFixedPoint(std::string_view text)
{
    const bool minus = text.starts_with('-');
    const std::string_view number = text.substr(minus ? 1 : 0);
    // One pass: a point at most, digits otherwise, one of them at least.
    bool point = false;
    bool digit = false;
    bool nonZero = false;
    for (const char c : number) {
        if (c == '.' && !point) {
            point = true;
        } else if (IsDigit(c)) {
            digit = true;
            nonZero = nonZero || c != '0';
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    // Checked to be digits and a point, the C library's reader (correctly
    // rounded in glibc and in Emscripten's musl) takes it as from_chars
    // would: the table test holds the two together on the desktop.
    const std::string terminated(number);
    const double magnitude = strtod_l(terminated.c_str(), nullptr, ClassicLocale());
    return FixedPoint{magnitude, minus && nonZero};
}

} // namespace quorastel
