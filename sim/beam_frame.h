#pragma once

// The physical frame of a beam run and where it meets the picture.
//
// Lengths are in units of 100 pixels; x grows to the right and y upwards,
// with the origin at the pixel kOriginPixel, just right of where the beam
// leaves the accelerator. Time advances in fixed steps of kTimeStep. In a
// field of strength B a particle of speed |v| circles counter-clockwise on
// the screen with the radius |v| / B units, 100 * |v| / B pixels.

#include "sim/beam_run.h"
#include "sim/round_half_even.h"

namespace quorastel {

constexpr double kTimeStep = 0.002;      // dt
constexpr double kPixelsPerUnit = 100.0; // one unit of length
constexpr PixelPoint kOriginPixel{100, 428};

// The pixel of the point (x, y): its column from the left and its row from
// the top of the picture, each rounded to the nearest integer with a tie
// going to the even one.
inline PixelPoint PixelOf(double x, double y)
{
    return {RoundHalfEven(x * kPixelsPerUnit) + kOriginPixel.x,
            kOriginPixel.y - RoundHalfEven(y * kPixelsPerUnit)};
}

// A particle's position and velocity.
struct Motion
{
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
};

// The acceleration of a particle in a field of strength `field`: the
// Lorentz force turns the velocity counter-clockwise on screen.
struct Acceleration
{
    double ax = 0.0;
    double ay = 0.0;
};

inline Acceleration LorentzAcceleration(const Motion &m, double field)
{
    return {-m.vy * field, m.vx * field};
}

// One step of the run's Euler integration with the acceleration `a`, which
// comes from the velocity before the step (zero outside the magnets); the
// new velocity then moves the particle. The operations and their order are
// the result's definition: every product and sum is rounded as written
// (see -ffp-contract=off).
//
// The acceleration is at right angles to the velocity, yet the step is
// along a tangent rather than round the circle, so each step in the field
// multiplies the speed by sqrt(1 + (B * dt)^2): a path spirals slowly
// outwards, by about 0.3 % per quarter turn at the start-up field.
inline void EulerStep(Motion &m, Acceleration a)
{
    m.vx = a.ax * kTimeStep + m.vx;
    m.vy = a.ay * kTimeStep + m.vy;
    m.x = m.vx * kTimeStep + m.x;
    m.y = m.vy * kTimeStep + m.y;
}

} // namespace quorastel
