#pragma once

// The tracer's help lines for --animation, which saves the beam in motion
// as an animated PNG (view/animation_frames.h), in the tracer's English and
// laid out as TraceUsage lays out its options: two blanks, the option, its
// description from the 21st column.

#include "view/animation_frames.h"

#include <string>

namespace quorastel {

inline std::string AnimationOptionUsage()
{
    constexpr MotionTime kMovingSeconds = kAnimationMovingTicks / kAnimationFramesPerSecond;
    constexpr int kHoldSeconds = kAnimationHoldTicks / kAnimationFramesPerSecond;
    return "  --animation FILE  also save the run as an animated PNG of the picture area:\n"
           "                    the electrons fly along their paths, each at its own\n"
           "                    speed, the whole run in " +
           std::to_string(kMovingSeconds) + " s at " + std::to_string(kAnimationFramesPerSecond) +
           " frames a second, and\n"
           "                    its end holds for " +
           std::to_string(kHoldSeconds) +
           " s before it plays again; a viewer\n"
           "                    without animation shows the picture that --png draws.\n"
           "                    With --energy each electron flies at its own real speed.\n"
           "                    FILE is replaced only once the whole animation is written\n";
}

} // namespace quorastel
