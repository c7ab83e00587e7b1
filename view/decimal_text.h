#pragma once

// Numbers with a fixed count of decimals, for every text that shows or
// writes one: the front ends' words in their language's separator, the
// record's CSV with a point as the tracer prints it.

#include <string>
#include <string_view>

namespace quorastel {

// `value` in fixed-point notation with `decimals` digits after the
// separator, correctly rounded, whatever the process's C locale.
std::string FixedDecimal(double value, int decimals, std::string_view decimalSeparator);

} // namespace quorastel
