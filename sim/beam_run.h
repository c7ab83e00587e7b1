#pragma once

#include "sim/field_picture.h"

#include <array>
#include <cstddef>
#include <vector>

namespace quorastel {

// A pixel in picture coordinates: column x from the left, row y from the top.
struct PixelPoint
{
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint &, const PixelPoint &) = default;
};

// The target's rectangle in picture coordinates. A particle is caught only
// strictly inside it: its border rows and columns do not count.
struct TargetRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TargetRect &, const TargetRect &) = default;
};

struct BeamSettings
{
    double field = 0.0;      // B, inverse time units
    double dispersion = 0.0; // b, speed step between neighbouring particles
    double divergence = 0.0; // c, step of the transverse start velocity
    TargetRect target;
};

enum class StopReason
{
    Target, // landed strictly inside the target
    Edge,   // left the picture
    Limit,  // ran out of steps (only with a step limit)
};

// The pixel path of one particle: the start point, then one point per
// integration step (consecutive points often coincide, since a step moves
// less than a pixel), the last being where the particle stopped.
struct Trajectory
{
    std::vector<PixelPoint> points;
    StopReason stop = StopReason::Edge;

    std::size_t steps() const { return points.empty() ? 0 : points.size() - 1; }
};

constexpr int kParticleCount = 5;
using BeamRun = std::array<Trajectory, kParticleCount>;

// The integration steps of all five particles together.
inline std::size_t TotalSteps(const BeamRun &run)
{
    std::size_t steps = 0;
    for (const Trajectory &trajectory : run)
        steps += trajectory.steps();
    return steps;
}

// No limit: with the built-in picture every particle leaves the field again
// and meets the target or the picture's edge.
constexpr std::size_t kNoStepLimit = 0;

// A particle over a picture of the user's own may circle for ever, as in a
// drawn storage ring, so every front end stops each particle over one after
// this many steps: far more than any path through a magnet takes (the
// built-in one needs at most about 7,200), few enough that a run ends in a
// fraction of a second.
constexpr std::size_t kUserPictureStepLimit = 1'000'000;

// The step limit for a run over the built-in picture or over one of the
// user's own.
constexpr std::size_t StepLimitFor(bool userPicture)
{
    return userPicture ? kUserPictureStepLimit : kNoStepLimit;
}

// The central particle's speed, in units of 100 pixels per unit time.
constexpr double kCentralSpeed = 3.0;

// Where the beam leaves the accelerator, the first point of every path.
constexpr PixelPoint kBeamStart{94, 428};

struct Motion;

// Watches a run step by step, for what the pixels of a path do not keep:
// the particles' own positions and velocities (their path lengths, for
// one). A particle that starts exactly like an earlier one, its twin
// (FirstTwins, sim/beam_launch.h), is not stepped: its path is the twin's,
// copied once the run is over.
class StepObserver
{
public:
    // After each step of particle `index` (0 to 4), with its motion after
    // the step; the last is the step at which it stopped.
    virtual void stepped(int index, const Motion &motion) = 0;
    // Particle `index` took the path of its twin, particle `twin`.
    virtual void copied(int index, int twin) = 0;

protected:
    ~StepObserver() = default;
};

// Follows particles 1 to 5 through the field of `picture` with a fixed-step
// Euler integration until each lands in the target or leaves the picture
// (or, with a step limit, has made that many steps).
BeamRun RunBeam(const BeamSettings &settings, const FieldPicture &picture,
                std::size_t stepLimit = kNoStepLimit);

// The same, refilling `run` in place so that its storage is reused.
void RunBeam(const BeamSettings &settings, const FieldPicture &picture, BeamRun &run,
             std::size_t stepLimit = kNoStepLimit);

// The same run, told step by step to `observer`. Its paths are exactly the
// unobserved run's; the run without an observer pays nothing for this one.
void RunBeam(const BeamSettings &settings, const FieldPicture &picture, BeamRun &run,
             std::size_t stepLimit, StepObserver &observer);

} // namespace quorastel
