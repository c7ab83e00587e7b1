#pragma once

#include "beam_run.h"

#include <ostream>

namespace quorastel {

// One line per particle: particle=I steps=N end=X,Y stop=target|edge|limit
void WriteSummary(std::ostream &out, const BeamRun &run);

// Every point as CSV with the header particle,step,x,y; step 0 is the start.
void WritePoints(std::ostream &out, const BeamRun &run);

} // namespace quorastel
