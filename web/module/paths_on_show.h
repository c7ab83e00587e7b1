#pragma once

// The paths of the last run as the page shows them, for its saved pictures
// and for the beam in motion, which shows its frames on the same surface,
// and the run itself with its settings, for the screen, the record, the
// beam in motion and the linac view.

#include "sim/beam_run.h"
#include "view/path_layer.h"
#include "web/module/boundary.h"

#include <span>

namespace quorastel::module {

// Null before the first magnet.
const PathLayer *PathsOnShow();

bool PathsColouredBySpeed();

// The last run and what it was run with; null before the first.
const BeamRun *RunOnShow();
const BeamSettings &SettingsOnShow();

// The same run, without a path before the first, where the module keeps
// it: each run refills it in place, so a reference to it stays valid.
const BeamRun &LastRun();

// Shows `pixels` in their groups (PathLayer::show) on the drawing surface in
// place of what it shows; returns the parts that changed, none before there
// is a magnet. Valid until the next call that shows anything.
const boundary::PageRects *ShowOnSurface(std::span<const PixelPoint> pixels,
                                         std::span<const PixelGroup> groups);

} // namespace quorastel::module
