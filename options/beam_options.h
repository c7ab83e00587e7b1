#pragma once

// The four settings of a beam run as command-line options, the same in the
// tracer and the window: --field, --dispersion, --divergence and
// --target-top, with their names, their sliders' ranges and their messages
// in one place.

#include "sim/beam_run.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorastel {

// A value that a setting cannot take; the message names the option and
// quotes the value with its control characters escaped.
class BeamOptionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Whether `name` ("--field") is one of the four settings' options.
bool IsBeamOption(std::string_view name);

// Sets the setting that option `name` names from `value`. Numbers are read
// the same whatever the locale, with a decimal point, and must lie in their
// slider's range. Throws BeamOptionError; `name` must be a beam option.
void SetBeamOption(std::string_view name, std::string_view value, BeamSettings &settings);

// The help text's lines for the four options, their ranges and defaults
// taken from the controls' constants; each line starts with `indent`
// blanks and the descriptions line up after `nameWidth` characters.
std::string BeamOptionsUsage(int indent, int nameWidth);

// The option of the central electron's kinetic energy in MeV, which gives
// the run's numbers a real accelerator's units (sim/linac_quantities.h) and
// changes nothing of the run itself.
inline constexpr std::string_view kEnergyOption = "--energy";

// The energy that `value` gives, read as the settings' numbers are and in
// its range. Throws BeamOptionError.
double EnergyOptionValue(std::string_view value);

// Its help text's line, as BeamOptionsUsage's.
std::string EnergyOptionUsage(int indent, int nameWidth);

// The whole number `text` that option `option` was given, from `low` to
// `high`. Throws BeamOptionError.
int ParseInteger(std::string_view option, std::string_view text, int low, int high);

// Options with the lines of their descriptions, laid out as
// BeamOptionsUsage lays out its own.
using OptionDescriptions = std::vector<std::pair<std::string, std::vector<std::string>>>;
std::string OptionsUsage(const OptionDescriptions &options, int indent, int nameWidth);

} // namespace quorastel
