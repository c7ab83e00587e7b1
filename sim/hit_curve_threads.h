#pragma once

// The hit curve's scan spread over the processor's cores. Kept out of the simulation
// library proper, which stays free of threads so that it also runs in a
// browser without them; the window and the tracer link it.

#include "sim/hit_curve_scan.h"

#include <span>
#include <stop_token>

namespace quorastel {

// The hits at the field slider positions firstPosition, firstPosition + 1,
// and so on, one for each element of `hits`, as HitCurveScan::scan finds them,
// on `threads` threads: the calling one and threads - 1 more, or one for
// each core when 0. Returns true when every element is filled in; false when
// `stop` was requested before, leaving the rest as it was. Positions are
// handed out in chunks, so a stop takes effect within a fraction of a
// millisecond. Rethrows, on the calling thread, what a scan threw.
bool ScanOnAllCores(const HitCurveScan &scan, int firstPosition, std::span<HitMask> hits,
                    std::stop_token stop = {}, unsigned threads = 0);

// The same, and in `loops`, as long as `hits`, which of them looped, as
// HitCurveScan::scan finds them with its loops.
bool ScanOnAllCores(const HitCurveScan &scan, int firstPosition, std::span<HitMask> hits,
                    std::span<HitMask> loops, std::stop_token stop = {}, unsigned threads = 0);

} // namespace quorastel
