#pragma once

// Hit curves made to order, for the tests of what is drawn or said of them.

#include "sim/hit_curve.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quorastel::test {

// A curve that hits with `mask` at the positions of each band only.
inline std::vector<HitMask> CurveWith(std::vector<std::pair<FieldBand, HitMask>> bands)
{
    std::vector<HitMask> curve(kFieldPositions, 0);
    for (const auto &[band, mask] : bands)
        std::fill(curve.begin() + band.first, curve.begin() + band.last + 1, mask);
    return curve;
}

} // namespace quorastel::test
