#pragma once

// The window program's command line. Plain C++: it is read before Qt starts,
// since the scale factor that --zoom sets must be known by then.

#include "sim/beam_run.h"
#include "sim/screen_crossings.h"
#include "view/experiments.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorastel {

// A command line that cannot be carried out; the message names the problem.
class CommandLineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The window's scale factors: any multiple of kZoomStep from kMinZoom to
// kMaxZoom, all exact in binary, so that --zoom 1.5 is exactly 1.5. None is
// below 1: Qt 6.4 paints widgets unscaled at such factors, cut off by the
// smaller window.
inline constexpr double kMinZoom = 1;
inline constexpr double kMaxZoom = 4;
inline constexpr double kZoomStep = 0.25;

struct WindowOptions
{
    double zoom = 1;       // the scale factor, unless fitted to the screen
    bool zoomSet = false;  // --zoom was given
    bool fitZoom = false;  // --zoom auto: the largest that fits the screen
    bool showHelp = false; // --help or -h
    // --lang: the language to speak, instead of the system's.
    std::optional<std::string> language;
    // The run's settings that --field, --dispersion, --divergence and
    // --target-top give, the others at their start-up values or, with
    // --experiment, the experiment's; none if no such option was given.
    std::optional<BeamSettings> settings;
    // --energy: the linac view on at start, for a central electron of this
    // kinetic energy, in hundredths of an MeV (options/energy_setting.h).
    std::optional<int> energy;
    // --experiment NAME: the experiment to start from, its settings under
    // those given.
    const Experiment *experiment = nullptr;
    // --screen-row Y or --screen-column X: the measuring screen there, in
    // place of the experiment's.
    std::optional<Screen> screen;
    // A magnet picture to open at start-up, its name as the bytes given.
    std::optional<std::string> picturePath;
    // The values of Qt's options -platform and -display, which Qt takes
    // in place of QT_QPA_PLATFORM and DISPLAY; empty if not given.
    std::string qtPlatform;
    std::string qtDisplay;
};

// Parses the arguments after the program name: "--zoom FACTOR",
// "--zoom=FACTOR", "--zoom auto", "--lang CODE" and "--lang=CODE" for one of
// `languages`, the tracer's "--field B", "--dispersion b", "--divergence c"
// and "--target-top Y" (or "--field=B" ...), with its ranges and messages,
// "--energy MEV" (or "--energy=MEV"), read as the tracer reads it, its
// "--experiment NAME", "--screen-row Y" and "--screen-column X", the
// settings given applied over the experiment's wherever they stand,
// "--help", "-h", and at most one FILE, the
// magnet picture; after "--" every argument is a FILE, even one that starts
// with a dash. A factor takes a decimal point whatever the locale. Qt's own
// options, such as "-platform NAME", are let through for QApplication,
// which takes them out of the command line; anything else is refused.
// Throws CommandLineError.
WindowOptions ParseWindowArguments(std::span<const std::string_view> arguments,
                                   const std::vector<std::string> &languages);

// The help text, naming `languages` for --lang.
std::string WindowUsage(const std::vector<std::string> &languages);

// Why the window cannot start where there is no display, and what to use
// instead; one line.
std::string NoDisplayText();

// Why the window cannot start on the platform `name` that -platform or
// QT_QPA_PLATFORM names, which Qt has no plugin for here; one line naming
// the `installed` ones.
std::string NoPlatformText(std::string_view name, const std::vector<std::string> &installed);

// Why the window cannot start where the system gives it too few threads
// for Qt's painter; one line.
std::string NoThreadsText();

// Why the window cannot start on the platform `name`, which draws on
// `device`, a device that cannot be opened; one line.
std::string NoPlatformDeviceText(std::string_view name, std::string_view device);

} // namespace quorastel
