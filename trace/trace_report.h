#pragma once

#include "sim/beam_hits.h"
#include "sim/beam_run.h"
#include "sim/linac_quantities.h"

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

// Every point as CSV with the header particle,step,x,y; step 0 is the start.
void WritePoints(std::ostream &out, const BeamRun &run);

// The hits at consecutive field slider positions from `firstPosition`, as
// CSV with the header field,hits,p1,p2,p3,p4,p5: the field strength with
// three decimals, the number of hits, and 1 or 0 for each particle.
void WriteScan(std::ostream &out, int firstPosition, std::span<const HitMask> hits);

} // namespace quorastel
