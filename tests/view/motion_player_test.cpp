// The beam in motion as a front end plays it: nothing plays by itself, a
// play ends in the still picture, each stop is taken once as the motion
// passes it, a new run while it plays keeps the time, a long gap between
// frames counts as a short one, and the motion in a real accelerator's
// units keeps each electron's own pace.

#include "sim/builtin_field.h"
#include "tests/support/motion_runs.h"
#include "view/motion_player.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quorastel;

namespace {

constexpr double kFrame = 1.0 / 60;

// Advances a play frame by frame until it ends, taking the stops after each
// frame as a front end does; returns the frames.
int PlayToTheEnd(MotionPlayer &player, std::vector<ParticleStop> &told)
{
    int frames = 0;
    while (player.isPlaying()) {
        EXPECT_TRUE(player.advance(kFrame));
        for (const ParticleStop &stop : player.takeStops())
            told.push_back(stop);
        ++frames;
    }
    return frames;
}

TEST(MotionPlayer, APlayRunsToTheEndAndShowsTheStillPictureThere)
{
    BeamRun run = RunBeam(StartupSettings(), BuiltinFieldPicture());
    MotionPlayer player(run);
    EXPECT_FALSE(player.showsMotion());
    EXPECT_FALSE(player.advance(1.0)) << "nothing plays by itself";
    EXPECT_TRUE(player.takeStops().empty()) << "the still picture tells nothing";

    player.playOrPause();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.clock().time(), 0u);
    std::vector<ParticleStop> told;
    // 2,337 steps at 600 a second, ten a frame.
    EXPECT_EQ(PlayToTheEnd(player, told), 234);
    EXPECT_FALSE(player.showsMotion()) << "ended in the still picture";
    EXPECT_EQ(player.clock().time(), 2337u);
    ASSERT_EQ(told.size(), 5u) << "all five land together, told once";
    EXPECT_EQ(told[0].time, 2337u);
    EXPECT_EQ(player.stopsShown().size(), 5u);

    // The next play starts again, and tells the stops again.
    player.playOrPause();
    EXPECT_EQ(player.clock().time(), 0u);
    told.clear();
    PlayToTheEnd(player, told);
    EXPECT_EQ(told.size(), 5u);
}

TEST(MotionPlayer, StopsAreTakenOnceForwardsAndNeverBackwards)
{
    BeamRun run = RunOf(fixtures::kMotionRunCases[3]); // divergent: two leave the picture early
    MotionPlayer player(run);
    const std::vector<ParticleStop> stops = StopsBy(run, MotionEnd(run));
    const ParticleStop first = *std::min_element(
        stops.begin(), stops.end(), [](const auto &a, const auto &b) { return a.time < b.time; });
    player.playOrPause();
    std::vector<ParticleStop> told;
    PlayToTheEnd(player, told);
    std::vector<int> particles;
    for (const ParticleStop &stop : told)
        particles.push_back(stop.particle);
    std::sort(particles.begin(), particles.end());
    EXPECT_EQ(particles, (std::vector<int>{1, 2, 3, 4, 5}));

    // Stepping: back over a stop tells nothing, forward over it again tells
    // it once more.
    player.playOrPause();
    player.playOrPause(); // paused at the start
    while (player.clock().time() < first.time)
        player.step(StepDirection::Forward);
    EXPECT_EQ(player.takeStops(), (std::vector<ParticleStop>{first}));
    EXPECT_TRUE(player.takeStops().empty());
    player.step(StepDirection::Back);
    EXPECT_TRUE(player.takeStops().empty());
    player.step(StepDirection::Forward);
    EXPECT_EQ(player.takeStops(), (std::vector<ParticleStop>{first}));
}

// The slider's runs while the electrons fly: the time goes on on the new
// paths; paths that end before it end the play, in the still picture.
TEST(MotionPlayer, ANewRunWhilePlayingKeepsTheTime)
{
    BeamRun run = RunBeam(StartupSettings(), BuiltinFieldPicture());
    MotionPlayer player(run);
    player.playOrPause();
    player.advance(1.0 / 6); // 100 steps
    player.takeStops();
    run = RunBeam(SettingsAt(2100, 120, 100, kStartupTargetTop), BuiltinFieldPicture());
    player.runChanged();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.clock().time(), 100u);
    EXPECT_EQ(player.clock().end(), MotionEnd(run));
    EXPECT_EQ(player.frame().particles[0].shown.size(), 101u);

    // A pause stays at its time through a run too.
    player.playOrPause();
    run = RunBeam(StartupSettings(), BuiltinFieldPicture());
    player.runChanged();
    EXPECT_TRUE(player.showsMotion());
    EXPECT_EQ(player.clock().time(), 100u);

    // No field: all five leave the picture after about 1,040 steps.
    player.playOrPause();
    player.setSpeed(PlaySpeed::Fast);
    player.advance(0.25);
    player.advance(0.25);
    ASSERT_EQ(player.clock().time(), 1300u);
    run = RunBeam(SettingsAt(0, 0, 0, kStartupTargetTop), BuiltinFieldPicture());
    player.runChanged();
    EXPECT_FALSE(player.showsMotion());
    EXPECT_TRUE(player.takeStops().empty()) << "stops before the time on show are not told";
}

TEST(MotionPlayer, ALongGapBetweenFramesCountsAsAQuarterSecond)
{
    BeamRun run = RunBeam(StartupSettings(), BuiltinFieldPicture());
    MotionPlayer player(run);
    player.playOrPause();
    EXPECT_TRUE(player.advance(60.0)); // a tab hidden for a minute
    EXPECT_EQ(player.clock().time(), 150u);
    EXPECT_TRUE(player.isPlaying());
    player.setSpeed(PlaySpeed::Fast);
    player.advance(0.1);
    EXPECT_EQ(player.clock().time(), 390u);
}

// Hand values: five electrons of 2,337 steps each whose flights take 20,
// 15, 10, 8 and 5 ns. The clock's step is the central electron's, 10 ns /
// 2,337; the others make 10 / 20, 10 / 15, 1, 10 / 8 and 2 of their steps
// in it, and the slowest ends the motion after 4,674 steps of the clock.
TEST(MotionPlayer, RealUnitsLetEachElectronFlyAtItsOwnSpeed)
{
    BeamRun run = RunBeam(StartupSettings(), BuiltinFieldPicture());
    LinacQuantities quantities;
    const double flights[] = {20, 15, 10, 8, 5};
    for (std::size_t i = 0; i < kParticleCount; ++i)
        quantities.electrons[i].flightTime = flights[i];
    const MotionUnits units = RealMotionUnits(run, quantities);
    ASSERT_TRUE(units.nanosecondsPerStep);
    EXPECT_DOUBLE_EQ(*units.nanosecondsPerStep, 10.0 / 2337);
    const double paces[] = {0.5, 10.0 / 15, 1.0, 1.25, 2.0};
    for (std::size_t i = 0; i < kParticleCount; ++i)
        EXPECT_DOUBLE_EQ(units.paces[i], paces[i]) << "particle " << i + 1;

    MotionPlayer player(run);
    player.setUnits(units);
    EXPECT_EQ(player.clock().end(), 4674u);
    EXPECT_DOUBLE_EQ(StopOf(run, 1, player.units().paces).flightTime * *units.nanosecondsPerStep /
                         kTimeStep,
                     20.0)
        << "the clock reads the electron's own time of flight";
    player.setUnits({});
    EXPECT_EQ(player.clock().end(), 2337u);

    // A particle that made no step keeps its pace; without the central
    // electron's flight there is no clock in nanoseconds.
    run[0].points.resize(1);
    EXPECT_DOUBLE_EQ(RealMotionUnits(run, quantities).paces[0], 1.0);
    quantities.electrons[2].flightTime = 0;
    EXPECT_FALSE(RealMotionUnits(run, quantities).nanosecondsPerStep);
}

} // namespace
