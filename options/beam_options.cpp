#include "options/beam_options.h"

#include "files/printable_text.h"
#include "view/controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

namespace quorastel {

namespace {

// A number as the help text and the messages write it: 3.6, 0.24, 2.011.
template<typename Number>
std::string NumberText(Number value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

template<typename Number>
BeamOptionError OutOfRange(std::string_view option, std::string_view text, Number low, Number high)
{
    return BeamOptionError(std::string(option) + " " + Quoted(text) +
                           " is out of range: it must lie between " + NumberText(low) + " and " +
                           NumberText(high));
}

// True for an unsigned fixed-point number too close to zero for a double:
// no digit before the decimal point is other than 0.
bool IsBelowDoublePrecision(std::string_view text)
{
    const std::string_view whole = text.substr(0, text.find('.'));
    return whole.find_first_not_of('0') == std::string_view::npos;
}

double ParseDecimal(std::string_view option, std::string_view text, double low, double high)
{
    double value = 0;
    const char *end = text.data() + text.size();
    // from_chars ignores the locale and accepts no leading '+' or blanks.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    const bool tooManyDigits = error == std::errc::result_out_of_range;
    if (text.empty() || stop != end ||
        (!tooManyDigits && (error != std::errc() || !std::isfinite(value))))
        throw BeamOptionError(std::string(option) + " needs a decimal number such as 2.011, not " +
                              Quoted(text));
    if (tooManyDigits) {
        // Beyond a double, or so close to zero that it reads as zero.
        if (text.front() == '-' || !IsBelowDoublePrecision(text))
            throw OutOfRange(option, text, low, high);
        value = 0.0;
    }
    value += 0.0; // -0 is 0
    if (value < low || value > high)
        throw OutOfRange(option, text, low, high);
    return value;
}

} // namespace

int ParseInteger(std::string_view option, std::string_view text, int low, int high)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        throw BeamOptionError(std::string(option) + " needs a whole number, not " + Quoted(text));
    if (error == std::errc::result_out_of_range || value < low || value > high)
        throw OutOfRange(option, text, low, high);
    return value;
}

bool IsBeamOption(std::string_view name)
{
    return name == "--field" || name == "--dispersion" || name == "--divergence" ||
           name == "--target-top";
}

void SetBeamOption(std::string_view name, std::string_view value, BeamSettings &settings)
{
    if (name == "--field")
        settings.field = ParseDecimal(name, value, 0.0, kMaxField);
    else if (name == "--dispersion")
        settings.dispersion = ParseDecimal(name, value, 0.0, kMaxDispersion);
    else if (name == "--divergence")
        settings.divergence = ParseDecimal(name, value, 0.0, kMaxDivergence);
    else if (name == "--target-top")
        settings.target.top = ParseInteger(name, value, kMinTargetTop, kMaxTargetTop);
    else
        throw std::logic_error("not a beam option: " + std::string(name));
}

std::string BeamOptionsUsage(int indent, int nameWidth)
{
    const BeamSettings startup = StartupSettings();
    // Each option with the lines of its description.
    const OptionDescriptions options = {
        {"--field B",
         {"field strength, 0 to " + NumberText(kMaxField) + " (default " +
          NumberText(startup.field) + ")"}},
        {"--dispersion b",
         {"velocity step between neighbouring particles, 0 to " + NumberText(kMaxDispersion),
          "(default " + NumberText(startup.dispersion) + ")"}},
        {"--divergence c",
         {"transverse start velocity step, 0 to " + NumberText(kMaxDivergence) + " (default " +
          NumberText(startup.divergence) + ")"}},
        {"--target-top Y",
         {"the target's top row in picture coordinates, " + NumberText(kMinTargetTop) + " to " +
              NumberText(kMaxTargetTop),
          "(default " + NumberText(startup.target.top) + "); its left column is " +
              NumberText(startup.target.left) + ", its size " + NumberText(startup.target.width) +
              " x " + NumberText(startup.target.height)}},
    };
    return OptionsUsage(options, indent, nameWidth);
}

std::string OptionsUsage(const OptionDescriptions &options, int indent, int nameWidth)
{
    const std::string margin(static_cast<std::size_t>(indent), ' ');
    const std::string continuation(static_cast<std::size_t>(indent + nameWidth), ' ');
    std::string text;
    for (const auto &[name, lines] : options) {
        std::string padded = name;
        padded.resize(std::max(padded.size() + 1, static_cast<std::size_t>(nameWidth)), ' ');
        text += margin + padded + lines.front() + '\n';
        for (std::size_t i = 1; i < lines.size(); ++i)
            text += continuation + lines[i] + '\n';
    }
    return text;
}

} // namespace quorastel
