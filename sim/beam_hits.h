#pragma once

// What a run shows at the target: which particles end in it, how many, and
// how wide the spot is that they make there.

#include "sim/beam_run.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace quorastel {

// The particles of a run that end in the target: bit i for particle i + 1.
using HitMask = std::uint8_t;

constexpr HitMask kAllHit = (1u << kParticleCount) - 1;

constexpr HitMask ParticleBit(int index)
{
    return static_cast<HitMask>(1u << index);
}

constexpr int HitCount(HitMask hits)
{
    return std::popcount(hits);
}

// Exactly the particles the target rule stopped.
HitMask HitMaskOf(const BeamRun &run);

struct TargetHits
{
    int count = 0;
    // The rightmost landing column of the particles in the target minus the
    // leftmost, plus one: 1 when they all land in one column. None when no
    // particle is in the target.
    std::optional<int> spotWidth;

    friend bool operator==(const TargetHits &, const TargetHits &) = default;
};

TargetHits TargetHitsOf(const BeamRun &run);

} // namespace quorastel
