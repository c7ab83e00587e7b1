#pragma once

// The clock of the beam in motion (beam_motion.h), the same in the window
// and the page: whether the motion plays, the time on show, how fast it
// runs, and where it ends. Nothing plays by itself: the still picture of
// all paths at once shows until Play is pressed, and a front end that
// respects a wish for reduced motion never calls play() on its own.

#include "view/beam_motion.h"

#include <array>

namespace quorastel {

enum class MotionState
{
    Still,   // nothing plays: the still picture, every path whole
    Playing, // the time runs on with the wall clock
    Paused,  // a time stands; also where the motion ended
};

enum class PlaySpeed
{
    Slow,
    Normal,
    Fast,
};

inline constexpr std::array<PlaySpeed, 3> kPlaySpeeds{PlaySpeed::Slow, PlaySpeed::Normal,
                                                      PlaySpeed::Fast};

// Steps of the clock in a second of the wall clock. Normal takes the
// start-up run's 2,337 steps in 3.9 s; slow a quarter of that, the central
// electron moving 90 pixels a second, slow enough to follow through a
// sector; fast four times, the longest paths of the built-in magnet (about
// 7,200 steps) in 3 s.
constexpr double StepsPerSecond(PlaySpeed speed)
{
    switch (speed) {
    case PlaySpeed::Slow:
        return 150;
    case PlaySpeed::Normal:
        return 600;
    case PlaySpeed::Fast:
        return 2400;
    }
    return 600;
}

// A single step forward or back moves the clock to the next or the last
// whole multiple of this many steps: 0.01 time units, the last digit the
// clock shows, in which the central electron moves 3 pixels, so that each
// step shows.
inline constexpr MotionTime kSingleStep = 5;

enum class StepDirection
{
    Back,
    Forward,
};

class MotionClock
{
public:
    // A clock over a motion that ends at `end` (MotionEnd), showing the
    // still picture.
    explicit MotionClock(MotionTime end = 0)
        : m_end(end)
    {}

    MotionState state() const { return m_state; }
    bool isPlaying() const { return m_state == MotionState::Playing; }
    // The time on show; the end while the still picture shows.
    MotionTime time() const;
    MotionTime end() const { return m_end; }
    PlaySpeed speed() const { return m_speed; }

    // The play control: plays if it does not, pauses if it does.
    void playOrPause();
    // Plays on from the time on show; from the start if the still picture
    // or the end shows.
    void play();
    // Stops at the time on show.
    void pause();
    // Pauses, and moves one single step; from the still picture, forward to
    // the start, back to the last single step before the end.
    void step(StepDirection direction);
    // Shows the still picture again.
    void showStill();
    // Keeps the time on show, and the time's fraction that advance() added.
    void setSpeed(PlaySpeed speed) { m_speed = speed; }

    // While it plays, moves the time on by `seconds` of the wall clock at
    // its speed; at the end it stops there (Paused). Anything but a
    // positive number of seconds moves nothing. Returns whether the time on
    // show changed.
    bool advance(double seconds);

    // A new run, whose motion ends at `end`: the motion goes on from the
    // same time on the new paths; if they end before it, at their end, where
    // it stops.
    void setEnd(MotionTime end);

private:
    MotionState m_state = MotionState::Still;
    // In steps, with the fraction of a step that the wall clock has added;
    // from 0 to m_end.
    double m_position = 0;
    MotionTime m_end = 0;
    PlaySpeed m_speed = PlaySpeed::Normal;
};

} // namespace quorastel
