#pragma once

#include <cfloat>

namespace quorastel {

static_assert(FLT_EVAL_METHOD == 0, "the rounding below needs plain double arithmetic");

// Rounds to the nearest integer, a tie going to the even one, for
// |value| < 2^51. Adding 1.5 * 2^52 leaves no bits below the units, so the
// addition itself rounds (in the default round-to-nearest-even mode) and
// subtracting it again is exact: the result equals std::nearbyint's, without
// the library call that would dominate an integration step. The compiler may
// not fold the two operations away unless told to ignore IEEE semantics,
// which this project never does.
constexpr double kRoundingShifter = 6755399441055744.0; // 1.5 * 2^52

inline int RoundHalfEven(double value)
{
    return static_cast<int>((value + kRoundingShifter) - kRoundingShifter);
}

} // namespace quorastel
