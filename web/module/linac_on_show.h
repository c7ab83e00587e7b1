#pragma once

// Whether the page shows the linac view, and the path lengths that the run
// is watched for while it does.

#include "sim/linac_quantities.h"
#include "sim/path_length.h"

#include <optional>

namespace quorastel::module {

// Whether the view is on.
bool LinacViewOnShow();

// The last run's numbers at the view's energy; none while the view is off.
std::optional<LinacQuantities> LinacQuantitiesOnShow();

// The lengths, empty, for the next run to add up while the linac view is
// on; null while it is off, when the run is watched by nothing.
PathLengths *LinacLengthsToWatch();

} // namespace quorastel::module
