#include "sim/beam_hits.h"

#include "sim/pixel_extent.h"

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
    PixelExtent spot;
    for (const Trajectory &path : run) {
        if (path.stop == StopReason::Target)
            spot.add(path.points.back().x);
    }
    return {spot.count(), spot.width()};
}

} // namespace quorastel
