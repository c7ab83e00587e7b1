#pragma once

// How far each particle of a run travels: the sum of its steps' lengths,
// from its own positions rather than from the pixels of its path.

#include "sim/beam_run.h"

#include <array>

namespace quorastel {

// Watches a run (RunBeam with an observer) and adds up each particle's path.
// A step moves a particle by its new velocity times the time step, so its
// length is |v| dt with the velocity after the step: the sum is the length
// of the polyline through the particle's positions, from the origin to where
// it stopped. One meter for one run.
class PathLengths final : public StepObserver
{
public:
    void stepped(int index, const Motion &motion) override;
    void copied(int index, int twin) override;

    // Particle `index`'s (0 to 4) path, in units of 100 pixels.
    double of(int index) const { return m_lengths[static_cast<std::size_t>(index)]; }

private:
    std::array<double, kParticleCount> m_lengths{};
};

} // namespace quorastel
