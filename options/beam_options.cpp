#include "options/beam_options.h"

#include "files/printable_text.h"
#include "options/fixed_point.h"
#include "options/setting_rows.h"
#include "sim/linac_quantities.h"
#include "view/controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace quorastel {

namespace {

// A number of the settings as the help text and the messages write it, in
// thousandths at most and whatever the locale: 3.6, 0.24, 2.011, 247. No
// stream: the browser edition's module would carry the C++ library's
// locales for it.
std::string NumberText(double value)
{
    const int thousandths = NearestPosition(value);
    std::string text = std::to_string(thousandths / 1000);
    if (const int decimals = thousandths % 1000; decimals != 0) {
        std::string digits = std::to_string(1000 + decimals).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text;
}

BeamOptionError OutOfRange(std::string_view option, std::string_view text, double lowest,
                           double highest)
{
    return BeamOptionError(std::string(option) + " " + Quoted(text) +
                           " is out of range: it must lie between " + NumberText(lowest) + " and " +
                           NumberText(highest));
}

double ParseDecimal(std::string_view option, std::string_view text, double lowest, double highest)
{
    const std::optional<FixedPoint> number = ReadFixedPoint(text);
    if (!number)
        throw BeamOptionError(std::string(option) + " needs a decimal number such as 2.011, not " +
                              Quoted(text));
    const double value = number->magnitude + 0.0; // -0 is 0
    if (number->negative || !(value >= lowest && value <= highest))
        throw OutOfRange(option, text, lowest, highest);
    return value;
}

int ParseWhole(std::string_view option, std::string_view text, const SettingRow &row)
{
    return quorastel::ParseInteger(option, text, static_cast<int>(row.lowest),
                                   static_cast<int>(row.highest));
}

// The row of option `name` ("--field"), or null.
const SettingRow *OptionNamed(std::string_view name)
{
    return name.starts_with("--") ? SettingNamed(name.substr(2)) : nullptr;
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
    // 99999999999 is a whole number in form, so it gets the range message. The error code is
    // tested as well because value is then still 0, which may lie within the limits.
    if (error == std::errc::result_out_of_range || value < low || value > high)
        throw OutOfRange(option, text, low, high);
    return value;
}

const SettingRow *SettingNamed(std::string_view name)
{
    // Emscripten's C++ library has no std::ranges::find.
    const auto row = std::find_if(kSettingRows.begin(), kSettingRows.end(),
                                  [name](const SettingRow &row) { return row.name == name; });
    return row == kSettingRows.end() ? nullptr : &*row;
}

void SetSetting(const SettingRow &row, std::string_view option, std::string_view value,
                BeamSettings &settings)
{
    row.set(settings, row.kind == NumberKind::Whole
                          ? ParseWhole(option, value, row)
                          : ParseDecimal(option, value, row.lowest, row.highest));
}

bool IsBeamOption(std::string_view name)
{
    return OptionNamed(name) != nullptr;
}

void SetBeamOption(std::string_view name, std::string_view value, BeamSettings &settings)
{
    const SettingRow *row = OptionNamed(name);
    if (!row)
        throw std::logic_error("not a beam option: " + std::string(name));
    SetSetting(*row, name, value, settings);
}

std::string BeamOptionsUsage(int indent, int nameWidth)
{
    const BeamSettings startup = StartupSettings();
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

double EnergyOptionValue(std::string_view value)
{
    return ParseDecimal(kEnergyOption, value, kMinEnergy, kMaxEnergy);
}

std::string EnergyOptionUsage(int indent, int nameWidth)
{
    return OptionsUsage({{std::string(kEnergyOption) + " MEV",
                          {"the central electron's kinetic energy, " + NumberText(kMinEnergy) +
                               " to " + NumberText(kMaxEnergy) + " MeV: also",
                           "print the run in a real accelerator's units (below)"}}},
                        indent, nameWidth);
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
