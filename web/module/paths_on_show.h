#pragma once

// The paths of the last run as the page shows them, for its saved pictures
// and for the beam in motion, which shows its frames on the same surface.

#include "sim/beam_run.h"
#include "view/path_layer.h"
#include "web/module/boundary.h"

#include <span>

namespace quorastel::module {

// Null before the first magnet.
const PathLayer *PathsOnShow();

bool PathsColouredBySpeed();

// The last run, refilled in place by each run.
const BeamRun &RunOnShow();

// Shows `pixels` in their groups (PathLayer::show) on the drawing surface in
// place of what it shows; returns the parts that changed, none before there
// is a magnet. Valid until the next call that shows anything.
const boundary::PageRects *ShowOnSurface(std::span<const PixelPoint> pixels,
                                         std::span<const PixelGroup> groups);

} // namespace quorastel::module
