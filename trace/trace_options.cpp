#include "trace_options.h"

#include "beam_controls.h"
#include "magnet_design.h"
#include "picture_limits.h"
#include "printable_text.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <locale>
#include <map>
#include <sstream>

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
UsageError OutOfRange(std::string_view option, std::string_view text, Number low, Number high)
{
    return UsageError(std::string(option) + " " + Quoted(text) +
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
        throw UsageError(std::string(option) + " needs a decimal number such as 2.011, not " +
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

int ParseInteger(std::string_view option, std::string_view text, int low, int high)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        throw UsageError(std::string(option) + " needs a whole number, not " + Quoted(text));
    if (error == std::errc::result_out_of_range || value < low || value > high)
        throw OutOfRange(option, text, low, high);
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
    bool fieldGiven = false;

    using Setter = std::function<void(std::string_view option, std::string_view value)>;
    const std::map<std::string_view, Setter, std::less<>> valueOptions = {
        {"--field",
         [&](auto option, auto value) {
             settings.field = ParseDecimal(option, value, 0.0, kMaxField);
             fieldGiven = true;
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
        if (argument == "--scan") {
            options.scan = true;
            continue;
        }
        if (argument == "--colours") {
            options.coloursBySpeed = true;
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
            throw UsageError("unknown option " + Quoted(argument) + "; see --help");
        if (!value) {
            if (i + 1 == arguments.size())
                throw UsageError(std::string(option->first) + " needs a value");
            value = arguments[++i];
        }
        option->second(option->first, *value);
    }
    if (options.coloursBySpeed && !options.pngPath)
        throw UsageError("--colours colours the paths of the picture that --png draws; "
                         "give --png too");
    if (options.scan) {
        // A scan is every field strength, without paths to print or draw.
        if (fieldGiven)
            throw UsageError("--scan runs every field strength; it takes no --field");
        if (options.printPoints)
            throw UsageError("--scan prints no points; leave out --points");
        if (options.pngPath)
            throw UsageError("--scan draws no picture of its many runs; leave out --png");
    }
    return options;
}

std::string TraceUsage()
{
    const BeamSettings startup = StartupSettings();
    const auto size = [](int width, int height) {
        return std::to_string(width) + " x " + std::to_string(height);
    };
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "usage: quorastel-trace [--field B] [--dispersion b] [--divergence c]\n"
            "                       [--target-top Y] [--points] [--picture FILE]\n"
            "                       [--png FILE.png [--colours]]\n"
            "       quorastel-trace --scan [--dispersion b] [--divergence c]\n"
            "                       [--target-top Y] [--picture FILE]\n"
            "\n"
            "Runs the five particles of the bending-magnet simulation and prints where\n"
            "each one stops, as the window would draw them.\n"
            "\n"
         << "  --field B         field strength, 0 to " << kMaxField << " (default "
         << startup.field << ")\n"
         << "  --dispersion b    velocity step between neighbouring particles, 0 to "
         << kMaxDispersion << "\n"
         << "                    (default " << startup.dispersion << ")\n"
         << "  --divergence c    transverse start velocity step, 0 to " << kMaxDivergence
         << " (default " << startup.divergence << ")\n"
         << "  --target-top Y    the target's top row in picture coordinates, " << kMinTargetTop
         << " to " << kMaxTargetTop << "\n"
         << "                    (default " << startup.target.top << "); its left column is "
         << startup.target.left << ", its size "
         << size(startup.target.width, startup.target.height) << "\n"
         << "  --points          print every point as CSV: particle,step,x,y\n"
         << "  --scan            run at every field strength from 0 to " << kMaxField
         << ", 0.001 apart, and\n"
            "                    print which particles end in the target, as CSV:\n"
            "                    field,hits,p1,p2,p3,p4,p5 (pI is 1 when particle I does)\n"
         << "  --picture FILE    run over a picture of your own instead of the built-in\n"
            "                    magnets, where exactly white pixels are free of field:\n"
            "                    a 24-bit BMP, or a PNG of up to 8 bits per channel\n"
            "                    without transparency, at most "
         << kLargestPictureSide << " pixels a side;\n"
         << "                    a particle stops after " << kUserPictureStepLimit
         << " steps there\n"
         << "  --png FILE        also draw the picture as the window shows it after the\n"
            "                    run, with the target, the paths and the dispersion\n"
            "                    read-out (worded as on a German system, with a decimal\n"
            "                    comma), and save it as a PNG of the picture's size\n"
            "                    ("
         << size(design::kPictureWidth, design::kPictureHeight)
         << " for the built-in magnets), replacing FILE\n"
            "                    only once the whole picture is written; the report is\n"
            "                    printed as without it, on the standard error if FILE\n"
            "                    is where the standard output goes (/dev/stdout)\n"
            "  --colours         draw each path of the --png picture in its own colour,\n"
            "                    from the slowest particle to the fastest, with a legend\n"
            "  --help            show this text\n"
            "\n"
            "Numbers take a decimal point whatever the locale. Each particle prints as\n"
            "  particle=I steps=N end=X,Y stop=target|edge|limit\n"
            "followed by how many of them ended in the target and how wide their spot\n"
            "there is, from the leftmost column to the rightmost, in pixels:\n"
            "  hits=H\n"
            "  spot_width=W|none\n"
            "Exit status: 0 on success; 1 if the report, the points, the scan or this\n"
            "text cannot be written, or the picture module cannot be loaded; 2 on bad\n"
            "input: an argument, a picture that cannot be read or used, a FILE that\n"
            "cannot be written, or a run that needs more memory than there is.\n";
    return text.str();
}

} // namespace quorastel
