#include "sim/hit_curve.h"

namespace quorastel {

std::vector<FieldBand> FieldBands(std::span<const HitMask> curve, int minimumHits)
{
    std::vector<FieldBand> bands;
    bool inBand = false;
    for (std::size_t position = 0; position < curve.size(); ++position) {
        const bool hits = HitCount(curve[position]) >= minimumHits;
        const int here = static_cast<int>(position);
        if (hits && inBand)
            bands.back().last = here;
        else if (hits)
            bands.push_back({here, here});
        inBand = hits;
    }
    return bands;
}

} // namespace quorastel
