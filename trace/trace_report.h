#pragma once

#include "sim/beam_hits.h"
#include "sim/beam_run.h"

#include <ostream>
#include <span>

namespace quorastel {

// One line per particle: particle=I steps=N end=X,Y stop=target|edge|limit;
// then hits=H and spot_width=W, or spot_width=none without hits.
void WriteSummary(std::ostream &out, const BeamRun &run);

// Every point as CSV with the header particle,step,x,y; step 0 is the start.
void WritePoints(std::ostream &out, const BeamRun &run);

} // namespace quorastel
