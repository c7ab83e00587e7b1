// The beam run over the built-in magnets reproduces the figures a teacher
// relies on, and its stop rules hold exactly on small fixtures.

#include "sim/beam_run.h"
#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quorastel;
using quorastel::fixtures::UniformPicture;

namespace {

BeamSettings Settings(int fieldPosition, int dispersionPosition, int divergencePosition,
                      int targetTop = kStartupTargetTop)
{
    return SettingsAt(fieldPosition, dispersionPosition, divergencePosition, targetTop);
}

BeamRun RunOverMagnets(const BeamSettings &beam)
{
    return RunBeam(beam, BuiltinFieldPicture());
}

// Where one particle has to end: its last drawn pixel, the reason it stopped and its step count.
// Leaving steps empty skips the check of the count.
struct ParticleEnd
{
    int x, y;
    StopReason stop;
    std::optional<std::size_t> steps;
};

constexpr auto kTarget = StopReason::Target;
constexpr auto kEdge = StopReason::Edge;

} // namespace

TEST(RunBeam, ReproducesTheTeachingFigures)
{
    const struct
    {
        const char *what;
        BeamSettings beam;
        ParticleEnd ends[kParticleCount];
    } cases[] = {
        {"start-up: five identical paths focused into the target",
         Settings(2011, 0, 0),
         {{286, 493, kTarget, 2337},
          {286, 493, kTarget, 2337},
          {286, 493, kTarget, 2337},
          {286, 493, kTarget, 2337},
          {286, 493, kTarget, 2337}}},
        {"no field: straight along row 428 out of the picture",
         Settings(0, 0, 0),
         {{721, 428, kEdge, 1035},
          {721, 428, kEdge, 1035},
          {721, 428, kEdge, 1035},
          {721, 428, kEdge, 1035},
          {721, 428, kEdge, 1035}}},
        {"no field, widest dispersion and divergence: a straight fan",
         Settings(0, 240, 200),
         {{721, 527, kEdge, {}},
          {721, 473, kEdge, {}},
          {721, 428, kEdge, 1035},
          {721, 390, kEdge, {}},
          {721, 357, kEdge, {}}}},
        {"widest dispersion: faster particles land further right",
         Settings(2011, 240, 0),
         {{262, 493, kTarget, {}},
          {275, 493, kTarget, {}},
          {286, 493, kTarget, 2337},
          {294, 493, kTarget, {}},
          {302, 493, kTarget, {}}}},
        {"widest divergence: the outer particles miss the target",
         Settings(2011, 0, 200),
         {{182, 571, kEdge, {}},
          {248, 493, kTarget, {}},
          {286, 493, kTarget, 2337},
          {328, 493, kTarget, {}},
          {407, 571, kEdge, {}}}},
        // The band of field strengths that hit the target, at both ends.
        {"weakest field that still hits", Settings(1641, 0, 0), {{306, 493, kTarget, 2667}}},
        {"strongest field that still hits", Settings(2809, 0, 0), {{333, 493, kTarget, 2141}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const BeamRun run = RunOverMagnets(c.beam);
        const bool identicalParticles = c.beam.dispersion == 0 && c.beam.divergence == 0;
        for (int i = 0; i < kParticleCount; ++i) {
            SCOPED_TRACE("particle " + std::to_string(i + 1));
            const ParticleEnd expected = identicalParticles ? c.ends[0] : c.ends[i];
            const Trajectory &path = run[i];
            ASSERT_FALSE(path.points.empty());
            EXPECT_EQ(path.points.front(), kBeamStart);
            EXPECT_EQ(path.points.back(), (PixelPoint{expected.x, expected.y}));
            EXPECT_EQ(path.stop, expected.stop);
            if (expected.steps) {
                EXPECT_EQ(path.steps(), *expected.steps);
            }
        }
    }
}

TEST(RunBeam, JustOutsideTheBandTheBeamMissesTheTarget)
{
    for (const int fieldPosition : {1640, 2810}) {
        const BeamRun run = RunOverMagnets(Settings(fieldPosition, 0, 0));
        EXPECT_EQ(run[2].stop, kEdge) << "B = " << fieldPosition / 1000.0;
    }
}

TEST(RunBeam, DispersedPathsCrossAgainAfterTheLastSector)
{
    // Leaving the upper-left sector, the five speeds meet again within about
    // two pixels on row 361: the magnet is achromatic.
    const BeamRun run = RunOverMagnets(Settings(2011, 240, 0));
    for (const Trajectory &path : run) {
        // The beam also crosses row 361 on its way up through the lower-right sector. The column
        // limit of 350 skips that crossing and finds the one on the way down.
        const auto onRow = std::find_if(path.points.begin(), path.points.end(),
                                        [](PixelPoint p) { return p.y == 361 && p.x < 350; });
        // Without this check a path that never reaches the row would have its end iterator
        // dereferenced below.
        ASSERT_NE(onRow, path.points.end());
        EXPECT_NEAR(onRow->x, 285, 2);
    }
}

TEST(RunBeam, FirstStepOfTheCentralParticle)
{
    // 0.6 pixel along row 428 rounds to 1: the first segment runs from the
    // start point (94, 428) to (101, 428).
    const BeamRun run = RunBeam(Settings(2011, 0, 0), UniformPicture(720, 570, kWhite));
    ASSERT_GE(run[2].points.size(), 3u);
    EXPECT_EQ(run[2].points[0], (PixelPoint{94, 428}));
    EXPECT_EQ(run[2].points[1], (PixelPoint{101, 428}));
    // After two steps the particle is 1.2 pixels along, which rounds to 1 again, hence the
    // repeated point.
    EXPECT_EQ(run[2].points[2], (PixelPoint{101, 428})) << "every step appends, repeats too";
}

TEST(RunBeam, FirstFieldTestIsAboveTheStartPoint)
{
    // The first step reads the field at (94, 424); a field there turns the
    // very first step, a field only at (94, 428) does not.
    FieldPicture fieldAboveStart = UniformPicture(720, 570, kWhite);
    fieldAboveStart.setPixel(94, 424, Rgb(0, 0, 0));
    FieldPicture fieldOnStart = UniformPicture(720, 570, kWhite);
    fieldOnStart.setPixel(94, 428, Rgb(0, 0, 0));

    // One step in the field turns the velocity by B dt = 3.6 * 0.002 = 0.0072. Over the 620 pixels
    // to the right edge that adds up to about four rows, enough to show in whole pixels.
    const BeamSettings beam = Settings(3600, 0, 0);
    const BeamRun straight = RunBeam(beam, UniformPicture(720, 570, kWhite));
    EXPECT_EQ(RunBeam(beam, fieldOnStart)[2].points, straight[2].points);
    EXPECT_NE(RunBeam(beam, fieldAboveStart)[2].points, straight[2].points);
}

TEST(RunBeam, TargetCatchesOnlyStrictlyInside)
{
    // In field-free space the beam runs along row 428 from column 101 on.
    const FieldPicture empty = UniformPicture(720, 570, kWhite);
    const struct
    {
        TargetRect target;
        std::optional<PixelPoint> caughtAt;
        const char *what;
    } cases[] = {
        {{200, 420, 97, 12}, PixelPoint{201, 428}, "row 428 inside: caught one column past left"},
        {{200, 428, 97, 12}, {}, "row 428 is the top border"},
        {{200, 416, 97, 12}, {}, "row 428 is the bottom border (top + height)"},
        {{200, 427, 97, 2}, PixelPoint{201, 428}, "a target one row high inside"},
        {{200, 427, 97, 1}, {}, "a target without inner rows"},
        {{100, 420, 2, 12}, PixelPoint{101, 428}, "a target one column wide inside"},
        {{101, 420, 1, 12}, {}, "a target without inner columns"},
    };
    for (const auto &c : cases) {
        BeamSettings beam = Settings(0, 0, 0);
        beam.target = c.target;
        const Trajectory path = RunBeam(beam, empty)[2];
        if (c.caughtAt) {
            EXPECT_EQ(path.stop, kTarget) << c.what;
            EXPECT_EQ(path.points.back(), *c.caughtAt) << c.what;
        } else {
            EXPECT_EQ(path.stop, kEdge) << c.what;
            EXPECT_EQ(path.points.back(), (PixelPoint{721, 428})) << c.what;
        }
    }
}

TEST(RunBeam, StopsOnlyBeyondThePictureAndSizesItToThePicture)
{
    // A particle on the last column is not yet out; over a smaller picture
    // it leaves at that picture's edge.
    const BeamSettings beam = Settings(0, 0, 0);
    for (const int width : {720, 300}) {
        const Trajectory path = RunBeam(beam, UniformPicture(width, 570, kWhite))[2];
        EXPECT_EQ(path.points.back(), (PixelPoint{width + 1, 428})) << width;
        EXPECT_EQ(path.points[path.points.size() - 2].x, width) << width;
        EXPECT_EQ(path.stop, kEdge);
    }
}

TEST(RunBeam, StepLimitEndsAParticleTrappedInTheField)
{
    // A field everywhere, strong enough that the circles (radius 83 pixels)
    // stay inside the picture: the particles circle for ever.
    const FieldPicture allField = UniformPicture(720, 570, Rgb(184, 184, 184));
    // 5000 steps of 0.0072 radian are 36 radians, nearly six turns. The Euler step widens the
    // circle slowly, by about 14 % over this run, which still keeps it left of the target.
    const BeamRun run = RunBeam(Settings(3600, 0, 0), allField, 5000);
    for (const Trajectory &path : run) {
        EXPECT_EQ(path.stop, StopReason::Limit);
        EXPECT_EQ(path.steps(), 5000u);
    }
}

TEST(RunBeam, RerunningInPlaceGivesTheSameRun)
{
    const FieldPicture &magnets = BuiltinFieldPicture();
    // The first run uses other settings, so points or stop reasons left over from it would show up
    // in the comparison with a fresh run.
    BeamRun reused = RunBeam(Settings(3592, 216, 0), magnets);
    RunBeam(Settings(2011, 120, 100), magnets, reused);
    const BeamRun fresh = RunBeam(Settings(2011, 120, 100), magnets);
    for (int i = 0; i < kParticleCount; ++i) {
        EXPECT_EQ(reused[i].points, fresh[i].points);
        EXPECT_EQ(reused[i].stop, fresh[i].stop);
    }
}
