#pragma once

#include "beam_run.h"
#include "field_picture.h"

#include <string>

namespace quorastel {

// Saves the picture area after `run` as a PNG at `path` (see scene_export.h),
// loading the export module on first use. Throws UsageError if the file
// cannot be written, std::runtime_error if the module cannot be loaded.
void ExportScenePng(const std::string &path, const FieldPicture &picture,
                    const BeamSettings &settings, const BeamRun &run);

} // namespace quorastel
