#include "texts/translation.h"

#include <vector>

namespace quorastel {

void TranslationTable::add(std::string_view context, std::string_view german, std::string_view name,
                           std::string_view translation)
{
    m_translations.insert_or_assign(Key(context, german, name), std::string(translation));
}

std::string TranslationTable::translate(const Phrase &phrase) const
{
    const auto found = m_translations.find(Key(phrase.context, phrase.german, phrase.name));
    // An entry added with an empty translation counts as missing, so the German shows instead of a
    // blank.
    return found == m_translations.end() || found->second.empty() ? std::string(phrase.german)
                                                                  : found->second;
}

std::string Language::translate(const Phrase &phrase) const
{
    return catalogue ? catalogue->translate(phrase) : std::string(phrase.german);
}

const Language &German()
{
    static const Language german;
    return german;
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> values(arguments);
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // With two arguments "%2" takes values[1], while "%0" and "%3" stay as written. Only
        // `text` is scanned, so a "%1" inside an inserted file name is left alone.
        if (text[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
            filled += values[number - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace quorastel
