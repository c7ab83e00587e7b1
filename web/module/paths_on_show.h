#pragma once

// The paths of the last run as the page shows them, for its saved picture,
// and the run itself with its settings, for the screen and the record.

#include "sim/beam_run.h"
#include "view/path_layer.h"

namespace quorastel::module {

// Null before the first magnet.
const PathLayer *PathsOnShow();

bool PathsColouredBySpeed();

// The last run and what it was run with; null before the first.
const BeamRun *RunOnShow();
const BeamSettings &SettingsOnShow();

} // namespace quorastel::module
