#pragma once

// The language that the window's --lang and a page's link's lang= choose:
// one of those the program speaks, named by its code ("de", "en"), with
// the same message for any other in both.

#include <string>
#include <string_view>
#include <vector>

namespace quorastel {

// "de or en", "de, en or fr"; `last` in place of "or".
std::string Alternatives(const std::vector<std::string> &choices, std::string_view last = "or");

// Throws BeamOptionError ("--lang takes de or en, not "fr"") unless `code`
// is one of `languages`.
void CheckLanguage(std::string_view code, const std::vector<std::string> &languages);

} // namespace quorastel
