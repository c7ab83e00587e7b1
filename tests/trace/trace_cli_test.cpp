#include "trace/trace_options.h"
#include "trace/trace_report.h"
#include "view/controls.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <span>
#include <sstream>
#include <vector>

using namespace quorastel;

namespace {

// The views do not own their text, so a string built at run time must stay alive during the call.
TraceOptions Parse(std::vector<std::string_view> arguments)
{
    return ParseTraceArguments(arguments);
}

// A command line that is refused, and a part of the message that says why.
struct Refusal
{
    std::vector<std::string_view> arguments;
    const char *message;
};

void ExpectRefused(std::span<const Refusal> cases)
{
    for (const Refusal &c : cases) {
        try {
            Parse(c.arguments);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const UsageError &error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << "expected \"" << c.message << "\", got \"" << error.what() << '"';
        }
    }
}

} // namespace

TEST(TraceOptions, DefaultsAreTheWindowsStartUpState)
{
    const TraceOptions options = Parse({});
    EXPECT_EQ(options.settings.field, 2.011);
    EXPECT_EQ(options.settings.dispersion, 0.0);
    EXPECT_EQ(options.settings.divergence, 0.0);
    EXPECT_EQ(options.settings.target, (TargetRect{238, 492, 97, 12}));
    EXPECT_FALSE(options.printPoints);
    EXPECT_FALSE(options.scan);
    EXPECT_FALSE(options.picturePath);
    EXPECT_FALSE(options.pngPath);
    EXPECT_FALSE(options.animationPath);
    EXPECT_FALSE(options.showHelp);
    EXPECT_FALSE(options.energy);
}

TEST(TraceOptions, ReadsEveryOptionInBothSpellings)
{
    const TraceOptions options =
        Parse({"--field", "3.6", "--dispersion=0.24", "--divergence", "0.2", "--target-top=247",
               "--points", "--picture", "magnet.bmp", "--png=worksheet.png"});
    EXPECT_EQ(options.settings.field, 3.6);
    EXPECT_EQ(options.settings.dispersion, 0.24);
    EXPECT_EQ(options.settings.divergence, 0.2);
    EXPECT_EQ(options.settings.target, (TargetRect{238, 247, 97, 12}));
    EXPECT_TRUE(options.printPoints);
    EXPECT_EQ(options.picturePath, "magnet.bmp");
    EXPECT_EQ(options.pngPath, "worksheet.png");
    EXPECT_EQ(Parse({"--png", "a b.png"}).pngPath, "a b.png");
    EXPECT_FALSE(options.coloursBySpeed);
    EXPECT_TRUE(Parse({"--colours", "--png", "a.png"}).coloursBySpeed);
    EXPECT_EQ(Parse({"--animation=run.png"}).animationPath, "run.png");
    EXPECT_TRUE(Parse({"--animation", "run.png", "--colours"}).coloursBySpeed);
    EXPECT_TRUE(Parse({"--help"}).showHelp);
    // The energy's range includes its ends.
    EXPECT_EQ(Parse({"--energy", "6"}).energy, 6.0);
    EXPECT_EQ(Parse({"--energy=1"}).energy, 1.0);
    EXPECT_EQ(Parse({"--energy", "25.0", "--png", "a.png"}).energy, 25.0);

    const TraceOptions scan = Parse({"--scan", "--dispersion=0.24", "--picture", "magnet.bmp"});
    EXPECT_TRUE(scan.scan);
    EXPECT_EQ(scan.settings.dispersion, 0.24);
    EXPECT_EQ(scan.picturePath, "magnet.bmp");
}

TEST(TraceOptions, NumbersAreTheSameInEveryLocale)
{
    // A German locale writes 2,5; the command line always takes 2.5.
    const char *previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Parsed while the German locale is set and compared only after the locale is put back.
    const double field = Parse({"--field", "2.5"}).settings.field;
    EXPECT_THROW(Parse({"--field", "2,5"}), UsageError);
    // setlocale returns null if the locale is not installed. The locale is then unchanged and
    // there is nothing to put back.
    if (previous)
        std::setlocale(LC_ALL, "C");
    EXPECT_EQ(field, 2.5);
    // Parsed exactly as the slider's thousandths are computed.
    EXPECT_EQ(Parse({"--field", "2.011"}).settings.field, 2011 / 1000.0);
    // Zero however written, never a negative zero that a read-out would show.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    // The last of these is 1e-401, below the smallest double, and counts as zero instead of being
    // refused.
    for (const std::string_view zero :
         {std::string_view("-0"), std::string_view("-0.000"), std::string_view(tiny)}) {
        const double dispersion = Parse({"--dispersion", zero}).settings.dispersion;
        EXPECT_EQ(dispersion, 0.0);
        // The comparison above cannot tell the zeros apart, since -0.0 equals 0.0; only the sign
        // bit shows the difference.
        EXPECT_FALSE(std::signbit(dispersion)) << zero;
    }
}

TEST(TraceOptions, RejectsBadInputNamingTheProblem)
{
    // Too many digits for a double, either way.
    const std::string hugeNumber = "1" + std::string(400, '0');
    const std::string tinyNegative = "-0." + std::string(400, '0') + "1";
    const std::string_view kHugeNumber = hugeNumber;
    const std::string_view kTinyNegative = tinyNegative;
    const Refusal cases[] = {
        {{"--speed", "3"}, "unknown option \"--speed\""},
        {{"--sp\"eed\n"}, "unknown option \"--sp\\\"eed\\n\"; see --help"},
        {{"--\x1b]0;owned\x07"}, "unknown option \"--\\x1b]0;owned\\x07\""},
        {{"--field", "2.0\r"}, "not \"2.0\\r\""},
        {{"-f"}, "unknown option"},
        {{"2.0"}, "unknown option \"2.0\""},
        {{"--field"}, "--field needs a value"},
        {{"--field", ""}, "--field needs a decimal number"},
        {{"--field", "abc"}, "--field needs a decimal number"},
        {{"--field", "2.0x"}, "--field needs a decimal number"},
        {{"--field", "2,0"}, "--field needs a decimal number"},
        {{"--field", "nan"}, "--field needs a decimal number"},
        {{"--field", "inf"}, "--field needs a decimal number"},
        {{"--field", "1e400"}, "--field needs a decimal number"},
        {{"--field", "+2"}, "--field needs a decimal number"},
        {{"--field", "3.6001"},
         "--field \"3.6001\" is out of range: it must lie between 0 and 3.6"},
        {{"--field", "-0.1"}, "--field \"-0.1\" is out of range: it must lie between 0 and 3.6"},
        {{"--dispersion", "0.25"}, "out of range: it must lie between 0 and 0.24"},
        {{"--divergence", "0.3"}, "out of range: it must lie between 0 and 0.2"},
        {{"--target-top", "246"}, "out of range: it must lie between 247 and 552"},
        {{"--target-top", "553"}, "out of range: it must lie between 247 and 552"},
        {{"--target-top", "99999999999"}, "--target-top \"99999999999\" is out of range"},
        {{"--field", kHugeNumber}, "--field \"1000"},
        {{"--field", kHugeNumber}, "is out of range: it must lie between 0 and 3.6"},
        {{"--field", kTinyNegative}, "is out of range"},
        {{"--target-top", "300.5"}, "--target-top needs a whole number"},
        {{"--target-top="}, "--target-top needs a whole number"},
        {{"--picture="}, "--picture needs a file name"},
        {{"--png"}, "--png needs a value"},
        {{"--png="}, "--png needs a file name"},
        // A scan runs every field strength and draws nothing.
        {{"--scan", "--field", "2"}, "--scan runs every field strength; it takes no --field"},
        {{"--field=2.011", "--scan"}, "it takes no --field"},
        {{"--scan", "--points"}, "--scan prints no points; leave out --points"},
        {{"--png", "a.png", "--scan"}, "--scan draws no picture of its many runs; leave out --png"},
        {{"--colours"},
         "--colours colours the paths of the pictures that --png and --animation "
         "draw; give one of them too"},
        {{"--scan", "--colours"}, "give one of them too"},
        {{"--animation"}, "--animation needs a value"},
        {{"--animation="}, "--animation needs a file name"},
        {{"--scan", "--animation", "a.png"},
         "--scan plays none of its many runs; leave out --animation"},
        // The central electron's energy, 1 to 25 MeV, for the summary.
        {{"--energy"}, "--energy needs a value"},
        {{"--energy", "6,5"}, "--energy needs a decimal number"},
        {{"--energy", "six"}, "--energy needs a decimal number"},
        {{"--energy", "0.999"}, "--energy \"0.999\" is out of range: it must lie between 1 and 25"},
        {{"--energy", "25.001"}, "is out of range: it must lie between 1 and 25"},
        {{"--energy", "-6"}, "is out of range"},
        {{"--energy", "6", "--points"}, "--points prints the points instead of it"},
        {{"--scan", "--energy=6"}, "--scan prints no summary of a run; leave out --energy"},
    };
    ExpectRefused(cases);
}

TEST(TraceReport, NamesEveryWayAParticleStops)
{
    BeamRun run;
    const StopReason stops[] = {StopReason::Target, StopReason::Edge, StopReason::Limit,
                                StopReason::Edge, StopReason::Target};
    // Three points make two steps, because the start is not counted as one. Each particle ends one
    // pixel further right than the one before, at x = 101 + i.
    for (int i = 0; i < kParticleCount; ++i) {
        run[i].points = {kBeamStart, {100 + i, 428}, {101 + i, 427}};
        run[i].stop = stops[i];
    }
    std::ostringstream summary;
    WriteSummary(summary, run);
    // The first and the fifth particle stop in the target, at x = 101 and 105. The spot's width
    // counts both end pixels: 105 - 101 + 1 = 5.
    EXPECT_EQ(summary.str(), "particle=1 steps=2 end=101,427 stop=target\n"
                             "particle=2 steps=2 end=102,427 stop=edge\n"
                             "particle=3 steps=2 end=103,427 stop=limit\n"
                             "particle=4 steps=2 end=104,427 stop=edge\n"
                             "particle=5 steps=2 end=105,427 stop=target\n"
                             "hits=2\n"
                             "spot_width=5\n");
    // With no particle in the target there is no spot, and its width is written as "none", not as
    // 0.
    for (Trajectory &path : run)
        path.stop = StopReason::Edge;
    std::ostringstream noHits;
    WriteSummary(noHits, run);
    EXPECT_TRUE(noHits.str().ends_with("stop=edge\nhits=0\nspot_width=none\n")) << noHits.str();
    std::ostringstream points;
    WritePoints(points, run);
    // The first 47 characters cover the heading, two full rows and the start of a third. Step 0 is
    // the beam's start.
    EXPECT_EQ(points.str().substr(0, 47), "particle,step,x,y\n1,0,94,428\n1,1,100,428\n1,2,10");
}

// The numbers' digits are the format's, a decimal point whatever the
// locale: 6 MeV, B = 2.011 gives 0.483788 T (sim's tests work it out).
TEST(TraceReport, LinacQuantitiesFollowInFixedDigits)
{
    LinacQuantities quantities;
    quantities.field = 0.4837877;
    for (std::size_t i = 0; i < kParticleCount; ++i) {
        ElectronQuantities &electron = quantities.electrons[i];
        electron.kinematics = KinematicsOfEnergy(1.0 + static_cast<double>(i));
        electron.startAngle = -157.41687 + 50.0 * static_cast<double>(i);
        electron.pathLength = 186.3;
        electron.flightTime = 0.62335264;
    }
    const char *previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
    std::ostringstream lines;
    WriteLinacQuantities(lines, quantities);
    if (previous)
        std::setlocale(LC_ALL, "C");
    // 1 MeV: p c = sqrt(1 * 2.0219979) = 1.421970 MeV; 2 MeV: sqrt(2 * 3.0219979)
    // = 2.458454; 5 MeV: sqrt(5 * 6.0219979) = 5.487258.
    const std::string text = lines.str();
    EXPECT_TRUE(text.starts_with(
        "field_tesla=0.4838\n"
        "particle=1 momentum_mev_c=1.4220 energy_mev=1.0000 angle_mrad=-157.42 path_mm=186.30 "
        "flight_ns=0.6234\n"
        "particle=2 momentum_mev_c=2.4585 energy_mev=2.0000 angle_mrad=-107.42 "))
        << text;
    EXPECT_TRUE(text.ends_with("particle=5 momentum_mev_c=5.4873 energy_mev=5.0000 "
                               "angle_mrad=42.58 path_mm=186.30 flight_ns=0.6234\n"))
        << text;
}

TEST(TraceOptions, AnExperimentSetsTheMagnetTheSettingsAndTheScreen)
{
    const TraceOptions sector = Parse({"--experiment", "single-sector"});
    EXPECT_EQ(sector.magnet, BuiltinMagnet::SingleSector);
    EXPECT_EQ(sector.settings.field, 2.011);
    EXPECT_EQ(sector.settings.dispersion, 0.24);
    EXPECT_EQ(sector.screen, (Screen{ScreenOrientation::Horizontal, 160}));
    // Its colours by speed are the --png and --animation pictures'; without
    // one there is nothing to colour.
    EXPECT_FALSE(sector.coloursBySpeed);
    EXPECT_TRUE(Parse({"--experiment=single-sector", "--png", "a.png"}).coloursBySpeed);
    EXPECT_TRUE(Parse({"--experiment=single-sector", "--animation", "a.png"}).coloursBySpeed);
    EXPECT_FALSE(Parse({"--experiment=divergence", "--png", "a.png"}).coloursBySpeed);

    // The other options apply on top of it, before it or after it.
    for (const auto &arguments :
         {std::vector<std::string_view>{"--experiment", "focus", "--dispersion", "0.12",
                                        "--screen-column", "470"},
          std::vector<std::string_view>{"--screen-column=470", "--dispersion=0.12",
                                        "--experiment=focus"}}) {
        const TraceOptions focus = Parse(arguments);
        EXPECT_EQ(focus.magnet, BuiltinMagnet::ThreeSectors);
        EXPECT_EQ(focus.settings.dispersion, 0.12);
        EXPECT_EQ(focus.settings.target.top, 360);
        EXPECT_EQ(focus.screen, (Screen{ScreenOrientation::Vertical, 470}));
    }
    // A scan of an experiment runs over its magnet; its screen has no place there.
    const TraceOptions scan = Parse({"--scan", "--experiment", "single-sector"});
    EXPECT_EQ(scan.magnet, BuiltinMagnet::SingleSector);
    EXPECT_FALSE(scan.screen);
    EXPECT_FALSE(Parse({"--points", "--experiment", "achromatic"}).screen);
    EXPECT_EQ(Parse({"--screen-row", "0"}).screen, (Screen{ScreenOrientation::Horizontal, 0}));
}

TEST(TraceOptions, RefusesUnknownExperimentsAndScreensWithNowhereToGo)
{
    const Refusal cases[] = {
        {{"--experiment", "Band"},
         "--experiment \"Band\" is not one of the experiments: band, single-sector, achromatic, "
         "divergence, focus and loops"},
        {{"--experiment"}, "--experiment needs a value"},
        {{"--experiment="}, "--experiment \"\" is not one of the experiments"},
        {{"--experiment", "band", "--experiment", "loops"}, "--experiment is given twice"},
        {{"--screen-row", "570"},
         "--screen-row \"570\" is out of range: it must lie between 0 "
         "and 569"},
        {{"--screen-column", "-1"}, "it must lie between 0 and 719"},
        {{"--screen-column", "x"}, "--screen-column needs a whole number"},
        {{"--screen-row", "300", "--screen-column", "300"}, "give one screen"},
        {{"--scan", "--screen-row", "300"}, "--scan reports no screen"},
        {{"--screen-row=300", "--points"}, "--points reports no screen"},
        {{"--experiment", "band", "--scan", "--field", "2"}, "it takes no --field"},
    };
    ExpectRefused(cases);
}

TEST(TraceReport, TheScreenLinesSayWhereEachPathCrossesIt)
{
    BeamRun run;
    const int ends[kParticleCount] = {300, 280, 290, 310, 320};
    for (int i = 0; i < kParticleCount; ++i)
        run[i].points = {kBeamStart, {ends[i], 360}, {ends[i], 361}, {ends[i], 362}};
    run[3].points = {kBeamStart, {310, 400}}; // never reaches row 361
    std::ostringstream report;
    WriteScreenCrossings(report, {ScreenOrientation::Horizontal, 361}, run);
    EXPECT_EQ(report.str(), "screen_row=361\ncrossings=300,280,290,none,320\nscreen_width=41\n");
    std::ostringstream column;
    WriteScreenCrossings(column, {ScreenOrientation::Vertical, 700}, run);
    EXPECT_EQ(column.str(),
              "screen_column=700\ncrossings=none,none,none,none,none\nscreen_width=none\n");
}
