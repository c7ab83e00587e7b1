#pragma once

// Translating the program's words. They are German in the sources, the
// program's own language, so German needs no catalogue and shows wherever a
// translation is missing. Each is marked with Translatable(), from which
// lupdate collects them into translations/quorastel_LANGUAGE.ts (the build
// tells it that Translatable is spelt as QT_TRANSLATE_NOOP3); a front end
// looks each one up in the catalogue of its language when it shows it.
//
// Words with numbers or names in them are whole templates with %1, %2, ...,
// so that a translation can put them where its language wants them.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace quorastel {

// A German text, the group it belongs to (its context: translators see
// such texts together), and, for the few that a front end asks for by name,
// that name (lupdate's disambiguation).
struct Phrase
{
    const char *context;
    const char *german;
    const char *name = "";
};

// Marks `german` for translation. Only literal strings can be collected.
constexpr Phrase Translatable(const char *context, const char *german, const char *name = "")
{
    return {context, german, name};
}

// The translations of one language.
class Catalogue
{
public:
    virtual ~Catalogue() = default;
    // `phrase` in this language, or its German where it has no translation.
    virtual std::string translate(const Phrase &phrase) const = 0;
};

// A catalogue from a table, filled from a translation file converted at
// build time (the browser edition's) or by a test.
class TranslationTable : public Catalogue
{
public:
    void add(std::string_view context, std::string_view german, std::string_view name,
             std::string_view translation);
    std::string translate(const Phrase &phrase) const override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, std::string> m_translations;
};

// What the words of a front end need of its language: the translations,
// and how it writes a number's decimals.
struct Language
{
    const Catalogue *catalogue = nullptr; // none: German
    std::string decimalSeparator = ",";

    std::string translate(const Phrase &phrase) const;
};

// The program's own words, with a decimal comma.
const Language &German();

// `text` with each of %1 to %9 replaced by the argument of that number;
// any other % stays as it is, such as the one of "%1 %".
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace quorastel
