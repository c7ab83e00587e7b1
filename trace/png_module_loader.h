#pragma once

// The tracer's side of its Qt module (png_module_api.h): loaded on first
// use, so that a run that needs neither entry point never loads Qt.

#include "files/pixel_image.h"
#include "sim/beam_run.h"
#include "sim/field_picture.h"
#include "trace/png_module_api.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

// The pictures of the picture area after `run` that `wanted` asks for (its
// `still` and `animation`), its paths blue or in their colours by speed:
// the PNG and the animated PNG. Throws std::bad_alloc if there is not
// memory enough, std::runtime_error if the module cannot be loaded.
ScenePictures RenderScenePictures(const FieldPicture &picture, const BeamSettings &settings,
                                  const BeamRun &run, bool coloursBySpeed, ScenePictures wanted);

// Decodes a PNG file's bytes with Qt's codec: a PngDecoder for LoadPicture.
// Throws PictureError, std::bad_alloc, or std::runtime_error if the module
// cannot be loaded.
PixelImage DecodePngWithModule(std::span<const std::uint8_t> png);

} // namespace quorastel
