#pragma once

#include "sim/beam_run.h"
#include "sim/builtin_magnet.h"
#include "sim/screen_crossings.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorastel {

// A command line that cannot be carried out; the message names the problem.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TraceOptions
{
    BeamSettings settings;
    BuiltinMagnet magnet = BuiltinMagnet::ThreeSectors; // unless picturePath names another
    std::optional<Screen> screen; // where the measuring screen stands, if anywhere
    bool printPoints = false;
    bool scan = false; // the hits at every field slider position instead of one run
    std::optional<std::string> picturePath;
    std::optional<std::string> pngPath;       // where to write the picture area
    std::optional<std::string> animationPath; // where to write the beam in motion, an APNG
    bool coloursBySpeed = false;              // each path of the pictures in its colour by speed
    // The central electron's kinetic energy in MeV: the summary goes on in
    // a real accelerator's units.
    std::optional<double> energy;
    bool showHelp = false;
};

// Parses the arguments after the program name. Numbers are read the same
// whatever the locale, with a decimal point; every value must lie in its
// slider's range. An experiment sets the magnet, the settings, the screen
// and, for --png, the colours by speed; every other option applies on top
// of it, wherever it stands. Throws UsageError, whose message quotes a bad
// argument with its control characters escaped.
TraceOptions ParseTraceArguments(std::span<const std::string_view> arguments);

// The help text, its ranges and defaults taken from the controls' and the
// design's constants.
std::string TraceUsage();

} // namespace quorastel
