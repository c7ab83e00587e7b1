#include "web/module/page_language.h"

#include <array>
#include <string_view>
#include <utility>

namespace quorastel::module {

namespace {

struct PageWords
{
    TranslationTable catalogue;
    Language language;
};

PageWords &Words()
{
    static PageWords words;
    return words;
}

} // namespace

const Language &PageLanguage()
{
    return Words().language;
}

void SetPageLanguage(const char *phrases, std::size_t size, std::string decimalSeparator)
{
    PageWords &words = Words();
    words.catalogue = TranslationTable();
    std::array<std::string_view, 4> parts;
    std::size_t part = 0;
    for (std::size_t start = 0, end = 0; end < size; ++end) {
        if (phrases[end] != '\0')
            continue;
        parts[part++] = std::string_view(phrases + start, end - start);
        start = end + 1;
        if (part == parts.size()) {
            words.catalogue.add(parts[0], parts[2], parts[1], parts[3]);
            part = 0;
        }
    }
    words.language = {&words.catalogue, std::move(decimalSeparator)};
}

} // namespace quorastel::module
