#include "sim/hit_curve_scan.h"

#include "sim/beam_launch.h"
#include "sim/beam_loops.h"
#include "sim/beam_settings.h"
#include "sim/hit_lanes.h"

#include <algorithm>
#include <stdexcept>

namespace quorastel {

using lanes::LaneRun;
using lanes::LaneStart;

namespace {

// What became of a particle's flight through free space.
enum class FreeFlightEnd
{
    Field,  // it reached the field, where the runs part
    Target, // it ended in the target
    Stopped // it left the picture or ran out of steps
};

// Follows a particle from the accelerator up to its first step in the
// field, RunBeam's steps without acceleration. Until then the field
// strength plays no part, so this stretch is the same for every run of a
// scan and is computed once.
FreeFlightEnd FlyToField(LaneStart &particle, const CourseMap &map, const FieldPicture &picture,
                         std::size_t stepLimit)
{
    // The first field test, above the start point, is no step's: it reads
    // the picture itself.
    particle.inField = picture.IsField(kFirstFieldTest.x, kFirstFieldTest.y);
    while (!particle.inField) {
        EulerStep(particle.motion, Acceleration{});
        const PixelPoint pixel = PixelOf(particle.motion.x, particle.motion.y);
        ++particle.steps;
        const std::uint8_t cell = map.at(pixel.x, pixel.y);
        if (cell & CourseMap::kTarget)
            return FreeFlightEnd::Target;
        if (cell & CourseMap::kEdge || particle.steps == stepLimit)
            return FreeFlightEnd::Stopped;
        particle.inField = (cell & CourseMap::kField) != 0;
    }
    return FreeFlightEnd::Field;
}

void RunLanes(const lanes::LaneWork &work, [[maybe_unused]] LaneSet set)
{
#if QUORASTEL_AVX2_LANES
    if (set == LaneSet::Fastest && HasFasterLanes()) {
        lanes::RunLanesAvx2(work);
        return;
    }
#endif
    lanes::RunLanesPortable(work);
}

} // namespace

HitCurveScan::HitCurveScan(const BeamSettings &settings, const FieldPicture &picture,
                           std::size_t stepLimit)
    : m_map(picture, settings.target)
    , m_stepLimit(stepLimit)
{
    const auto twins = FirstTwins(settings);
    for (int i = 0; i < kParticleCount; ++i) {
        if (twins[i] != i)
            continue;
        LaneStart particle;
        particle.motion = LaunchMotion(i + 1, settings);
        for (int j = i; j < kParticleCount; ++j) {
            if (twins[j] == i)
                particle.particles |= ParticleBit(j);
        }
        switch (FlyToField(particle, m_map, picture, stepLimit)) {
        case FreeFlightEnd::Field:
            m_starts.push_back(particle);
            break;
        case FreeFlightEnd::Target:
            m_settledHits |= particle.particles;
            break;
        case FreeFlightEnd::Stopped:
            break;
        }
    }
}

HitCurveScan::~HitCurveScan() = default;
HitCurveScan::HitCurveScan(HitCurveScan &&) noexcept = default;
HitCurveScan &HitCurveScan::operator=(HitCurveScan &&) noexcept = default;

void HitCurveScan::scan(int firstPosition, int stride, std::span<HitMask> hits, LaneSet set) const
{
    scan(firstPosition, stride, hits, {}, set);
}

void HitCurveScan::scan(int firstPosition, int stride, std::span<HitMask> hits,
                        std::span<HitMask> loops, LaneSet set) const
{
    if (!loops.empty() && loops.size() != hits.size())
        throw std::invalid_argument("a scan's loops take one mask for each of its hits");
    std::fill(hits.begin(), hits.end(), m_settledHits);
    // A particle caught in free space has turned through nothing.
    std::fill(loops.begin(), loops.end(), HitMask{0});
    std::vector<LaneRun> runs;
    runs.reserve(hits.size() * m_starts.size());
    for (std::size_t slot = 0; slot < hits.size(); ++slot) {
        const int position = firstPosition + static_cast<int>(slot) * stride;
        for (std::size_t start = 0; start < m_starts.size(); ++start)
            runs.push_back(
                {SliderValue(position), static_cast<int>(start), static_cast<int>(slot)});
    }
    // The speed at which a run ends in the target tells whether it looped
    // (beam_loops.h); a run that does not end there keeps its zero.
    std::vector<double> endSpeedsSquared(loops.empty() ? 0 : runs.size());
    RunLanes({&m_map, m_starts.data(), m_stepLimit, runs.data(), runs.size(), hits.data(),
              endSpeedsSquared.empty() ? nullptr : endSpeedsSquared.data()},
             set);
    for (std::size_t i = 0; i < endSpeedsSquared.size(); ++i) {
        if (endSpeedsSquared[i] == 0)
            continue;
        const LaneRun &run = runs[i];
        const LaneStart &start = m_starts[static_cast<std::size_t>(run.start)];
        const double startSpeedSquared =
            start.motion.vx * start.motion.vx + start.motion.vy * start.motion.vy;
        if (IsLoop(FieldStepsFromSpeed(startSpeedSquared, endSpeedsSquared[i], run.field),
                   run.field))
            loops[static_cast<std::size_t>(run.slot)] |= start.particles;
    }
}

std::size_t HitCurveScan::runsPerPosition() const
{
    return m_starts.size();
}

HitMask HitCurveScan::at(int fieldPosition) const
{
    HitMask hits = 0;
    scan(fieldPosition, 1, {&hits, 1});
    return hits;
}

bool HasFasterLanes()
{
#if QUORASTEL_AVX2_LANES
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    return hasAvx2;
#else
    return false;
#endif
}

std::vector<ScanPass> CoarseToFinePasses(int positions, int coarsestStride)
{
    std::vector<ScanPass> passes;
    const auto add = [&](int first, int stride) {
        if (first < positions)
            passes.push_back({first, stride, (positions - 1 - first) / stride + 1});
    };
    add(0, coarsestStride);
    for (int stride = coarsestStride; stride > 1; stride /= 2)
        add(stride / 2, stride);
    return passes;
}

} // namespace quorastel
