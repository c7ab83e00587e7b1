#pragma once

// Whether the page shows the linac view, and the path lengths that the run
// is watched for while it does.

#include "sim/path_length.h"

namespace quorastel::module {

// The lengths, empty, for the next run to add up while the linac view is
// on; null while it is off, when the run is watched by nothing.
PathLengths *LinacLengthsToWatch();

} // namespace quorastel::module
