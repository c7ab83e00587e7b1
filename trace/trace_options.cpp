#include "trace/trace_options.h"

#include "files/picture_limits.h"
#include "files/printable_text.h"
#include "options/beam_options.h"
#include "options/lesson_options.h"
#include "sim/linac_quantities.h"
#include "sim/magnet_design.h"
#include "trace/animation_usage.h"
#include "view/controls.h"

#include <functional>
#include <locale>
#include <map>
#include <sstream>

namespace quorastel {

namespace {

std::string FileName(std::string_view option, std::string_view text)
{
    // An empty value can get here: "--png=" has nothing after its equals sign. Refusing it means
    // that a path set in the options is never empty.
    if (text.empty())
        throw UsageError(std::string(option) + " needs a file name");
    return std::string(text);
}

} // namespace

TraceOptions ParseTraceArguments(std::span<const std::string_view> arguments)
{
    TraceOptions options;
    options.settings = StartupSettings();
    bool fieldGiven = false;
    bool coloursGiven = false;
    const Experiment *experiment = nullptr;
    // The settings given, applied once the experiment's are in place.
    std::vector<std::pair<std::string_view, std::string_view>> beamOptions;
    std::optional<Screen> screen;

    using Setter = std::function<void(std::string_view option, std::string_view value)>;
    const std::map<std::string_view, Setter, std::less<>> valueOptions = {
        {"--picture",
         [&](auto option, auto value) { options.picturePath = FileName(option, value); }},
        {"--png", [&](auto option, auto value) { options.pngPath = FileName(option, value); }},
        {"--animation",
         [&](auto option, auto value) { options.animationPath = FileName(option, value); }},
        {kEnergyOption, [&](auto, auto value) { options.energy = EnergyOptionValue(value); }},
        {"--experiment",
         [&](auto option, auto value) {
             if (experiment)
                 throw UsageError(std::string(option) + " is given twice; give one experiment");
             try {
                 experiment = &ExperimentNamed(value);
             } catch (const BeamOptionError &error) {
                 throw UsageError(error.what());
             }
         }},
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
            coloursGiven = true;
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
        const bool beamOption = IsBeamOption(name);
        const bool screenOption = IsScreenOption(name);
        if (option == valueOptions.end() && !beamOption && !screenOption)
            throw UsageError("unknown option " + Quoted(argument) + "; see --help");
        if (!value) {
            if (i + 1 == arguments.size())
                throw UsageError(std::string(name) + " needs a value");
            value = arguments[++i];
        }
        try {
            if (beamOption) {
                // Checked at once, so that a bad value is named before anything else.
                BeamSettings checked;
                SetBeamOption(name, *value, checked);
                beamOptions.emplace_back(name, *value);
                fieldGiven = fieldGiven || name == "--field";
            } else if (screenOption) {
                if (screen)
                    throw UsageError("give one screen, --screen-row or --screen-column");
                screen = ScreenFromOption(name, *value);
            } else {
                option->second(option->first, *value);
            }
        } catch (const BeamOptionError &error) {
            throw UsageError(error.what());
        }
    }
    if (experiment) {
        options.settings = experiment->settings;
        options.magnet = experiment->magnet;
        options.screen = experiment->views.screen;
    }
    // The pictures that --png and --animation draw show the experiment's
    // colours too.
    const bool drawn = options.pngPath || options.animationPath;
    options.coloursBySpeed =
        coloursGiven || (experiment && experiment->views.coloursBySpeed && drawn);
    for (const auto &[name, value] : beamOptions)
        SetBeamOption(name, value, options.settings);
    if (screen)
        options.screen = screen;
    if (coloursGiven && !drawn)
        throw UsageError("--colours colours the paths of the pictures that --png and --animation "
                         "draw; give one of them too");
    if (options.energy && options.printPoints)
        throw UsageError("--energy adds to the summary, and --points prints the points "
                         "instead of it; leave out one of them");
    if (options.scan) {
        // A scan is every field strength, without paths to print or draw.
        if (fieldGiven)
            throw UsageError("--scan runs every field strength; it takes no --field");
        if (options.printPoints)
            throw UsageError("--scan prints no points; leave out --points");
        if (options.pngPath)
            throw UsageError("--scan draws no picture of its many runs; leave out --png");
        if (options.animationPath)
            throw UsageError("--scan plays none of its many runs; leave out --animation");
        if (options.energy)
            throw UsageError("--scan prints no summary of a run; leave out --energy");
    }
    if (screen && (options.scan || options.printPoints))
        throw UsageError(std::string(options.scan ? "--scan" : "--points") +
                         " reports no screen; leave out --screen-row and --screen-column");
    if (options.scan || options.printPoints)
        options.screen.reset(); // an experiment's screen: there is nothing to report it in
    return options;
}

std::string TraceUsage()
{
    const auto size = [](int width, int height) {
        return std::to_string(width) + " x " + std::to_string(height);
    };
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "usage: quorastel-trace [--experiment NAME] [--field B] [--dispersion b]\n"
            "                       [--divergence c] [--target-top Y]\n"
            "                       [--screen-row Y | --screen-column X]\n"
            "                       [--energy MEV | --points]\n"
            "                       [--picture FILE] [--png FILE.png]\n"
            "                       [--animation FILE.png] [--colours]\n"
            "       quorastel-trace --scan [--experiment NAME] [--dispersion b]\n"
            "                       [--divergence c] [--target-top Y] [--picture FILE]\n"
            "\n"
            "Runs the five particles of the bending-magnet simulation and prints where\n"
            "each one stops, as the window would draw them.\n"
            "\n"
         << BeamOptionsUsage(2, 18) << EnergyOptionUsage(2, 18) << LessonOptionsUsage(2, 18)
         << "  --points          print every point as CSV: particle,step,x,y\n"
         << "  --scan            run at every field strength from 0 to " << kMaxField
         << ", 0.001 apart, and\n"
            "                    print which particles end in the target, as CSV:\n"
            "                    field,hits,p1,p2,p3,p4,p5,loops (pI is 1 when particle I\n"
            "                    does; loops counts the hits whose paths the field turned\n"
            "                    by more than 450 degrees, round a sector again)\n"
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
         << AnimationOptionUsage()
         << "  --colours         draw each path of the --png and --animation pictures in its\n"
            "                    own colour, from the slowest particle to the fastest, with\n"
            "                    a legend\n"
            "  --help            show this text\n"
            "\n"
            "Numbers take a decimal point whatever the locale. Each particle prints as\n"
            "  particle=I steps=N end=X,Y stop=target|edge|limit\n"
            "followed by how many of them ended in the target and how wide their spot\n"
            "there is, from the leftmost column to the rightmost, in pixels:\n"
            "  hits=H\n"
            "  spot_width=W|none\n"
            "and, with a screen, where it stands, the column (row) at which each path\n"
            "last crosses it, and how wide the beam is there:\n"
            "  screen_row=Y|screen_column=X\n"
            "  crossings=C1,C2,C3,C4,C5 (none for a path that never crosses it)\n"
            "  screen_width=W|none\n"
            "With --energy it goes on with the field in tesla and each particle's\n"
            "momentum, kinetic energy, start angle (upwards positive), path length\n"
            "and time of flight, a pixel standing for "
         << kMillimetresPerPixel
         << " mm:\n"
            "  field_tesla=T\n"
            "  particle=I momentum_mev_c=P energy_mev=E angle_mrad=A path_mm=L flight_ns=F\n"
            "Exit status: 0 on success; 1 if the report, the points, the scan or this\n"
            "text cannot be written, or the picture module cannot be loaded; 2 on bad\n"
            "input: an argument, a picture that cannot be read or used, a FILE that\n"
            "cannot be written, or a run that needs more memory than there is.\n";
    return text.str();
}

} // namespace quorastel
