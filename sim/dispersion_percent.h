#pragma once

#include "sim/beam_run.h"

namespace quorastel {

// The speed step between neighbouring particles as a percentage of the
// central speed.
constexpr double DispersionPercentOf(double speedStep)
{
    return speedStep * 100 / kCentralSpeed;
}

// The same for the dispersion slider's position: b * 100 / 3 with
// b = position / 1000, that is position / 30.
// The window shows it with one decimal; positions are whole numbers, so the
// value never lies exactly halfway between two such decimals.
constexpr double DispersionPercent(int dispersionPosition)
{
    return dispersionPosition / 30.0;
}

} // namespace quorastel
