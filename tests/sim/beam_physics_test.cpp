// The beam run against the physics it models: in a uniform magnetic field a
// charged particle circles on the radius of the Lorentz force, and the Euler
// step changes its speed only by the factor its method implies.

#include "sim/beam_frame.h"
#include "sim/beam_run.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorastel;

namespace {

// The picture filled with the sectors' grey: a field everywhere.
const FieldPicture &UniformField()
{
    static const FieldPicture picture = fixtures::UniformPicture(720, 570, Rgb(184, 184, 184));
    return picture;
}

struct QuarterTurn
{
    double across; // pixels from the start column to the rightmost column
    double up;     // pixels from the start row up to the row where it turns
};

// Where a path that starts to the right and bends upwards first stops
// moving right: its rightmost column, and the row in the middle of the
// points on that column (the path runs straight up there for a while).
QuarterTurn FirstQuarterTurn(const Trajectory &path)
{
    const auto &points = path.points;
    std::size_t last = 1;
    while (last < points.size() && points[last].x >= points[last - 1].x)
        ++last;
    --last; // the last point before the column first decreases
    std::size_t first = last;
    while (first > 0 && points[first - 1].x == points[last].x)
        --first;
    const double middleRow = (points[first].y + points[last].y) / 2.0;
    return {static_cast<double>(points[last].x - kOriginPixel.x), kOriginPixel.y - middleRow};
}

} // namespace

TEST(BeamPhysics, AUniformFieldBendsEachParticleOnTheLorentzRadius)
{
    // With the largest dispersion the five particles start at five speeds
    // from 2.52 to 3.48, straight to the right.
    constexpr double kDispersion = 0.24;
    for (const double field : {1.0, 1.5, 2.011, 2.5, 3.0, 3.6}) {
        const BeamRun run = RunBeam({field, kDispersion, 0.0, TargetRect{}}, UniformField());
        for (int i = 0; i < kParticleCount; ++i) {
            const double speed = kCentralSpeed + (i - 2) * kDispersion;
            const double radius = kPixelsPerUnit * speed / field; // 100 |v| / B pixels
            const QuarterTurn turn = FirstQuarterTurn(run[i]);
            SCOPED_TRACE(testing::Message() << "B " << field << ", |v| " << speed);
            EXPECT_NEAR(turn.across, radius, 1.0);
            EXPECT_NEAR(turn.up, radius, 1.0);
        }
    }
}

// Mathematically each step multiplies the speed by exactly
// sqrt(1 + (B dt)^2): the acceleration (-vy B, vx B) is at right angles to
// the velocity, so |v + a dt|^2 = |v|^2 (1 + (B dt)^2). In doubles each
// velocity component takes three roundings (two products and a sum); as
// |a dt| <= 0.0072 |v| over the sliders' range, together they shift the
// ratio of the speeds by at most 1.015 * 2^-53, about half a unit in the
// last place of a double near 1. The test allows one such unit, 2^-52,
// comparing in long double. A change of the step's formula, such as taking
// ay from the new vx, moves the factor by about (B dt)^2 / 2, some 10^10
// units, and fails at once.
TEST(BeamPhysics, EachEulerStepGrowsTheSpeedByItsFactor)
{
    static_assert(std::numeric_limits<long double>::digits >= 64,
                  "the reference needs more precision than a double");
    constexpr long double kOneUnit = 0x1p-52L;
    struct Start
    {
        double vx;
        double vy;
    };
    const Start starts[] = {{3.0, 0.0}, {2.52, -0.4}, {3.48, 0.4}, {1e-3, 3.0}, {-2.0, -2.0}};
    long double worst = 0;
    for (const double field : {0.001, 0.5, 1.0, 2.011, 3.0, 3.6}) {
        const long double bdt = static_cast<long double>(field) * kTimeStep;
        const long double factor = std::sqrt(1.0L + bdt * bdt);
        for (const Start &start : starts) {
            Motion motion{0.0, 0.0, start.vx, start.vy};
            for (int step = 0; step < 20000; ++step) {
                const long double before = std::hypot(static_cast<long double>(motion.vx),
                                                      static_cast<long double>(motion.vy));
                EulerStep(motion, LorentzAcceleration(motion, field));
                const long double after = std::hypot(static_cast<long double>(motion.vx),
                                                     static_cast<long double>(motion.vy));
                const long double error = std::fabs(after / before - factor);
                worst = std::max(worst, error);
                ASSERT_LE(error, kOneUnit) << "B " << field << ", step " << step;
            }
        }
    }
    RecordProperty("worst error in units of 2^-52", std::to_string(double(worst / kOneUnit)));
}

TEST(BeamPhysics, OutsideTheFieldTheParticleKeepsItsVelocity)
{
    Motion motion{0.0, 0.0, 3.24, -0.1};
    EulerStep(motion, Acceleration{});
    EXPECT_EQ(motion.vx, 3.24);
    EXPECT_EQ(motion.vy, -0.1);
    EXPECT_EQ(motion.x, 3.24 * kTimeStep);
    EXPECT_EQ(PixelOf(motion.x, motion.y), (PixelPoint{101, 428}));
}
