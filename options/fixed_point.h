#pragma once

// The numbers that the settings' options and the page's links take, read
// the same by every front end and in every locale: an optional minus, digits
// with at most one decimal point, nothing else (no blanks, no plus, no
// exponent, no "inf"). The value is the double nearest the decimal, as
// std::from_chars gives it, also where the C++ library has no floating-point
// from_chars (Emscripten's).

#include <optional>
#include <string_view>

namespace quorastel {

struct FixedPoint
{
    // The nearest double to the number's size: infinite beyond a double's
    // range, 0 below its smallest step.
    double magnitude = 0.0;
    // Below zero: a minus before a digit other than 0. "-0" and "-0.000"
    // are zero, and so not negative.
    bool negative = false;
};

// The number `text` writes, or nothing if it is no such number.
std::optional<FixedPoint> ReadFixedPoint(std::string_view text);

} // namespace quorastel
