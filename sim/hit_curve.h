#pragma once

// The hit curve: which particles a run ends in the target at every field
// position from 0 to the maximum, the other settings fixed (HitCurveScan
// computes it); along it, the bands of field strengths in which the beam
// hits.

#include "sim/beam_hits.h"
#include "sim/beam_settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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

// The widest band of positions of `curve` in which at least one particle
// ends in the target without a loop (`loops`, as long as `curve` or empty
// for none, holds which hits at each position looped): the band of field
// strengths in which the beam is used, which a plot names in numbers. Of
// two as wide, the first; none if no position has such a hit.
std::optional<FieldBand> WidestBand(std::span<const HitMask> curve, std::span<const HitMask> loops);

// What a hit curve depends on: every setting of a run but the field, which
// the curve runs along, and the magnet with its step limit. A front end
// numbers the magnets it shows, so that another magnet makes another key;
// the curve on show is stale once its key differs from the settings'.
struct HitCurveKey
{
    double dispersion = 0.0;
    double divergence = 0.0;
    TargetRect target;
    std::uint64_t magnet = 0;
    std::size_t stepLimit = 0;
    friend bool operator==(const HitCurveKey &, const HitCurveKey &) = default;
};

constexpr HitCurveKey HitCurveKeyOf(const BeamSettings &settings, std::uint64_t magnet,
                                    std::size_t stepLimit)
{
    return {settings.dispersion, settings.divergence, settings.target, magnet, stepLimit};
}

} // namespace quorastel
