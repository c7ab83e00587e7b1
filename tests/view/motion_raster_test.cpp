// The beam in motion's pixels against the still picture's rule: at each
// time every path is what BeamRaster makes of the points flown so far, the
// dot of each particle in flight lies over every path, and the ended
// motion is the still picture; the saved animation's pictures, written
// frame after frame, are each what the picture under the paths and the
// layer of that frame make afresh.

#include "tests/support/motion_runs.h"
#include "view/animation_frames.h"
#include "view/motion_dot.h"
#include "view/motion_picture.h"
#include "view/motion_raster.h"
#include "view/path_colours.h"
#include "view/path_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace quorastel;
using fixtures::RunOf;
using fixtures::TimesOf;

namespace {

constexpr RasterSize kPicture{720, 570};

// The run cut to what `frame` shows: the still picture's rule applied to it
// draws the frame's paths.
BeamRun FlownPart(const MotionFrame &frame)
{
    BeamRun flown;
    for (std::size_t i = 0; i < flown.size(); ++i)
        flown[i].points.assign(frame.particles[i].shown.begin(), frame.particles[i].shown.end());
    return flown;
}

std::vector<PixelPoint> DotPixels(PixelPoint centre)
{
    std::vector<PixelPoint> pixels;
    for (const design::Fill &fill : DotFills(centre, design::kPathColour, kPicture))
        for (int y = fill.box.top; y < fill.box.top + fill.box.height; ++y)
            for (int x = fill.box.left; x < fill.box.left + fill.box.width; ++x)
                pixels.push_back({x, y});
    return pixels;
}

TEST(MotionRaster, EachFrameIsTheStillRuleOverThePointsFlownWithTheDotsAfter)
{
    for (const fixtures::MotionRunCase &runCase : fixtures::kMotionRunCases) {
        SCOPED_TRACE(runCase.name);
        const BeamRun run = RunOf(runCase);
        MotionRaster motion(kPicture);
        motion.follow(run);
        std::vector<MotionTime> times = TimesOf(run);
        for (const AnimationFrame &frame : AnimationFramesOf(MotionEnd(run)))
            times.push_back(frame.time);
        for (const MotionTime time : times) {
            SCOPED_TRACE("time " + std::to_string(time));
            const MotionFrame frame = FrameAt(run, time);
            motion.draw(frame);
            BeamRaster still(kPicture);
            still.draw(FlownPart(frame));
            const std::span<const PixelGroup> groups = motion.groups();
            ASSERT_EQ(groups.size(), 2u * kParticleCount);
            const std::size_t pathPixels = groups[kParticleCount - 1].end;
            EXPECT_TRUE(std::equal(still.pixels().begin(), still.pixels().end(),
                                   motion.pixels().begin(), motion.pixels().begin() + pathPixels));
            EXPECT_EQ(still.pixels().size(), pathPixels);
            for (std::size_t i = 0; i < kParticleCount; ++i) {
                EXPECT_EQ(groups[i].end,
                          i + 1 == kParticleCount ? pathPixels : still.pathEnds()[i]);
                EXPECT_EQ(groups[i].particle, i);
                const std::size_t from = groups[kParticleCount + i - 1].end;
                const std::vector<PixelPoint> dot = frame.particles[i].dot
                                                        ? DotPixels(*frame.particles[i].dot)
                                                        : std::vector<PixelPoint>();
                EXPECT_EQ(
                    std::vector(motion.pixels().begin() + static_cast<std::ptrdiff_t>(from),
                                motion.pixels().begin() +
                                    static_cast<std::ptrdiff_t>(groups[kParticleCount + i].end)),
                    dot)
                    << "particle " << i + 1 << "'s dot";
                EXPECT_EQ(groups[kParticleCount + i].particle, i);
            }
        }
        // Ended, it is the still picture.
        motion.draw(FrameAt(run, MotionEnd(run)));
        BeamRaster still(kPicture);
        still.draw(run);
        EXPECT_EQ(motion.pixels(), still.pixels());
    }
}

// Particle 1 flies down across the finished path of particle 5: its dot
// shows over that path, in its own colour, as the later group.
TEST(MotionRaster, ADotLiesOverAnotherParticlesPath)
{
    BeamRun run;
    run[4].points = {{0, 10}, {10, 10}, {20, 10}, {30, 10}}; // landed after three steps
    for (int y = 0; y <= 20; ++y)
        run[0].points.push_back({15, y});
    for (std::size_t i = 1; i < 4; ++i)
        run[i].points = {{2, 2}};
    MotionRaster motion({40, 30});
    motion.follow(run);
    const MotionFrame frame = FrameAt(run, 10);
    ASSERT_FALSE(frame.particles[4].dot) << "particle 5 has landed";
    ASSERT_EQ(frame.particles[0].dot, (PixelPoint{15, 10}));
    motion.draw(frame);

    PathLayer layer({40, 30}, 1);
    layer.setPathPixels({1, 2, 3, 4, 5});
    layer.show(motion.pixels(), motion.groups());
    const auto pixelAt = [&](int x, int y) { return layer.bits()[y * 40 + x]; };
    for (const int x : {13, 14, 15, 16, 17})
        EXPECT_EQ(pixelAt(x, 10), 1u) << "the dot over particle 5's path at " << x;
    EXPECT_EQ(pixelAt(12, 10), 5u);
    EXPECT_EQ(pixelAt(15, 5), 1u) << "particle 1's path behind its dot";
    EXPECT_EQ(pixelAt(15, 13), 0u) << "nothing ahead of it";
}

// An under-picture of distinct pixels, so that a pixel taken from the wrong
// place shows.
std::vector<std::uint8_t> Under()
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kPicture.width) * kPicture.height * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 7 / 4);
    return rgba;
}

// The picture of a frame, made afresh: the layer's path pixels over the
// picture under them.
std::vector<std::uint8_t> FreshPicture(const BeamRun &run, const MotionFrame &frame,
                                       const std::array<Colour, kParticleCount> &colours)
{
    MotionRaster raster(kPicture);
    raster.follow(run);
    raster.draw(frame);
    PathLayer layer(kPicture, 1);
    layer.setPathPixels({1, 2, 3, 4, 5});
    layer.show(raster.pixels(), raster.groups());
    std::vector<std::uint8_t> rgba = Under();
    for (std::size_t at = 0; at < rgba.size() / 4; ++at) {
        if (const std::uint32_t particle = layer.bits()[at]) {
            const Colour colour = colours[particle - 1];
            rgba[at * 4] = static_cast<std::uint8_t>(RedOf(colour));
            rgba[at * 4 + 1] = static_cast<std::uint8_t>(GreenOf(colour));
            rgba[at * 4 + 2] = static_cast<std::uint8_t>(BlueOf(colour));
        }
    }
    return rgba;
}

TEST(MotionPicture, EachFrameIsThePathsOverThePictureUnderThem)
{
    const BeamRun run = RunOf(fixtures::kMotionRunCases[2]);
    const std::array<Colour, kParticleCount> colours = PathColours(true);
    MotionPicture picture(Under(), kPicture, colours, run);
    const std::vector<AnimationFrame> frames = AnimationFramesOf(MotionEnd(run));
    // Forwards as the animation is saved, then to and fro.
    std::vector<MotionTime> times;
    for (const AnimationFrame &frame : frames)
        times.push_back(frame.time);
    std::mt19937 random(7);
    for (int i = 0; i < 20; ++i)
        times.push_back(std::uniform_int_distribution<MotionTime>(0, MotionEnd(run))(random));
    for (const MotionTime time : times) {
        SCOPED_TRACE("time " + std::to_string(time));
        const MotionFrame frame = FrameAt(run, time);
        const std::span<const std::uint8_t> shown = picture.show(frame);
        const std::vector<std::uint8_t> fresh = FreshPicture(run, frame, colours);
        ASSERT_TRUE(std::ranges::equal(shown, fresh));
    }
    EXPECT_THROW(MotionPicture(std::vector<std::uint8_t>(16), kPicture, colours, run),
                 std::invalid_argument);
}

} // namespace
