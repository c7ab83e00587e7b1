#include "view/decimal_text.h"

#include <cmath>
#include <cstdio>

namespace quorastel {

// printf rounds the exact binary value correctly on every C library this
// program is built with, including the browser edition's, whose C++ library
// has no floating-point std::to_chars. It writes the C locale's decimal
// point, which may be any string; whatever stands between the whole digits
// and the last `decimals` digits is that point, and is replaced.
std::string FixedDecimal(double value, int decimals, std::string_view decimalSeparator)
{
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    if (decimals <= 0 || !std::isfinite(value))
        return text;
    const std::size_t fraction = text.size() - static_cast<std::size_t>(decimals);
    const std::size_t point = text.find_first_not_of("-0123456789");
    return text.substr(0, point).append(decimalSeparator).append(text, fraction);
}

} // namespace quorastel
