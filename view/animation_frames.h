#pragma once

// The frames of the saved animation (an animated PNG of the picture area):
// which time of the motion (beam_motion.h) each frame shows, and for how
// long. About 10 s at 25 frames a second, whatever the run: the frames
// spread the whole motion, from the start to the end, evenly over the first
// 9 s, each shown for 1/25 s; the last one, the ended run with every path
// whole, holds for a second, so that a viewer that plays the animation in a
// loop shows the result before the electrons start again.

#include "view/beam_motion.h"

#include <vector>

namespace quorastel {

inline constexpr int kAnimationFramesPerSecond = 25;
// How long the last frame holds, in frames' times.
inline constexpr int kAnimationHoldTicks = kAnimationFramesPerSecond;
// The frames' times that the motion is spread over: 9 s.
inline constexpr MotionTime kAnimationMovingTicks = 9 * kAnimationFramesPerSecond;

struct AnimationFrame
{
    MotionTime time = 0; // the time of the motion on show
    int ticks = 1;       // how long it shows, in 1/25 s
    friend bool operator==(const AnimationFrame &, const AnimationFrame &) = default;
};

// The frames for a motion that ends at `end` (MotionEnd). Frame f of the
// kAnimationMovingTicks + 1 frames shows the time f · end / 225, rounded to
// the nearest step: the first the start, the last the end, and each a
// later time than the one before, the motion advancing by end / 225 steps
// a frame (the start-up run's 2,337 steps by 10 or 11, 0.02 time units).
// A motion of fewer steps than that shows each of its times in turn, in
// one frame each, and lasts as much less.
std::vector<AnimationFrame> AnimationFramesOf(MotionTime end);

} // namespace quorastel
