#pragma once

// The beam in motion as the page shows it (motion_exports.cpp), for the
// run's export, which shows a new run's paths at the time on show while
// the motion shows.

#include "web/module/boundary.h"

namespace quorastel::module {

// The run on show was made anew: while the motion shows, its frame of the
// new paths at the time on show is on the drawing surface, and the parts
// that changed are returned; null while the still picture shows, whose
// paths the run then draws.
const boundary::PageRects *MotionOfNewRun();

// The view on show changed its units (the linac view on or off, another
// energy): the motion keeps time in them, and the parts of the drawing
// surface that changed are returned.
const boundary::PageRects *MotionInUnitsOnShow();

} // namespace quorastel::module
