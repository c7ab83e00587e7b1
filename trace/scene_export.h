#pragma once

// The picture export lives in a module of its own, quorastel-trace-png.so,
// which the tracer loads only for --png: Qt's libraries take longer to load
// than a whole beam run takes, and a plain run should not wait for them.
// This is the module's one entry point, shared by both sides.

#include "beam_run.h"
#include "field_picture.h"

#include <string>

namespace quorastel {

// Saves the picture area as the window shows it after `run` with `settings`
// over `picture` as a PNG at `path`: the picture, the target, the dispersion
// read-out worded as on a German system, and the five paths. The file is
// replaced as a whole or not at all. Starts Qt's GUI for the time of the call
// to have its fonts, on the off-screen platform unless QT_QPA_PLATFORM names
// another. Returns false, with the reason in `error`, if the file cannot be
// written.
using ExportScenePngFunction = bool (*)(const std::string &path, const FieldPicture &picture,
                                        const BeamSettings &settings, const BeamRun &run,
                                        std::string &error);

inline constexpr char kSceneExportModule[] = "quorastel-trace-png.so";
inline constexpr char kExportScenePngSymbol[] = "quorastel_export_scene_png";

} // namespace quorastel
