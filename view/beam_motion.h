#pragma once

// The beam in motion: the five electrons fly as dots along their own
// trajectories, each at its own speed, and the path behind each dot grows
// with it. The run advances in fixed steps of dt (kTimeStep), so point k of
// a trajectory is where its particle is at time k · dt: a time here is a
// whole number of steps, and the picture at time k shows each trajectory
// exactly up to its point k, or whole once the particle has stopped.
// Every front end asks these functions what a time shows, in the window,
// the page and the saved animation alike.
//
// A view in other units may let the particles keep another pace than the
// clock: a particle's pace is how many of its steps pass in one step of the
// clock. In the model's own units every pace is 1, and time k shows point k
// of every trajectory.
//
// Going from one time to another needs only the points between
// (PointsBetween), so a front end can grow or shrink the paths on show
// without drawing them anew.

#include "sim/beam_frame.h"
#include "sim/beam_run.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace quorastel {

// A time of the clock, in steps of dt from the start of the run.
using MotionTime = std::size_t;

// How many of each particle's steps pass in one step of the clock,
// particle 1 first; each finite and above 0.
using ParticlePaces = std::array<double, kParticleCount>;

// The model's own units: each particle makes one step a step of the clock.
inline constexpr ParticlePaces kModelPaces{1.0, 1.0, 1.0, 1.0, 1.0};

// A time of the clock in the model's time units: 2337 steps are 4.674.
constexpr double ModelTimeOf(MotionTime time)
{
    return static_cast<double>(time) * kTimeStep;
}

// The steps a particle of `pace` has made by `time`; all of them, `time`,
// at the model's pace of 1. Throws std::invalid_argument for a pace that is
// not finite and above 0.
std::size_t StepsMadeBy(MotionTime time, double pace);

// The points of `trajectory` on show at `time`: its first point and one for
// each step made by then, up to the point where it stopped. The one rule of
// what a frame shows; empty only for a trajectory without points.
std::span<const PixelPoint> ShownPoints(const Trajectory &trajectory, MotionTime time,
                                        double pace = 1.0);

// The points that join what `from` shows to what `to` shows, forwards or
// backwards: the last point that both show, and every point that only one
// of them shows, in the trajectory's order. A path grown from `from` to
// `to` draws its polyline on through them; one shrunk from `from` to `to`
// loses the segments between them. Empty for a trajectory without points.
std::span<const PixelPoint> PointsBetween(const Trajectory &trajectory, MotionTime from,
                                          MotionTime to, double pace = 1.0);

// How a particle stopped: by what, when on the clock, and its exact time of
// flight in the model's time units (from the start to its last point).
struct ParticleStop
{
    int particle = 0; // 1 to 5
    StopReason reason = StopReason::Edge;
    MotionTime time = 0;     // the first time of the clock that shows it stopped
    double flightTime = 0.0; // its steps · dt, at the clock's pace
    friend bool operator==(const ParticleStop &, const ParticleStop &) = default;
};

// Particle `particle` (1 to 5) of `run`.
ParticleStop StopOf(const BeamRun &run, int particle, const ParticlePaces &paces = kModelPaces);

// The time at which the motion ends: when the last particle has stopped,
// the end of the longest trajectory at the model's pace. The picture then
// shows every path whole, as the still picture does.
MotionTime MotionEnd(const BeamRun &run, const ParticlePaces &paces = kModelPaces);

// One particle at a time of the clock.
struct ParticleAtTime
{
    // Its points on show (ShownPoints).
    std::span<const PixelPoint> shown;
    // Where its dot is, the last point on show, while it flies; none once it
    // has stopped, so that the ended motion shows the still picture's paths
    // alone.
    std::optional<PixelPoint> dot;
};

// What the picture shows at `time`: the five particles, particle 1 first.
// Their points are those of the run, valid while it stays as it is: a new
// run in its place asks anew.
struct MotionFrame
{
    MotionTime time = 0;
    std::array<ParticleAtTime, kParticleCount> particles;
};

MotionFrame FrameAt(const BeamRun &run, MotionTime time, const ParticlePaces &paces = kModelPaces);

// The particles that stop after `from` and by `to` (from < time <= to),
// particle 1 first: what a front end tells once as the motion plays on
// from `from` to `to`.
std::vector<ParticleStop> StopsBetween(const BeamRun &run, MotionTime from, MotionTime to,
                                       const ParticlePaces &paces = kModelPaces);

// The particles stopped by `time`, particle 1 first: their flight times
// show beside their colours.
std::vector<ParticleStop> StopsBy(const BeamRun &run, MotionTime time,
                                  const ParticlePaces &paces = kModelPaces);

} // namespace quorastel
