// A run told to an observer: it sees every step that the run computes, the
// run's paths stay exactly the unobserved run's, and the path lengths add
// up what the steps travel.

#include "sim/beam_frame.h"
#include "sim/beam_launch.h"
#include "sim/beam_run.h"
#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "sim/path_length.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace quorastel;

namespace {

// Keeps what it is told.
class StepRecorder final : public StepObserver
{
public:
    std::array<std::vector<PixelPoint>, kParticleCount> pixels;
    std::array<int, kParticleCount> twinOf{-1, -1, -1, -1, -1};

    void stepped(int index, const Motion &motion) override
    {
        pixels.at(static_cast<std::size_t>(index)).push_back(PixelOf(motion.x, motion.y));
    }
    void copied(int index, int twin) override { twinOf.at(static_cast<std::size_t>(index)) = twin; }
};

const BeamSettings kStartup = StartupSettings();
const BeamSettings kFanned = SettingsAt(kFieldPositionStartup, 240, 200, kStartupTargetTop);
const BeamSettings kStrongField = SettingsAt(3300, 120, 50, kStartupTargetTop);

} // namespace

// Each computed particle's motions, step by step, land on its path's points
// after the start; a twin is not stepped but reported as copied.
TEST(StepObserver, SeesEveryStepOfEveryComputedParticle)
{
    for (const BeamSettings &settings : {kStartup, kFanned, kStrongField}) {
        BeamRun run;
        StepRecorder recorder;
        RunBeam(settings, BuiltinFieldPicture(), run, kNoStepLimit, recorder);
        const std::array<int, kParticleCount> twins = FirstTwins(settings);
        for (std::size_t i = 0; i < kParticleCount; ++i) {
            SCOPED_TRACE(testing::Message() << "B " << settings.field << ", particle " << i + 1);
            if (twins[i] != static_cast<int>(i)) {
                EXPECT_EQ(recorder.twinOf[i], twins[i]);
                EXPECT_TRUE(recorder.pixels[i].empty());
                continue;
            }
            EXPECT_EQ(recorder.twinOf[i], -1);
            const std::vector<PixelPoint> afterStart(run[i].points.begin() + 1,
                                                     run[i].points.end());
            EXPECT_EQ(recorder.pixels[i], afterStart);
        }
    }
}

TEST(StepObserver, LeavesTheRunAsItIs)
{
    for (const BeamSettings &settings : {kStartup, kFanned, kStrongField}) {
        BeamRun observed;
        PathLengths lengths;
        RunBeam(settings, BuiltinFieldPicture(), observed, kNoStepLimit, lengths);
        const BeamRun unobserved = RunBeam(settings, BuiltinFieldPicture());
        for (std::size_t i = 0; i < kParticleCount; ++i) {
            EXPECT_EQ(observed[i].points, unobserved[i].points) << "particle " << i + 1;
            EXPECT_EQ(observed[i].stop, unobserved[i].stop) << "particle " << i + 1;
        }
    }
}

// Without a field every path is straight, so its length is exact: the
// steps times |v| dt. Particle i starts with vx = 3 + (i - 3) b and
// vy = (i - 3) c and stops at the first step beyond column 720, where
// round(100 x) + 100 = 721, that is 100 x >= 620.5:
//   b = 0, c = 0:        vx = 3,    x = 0.006 n    >= 6.205 from n = 1035;
//                        1035 * 3 * 0.002 = 6.21 units (621 pixels);
//   b = 0.24, c = 0.2, particle 1: vx = 2.52, 6.205 / 0.00504 = 1231.2,
//                        so n = 1232; |v| = sqrt(2.52^2 + 0.4^2) = 2.551549,
//                        1232 * 2.551549 * 0.002 = 6.287016 units;
//   particle 5: vx = 3.48, 6.205 / 0.00696 = 891.5, so n = 892;
//                        |v| = sqrt(3.48^2 + 0.4^2) = 3.502913,
//                        892 * 3.502913 * 0.002 = 6.249197 units.
TEST(PathLengths, AStraightPathIsItsStepsTimesTheirLength)
{
    const struct
    {
        BeamSettings settings;
        int particle;
        std::size_t steps;
        double length; // units of 100 pixels
    } cases[] = {
        {SettingsAt(0, 0, 0, kStartupTargetTop), 1, 1035, 6.21},
        {SettingsAt(0, 0, 0, kStartupTargetTop), 5, 1035, 6.21},
        {SettingsAt(0, 240, 200, kStartupTargetTop), 1, 1232, 6.287016},
        {SettingsAt(0, 240, 200, kStartupTargetTop), 3, 1035, 6.21},
        {SettingsAt(0, 240, 200, kStartupTargetTop), 5, 892, 6.249197},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "b " << c.settings.dispersion << ", particle " << c.particle);
        BeamRun run;
        PathLengths lengths;
        RunBeam(c.settings, BuiltinFieldPicture(), run, kNoStepLimit, lengths);
        ASSERT_EQ(run[c.particle - 1].steps(), c.steps);
        EXPECT_NEAR(lengths.of(c.particle - 1), c.length, 1e-6);
    }
}

// In the field the Euler step turns the velocity along a tangent, so each
// step in it grows the speed by sqrt(1 + (B dt)^2): the path is longer than
// its steps at the start speed and shorter than at the speed it ends with.
// Start-up, 2,337 steps: at least 2337 * 3 * 0.002 = 14.022 units; B dt =
// 0.004022, (B dt)^2 = 1.6177e-5, so at most 14.022 * (1 + 1.6177e-5)^(2337 / 2)
// = 14.022 * exp(0.018903) = 14.2896 units.
TEST(PathLengths, ThroughTheFieldAPathGrowsWithTheEulerStepsGainOfSpeed)
{
    BeamRun run;
    PathLengths lengths;
    RunBeam(kStartup, BuiltinFieldPicture(), run, kNoStepLimit, lengths);
    ASSERT_EQ(run[2].steps(), 2337u);
    EXPECT_GT(lengths.of(2), 14.022);
    EXPECT_LT(lengths.of(2), 14.2896);
    // The five are twins: the same path, the same length.
    for (int i = 0; i < kParticleCount; ++i)
        EXPECT_EQ(lengths.of(i), lengths.of(2)) << "particle " << i + 1;
}
