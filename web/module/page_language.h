#pragma once

// The page's language, in which every text of the module is worded: German
// until the page hands over another's catalogue.

#include "texts/translation.h"

#include <cstddef>
#include <string>

namespace quorastel::module {

const Language &PageLanguage();

// The language of `size` bytes at `phrases`, its catalogue: each phrase four
// UTF-8 strings that end in a zero byte (its context, its name, its German,
// its translation); none for German. Numbers take `decimalSeparator`.
void SetPageLanguage(const char *phrases, std::size_t size, std::string decimalSeparator);

} // namespace quorastel::module
