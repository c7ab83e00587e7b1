// The saved animation's frames: the whole motion from its start to its end,
// evenly spread over about 10 s at 25 frames a second, the ended run held
// for a second; short motions one time a frame.

#include "view/animation_frames.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace quorastel;

namespace {

int TicksOf(const std::vector<AnimationFrame> &frames)
{
    return std::accumulate(frames.begin(), frames.end(), 0,
                           [](int sum, const AnimationFrame &frame) { return sum + frame.ticks; });
}

TEST(AnimationFrames, SpreadTheWholeMotionOverTenSeconds)
{
    for (const MotionTime end : {225u, 226u, 1035u, 2337u, 7200u, 1'000'000u}) {
        SCOPED_TRACE(end);
        const std::vector<AnimationFrame> frames = AnimationFramesOf(end);
        ASSERT_EQ(frames.size(), 226u);
        EXPECT_EQ(frames.front().time, 0u);
        EXPECT_EQ(frames.back(), (AnimationFrame{end, 25}));
        EXPECT_EQ(TicksOf(frames), 10 * kAnimationFramesPerSecond);
        MotionTime shortest = end, longest = 0;
        for (std::size_t f = 1; f < frames.size(); ++f) {
            EXPECT_EQ(frames[f - 1].ticks, 1);
            const MotionTime advance = frames[f].time - frames[f - 1].time;
            EXPECT_GT(frames[f].time, frames[f - 1].time);
            shortest = std::min(shortest, advance);
            longest = std::max(longest, advance);
        }
        EXPECT_LE(longest - shortest, 1u) << "evenly";
    }
    const std::vector<AnimationFrame> startup = AnimationFramesOf(2337);
    EXPECT_EQ(startup[1].time, 10u);
    EXPECT_EQ(startup[112].time, 1163u);
}

TEST(AnimationFrames, AShortMotionShowsEachTimeOnce)
{
    for (const MotionTime end : {0u, 1u, 2u, 224u}) {
        SCOPED_TRACE(end);
        const std::vector<AnimationFrame> frames = AnimationFramesOf(end);
        ASSERT_EQ(frames.size(), end + 1);
        for (MotionTime f = 0; f <= end; ++f)
            EXPECT_EQ(frames[f], (AnimationFrame{f, f < end ? 1 : kAnimationHoldTicks}));
        EXPECT_EQ(TicksOf(frames), static_cast<int>(end) + kAnimationHoldTicks);
    }
}

} // namespace
