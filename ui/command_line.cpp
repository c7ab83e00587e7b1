#include "ui/command_line.h"

#include "files/printable_text.h"
#include "options/beam_options.h"
#include "options/energy_setting.h"
#include "options/fixed_point.h"
#include "options/language_option.h"
#include "options/lesson_options.h"
#include "view/controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace quorastel {

namespace {

// "0.5", "4": the shortest form.
std::string Number(double value)
{
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars() writes no terminating zero, so the string's length comes from `end`; after an
    // error the string is empty.
    return std::string(digits, error == std::errc() ? end : digits);
}

std::string ZoomRange()
{
    // Built from the constants that ParseFactor() checks against, so messages and help cannot
    // disagree with it: "from 1 to 4 in steps of 0.25".
    return "from " + Number(kMinZoom) + " to " + Number(kMaxZoom) + " in steps of " +
           Number(kZoomStep);
}

std::optional<double> ParseFactor(std::string_view text)
{
    // The settings' number reader, as the tracer's and the window's other
    // options read their numbers.
    const std::optional<FixedPoint> number = ReadFixedPoint(text);
    if (!number || number->negative)
        return std::nullopt;
    const double value = number->magnitude;
    const double steps = value / kZoomStep;
    if (value < kMinZoom || value > kMaxZoom || steps != std::floor(steps))
        return std::nullopt;
    return value;
}

void SetZoom(WindowOptions &options, std::string_view value)
{
    options.zoomSet = true;
    if (value == "auto") {
        options.fitZoom = true;
        return;
    }
    const std::optional<double> factor = ParseFactor(value);
    if (!factor)
        throw CommandLineError("--zoom takes a factor " + ZoomRange() +
                               ", such as 1.5, or auto; not " + Quoted(value));
    // The last --zoom wins: after "--zoom auto --zoom 2" the fitting must be switched off again.
    options.fitZoom = false;
    options.zoom = *factor;
}

// Qt's own options, which QApplication takes out of the command line, with
// one dash or two: those that take the next argument as their value, then
// those that stand alone. A session manager restarts the program with
// -session, for one.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "title",
    "style",           "stylesheet"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};
// These also take their value after an equals sign.
constexpr std::string_view kQtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

// How many arguments, from `arguments[i]` on, form one of Qt's options: 0
// if it is none of them.
std::size_t QtOptionLength(std::span<const std::string_view> arguments, std::size_t i)
{
    std::string_view name = arguments[i];
    // A lone dash has no name to look up and counts as no option of Qt's.
    if (!name.starts_with('-') || name.size() < 2)
        return 0;
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    const auto is = [name](std::string_view option) { return option == name; };
    if (std::ranges::any_of(kQtFlags, is))
        return 1;
    // A prefix match, since the value is part of the same argument: "-style=fusion" is one
    // argument long, while "-style fusion" falls through to the list below and is two.
    if (std::ranges::any_of(kQtOptionsWithEquals,
                            [name](std::string_view option) { return name.starts_with(option); }))
        return 1;
    if (!std::ranges::any_of(kQtOptionsWithValue, is))
        return 0;
    // Checked here so that a caller that gets 2 may read the next argument without a test of its
    // own.
    if (i + 1 == arguments.size())
        throw CommandLineError("Qt's option " + Quoted(arguments[i]) + " needs a value");
    return 2;
}

void SetLanguage(WindowOptions &options, std::string_view code,
                 const std::vector<std::string> &languages)
{
    try {
        CheckLanguage(code, languages);
    } catch (const BeamOptionError &error) {
        throw CommandLineError(error.what());
    }
    options.language = std::string(code);
}

// A setting, checked at once so that a bad value is named before anything
// else, kept to be applied over an experiment's.
using GivenSettings = std::vector<std::pair<std::string_view, std::string_view>>;

void SetSetting(GivenSettings &given, std::string_view name, std::string_view value)
{
    try {
        BeamSettings checked;
        SetBeamOption(name, value, checked);
    } catch (const BeamOptionError &error) {
        throw CommandLineError(error.what());
    }
    given.emplace_back(name, value);
}

// The lesson's options: the experiment and the screen, as the tracer takes
// them.
void SetLessonOption(WindowOptions &options, std::string_view name, std::string_view value)
{
    try {
        if (name == "--experiment") {
            if (options.experiment)
                throw CommandLineError("--experiment is given twice; give one experiment");
            options.experiment = &ExperimentNamed(value);
        } else {
            if (options.screen)
                throw CommandLineError("give one screen, --screen-row or --screen-column");
            options.screen = ScreenFromOption(name, value);
        }
    } catch (const BeamOptionError &error) {
        throw CommandLineError(error.what());
    }
}

// The name of a setting's or a lesson's option in `argument`, "--field" of
// "--field" or "--field=2.5"; empty if it names none.
std::string_view SettingName(std::string_view argument)
{
    const std::string_view name = argument.substr(0, argument.find('='));
    return IsBeamOption(name) || IsScreenOption(name) || name == "--experiment"
               ? name
               : std::string_view();
}

void SetEnergy(WindowOptions &options, std::string_view value)
{
    try {
        options.energy = ReadEnergySetting(value);
    } catch (const BeamOptionError &error) {
        throw CommandLineError(error.what());
    }
}

void SetPicture(WindowOptions &options, std::string_view path)
{
    if (options.picturePath)
        throw CommandLineError("only one picture can be opened, not both " +
                               Quoted(*options.picturePath) + " and " + Quoted(path));
    options.picturePath = std::string(path);
}

} // namespace

WindowOptions ParseWindowArguments(std::span<const std::string_view> arguments,
                                   const std::vector<std::string> &languages)
{
    WindowOptions options;
    GivenSettings given;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with('-')) {
            SetPicture(options, argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--zoom") {
            if (i + 1 == arguments.size())
                throw CommandLineError("--zoom needs a factor " + ZoomRange() + ", or auto");
            SetZoom(options, arguments[++i]);
        } else if (argument.starts_with("--zoom=")) {
            SetZoom(options, argument.substr(7));
        } else if (argument == "--lang") {
            if (i + 1 == arguments.size())
                throw CommandLineError("--lang needs a language: " + Alternatives(languages));
            SetLanguage(options, arguments[++i], languages);
        } else if (argument.starts_with("--lang=")) {
            SetLanguage(options, argument.substr(7), languages);
        } else if (argument == kEnergyOption) {
            if (i + 1 == arguments.size())
                throw CommandLineError(std::string(kEnergyOption) + " needs a value");
            SetEnergy(options, arguments[++i]);
        } else if (argument.starts_with(std::string(kEnergyOption) + "=")) {
            SetEnergy(options, argument.substr(kEnergyOption.size() + 1));
        } else if (const std::string_view setting = SettingName(argument); !setting.empty()) {
            std::string_view value;
            if (setting.size() < argument.size()) {
                value = argument.substr(setting.size() + 1);
            } else {
                if (i + 1 == arguments.size())
                    throw CommandLineError(std::string(setting) + " needs a value");
                value = arguments[++i];
            }
            if (IsBeamOption(setting))
                SetSetting(given, setting, value);
            else
                SetLessonOption(options, setting, value);
        } else if (const std::size_t length = QtOptionLength(arguments, i)) {
            // Left in the command line for QApplication.
            const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
            if (name == "platform")
                options.qtPlatform = arguments[i + 1];
            else if (name == "display")
                options.qtDisplay = arguments[i + 1];
            i += length - 1;
        } else {
            throw CommandLineError("unknown option " + Quoted(argument) + "; see --help");
        }
    }
    if (options.experiment || !given.empty()) {
        options.settings = options.experiment ? options.experiment->settings : StartupSettings();
        for (const auto &[name, value] : given)
            SetBeamOption(name, value, *options.settings);
    }
    return options;
}

std::string WindowUsage(const std::vector<std::string> &languages)
{
    return "usage: quorastel [--zoom FACTOR|auto] [--lang CODE] [--experiment NAME]\n"
           "                [--field B] [--dispersion b] [--divergence c] [--target-top Y]\n"
           "                [--screen-row Y | --screen-column X] [--energy MEV] [FILE]\n"
           "\n"
           "Opens the window of the simulation of the 270-degree bending magnet.\n"
           "\n"
           "  FILE            a magnet picture of your own to open instead of the\n"
           "                  built-in one: 720 x 570 pixels, a 24-bit BMP or a PNG\n"
           "                  without transparency, where exactly white pixels are\n"
           "                  free of field; a file that cannot be used is named in\n"
           "                  a message, and the window shows the built-in magnet\n"
           "  --zoom FACTOR   scale the whole window by FACTOR, for projectors and\n"
           "                  screens of high density: " +
           ZoomRange() +
           ",\n"
           "                  such as 1.5; it takes the place of QT_SCALE_FACTOR; a\n"
           "                  factor at which the window does not fit the screen is\n"
           "                  lowered to the largest that fits\n"
           "  --zoom auto     the largest such factor at which the window's layout fits\n"
           "                  the screen\n"
           "  --lang CODE     the language of the window: " +
           Alternatives(languages) +
           ";\n"
           "                  without it, the first of the system's languages that the\n"
           "                  program speaks, or German\n"
           "  --help, -h      show this text\n"
           "\n"
           "The settings of a run, as quorastel-trace takes them: the window starts with\n"
           "its sliders there and shows that run. The sliders hold thousandths; a value\n"
           "between two of their positions takes the nearest.\n" +
           BeamOptionsUsage(2, 16) +
           OptionsUsage({{std::string(kEnergyOption) + " MEV",
                          {"the central electron's kinetic energy, 1 to 25 MeV, in",
                           "hundredths of an MeV: shows the run in a real accelerator's",
                           "units (the picture menu's linac quantities)"}}},
                        2, 16) +
           "\n"
           "A prepared experiment of the picture's menu, with its task card, and the\n"
           "measuring screen, as quorastel-trace takes them:\n" +
           LessonOptionsUsage(2, 19) +
           "\n"
           "Qt's own options, such as -platform NAME or -style NAME, are passed on to Qt;\n"
           "after -- every argument is a FILE.\n"
           "Numbers take a decimal point whatever the locale.\n"
           "Exit status: 0 when the window is closed, 1 if this text cannot be\n"
           "written, there is no display or the system gives too few threads,\n"
           "2 on a bad argument.\n";
}

std::string NoDisplayText()
{
    return "no display found: neither an X server nor a Wayland compositor answers; "
           "without one, use the browser edition (./scripts/run --web) or the tracer, "
           "quorastel-trace";
}

std::string NoPlatformText(std::string_view name, const std::vector<std::string> &installed)
{
    return "Qt has no platform " + Quoted(name) + " here" +
           (installed.empty() ? std::string("; none is installed")
                              : "; the installed ones are " + Alternatives(installed, "and"));
}

std::string NoThreadsText()
{
    return "the system lets the program start too few threads (a limit of processes such as "
           "ulimit -u is reached), and Qt draws the window with threads of its own";
}

std::string NoPlatformDeviceText(std::string_view name, std::string_view device)
{
    return "the platform " + Quoted(name) + " cannot start here: it draws on " + Printable(device) +
           ", which cannot be opened";
}

} // namespace quorastel
