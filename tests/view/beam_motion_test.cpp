// The beam in motion against the runs it shows: at each time every
// trajectory exactly up to its point of that time, the dot at the head
// while the particle flies and gone once it stopped, the pieces between
// times adding up to the whole paths, each stop told once with its time of
// flight, and the ended motion the still picture's paths. Over a table of
// settings of the built-in magnets and a magnet that traps the beam until
// the step limit.

#include "sim/beam_frame.h"
#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "tests/support/motion_runs.h"
#include "view/animation_frames.h"
#include "view/beam_motion.h"
#include "view/motion_dot.h"
#include "view/path_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace quorastel;

namespace {

using fixtures::RunOf;
using fixtures::TimesOf;
using RunCase = fixtures::MotionRunCase;
const auto &kRunCases = fixtures::kMotionRunCases;

TEST(BeamMotion, EachTimeShowsEveryTrajectoryUpToItsPointOfThatTime)
{
    for (const RunCase &runCase : kRunCases) {
        SCOPED_TRACE(runCase.name);
        const BeamRun run = RunOf(runCase);
        std::size_t longest = 0;
        for (const Trajectory &trajectory : run)
            longest = std::max(longest, trajectory.steps());
        EXPECT_EQ(MotionEnd(run), longest);
        for (const MotionTime time : TimesOf(run)) {
            const MotionFrame frame = FrameAt(run, time);
            EXPECT_EQ(frame.time, time);
            for (std::size_t i = 0; i < run.size(); ++i) {
                SCOPED_TRACE("particle " + std::to_string(i + 1) + " at " + std::to_string(time));
                const std::vector<PixelPoint> &points = run[i].points;
                const std::size_t last = std::min<std::size_t>(time, run[i].steps());
                const ParticleAtTime &particle = frame.particles[i];
                EXPECT_EQ(particle.shown.data(), points.data());
                EXPECT_EQ(particle.shown.size(), last + 1);
                if (time < run[i].steps())
                    EXPECT_EQ(particle.dot, points[time]);
                else
                    EXPECT_FALSE(particle.dot) << "a stopped particle shows no dot";
            }
        }
    }
}

// Each particle at its own speed: before the magnets, the dot of time k is
// where the particle's start velocity has carried it in k · dt from the
// origin (the first point, time 0, is the accelerator's exit just before
// it).
TEST(BeamMotion, DotsFlyAtTheirParticlesSpeeds)
{
    const BeamSettings settings = SettingsAt(2011, 240, 200, kStartupTargetTop);
    const BeamRun run = RunBeam(settings, BuiltinFieldPicture());
    for (const MotionTime time : {1u, 50u, 100u, 150u}) {
        const MotionFrame frame = FrameAt(run, time);
        for (int i = 0; i < kParticleCount; ++i) {
            const double vx = kCentralSpeed + (i - 2) * settings.dispersion;
            const double vy = (i - 2) * settings.divergence;
            const double t = ModelTimeOf(time);
            ASSERT_TRUE(frame.particles[i].dot);
            EXPECT_NEAR(frame.particles[i].dot->x, kOriginPixel.x + kPixelsPerUnit * vx * t, 0.51)
                << "particle " << i + 1 << " at " << time;
            EXPECT_NEAR(frame.particles[i].dot->y, kOriginPixel.y - kPixelsPerUnit * vy * t, 0.51)
                << "particle " << i + 1 << " at " << time;
        }
    }
    EXPECT_EQ(FrameAt(run, 0).particles[0].dot, kBeamStart);
}

// The saved animation's frames grow the paths piece by piece: the pieces
// between its times, joined where they meet, are the whole trajectories,
// and played backwards they take the paths back the same way.
TEST(BeamMotion, PiecesBetweenTimesAddUpToTheWholePaths)
{
    for (const RunCase &runCase : kRunCases) {
        SCOPED_TRACE(runCase.name);
        const BeamRun run = RunOf(runCase);
        const std::vector<AnimationFrame> frames = AnimationFramesOf(MotionEnd(run));
        for (std::size_t i = 0; i < run.size(); ++i) {
            std::vector<PixelPoint> grown{run[i].points.front()};
            std::vector<PixelPoint> shrunk{run[i].points.back()};
            for (std::size_t f = 1; f < frames.size(); ++f) {
                const auto forward = PointsBetween(run[i], frames[f - 1].time, frames[f].time);
                ASSERT_FALSE(forward.empty());
                EXPECT_EQ(forward.front(), grown.back()) << "a piece starts where the last ended";
                grown.insert(grown.end(), forward.begin() + 1, forward.end());
                EXPECT_EQ(grown.size(), ShownPoints(run[i], frames[f].time).size());

                const std::size_t back = frames.size() - f;
                const auto backward =
                    PointsBetween(run[i], frames[back].time, frames[back - 1].time);
                EXPECT_EQ(backward.back(), shrunk.back());
                shrunk.insert(shrunk.end(), backward.rbegin() + 1, backward.rend());
            }
            EXPECT_EQ(grown, run[i].points) << "particle " << i + 1;
            EXPECT_EQ(std::vector(shrunk.rbegin(), shrunk.rend()), run[i].points);
        }
    }
}

// Once every particle has stopped, the paths on show are the still
// picture's, pixel for pixel, and no dot is left over them.
TEST(BeamMotion, EndedMotionShowsTheStillPicturesPaths)
{
    for (const RunCase &runCase : kRunCases) {
        SCOPED_TRACE(runCase.name);
        const BeamRun run = RunOf(runCase);
        const MotionFrame ended = FrameAt(run, MotionEnd(run));
        BeamRun shown;
        for (std::size_t i = 0; i < run.size(); ++i) {
            EXPECT_FALSE(ended.particles[i].dot);
            shown[i].points.assign(ended.particles[i].shown.begin(),
                                   ended.particles[i].shown.end());
        }
        BeamRaster still({720, 570});
        still.draw(run);
        BeamRaster motion({720, 570});
        motion.draw(shown);
        EXPECT_EQ(motion.pixels(), still.pixels());
        EXPECT_EQ(motion.pathEnds(), still.pathEnds());
    }
}

TEST(BeamMotion, EachStopIsToldOnceWithItsTimeOfFlight)
{
    for (const RunCase &runCase : kRunCases) {
        SCOPED_TRACE(runCase.name);
        const BeamRun run = RunOf(runCase);
        const MotionTime end = MotionEnd(run);
        std::vector<ParticleStop> told;
        MotionTime before = 0;
        for (const AnimationFrame &frame : AnimationFramesOf(end)) {
            for (const ParticleStop &stop : StopsBetween(run, before, frame.time)) {
                EXPECT_GT(stop.time, before);
                EXPECT_LE(stop.time, frame.time);
                told.push_back(stop);
            }
            before = frame.time;
        }
        std::vector<ParticleStop> expected;
        for (int particle = 1; particle <= kParticleCount; ++particle) {
            const Trajectory &trajectory = run[particle - 1];
            expected.push_back({particle, trajectory.stop, trajectory.steps(),
                                static_cast<double>(trajectory.steps()) * kTimeStep});
        }
        // Told in the order of their stops; particles that stop together
        // in the order of their numbers.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto &a, const auto &b) { return a.time < b.time; });
        EXPECT_EQ(told, expected);
        EXPECT_TRUE(StopsBy(run, 0).empty());
        EXPECT_EQ(StopsBy(run, end).size(), 5u);
        EXPECT_TRUE(StopsBetween(run, end, end).empty());
        EXPECT_TRUE(StopsBetween(run, end, 0).empty());
    }
    // The start-up run's five electrons land together after 2,337 steps.
    const BeamRun startup = RunBeam(StartupSettings(), BuiltinFieldPicture());
    EXPECT_EQ(StopsBy(startup, 2336).size(), 0u);
    EXPECT_EQ(StopsBy(startup, 2337).size(), 5u);
    EXPECT_DOUBLE_EQ(StopOf(startup, 5).flightTime, 4.674);
    EXPECT_EQ(StopOf(startup, 5).reason, StopReason::Target);
    EXPECT_THROW(StopOf(startup, 0), std::out_of_range);
    EXPECT_THROW(StopOf(startup, 6), std::out_of_range);
}

// A pace other than 1 lets a particle make that many of its steps in one
// step of the clock: its stop is the first time that shows its last point.
TEST(BeamMotion, PacesScaleEachParticlesSteps)
{
    const BeamRun run = RunBeam(SettingsAt(2011, 240, 0, kStartupTargetTop), BuiltinFieldPicture());
    const ParticlePaces paces{2.0, 0.5, 0.7, 1.3, 1.0};
    for (int particle = 1; particle <= kParticleCount; ++particle) {
        const Trajectory &trajectory = run[particle - 1];
        const double pace = paces[particle - 1];
        const ParticleStop stop = StopOf(run, particle, paces);
        SCOPED_TRACE("pace " + std::to_string(pace));
        EXPECT_GE(StepsMadeBy(stop.time, pace), trajectory.steps());
        EXPECT_LT(StepsMadeBy(stop.time - 1, pace), trajectory.steps());
        EXPECT_DOUBLE_EQ(stop.flightTime,
                         static_cast<double>(trajectory.steps()) * kTimeStep / pace);
        for (const MotionTime time : {0u, 1u, 7u, 100u, 1001u}) {
            const std::size_t made = static_cast<std::size_t>(std::floor(time * pace));
            EXPECT_EQ(ShownPoints(trajectory, time, pace).size(), made + 1);
            EXPECT_EQ(FrameAt(run, time, paces).particles[particle - 1].dot,
                      trajectory.points[made]);
        }
        EXPECT_FALSE(FrameAt(run, stop.time, paces).particles[particle - 1].dot);
        EXPECT_TRUE(FrameAt(run, stop.time - 1, paces).particles[particle - 1].dot);
    }
    EXPECT_EQ(MotionEnd(run, kModelPaces), MotionEnd(run));
    for (const double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(StepsMadeBy(10, bad), std::invalid_argument) << bad;
    EXPECT_THROW(FrameAt(run, 10, {1.0, 1.0, 0.0, 1.0, 1.0}), std::invalid_argument);
}

TEST(BeamMotion, ARunNotYetMadeShowsNothing)
{
    const BeamRun none;
    EXPECT_EQ(MotionEnd(none), 0u);
    for (const ParticleAtTime &particle : FrameAt(none, 10).particles) {
        EXPECT_TRUE(particle.shown.empty());
        EXPECT_FALSE(particle.dot);
    }
    EXPECT_TRUE(PointsBetween(none[0], 0, 10).empty());
    EXPECT_TRUE(StopsBy(none, 10).empty());
}

TEST(MotionDot, IsADiscCutToThePicture)
{
    const auto pixels = [](PixelPoint centre) {
        std::vector<PixelPoint> taken;
        for (const design::Fill &fill : DotFills(centre, Rgb(0, 0, 255), {720, 570})) {
            EXPECT_EQ(fill.colour, Rgb(0, 0, 255));
            for (int y = fill.box.top; y < fill.box.top + fill.box.height; ++y)
                for (int x = fill.box.left; x < fill.box.left + fill.box.width; ++x)
                    taken.push_back({x, y});
        }
        std::sort(taken.begin(), taken.end(), [](PixelPoint a, PixelPoint b) {
            return std::pair(a.y, a.x) < std::pair(b.y, b.x);
        });
        return taken;
    };
    const std::vector<PixelPoint> disc = pixels({10, 20});
    ASSERT_EQ(disc.size(), 21u);
    EXPECT_EQ(std::adjacent_find(disc.begin(), disc.end()), disc.end()) << "no pixel twice";
    for (const PixelPoint pixel : disc) {
        const int dx = pixel.x - 10, dy = pixel.y - 20;
        EXPECT_LE(dx * dx + dy * dy, 5) << "inside the disc";
        const design::Box box = DotBox({10, 20});
        EXPECT_TRUE(pixel.x >= box.left && pixel.x < box.left + box.width && pixel.y >= box.top &&
                    pixel.y < box.top + box.height);
    }
    EXPECT_EQ(pixels({0, 0}), (std::vector<PixelPoint>{
                                  {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(pixels({721, 428}), (std::vector<PixelPoint>{{719, 427}, {719, 428}, {719, 429}}));
    EXPECT_TRUE(pixels({-3, 100}).empty());
    EXPECT_TRUE(pixels({100, 572}).empty());
}

} // namespace
