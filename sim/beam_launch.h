#pragma once

// How the five particles leave the accelerator, the same for a full beam run
// and for a scan of its hits.

#include "sim/beam_frame.h"

#include <array>

namespace quorastel {

// Before the first step the field is read four rows above the start point
// kBeamStart; from then on at the point the last step reached.
constexpr PixelPoint kFirstFieldTest{94, 424};

// The motion of particle `particle` (1 to 5) as it leaves the accelerator.
// Particle 3 is the central one; the order of operations is part of the
// result, so it is written out rather than simplified.
inline Motion LaunchMotion(int particle, const BeamSettings &settings)
{
    const double b = settings.dispersion;
    const double c = settings.divergence;
    Motion motion;
    motion.vx = kCentralSpeed - 3 * b + particle * b;
    motion.vy = 0.0 - 3 * c + particle * c;
    return motion;
}

// For each particle (index 0 to 4) the index of the first one that starts
// exactly like it, its own if none does. The integration is deterministic,
// so such twins travel alike and only one of them needs computing; without
// dispersion and divergence all five are twins of the first.
inline std::array<int, kParticleCount> FirstTwins(const BeamSettings &settings)
{
    std::array<Motion, kParticleCount> launched;
    std::array<int, kParticleCount> twins;
    for (int i = 0; i < kParticleCount; ++i) {
        launched[i] = LaunchMotion(i + 1, settings);
        twins[i] = i;
        for (int j = 0; j < i; ++j) {
            if (launched[j].vx == launched[i].vx && launched[j].vy == launched[i].vy) {
                twins[i] = j;
                break;
            }
        }
    }
    return twins;
}

} // namespace quorastel
