#pragma once

// The paths of the last run as the page shows them, for its saved picture.

#include "view/path_layer.h"

namespace quorastel::module {

// Null before the first magnet.
const PathLayer *PathsOnShow();

bool PathsColouredBySpeed();

} // namespace quorastel::module
