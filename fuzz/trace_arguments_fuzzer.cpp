// libFuzzer target for the tracer's command line: the input is split at
// newlines into arguments. Every command line is either refused with a
// UsageError whose message is one printable line, or yields settings inside
// the sliders' ranges (never a negative zero), which the beam run then
// follows to the end.

#include "fuzz/printable_message.h"
#include "sim/builtin_field.h"
#include "trace/trace_options.h"
#include "view/controls.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace quorastel;

namespace {

bool WithinRanges(const BeamSettings &settings)
{
    return settings.field >= 0 && settings.field <= kMaxField && settings.dispersion >= 0 &&
           settings.dispersion <= kMaxDispersion && settings.divergence >= 0 &&
           settings.divergence <= kMaxDivergence && settings.target.top >= kMinTargetTop &&
           settings.target.top <= kMaxTargetTop && !std::signbit(settings.field) &&
           !std::signbit(settings.dispersion) && !std::signbit(settings.divergence);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }

    try {
        const TraceOptions options = ParseTraceArguments(arguments);
        if (!WithinRanges(options.settings))
            __builtin_trap();
        // Any accepted setting must give a run that ends by the usual rules.
        const BeamRun run = RunBeam(options.settings, BuiltinFieldPicture());
        for (const Trajectory &trajectory : run)
            if (trajectory.stop == StopReason::Limit)
                __builtin_trap();
    } catch (const UsageError &error) {
        if (!IsPrintableMessage(error.what()))
            __builtin_trap();
    }
    return 0;
}
