#pragma once

// The paths of the last run as the page shows them, for its saved picture,
// and the run itself with its settings, for the linac view.

#include "sim/beam_run.h"
#include "view/path_layer.h"

namespace quorastel::module {

// Null before the first magnet.
const PathLayer *PathsOnShow();

bool PathsColouredBySpeed();

const BeamRun &RunOnShow();
const BeamSettings &SettingsOfRunOnShow();

} // namespace quorastel::module
