// Which hits come after a loop: the field's turning of a path, counted in
// its steps in the field, and found again from its speed alone.

#include "sim/beam_frame.h"
#include "sim/beam_launch.h"
#include "sim/beam_loops.h"
#include "sim/beam_settings.h"
#include "sim/builtin_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace quorastel;

namespace {

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

} // namespace

TEST(BeamLoops, TheStartUpPathTurnsThreeQuarters)
{
    // 1,172 of its 2,337 steps are in the field, each turning it by
    // atan(2.011 * 0.002) = 0.0040220 rad: 4.7138 rad, 270.08 degrees.
    const BeamRun run = RunBeam(StartupSettings(), BuiltinFieldPicture());
    const std::size_t steps = FieldStepsOf(run[2], BuiltinFieldPicture());
    EXPECT_EQ(steps, 1172u);
    EXPECT_NEAR(Degrees(TurningOf(steps, 2.011)), 270.08, 0.005);
    EXPECT_FALSE(IsLoop(steps, 2.011));
}

TEST(BeamLoops, TheFirstFieldTestIsAboveTheStart)
{
    // A path of three steps: the first tested at (94, 424), the others at
    // the points the steps before reached.
    FieldPicture picture(200, 500);
    picture.setPixel(kFirstFieldTest.x, kFirstFieldTest.y, Rgb(184, 184, 184));
    picture.setPixel(101, 428, Rgb(184, 184, 184));
    Trajectory path;
    path.points = {kBeamStart, {101, 428}, {102, 428}, {103, 428}};
    EXPECT_EQ(FieldStepsOf(path, picture), 2u);
    path.points = {kBeamStart};
    EXPECT_EQ(FieldStepsOf(path, picture), 0u);
}

TEST(BeamLoops, HalfATurnBeyondTheMagnetsBendIsALoop)
{
    // At B = 2.5 a step turns by atan(0.005) = 0.00499996 rad, so 450
    // degrees, 7.853982 rad, take 1,570.81 steps.
    EXPECT_FALSE(IsLoop(1570, 2.5));
    EXPECT_TRUE(IsLoop(1571, 2.5));
    EXPECT_FALSE(IsLoop(1'000'000, 0.0)) << "no field turns nothing";
}

TEST(BeamLoops, TheSpeedCountsTheStepsInTheField)
{
    // Each Euler step in the field multiplies the square of the speed by
    // 1 + (B dt)^2; a step through free space keeps it.
    for (const double field : {0.001, 0.05, 1.0, 2.011, 3.6}) {
        for (const std::size_t fieldSteps : {1u, 1172u, 7200u}) {
            Motion motion{0, 0, 3.24, 0.4};
            const double start = motion.vx * motion.vx + motion.vy * motion.vy;
            for (std::size_t step = 0; step < fieldSteps; ++step) {
                EulerStep(motion, LorentzAcceleration(motion, field));
                if (step % 3 == 0)
                    EulerStep(motion, Acceleration{});
            }
            const double end = motion.vx * motion.vx + motion.vy * motion.vy;
            EXPECT_EQ(FieldStepsFromSpeed(start, end, field), fieldSteps)
                << "B = " << field << ", " << fieldSteps << " steps";
        }
    }
}

TEST(BeamLoops, LoopsAreAmongTheHits)
{
    const struct
    {
        const char *what;
        int field, dispersion;
        HitMask hits, loops;
    } cases[] = {
        {"the start-up beam", 2011, 0, kAllHit, 0},
        // Turned by 623 degrees: once round the sectors more.
        {"a strong field's narrow band", 3150, 0, kAllHit, kAllHit},
        // One step further the same loops miss; a miss is never a loop.
        {"beside that band", 3154, 0, 0, 0},
        // At the band's top the slowest particle circles once more before
        // it comes down into the target, 636 degrees; of the others all but
        // the second pass cleanly.
        {"the band's top at the widest dispersion", 2809, 240, 0b11101, ParticleBit(0)},
        // A speed 1 % apart, and the loops scatter: only the central one hits.
        {"a strong field, a dispersed beam", 3150, 30, ParticleBit(2), ParticleBit(2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const BeamSettings settings = SettingsAt(c.field, c.dispersion, 0, kStartupTargetTop);
        const BeamRun run = RunBeam(settings, BuiltinFieldPicture());
        EXPECT_EQ(HitMaskOf(run), c.hits);
        EXPECT_EQ(LoopMaskOf(run, BuiltinFieldPicture(), settings.field), c.loops);
    }
}
