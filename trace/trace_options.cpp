#include "trace_options.h"

#include "beam_controls.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace quorastel {

namespace {

double ParseDecimal(std::string_view option, std::string_view text, double low, double high)
{
    double value = 0;
    const char *end = text.data() + text.size();
    // from_chars ignores the locale and accepts no leading '+' or blanks.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        throw UsageError(std::string(option) + " needs a decimal number such as 2.011, not \"" +
                         std::string(text) + "\"");
    if (value < low || value > high) {
        std::ostringstream message;
        message << option << " must lie between " << low << " and " << high << ", not " << text;
        throw UsageError(message.str());
    }
    return value;
}

int ParseInteger(std::string_view option, std::string_view text, int low, int high)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        throw UsageError(std::string(option) + " needs a whole number, not \"" + std::string(text) +
                         "\"");
    if (error == std::errc::result_out_of_range || value < low || value > high)
        throw UsageError(std::string(option) + " must lie between " + std::to_string(low) +
                         " and " + std::to_string(high) + ", not " + std::string(text));
    return value;
}

std::string FileName(std::string_view option, std::string_view text)
{
    if (text.empty())
        throw UsageError(std::string(option) + " needs a file name");
    return std::string(text);
}

} // namespace

TraceOptions ParseTraceArguments(std::span<const std::string_view> arguments)
{
    TraceOptions options;
    options.settings = StartupSettings();
    BeamSettings &settings = options.settings;

    using Setter = std::function<void(std::string_view option, std::string_view value)>;
    const std::map<std::string_view, Setter, std::less<>> valueOptions = {
        {"--field",
         [&](auto option, auto value) {
             settings.field = ParseDecimal(option, value, 0.0, kMaxField);
         }},
        {"--dispersion",
         [&](auto option, auto value) {
             settings.dispersion = ParseDecimal(option, value, 0.0, kMaxDispersion);
         }},
        {"--divergence",
         [&](auto option, auto value) {
             settings.divergence = ParseDecimal(option, value, 0.0, kMaxDivergence);
         }},
        {"--target-top",
         [&](auto option, auto value) {
             settings.target.top = ParseInteger(option, value, kMinTargetTop, kMaxTargetTop);
         }},
        {"--picture",
         [&](auto option, auto value) { options.picturePath = FileName(option, value); }},
        {"--png", [&](auto option, auto value) { options.pngPath = FileName(option, value); }},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
            continue;
        }
        if (argument == "--points") {
            options.printPoints = true;
            continue;
        }
        // Both "--field 2.5" and "--field=2.5".
        std::string_view name = argument;
        std::optional<std::string_view> value;
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        const auto option = valueOptions.find(name);
        if (option == valueOptions.end())
            throw UsageError("unknown option \"" + std::string(argument) + "\"; see --help");
        if (!value) {
            if (i + 1 == arguments.size())
                throw UsageError(std::string(name) + " needs a value");
            value = arguments[++i];
        }
        option->second(name, *value);
    }
    return options;
}

std::string TraceUsage()
{
    return "usage: quorastel-trace [--field B] [--dispersion b] [--divergence c]\n"
           "                       [--target-top Y] [--points] [--picture FILE.bmp]\n"
           "                       [--png FILE.png]\n"
           "\n"
           "Runs the five particles of the bending-magnet simulation and prints where\n"
           "each one stops, as the window would draw them.\n"
           "\n"
           "  --field B         field strength, 0 to 3.6 (default 2.011)\n"
           "  --dispersion b    velocity step between neighbouring particles, 0 to 0.24\n"
           "                    (default 0)\n"
           "  --divergence c    transverse start velocity step, 0 to 0.2 (default 0)\n"
           "  --target-top Y    the target's top row in picture coordinates, 247 to 552\n"
           "                    (default 492); its left column is 238, its size 97 x 12\n"
           "  --points          print every point as CSV: particle,step,x,y\n"
           "  --picture FILE    run over your own 24-bit BMP instead of the built-in\n"
           "                    magnets; a particle stops after 1000000 steps there\n"
           "  --png FILE        also draw the picture as the window shows it after the\n"
           "                    run, with the target, the paths and the dispersion\n"
           "                    read-out (worded as on a German system, with a decimal\n"
           "                    comma), and save it as a PNG of the picture's size\n"
           "                    (720 x 570); the report is printed as without it\n"
           "  --help            show this text\n"
           "\n"
           "Numbers take a decimal point whatever the locale. Each particle prints as\n"
           "  particle=I steps=N end=X,Y stop=target|edge|limit\n"
           "Exit status: 0 on success, 2 on bad input or a FILE that cannot be written.\n";
}

} // namespace quorastel
