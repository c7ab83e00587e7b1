// The cost of one beam run, the work behind every slider position, and of
// turning its paths into the pixels that every front end shows.
//
//   beam_bench [--benchmark_format=json]
//
// Each run benchmark reports `steps`, the integration steps of one run, so
// the time per step is the time per iteration divided by it; each path
// benchmark reports `pixels`, the pixels that the paths take.

#include "beam_controls.h"
#include "beam_run.h"
#include "builtin_field.h"
#include "path_layer.h"

#include <benchmark/benchmark.h>

using namespace quorastel;

namespace {

void TimeRuns(benchmark::State &state, const BeamSettings &settings)
{
    const FieldPicture &picture = BuiltinFieldPicture();
    BeamRun run;
    for (auto _ : state) {
        RunBeam(settings, picture, run);
        benchmark::DoNotOptimize(run);
        benchmark::ClobberMemory();
    }
    state.counters["steps"] = static_cast<double>(TotalSteps(run));
}

// The window as it starts: five identical particles focused into the target.
void BeamRunAtStartup(benchmark::State &state)
{
    TimeRuns(state, StartupSettings());
}

// A strong field and wide dispersion: the paths wander through the sectors,
// about 25,000 steps a run.
void BeamRunStrongField(benchmark::State &state)
{
    TimeRuns(state, SettingsFromControls(3592, 216, 0, kTargetPositionStartup));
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
BENCHMARK(PathsFocused);
BENCHMARK(PathsFanned);
BENCHMARK_MAIN();
