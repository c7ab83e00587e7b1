#include "sim/beam_hits.h"

#include <algorithm>

namespace quorastel {

HitMask HitMaskOf(const BeamRun &run)
{
    HitMask hits = 0;
    for (int i = 0; i < kParticleCount; ++i) {
        if (run[i].stop == StopReason::Target)
            hits |= ParticleBit(i);
    }
    return hits;
}

TargetHits TargetHitsOf(const BeamRun &run)
{
    TargetHits hits;
    int leftmost = 0;
    int rightmost = 0;
    for (const Trajectory &path : run) {
        if (path.stop != StopReason::Target)
            continue;
        const int column = path.points.back().x;
        leftmost = hits.count == 0 ? column : std::min(leftmost, column);
        rightmost = hits.count == 0 ? column : std::max(rightmost, column);
        ++hits.count;
    }
    if (hits.count > 0)
        hits.spotWidth = rightmost - leftmost + 1;
    return hits;
}

} // namespace quorastel
