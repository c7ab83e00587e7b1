#pragma once

// The options of a lesson, the same in the tracer and the window: a
// prepared experiment by its name (--experiment band) and the measuring
// screen on a row or a column (--screen-row 361, --screen-column 470).

#include "options/beam_options.h"
#include "sim/screen_crossings.h"
#include "view/experiments.h"

#include <string>
#include <string_view>

namespace quorastel {

// The experiment named `name`. Throws BeamOptionError, whose message lists
// the names there are, for any other.
const Experiment &ExperimentNamed(std::string_view name);

// The key of a page's link that names an experiment, as --experiment does:
// "#experiment=single-sector", with settings after it applied on top.
inline constexpr std::string_view kExperimentKey = "experiment";

// Whether `name` is --screen-row or --screen-column.
bool IsScreenOption(std::string_view name);

// The screen that option `name` puts on the row or column `value`, one of
// the picture's. Throws BeamOptionError; `name` must be a screen option.
Screen ScreenFromOption(std::string_view name, std::string_view value);

// The help text's lines for --experiment and the screen options, laid out
// as BeamOptionsUsage's.
std::string LessonOptionsUsage(int indent, int nameWidth);

} // namespace quorastel
