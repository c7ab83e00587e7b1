#pragma once

// The beam in motion as a front end plays it, the same in the window and
// the page: the clock (motion_clock.h) over the run on show, in the
// model's units or a real accelerator's, what each time shows (FrameAt),
// and the electrons' stops to be told once as the motion passes them.
//
// The still picture, every path whole, is what shows while nothing plays;
// a play that reaches the end of the motion ends there in the still
// picture again, so that a run after it (a slider moved) shows its whole
// paths as ever, and the next play starts from the beginning. A motion
// paused or stepped stays at its time: a run then shows its paths up to
// that time. A front end drives advance() with its own timer, while
// isPlaying(), and shows frame() whenever the time on show changed.

#include "sim/linac_quantities.h"
#include "view/beam_motion.h"
#include "view/motion_clock.h"

#include <optional>
#include <vector>

namespace quorastel {

// The units the motion keeps time in: how many of each particle's steps
// pass in one step of the clock, and how many nanoseconds one step of the
// clock is in a real accelerator, if it stands for one.
struct MotionUnits
{
    ParticlePaces paces = kModelPaces;
    std::optional<double> nanosecondsPerStep; // none: the model's own time units
};

// The motion in a real accelerator's units, for the run `run` whose
// quantities are `quantities` (LinacQuantitiesOf): each electron flies at
// its own speed, beta c, and the clock's step is the central electron's
// (particle 3), whose pace is 1. A particle that made no step keeps pace 1.
MotionUnits RealMotionUnits(const BeamRun &run, const LinacQuantities &quantities);

// The longest gap between two frames that the clock moves on by: a longer
// one (a hidden browser tab, a busy machine) counts as this long, so that
// the electrons do not jump.
inline constexpr double kLongestFrameGap = 0.25; // s

class MotionPlayer
{
public:
    // A player of the motion of `run`, which stays where it is and is
    // refilled by each run (tell the player with runChanged()); the still
    // picture shows.
    explicit MotionPlayer(const BeamRun &run);

    const MotionClock &clock() const { return m_clock; }
    bool isPlaying() const { return m_clock.isPlaying(); }
    // Whether the motion shows rather than the still picture: it plays, or
    // stands paused at a time.
    bool showsMotion() const { return m_clock.state() != MotionState::Still; }

    // What the picture shows at the time on show.
    MotionFrame frame() const;

    // The run was made anew: the motion goes on from the same time on the
    // new paths; a play whose new paths end sooner has ended, in the still
    // picture.
    void runChanged();

    // The play control: plays from the still picture or the end, from the
    // beginning; pauses a play; plays on from a paused time.
    void playOrPause();
    // A single step back or forward (MotionClock::step); it pauses.
    void step(StepDirection direction);
    void setSpeed(PlaySpeed speed) { m_clock.setSpeed(speed); }
    // The still picture again.
    void showStill();

    // Moves a play on by `seconds` of the wall clock since the last frame
    // (at most kLongestFrameGap); at the motion's end it shows the still
    // picture. Returns whether what shows changed: the time on show, or the
    // still picture in place of the play.
    bool advance(double seconds);

    // The electrons that stopped since the stops were last taken, as the
    // time on show moved forward: each told once, and none as it goes back
    // or starts again.
    std::vector<ParticleStop> takeStops();
    // The electrons stopped by the time on show, for their times of flight.
    std::vector<ParticleStop> stopsShown() const;

    // The units the motion keeps time in; the clock's end follows.
    void setUnits(const MotionUnits &units);
    const MotionUnits &units() const { return m_units; }

private:
    const BeamRun &m_run;
    MotionUnits m_units;
    MotionClock m_clock;
    MotionTime m_told = 0; // the stops up to this time have been taken
};

} // namespace quorastel
