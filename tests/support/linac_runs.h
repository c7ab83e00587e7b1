#pragma once

// A run over the built-in magnets in a real accelerator's units, for the
// tests of the linac quantities and their words.

#include "sim/beam_run.h"
#include "sim/builtin_field.h"
#include "sim/linac_quantities.h"
#include "sim/path_length.h"

namespace quorastel::test {

// The quantities of the run that `settings` make, for a central electron
// of kinetic energy `energy` (MeV).
inline LinacQuantities QuantitiesOfRun(double energy, const BeamSettings &settings)
{
    BeamRun run;
    PathLengths lengths;
    RunBeam(settings, BuiltinFieldPicture(), run, kNoStepLimit, lengths);
    return LinacQuantitiesOf(energy, settings, run, lengths);
}

} // namespace quorastel::test
