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

std::optional<FieldBand> WidestBand(std::span<const HitMask> curve, std::span<const HitMask> loops)
{
    std::vector<HitMask> clean(curve.begin(), curve.end());
    for (std::size_t position = 0; position < clean.size() && position < loops.size(); ++position)
        clean[position] &= static_cast<HitMask>(~loops[position]);
    std::optional<FieldBand> widest;
    for (const FieldBand &band : FieldBands(clean, 1)) {
        if (!widest || band.last - band.first > widest->last - widest->first)
            widest = band;
    }
    return widest;
}

} // namespace quorastel
