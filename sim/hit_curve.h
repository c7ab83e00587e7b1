#pragma once

// The hit curve: which particles a run ends in the target at every field
// position from 0 to the maximum, the other settings fixed (HitCurveScan
// computes it); along it, the bands of field strengths in which the beam
// hits.

#include "sim/beam_hits.h"
#include "sim/beam_settings.h"

#include <span>
#include <vector>

namespace quorastel {

// Every position of the field slider, 0 to its maximum.
inline constexpr int kFieldPositions = kFieldPositionMax + 1;

// The field slider positions first to last, both included.
struct FieldBand
{
    int first = 0;
    int last = 0;
    friend bool operator==(const FieldBand &, const FieldBand &) = default;
};

// The bands of consecutive positions of `curve` (the hits at each field
// slider position from 0) where at least `minimumHits` particles end in the
// target, in order.
std::vector<FieldBand> FieldBands(std::span<const HitMask> curve, int minimumHits);

} // namespace quorastel
