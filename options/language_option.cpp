#include "options/language_option.h"

#include "files/printable_text.h"
#include "options/beam_options.h"

#include <algorithm>

namespace quorastel {

std::string Alternatives(const std::vector<std::string> &choices, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0 && i + 1 == choices.size())
            text.append(" ").append(last).append(" ");
        else if (i > 0)
            text.append(", ");
        text.append(choices[i]);
    }
    return text;
}

void CheckLanguage(std::string_view code, const std::vector<std::string> &languages)
{
    if (std::find(languages.begin(), languages.end(), code) == languages.end())
        throw BeamOptionError("--lang takes " + Alternatives(languages) + ", not " + Quoted(code));
}

} // namespace quorastel
