// The cost of a beam run, the work behind every slider position, of turning
// its paths into the pixels that every front end shows, and of the hit
// curve, the runs at all 3,601 field slider positions behind the plot of the
// field band.
//
//   beam_bench [--benchmark_format=json]
//
// Counters: `steps`, the integration steps that the runs stand for (a
// twin's steps counted, as the straightforward loop makes them), and
// `per_step`, the time per such step; each path benchmark reports `pixels`,
// the pixels that the paths take.

#include "sim/beam_frame.h"
#include "sim/beam_launch.h"
#include "sim/beam_run.h"
#include "sim/builtin_field.h"
#include "sim/hit_curve_scan.h"
#include "sim/hit_curve_threads.h"
#include "sim/path_length.h"
#include "view/controls.h"
#include "view/path_layer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace quorastel;

namespace {

// The window as it starts: five identical particles focused into the target.
const BeamSettings kStartup = StartupSettings();
// A strong field and wide dispersion: the paths wander through the sectors,
// about 21,500 steps a run.
const BeamSettings kStrongField = SettingsFromControls(3592, 216, 0, kTargetPositionStartup);
// The widest dispersion and divergence: five different paths at every field.
const BeamSettings kWidest = SettingsFromControls(0, 240, 200, kTargetPositionStartup);

void CountSteps(benchmark::State &state, double steps)
{
    state.counters["steps"] = steps;
    state.counters["per_step"] = benchmark::Counter(
        steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same run as RunBeam, written the obvious way: one particle after the
// other, every point appended: the yardstick for the work per step.
BeamRun StraightforwardRun(const BeamSettings &settings, const FieldPicture &picture)
{
    BeamRun run;
    for (int i = 0; i < kParticleCount; ++i) {
        Trajectory &path = run[i];
        Motion motion = LaunchMotion(i + 1, settings);
        PixelPoint pixel = kFirstFieldTest;
        path.points.push_back(kBeamStart);
        for (;;) {
            const bool inField = picture.IsField(pixel.x, pixel.y);
            EulerStep(motion,
                      inField ? LorentzAcceleration(motion, settings.field) : Acceleration{});
            pixel = PixelOf(motion.x, motion.y);
            path.points.push_back(pixel);
            const TargetRect &target = settings.target;
            if (target.top < pixel.y && pixel.y < target.top + target.height &&
                target.left < pixel.x && pixel.x < target.left + target.width) {
                path.stop = StopReason::Target;
                break;
            }
            if (pixel.x < 1 || pixel.x > picture.width() || pixel.y < 1 ||
                pixel.y > picture.height()) {
                path.stop = StopReason::Edge;
                break;
            }
        }
    }
    return run;
}

void TimeRuns(benchmark::State &state, const BeamSettings &settings)
{
    const FieldPicture &picture = BuiltinFieldPicture();
    BeamRun run;
    for (auto _ : state) {
        RunBeam(settings, picture, run);
        benchmark::DoNotOptimize(run);
        benchmark::ClobberMemory();
    }
    CountSteps(state, static_cast<double>(TotalSteps(run)));
}

// The same run measured for the linac quantities: each step handed to the
// path lengths' observer.
void ObservedRuns(benchmark::State &state, const BeamSettings &settings)
{
    const FieldPicture &picture = BuiltinFieldPicture();
    BeamRun run;
    for (auto _ : state) {
        PathLengths lengths;
        RunBeam(settings, picture, run, kNoStepLimit, lengths);
        benchmark::DoNotOptimize(lengths);
        benchmark::DoNotOptimize(run);
        benchmark::ClobberMemory();
    }
    CountSteps(state, static_cast<double>(TotalSteps(run)));
}

void StraightforwardLoop(benchmark::State &state, const BeamSettings &settings)
{
    const FieldPicture &picture = BuiltinFieldPicture();
    const BeamRun expected = RunBeam(settings, picture);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (StraightforwardRun(settings, picture)[i].points != expected[i].points)
            state.SkipWithError("the straightforward loop differs from RunBeam");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(StraightforwardRun(settings, picture));
    CountSteps(state, static_cast<double>(TotalSteps(expected)));
}

constexpr int kPositions = kFieldPositionMax + 1;

// The steps of the runs at every field slider position.
double CurveSteps(BeamSettings settings)
{
    std::size_t steps = 0;
    BeamRun run;
    for (int position = 0; position < kPositions; ++position) {
        settings.field = SliderValue(position);
        RunBeam(settings, BuiltinFieldPicture(), run);
        steps += TotalSteps(run);
    }
    return static_cast<double>(steps);
}

// The whole curve as a front end makes it after the other sliders changed:
// the scan prepared, then run at every position; with `loops`, telling the
// hits that looped too.
void HitCurve(benchmark::State &state, const BeamSettings &settings, LaneSet lanes, bool loops)
{
    std::vector<HitMask> hits(kPositions);
    std::vector<HitMask> looped(loops ? kPositions : 0);
    for (auto _ : state) {
        const HitCurveScan scan(settings, BuiltinFieldPicture());
        scan.scan(0, 1, hits, looped, lanes);
        benchmark::DoNotOptimize(hits.data());
        benchmark::DoNotOptimize(looped.data());
    }
    CountSteps(state, CurveSteps(settings));
}

void HitCurveOnAllCores(benchmark::State &state, const BeamSettings &settings)
{
    std::vector<HitMask> hits(kPositions);
    for (auto _ : state) {
        const HitCurveScan scan(settings, BuiltinFieldPicture());
        ScanOnAllCores(scan, 0, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["threads"] = std::thread::hardware_concurrency();
    CountSteps(state, CurveSteps(settings));
}

// A slider's run while the curve is computed on all cores, over and over,
// as when the user drags a thumb right after changing another slider.
void BeamRunDuringCurve(benchmark::State &state, const BeamSettings &settings)
{
    std::atomic<long> curves{0};
    std::jthread background([&](std::stop_token stop) {
        const HitCurveScan scan(kWidest, BuiltinFieldPicture());
        std::vector<HitMask> hits(kPositions);
        while (ScanOnAllCores(scan, 0, hits, stop))
            ++curves;
    });
    TimeRuns(state, settings);
    background.request_stop();
    background.join();
    state.counters["curves"] = static_cast<double>(curves);
}

void BeamRunAtStartup(benchmark::State &state)
{
    TimeRuns(state, kStartup);
}

void BeamRunStrongField(benchmark::State &state)
{
    TimeRuns(state, kStrongField);
}

// The paths of two neighbouring field strengths shown in turn, as while a
// slider is dragged: rasterised and shown on the layer in place of the
// other's.
void TimePaths(benchmark::State &state, int dispersion, int divergence)
{
    const FieldPicture &picture = BuiltinFieldPicture();
    const RasterSize size{picture.width(), picture.height()};
    const BeamRun runs[] = {
        RunBeam(SettingsFromControls(1900, dispersion, divergence, kTargetPositionStartup),
                picture),
        RunBeam(SettingsFromControls(1901, dispersion, divergence, kTargetPositionStartup),
                picture)};
    BeamRaster raster(size);
    PathLayer layer(size, 0xFF0000FF);
    std::size_t next = 0;
    for (auto _ : state) {
        raster.draw(runs[next]);
        benchmark::DoNotOptimize(layer.show(raster.pixels()));
        next = 1 - next;
    }
    state.counters["pixels"] = static_cast<double>(raster.pixels().size());
}

// Five equal paths: drawn once.
void PathsFocused(benchmark::State &state)
{
    TimePaths(state, 0, 0);
}

// Five distinct paths: the widest dispersion and divergence.
void PathsFanned(benchmark::State &state)
{
    TimePaths(state, kDispersionPositionMax, kDivergencePositionMax);
}

} // namespace

BENCHMARK(BeamRunAtStartup);
BENCHMARK(BeamRunStrongField);
BENCHMARK_CAPTURE(ObservedRuns, Startup, kStartup);
BENCHMARK_CAPTURE(ObservedRuns, StrongField, kStrongField);
BENCHMARK_CAPTURE(StraightforwardLoop, Startup, kStartup);
BENCHMARK_CAPTURE(StraightforwardLoop, StrongField, kStrongField);
BENCHMARK_CAPTURE(HitCurve, Startup, kStartup, LaneSet::Fastest, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitCurve, Widest, kWidest, LaneSet::Fastest, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitCurve, StartupPortable, kStartup, LaneSet::Portable, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitCurve, WidestPortable, kWidest, LaneSet::Portable, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitCurve, StartupLoops, kStartup, LaneSet::Fastest, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitCurve, WidestLoops, kWidest, LaneSet::Fastest, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitCurve, WidestPortableLoops, kWidest, LaneSet::Portable, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitCurveOnAllCores, Startup, kStartup)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(HitCurveOnAllCores, Widest, kWidest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BeamRunDuringCurve, Startup, kStartup)->UseRealTime();
BENCHMARK(PathsFocused);
BENCHMARK(PathsFanned);
BENCHMARK_MAIN();
