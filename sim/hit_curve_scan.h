#pragma once

// The hits of the beam along the field slider: for fixed dispersion,
// divergence, target and picture, which particles a run ends in the target
// at each field slider position. Each answer is exactly RunBeam's at that
// position (SettingsFromControls), found without keeping its paths.

#include "sim/beam_hits.h"
#include "sim/course_map.h"

#include <span>
#include <vector>

namespace quorastel {

namespace lanes {
struct LaneStart;
}

// Which vector instructions a scan uses. They give the same hits; the
// portable ones run on any processor, and the fastest are the best that this
// one has.
enum class LaneSet
{
    Fastest,
    Portable,
};

class HitCurveScan
{
public:
    // Everything but `settings.field`, which the scan sets from the field
    // slider's positions; `stepLimit` as for RunBeam. Prepares the map of
    // the picture and the particles' flight up to the field, so that the
    // object serves many scans; it keeps no reference to its arguments.
    // Once made, it may scan on several threads at once.
    HitCurveScan(const BeamSettings &settings, const FieldPicture &picture,
                 std::size_t stepLimit = kNoStepLimit);
    ~HitCurveScan();
    HitCurveScan(HitCurveScan &&) noexcept;
    HitCurveScan &operator=(HitCurveScan &&) noexcept;

    // The hits at the field slider positions firstPosition,
    // firstPosition + stride, and so on, one for each element of `hits`.
    void scan(int firstPosition, int stride, std::span<HitMask> hits,
              LaneSet lanes = LaneSet::Fastest) const;

    // The same, and in `loops`, as long as `hits`, which of those hits come
    // from a path that looped (LoopMaskOf, beam_loops.h).
    void scan(int firstPosition, int stride, std::span<HitMask> hits, std::span<HitMask> loops,
              LaneSet lanes = LaneSet::Fastest) const;

    HitMask at(int fieldPosition) const;

    // The runs a scan makes at each position: one for each particle that
    // reaches the field, twins counted once.
    std::size_t runsPerPosition() const;

private:
    CourseMap m_map;
    std::size_t m_stepLimit;
    HitMask m_settledHits = 0; // particles that end in the target before any field
    std::vector<lanes::LaneStart> m_starts;
};

// Whether this processor has the fastest lanes that this build can use,
// beyond the portable ones.
bool HasFasterLanes();

// A part of a scan: `count` positions from `first`, `stride` apart.
struct ScanPass
{
    int first = 0;
    int stride = 1;
    int count = 0;
    friend bool operator==(const ScanPass &, const ScanPass &) = default;
};

// Passes that together cover the positions 0 to `positions` - 1, each once:
// every `coarsestStride`-th position first, then in each pass the ones
// halfway between those done. A front end that draws after each pass shows
// a coarse curve at once and refines it. `coarsestStride` is a power of two.
std::vector<ScanPass> CoarseToFinePasses(int positions, int coarsestStride);

} // namespace quorastel
