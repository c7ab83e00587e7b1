#include "beam_run.h"

#include "round_half_even.h"

namespace quorastel {

namespace {

constexpr double kTimeStep = 0.002;   // dt
constexpr double kCentralSpeed = 3.0; // units of 100 pixels per unit time
constexpr int kOriginColumn = 100;    // pixel of the physical origin (0, 0)
constexpr int kOriginRow = 428;
// Before the first step the field is read four rows above the start point.
constexpr PixelPoint kFirstFieldTest{94, 424};
// Reserved up front: a particle over the built-in picture takes at most
// about 7,200 steps, so a run normally never reallocates.
constexpr std::size_t kReservedPoints = 8192;

bool insideTarget(const TargetRect &target, int px, int py)
{
    return target.top < py && py < target.top + target.height && target.left < px &&
           px < target.left + target.width;
}

bool outsidePicture(const FieldPicture &picture, int px, int py)
{
    return px < 1 || px > picture.width() || py < 1 || py > picture.height();
}

void runParticle(int particle, const BeamSettings &settings, const FieldPicture &picture,
                 std::size_t stepLimit, Trajectory &trajectory)
{
    const double B = settings.field;
    const double b = settings.dispersion;
    const double c = settings.divergence;

    double x = 0.0;
    double y = 0.0;
    int px = kFirstFieldTest.x;
    int py = kFirstFieldTest.y;
    // Particle 3 is the central one; the order of operations is part of the
    // result, so it is written out rather than simplified.
    double vx = kCentralSpeed - 3 * b + particle * b;
    double vy = 0.0 - 3 * c + particle * c;

    trajectory.points.clear();
    trajectory.points.reserve(kReservedPoints);
    trajectory.points.push_back(kBeamStart);

    for (std::size_t step = 1;; ++step) {
        double ax = 0.0;
        double ay = 0.0;
        if (picture.IsField(px, py)) {
            // The Lorentz force turns the velocity counter-clockwise on screen.
            ax = -vy * B;
            ay = vx * B;
        }
        vx = ax * kTimeStep + vx;
        vy = ay * kTimeStep + vy;
        x = vx * kTimeStep + x;
        y = vy * kTimeStep + y;
        px = roundHalfEven(x * 100) + kOriginColumn;
        py = kOriginRow - roundHalfEven(y * 100);
        trajectory.points.push_back({px, py});

        if (insideTarget(settings.target, px, py)) {
            trajectory.stop = StopReason::Target;
            return;
        }
        if (outsidePicture(picture, px, py)) {
            trajectory.stop = StopReason::Edge;
            return;
        }
        if (step == stepLimit) {
            trajectory.stop = StopReason::Limit;
            return;
        }
    }
}

} // namespace

void RunBeam(const BeamSettings &settings, const FieldPicture &picture, BeamRun &run,
             std::size_t stepLimit)
{
    for (int particle = 1; particle <= kParticleCount; ++particle)
        runParticle(particle, settings, picture, stepLimit, run[particle - 1]);
}

BeamRun RunBeam(const BeamSettings &settings, const FieldPicture &picture, std::size_t stepLimit)
{
    BeamRun run;
    RunBeam(settings, picture, run, stepLimit);
    return run;
}

} // namespace quorastel
