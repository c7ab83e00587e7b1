#pragma once

#include "sim/beam_hits.h"
#include "sim/beam_run.h"
#include "sim/linac_quantities.h"
#include "sim/screen_crossings.h"

#include <ostream>
#include <span>

namespace quorastel {

// One line per particle: particle=I steps=N end=X,Y stop=target|edge|limit;
// then hits=H and spot_width=W, or spot_width=none without hits.
void WriteSummary(std::ostream &out, const BeamRun &run);

// The run in a real accelerator's units, to follow the summary:
// field_tesla=T, then one line per particle, particle=I momentum_mev_c=P
// energy_mev=E angle_mrad=A path_mm=L flight_ns=F, with a decimal point
// whatever the locale.
void WriteLinacQuantities(std::ostream &out, const LinacQuantities &quantities);

// Where the screen stands and the run's crossings of it:
// screen_row=Y (or screen_column=X), crossings=C1,...,C5 with none for a
// path that never crosses it, and screen_width=W or none.
void WriteScreenCrossings(std::ostream &out, const Screen &screen, const BeamRun &run);

// Every point as CSV with the header particle,step,x,y; step 0 is the start.
void WritePoints(std::ostream &out, const BeamRun &run);

} // namespace quorastel
