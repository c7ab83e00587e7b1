#include "view/animation_frames.h"

#include <algorithm>

namespace quorastel {

std::vector<AnimationFrame> AnimationFramesOf(MotionTime end)
{
    const MotionTime intervals = std::min(end, kAnimationMovingTicks);
    std::vector<AnimationFrame> frames;
    frames.reserve(intervals + 1);
    // frame · end / intervals, rounded, in parts that cannot overflow.
    const MotionTime whole = intervals == 0 ? 0 : end / intervals;
    const MotionTime rest = intervals == 0 ? 0 : end % intervals;
    for (MotionTime frame = 0; frame < intervals; ++frame)
        frames.push_back({frame * whole + (2 * frame * rest + intervals) / (2 * intervals), 1});
    frames.push_back({end, kAnimationHoldTicks});
    return frames;
}

} // namespace quorastel
