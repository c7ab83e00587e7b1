// quorastel-trace as a teacher's script meets it: its output, its exit
// status, and what it says to bad input.

#include "files/png_structure.h"
#include "sim/builtin_field.h"
#include "tests/support/test_pictures.h"
#include "tests/trace/tracer_fixture.h"
#include "view/controls.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

using namespace quorastel;
using fixtures::ReadWholeFile;

namespace {

// The width and height in a PNG's header, or nothing if `bytes` is no PNG.
std::optional<std::pair<int, int>> PngSize(const std::string &bytes)
{
    // The span only views the string's memory, so `bytes` has to outlive it. The cast is there
    // because a string holds plain chars and the PNG functions take unsigned bytes.
    const std::span file(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    // The signature is checked before any header field is read. Other bytes give an empty
    // optional, which equals no pair, so a comparison with an expected size then fails.
    if (!HasPngSignature(file))
        return std::nullopt;
    const PngHeader header = InspectPngHeader(file);
    return std::pair(header.width, header.height);
}

using TraceProgram = fixtures::TracerTest;

} // namespace

TEST_F(TraceProgram, PrintsWhereEachParticleStops)
{
    const auto startUp = run({});
    EXPECT_EQ(startUp.status, 0);
    EXPECT_EQ(startUp.err, "");
    std::string expected;
    // With nothing spread, all five particles end at the same point, 286,493. The expected
    // spot_width is then 1, not 0.
    for (int i = 1; i <= 5; ++i)
        expected += "particle=" + std::to_string(i) + " steps=2337 end=286,493 stop=target\n";
    expected += "hits=5\nspot_width=1\n";
    EXPECT_EQ(startUp.out, expected);

    // Both spellings of an option are used here: the value as the next argument, and after an
    // equals sign. The particles that leave end at x=721, just past the 720 pixels of the built-in
    // picture.
    const auto fan = run({"--field", "0", "--dispersion", "0.24", "--divergence=0.2"});
    EXPECT_EQ(fan.status, 0);
    EXPECT_NE(fan.out.find("particle=1 steps=1232 end=721,527 stop=edge\n"), std::string::npos)
        << fan.out;
    EXPECT_NE(fan.out.find("particle=5 steps=892 end=721,357 stop=edge\n"), std::string::npos);

    // The target is placed in picture coordinates.
    EXPECT_NE(
        run({"--target-top", "300"}).out.find("particle=3 steps=2020 end=286,301 stop=target"),
        std::string::npos);
}

// --energy adds the run in a real accelerator's units to the summary. At
// B = 0 the paths are straight and their lengths exact (sim's tests work
// them out): particle 1, b = 0.24, c = 0.2: 1232 steps of |v| dt =
// 2.551549 * 0.002 units of 30 mm, 188.6105 mm; p = 6.490916 * 2.551549 / 3
// = 5.520629 MeV/c, T = 5.033229 MeV, beta = 5.520629 / 5.544229 = 0.995743,
// so 188.6105 / (0.995743 * 299.792458) = 0.6318 ns; angle atan(-0.4 / 2.52)
// = -157.42 mrad. Particle 5: 892 steps of 3.502913 * 0.002 units,
// 187.4759 mm; p = 7.579038, T = 7.085246, 114.44 mrad, 0.6268 ns.
TEST_F(TraceProgram, EnergyAddsTheRunInRealUnits)
{
    const auto plain = run({});
    const auto startUp = run({"--energy", "6"});
    ASSERT_EQ(startUp.status, 0);
    EXPECT_EQ(startUp.err, "");
    ASSERT_TRUE(startUp.out.starts_with(plain.out)) << startUp.out;
    const std::string added = startUp.out.substr(plain.out.size());
    EXPECT_TRUE(added.starts_with("field_tesla=0.4838\n"
                                  "particle=1 momentum_mev_c=6.4909 energy_mev=6.0000 "
                                  "angle_mrad=0.00 path_mm="))
        << added;
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 6);

    const auto fan =
        run({"--energy=6", "--field", "0", "--dispersion", "0.24", "--divergence=0.2"});
    ASSERT_EQ(fan.status, 0);
    EXPECT_NE(fan.out.find("\nfield_tesla=0.0000\n"
                           "particle=1 momentum_mev_c=5.5206 energy_mev=5.0332 "
                           "angle_mrad=-157.42 path_mm=188.61 flight_ns=0.6318\n"),
              std::string::npos)
        << fan.out;
    EXPECT_NE(fan.out.find("\nparticle=5 momentum_mev_c=7.5790 energy_mev=7.0852 "
                           "angle_mrad=114.44 path_mm=187.48 flight_ns=0.6268\n"),
              std::string::npos)
        << fan.out;
}

TEST_F(TraceProgram, PointsAreOneCsvRowPerPoint)
{
    const auto outcome = run({"--points"});
    ASSERT_EQ(outcome.status, 0);
    std::istringstream lines(outcome.out);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line))
        rows.push_back(line);
    // One header row, then 2338 points for each particle: step 0, where it starts, and 2337 steps.
    // Step s of particle 1 is thus rows[1 + s], its last is rows[2338], and particle 2 starts at
    // rows[2339]. This must be an ASSERT, since the fixed indexes below would otherwise run past
    // the end.
    ASSERT_EQ(rows.size(), 1 + 5 * 2338u);
    EXPECT_EQ(rows[0], "particle,step,x,y");
    EXPECT_EQ(rows[1], "1,0,94,428");
    EXPECT_EQ(rows[2], "1,1,101,428");
    EXPECT_EQ(rows[2338], "1,2337,286,493");
    EXPECT_EQ(rows[2339], "2,0,94,428");
    EXPECT_EQ(rows.back(), "5,2337,286,493");
}

TEST_F(TraceProgram, ScanPrintsWhatSingleRunsPrint)
{
    // Seeded random settings and positions, the band's edges among them;
    // once over the built-in magnets given as a picture of one's own, where
    // the step limit applies.
    const std::string magnets = writePicture("magnets.bmp", BuiltinFieldPicture());
    std::mt19937 random(1641);
    const auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto thousandths = [](int position) {
        std::ostringstream text;
        text << position / 1000 << '.' << std::setw(3) << std::setfill('0') << position % 1000;
        return text.str();
    };
    for (int i = 0; i < 4; ++i) {
        std::vector<std::string> settings = {
            "--dispersion", thousandths(i == 0 ? 0 : uniform(0, 240)),
            "--divergence", thousandths(i == 0 ? 0 : uniform(0, 200)),
            "--target-top", std::to_string(uniform(kMinTargetTop, kMaxTargetTop))};
        if (i == 3)
            settings.insert(settings.end(), {"--picture", magnets});
        SCOPED_TRACE(::testing::PrintToString(settings));
        std::vector<std::string> scanArguments = settings;
        scanArguments.push_back("--scan");
        const auto scan = run(scanArguments);
        ASSERT_EQ(scan.status, 0) << scan.err;
        EXPECT_EQ(scan.err, "");
        std::vector<std::string> rows;
        std::istringstream lines(scan.out);
        for (std::string line; std::getline(lines, line);)
            rows.push_back(line);
        ASSERT_EQ(rows.size(), 1u + kFieldPositionMax + 1);
        EXPECT_EQ(rows[0], "field,hits,p1,p2,p3,p4,p5,loops");

        for (const int position :
             {0, 1640, 1641, 2809, 2810, 2811, kFieldPositionMax, uniform(0, kFieldPositionMax)}) {
            std::vector<std::string> single = settings;
            single.insert(single.end(), {"--field", thousandths(position)});
            const auto report = run(single);
            ASSERT_EQ(report.status, 0) << report.err;
            // The scan's row up to its loops, as the single run's report has it.
            std::string expected = thousandths(position);
            const std::size_t hitsAt = report.out.find("hits=");
            ASSERT_NE(hitsAt, std::string::npos) << report.out;
            expected +=
                ',' + report.out.substr(hitsAt + 5, report.out.find('\n', hitsAt) - hitsAt - 5);
            std::istringstream particles(report.out);
            for (std::string line; std::getline(particles, line) && line.starts_with("particle=");)
                expected += line.ends_with("stop=target") ? ",1" : ",0";
            const std::string &row = rows[1 + position];
            EXPECT_EQ(row.substr(0, row.rfind(',')), expected);
        }
    }
}

TEST_F(TraceProgram, RunsOverATeachersOwnPicture)
{
    // An empty picture: nothing bends the beam, it leaves on the right.
    const auto empty = writePicture("empty.bmp", fixtures::UniformPicture(400, 500, kWhite));
    const auto straight = run({"--picture", empty});
    EXPECT_EQ(straight.status, 0) << straight.err;
    EXPECT_NE(straight.out.find("particle=3 steps=501 end=401,428 stop=edge"), std::string::npos)
        << straight.out;
    EXPECT_EQ(straight.err, "");

    // The same in near white, as a picture saved with 16 colours has it: all
    // of it is field. The run is made, with a warning.
    const auto nearWhite =
        writePicture("near-white.bmp", fixtures::UniformPicture(400, 500, Rgb(254, 254, 254)));
    const auto circling = run({"--picture", nearWhite});
    EXPECT_EQ(circling.status, 0);
    EXPECT_NE(circling.out.find("hits=0"), std::string::npos) << circling.out;
    EXPECT_EQ(circling.err, "quorastel-trace: warning: " + nearWhite +
                                ": 0 of 200000 pixels are exactly white, 200000 near white "
                                "(every channel 240 or more); only exactly white pixels are "
                                "free of field\n");
}

TEST_F(TraceProgram, AnExperimentRunsOverItsMagnetAndReportsItsScreen)
{
    // The single sector's run is the run over its picture given as one's own.
    const std::string sector =
        writePicture("sector.bmp", BuiltinFieldPicture(BuiltinMagnet::SingleSector));
    const auto experiment = run({"--experiment", "single-sector"});
    EXPECT_EQ(experiment.status, 0) << experiment.err;
    EXPECT_EQ(experiment.out,
              run({"--picture", sector, "--dispersion", "0.24", "--screen-row", "160"}).out);
    EXPECT_TRUE(experiment.out.ends_with("hits=0\nspot_width=none\nscreen_row=160\n"
                                         "crossings=576,602,625,644,663\nscreen_width=88\n"))
        << experiment.out;
    // Its scan too, and the hits that looped are counted in it.
    EXPECT_EQ(run({"--experiment", "single-sector", "--scan"}).out,
              run({"--picture", sector, "--dispersion", "0.24", "--scan"}).out);
    const auto loops = run({"--experiment", "loops", "--scan"});
    EXPECT_NE(loops.out.find("\n3.150,5,1,1,1,1,1,5\n3.151,"), std::string::npos);
    EXPECT_NE(loops.out.find("\n2.011,5,1,1,1,1,1,0\n"), std::string::npos);
}

TEST_F(TraceProgram, PngOfThePictureAreaReplacesTheFileBesideTheReport)
{
    const std::string png = path("beam.png");
    // The old content is no PNG, so the size check below can only pass if the file was really
    // replaced.
    fixtures::WriteWholeFile(png, "last week's worksheet");
    const auto outcome = run({"--png", png, "--dispersion", "0.24"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // Asking for a picture must not change the report, so the same settings without --png serve as
    // the expected text.
    EXPECT_EQ(outcome.out, run({"--dispersion", "0.24"}).out);
    EXPECT_EQ(PngSize(ReadWholeFile(png)), std::pair(720, 570));
    // No temporary file is left beside it.
    EXPECT_EQ(files(), std::set<std::string>{"beam.png"});

    // A picture of a teacher's own is drawn at its own size.
    const auto own = writePicture("own.bmp", fixtures::UniformPicture(400, 500, kWhite));
    ASSERT_EQ(run({"--picture", own, "--png", path("own.png")}).status, 0);
    EXPECT_EQ(PngSize(ReadWholeFile(path("own.png"))), std::pair(400, 500));
}

TEST_F(TraceProgram, HelpGoesToStandardOutput)
{
    const auto outcome = run({"--help"});
    EXPECT_EQ(outcome.status, 0);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(outcome.out.rfind("usage: quorastel-trace", 0), 0u) << outcome.out;
    EXPECT_EQ(outcome.err, "");
}

TEST_F(TraceProgram, BadInputIsOneLineOnStandardErrorAndStatusTwo)
{
    fixtures::WriteWholeFile(path("not-a-picture.bmp"), "hello");
    const struct
    {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--field"}, "needs a value"},
        {{"--field", "4"}, "must lie between"},
        {{"--dispersion", "zero"}, "needs a decimal number"},
        {{"--picture", path("missing.bmp")}, "cannot read"},
        {{"--picture", m_folder.path().string()}, "Is a directory"},
        {{"--picture", path("not-a-picture.bmp")}, "neither a BMP nor a PNG"},
        {{"--points", "--target-top", "1000"}, "must lie between"},
        {{"--png", path("missing/beam.png")}, "cannot write"},
        {{"--png", m_folder.path().string()}, "directory"},
        {{"--png", path("beam.png"), "--field", "9"}, "must lie between"},
        {{"--field", "1" + std::string(400, '0')}, "out of range"},
        {{"--png\x1b[2J", "x"}, "unknown option \"--png\\x1b[2J\""},
        {{"--png", path("new\nline/beam.png")}, "new\\nline/beam.png: No such file"},
        {{"--scan", "--field", "2.5"}, "--scan runs every field strength"},
        {{"--scan", "--points"}, "--scan prints no points"},
        {{"--scan", "--png", path("band.png")}, "--scan draws no picture"},
        {{"--colours", "--field", "2.5"}, "give one of them too"},
        {{"--animation", path("missing/run.png")}, "cannot write"},
        {{"--png", path("both.png"), "--animation", path("both.png")},
         "--animation \"" + path("both.png") + "\" is the file that --png writes"},
        {{"--energy", "30"}, "must lie between 1 and 25"},
        {{"--energy", "6 MeV"}, "--energy needs a decimal number"},
        {{"--experiment", "magnet"}, "is not one of the experiments: band, single-sector"},
        {{"--experiment", "band", "--screen-row", "600"}, "must lie between 0 and 569"},
    };
    for (const auto &c : cases) {
        const auto outcome = run(c.arguments);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err.rfind("quorastel-trace: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        EXPECT_TRUE(fixtures::PrintableLines(outcome.err)) << outcome.err;
    }
    // Not even part of a picture was written.
    EXPECT_EQ(files(), std::set<std::string>{"not-a-picture.bmp"});
}
