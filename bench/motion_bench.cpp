// The cost of the beam in motion's core, per frame of play and for a saved
// animation: what a time shows (FrameAt and the points since the last
// frame), a frame's pixels on the paths' layer, the saved animation's
// pictures, the rectangle that changed between two pictures of the picture
// area, a frame's rows, and the file round 226 frames. Putting the pixels on
// the screen and the compression are the front ends', and not measured
// here (window_bench and page_bench do).
//
//   motion_bench [--benchmark_format=json]

#include "files/apng_writer.h"
#include "sim/beam_run.h"
#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "view/animation_frames.h"
#include "view/beam_motion.h"
#include "view/motion_picture.h"
#include "view/motion_raster.h"
#include "view/path_colours.h"
#include "view/path_layer.h"
#include "view/window_design.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace quorastel;

namespace {

constexpr int kWidth = design::kPictureWidth;
constexpr int kHeight = design::kPictureHeight;

// A picture of the picture area's size, every pixel distinct enough.
std::vector<std::uint8_t> Picture()
{
    std::vector<std::uint8_t> rgba(std::size_t{kWidth} * kHeight * 4);
    for (std::size_t at = 0; at < rgba.size(); ++at)
        rgba[at] = static_cast<std::uint8_t>(at * 7 % 251);
    return rgba;
}

// Each frame of the saved animation of a run with five different paths:
// the pieces of path since the frame before and the dots.
void FramesOfAnimation(benchmark::State &state)
{
    const BeamRun run =
        RunBeam(SettingsAt(2011, 240, 200, kStartupTargetTop), BuiltinFieldPicture());
    const std::vector<AnimationFrame> frames = AnimationFramesOf(MotionEnd(run));
    for (auto _ : state) {
        std::size_t points = 0;
        MotionTime before = 0;
        for (const AnimationFrame &frame : frames) {
            const MotionFrame shown = FrameAt(run, frame.time);
            benchmark::DoNotOptimize(shown);
            for (const Trajectory &trajectory : run)
                points += PointsBetween(trajectory, before, frame.time).size();
            before = frame.time;
        }
        benchmark::DoNotOptimize(points);
    }
    state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(FramesOfAnimation)->Unit(benchmark::kMicrosecond);

// A frame's pixels as the window and the page show them: the paths flown
// so far by the still picture's rule and the dots, for five different paths
// at a time of the motion halfway through (the paths' full length takes
// longer, as the frames go on), and shown on the paths' layer.
void PixelsOfAFrame(benchmark::State &state)
{
    const BeamRun run =
        RunBeam(SettingsAt(2011, 240, 200, kStartupTargetTop), BuiltinFieldPicture());
    MotionRaster raster({kWidth, kHeight});
    raster.follow(run);
    PathLayer layer({kWidth, kHeight}, 1);
    const MotionTime middle = MotionEnd(run) / 2;
    MotionTime time = middle;
    for (auto _ : state) {
        // Ten steps a frame, as the normal speed plays at 60 frames a second.
        time = time == middle ? middle + 10 : middle;
        raster.draw(FrameAt(run, time));
        benchmark::DoNotOptimize(layer.show(raster.pixels(), raster.groups()));
    }
}
BENCHMARK(PixelsOfAFrame)->Unit(benchmark::kMicrosecond);

// The saved animation's 226 pictures of the picture area, each from the one
// before (MotionPicture), without their compression.
void PicturesOfAnAnimation(benchmark::State &state)
{
    const BeamRun run =
        RunBeam(SettingsAt(2011, 240, 200, kStartupTargetTop), BuiltinFieldPicture());
    const std::vector<AnimationFrame> frames = AnimationFramesOf(MotionEnd(run));
    for (auto _ : state) {
        MotionPicture picture(Picture(), {kWidth, kHeight}, PathColours(false), run);
        for (const AnimationFrame &frame : frames)
            benchmark::DoNotOptimize(picture.show(FrameAt(run, frame.time)).data());
    }
}
BENCHMARK(PicturesOfAnAnimation)->Unit(benchmark::kMillisecond);

// Finding what a frame of the saved animation changed: a dot moved and a
// few pixels of path came.
void ChangedRegionOfAFrame(benchmark::State &state)
{
    const std::vector<std::uint8_t> before = Picture();
    std::vector<std::uint8_t> after = before;
    for (int y = 300; y < 310; ++y)
        for (int x = 400; x < 412; ++x)
            after[(static_cast<std::size_t>(y) * kWidth + x) * 4] ^= 0xff;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChangedRegion(before, after, kWidth, kHeight));
}
BENCHMARK(ChangedRegionOfAFrame)->Unit(benchmark::kMicrosecond);

// The rows of the whole picture area, as the first frame and the default
// image carry them.
void RowsOfThePictureArea(benchmark::State &state)
{
    const std::vector<std::uint8_t> picture = Picture();
    for (auto _ : state)
        benchmark::DoNotOptimize(PngRowsOfRgba(picture, kWidth, kHeight));
}
BENCHMARK(RowsOfThePictureArea)->Unit(benchmark::kMicrosecond);

// The file round 226 frames, the first of the whole picture (its data as
// large as a deflated picture area), the others of 12 × 10 pixels.
void FileOfAnAnimation(benchmark::State &state)
{
    const std::vector<std::uint8_t> whole(40'000, 0x55);
    const std::vector<std::uint8_t> small(200, 0x55);
    std::vector<ApngFrame> frames{{{0, 0, kWidth, kHeight}, whole}};
    for (int frame = 1; frame <= static_cast<int>(kAnimationMovingTicks); ++frame)
        frames.push_back({{frame, 300, 12, 10}, small});
    for (auto _ : state)
        benchmark::DoNotOptimize(ApngFileOf(kWidth, kHeight, whole, frames));
}
BENCHMARK(FileOfAnAnimation)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
