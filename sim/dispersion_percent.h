#pragma once

namespace quorastel {

// The speed step between neighbouring particles as a percentage of the
// central speed 3: b * 100 / 3 with b = position / 1000, that is position / 30.
// The window shows it with one decimal; positions are whole numbers, so the
// value never lies exactly halfway between two such decimals.
constexpr double DispersionPercent(int dispersionPosition)
{
    return dispersionPosition / 30.0;
}

} // namespace quorastel
