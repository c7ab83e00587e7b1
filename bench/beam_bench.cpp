// The cost of one beam run, the work behind every slider position.
//
//   beam_bench [--benchmark_format=json]
//
// Each benchmark reports `steps`, the integration steps of one run, so the
// time per step is the time per iteration divided by it.

#include "beam_controls.h"
#include "beam_run.h"
#include "builtin_field.h"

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

} // namespace

BENCHMARK(BeamRunAtStartup);
BENCHMARK(BeamRunStrongField);
BENCHMARK_MAIN();
