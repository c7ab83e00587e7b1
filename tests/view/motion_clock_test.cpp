// The motion's clock as the play controls drive it: the still picture until
// Play, the wall clock's seconds at each speed, pause and single steps on
// the clock's last digit, the stop at the end, and new runs while it plays.

#include "view/motion_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorastel;

namespace {

constexpr MotionTime kStartupEnd = 2337;

TEST(MotionClock, ShowsTheStillPictureUntilPlayed)
{
    MotionClock clock(kStartupEnd);
    EXPECT_EQ(clock.state(), MotionState::Still);
    EXPECT_EQ(clock.time(), kStartupEnd);
    EXPECT_FALSE(clock.advance(1.0)) << "nothing plays by itself";
    clock.pause();
    EXPECT_EQ(clock.state(), MotionState::Still);

    clock.playOrPause();
    EXPECT_EQ(clock.state(), MotionState::Playing);
    EXPECT_EQ(clock.time(), 0u) << "playing starts at the start";
    clock.showStill();
    EXPECT_EQ(clock.state(), MotionState::Still);
    EXPECT_EQ(clock.time(), kStartupEnd);
}

TEST(MotionClock, PlaysByTheWallClockAtItsSpeedAndStopsAtTheEnd)
{
    MotionClock clock(kStartupEnd);
    clock.play();
    EXPECT_TRUE(clock.advance(0.5));
    EXPECT_EQ(clock.time(), 300u) << "normal: 600 steps a second";
    clock.setSpeed(PlaySpeed::Slow);
    clock.advance(0.25);
    EXPECT_EQ(clock.time(), 337u);
    clock.setSpeed(PlaySpeed::Fast);
    clock.advance(0.25);
    EXPECT_EQ(clock.time(), 937u) << "half a step of the slow speed is kept";
    // So is a fraction of a step for the next frame: 0.3 and 0.3 steps.
    clock.setSpeed(PlaySpeed::Normal);
    EXPECT_FALSE(clock.advance(0.0005));
    EXPECT_TRUE(clock.advance(0.0005));
    EXPECT_EQ(clock.time(), 938u);

    clock.playOrPause();
    EXPECT_EQ(clock.state(), MotionState::Paused);
    EXPECT_FALSE(clock.advance(1.0));
    EXPECT_EQ(clock.time(), 938u);
    clock.playOrPause();
    EXPECT_EQ(clock.time(), 938u) << "play goes on where it paused";

    EXPECT_TRUE(clock.advance(10.0));
    EXPECT_EQ(clock.time(), kStartupEnd);
    EXPECT_EQ(clock.state(), MotionState::Paused) << "at the end it stops";
    clock.play();
    EXPECT_EQ(clock.time(), 0u) << "and plays again from the start";

    // The normal speed takes the start-up run in about 4 s.
    EXPECT_NEAR(kStartupEnd / StepsPerSecond(PlaySpeed::Normal), 4.0, 0.2);
    EXPECT_LT(StepsPerSecond(PlaySpeed::Slow), StepsPerSecond(PlaySpeed::Normal));
    EXPECT_LT(StepsPerSecond(PlaySpeed::Normal), StepsPerSecond(PlaySpeed::Fast));
}

TEST(MotionClock, OnlyPositiveSecondsAdvance)
{
    MotionClock clock(kStartupEnd);
    clock.play();
    clock.advance(0.5);
    for (const double seconds : {0.0, -1.0, std::nan(""), -std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(clock.advance(seconds)) << seconds;
    EXPECT_EQ(clock.time(), 300u);
    EXPECT_TRUE(clock.advance(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(clock.time(), kStartupEnd);
}

TEST(MotionClock, SingleStepsMoveToTheClocksNextDigit)
{
    struct StepCase
    {
        MotionTime from;
        StepDirection direction;
        MotionTime to;
    };
    constexpr auto kForward = StepDirection::Forward;
    constexpr auto kBack = StepDirection::Back;
    const StepCase cases[] = {
        {0, kForward, 5},
        {5, kForward, 10},
        {602, kForward, 605},
        {602, kBack, 600},
        {600, kBack, 595},
        {3, kBack, 0},
        {0, kBack, 0},
        {2335, kForward, kStartupEnd},
        {kStartupEnd, kForward, kStartupEnd},
        {kStartupEnd, kBack, 2335},
    };
    for (const StepCase &step : cases) {
        MotionClock clock(kStartupEnd);
        clock.play();
        clock.advance(static_cast<double>(step.from) / StepsPerSecond(PlaySpeed::Normal));
        ASSERT_EQ(clock.time(), step.from);
        clock.step(step.direction);
        EXPECT_EQ(clock.time(), step.to) << step.from;
        EXPECT_EQ(clock.state(), MotionState::Paused);
    }
    // From the still picture, forward begins at the start, back goes into
    // the end.
    MotionClock still(kStartupEnd);
    still.step(kForward);
    EXPECT_EQ(still.time(), 0u);
    still.showStill();
    still.step(kBack);
    EXPECT_EQ(still.time(), 2335u);
    EXPECT_EQ(still.state(), MotionState::Paused);
}

TEST(MotionClock, ANewRunGoesOnFromTheSameTime)
{
    MotionClock clock(kStartupEnd);
    clock.play();
    clock.advance(2.0);
    clock.setEnd(5000);
    EXPECT_EQ(clock.time(), 1200u);
    EXPECT_TRUE(clock.isPlaying());
    clock.setEnd(1000);
    EXPECT_EQ(clock.time(), 1000u) << "paths that end sooner end the play";
    EXPECT_EQ(clock.state(), MotionState::Paused);
    clock.setEnd(3000);
    EXPECT_EQ(clock.time(), 1000u);
    clock.play();
    EXPECT_EQ(clock.time(), 1000u) << "a longer run plays on";

    MotionClock still(kStartupEnd);
    still.setEnd(1035);
    EXPECT_EQ(still.state(), MotionState::Still);
    EXPECT_EQ(still.time(), 1035u);

    // A run that ends where it starts has nothing to play.
    MotionClock empty(0);
    empty.play();
    EXPECT_EQ(empty.state(), MotionState::Paused);
    EXPECT_EQ(empty.time(), 0u);
}

} // namespace
