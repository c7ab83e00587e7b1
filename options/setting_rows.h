#pragma once

// The settings that a command line and a page's link may set, one row each:
// its name (the link's key; the option is "--" and the name), its kind of
// number and range, and what it sets. Another setting is another row.

#include "sim/beam_settings.h"
#include "view/window_design.h"

#include <array>
#include <string_view>

namespace quorastel {

// How a setting's value is written: a decimal number with a point, or a
// whole number (a picture row).
enum class NumberKind
{
    Decimal,
    Whole,
};

struct SettingRow
{
    std::string_view name;
    NumberKind kind;
    double lowest;
    double highest;
    Slider slider; // the control that shows it
    void (*set)(BeamSettings &settings, double value);
};

inline constexpr std::array<SettingRow, 4> kSettingRows{{
    {"field", NumberKind::Decimal, 0.0, kMaxField, Slider::Field,
     [](BeamSettings &settings, double value) { settings.field = value; }},
    {"dispersion", NumberKind::Decimal, 0.0, kMaxDispersion, Slider::Dispersion,
     [](BeamSettings &settings, double value) { settings.dispersion = value; }},
    {"divergence", NumberKind::Decimal, 0.0, kMaxDivergence, Slider::Divergence,
     [](BeamSettings &settings, double value) { settings.divergence = value; }},
    {"target-top", NumberKind::Whole, kMinTargetTop, kMaxTargetTop, Slider::TargetTop,
     [](BeamSettings &settings, double value) { settings.target.top = static_cast<int>(value); }},
}};

// The row named `name` ("field"), or null.
const SettingRow *SettingNamed(std::string_view name);

// The setting of `row` read from `value` into `settings`, with the
// option's name `option` in the message of a value it cannot take. Throws
// BeamOptionError.
void SetSetting(const SettingRow &row, std::string_view option, std::string_view value,
                BeamSettings &settings);

} // namespace quorastel
