#pragma once

// Everything the tracer does with Qt lives in a module of its own,
// quorastel-trace-png.so, which the tracer loads with dlopen only when it
// needs it: to draw the picture for --png and the animation for
// --animation, or to decode a PNG given to --picture. Qt's libraries take longer to load than a
// whole beam run takes, and a plain run should not wait for them.
//
// This is the module's interface, shared by both sides. No exception
// crosses it: each entry point reports its outcome in its arguments.

#include "files/picture_error.h"
#include "files/pixel_image.h"
#include "sim/beam_run.h"
#include "sim/field_picture.h"
#include "view/beam_motion.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorastel {

// Which pictures of the picture area to draw, and the files drawn.
struct ScenePictures
{
    bool still = false;     // the picture after the run, as a PNG
    bool animation = false; // the run in motion, as an animated PNG
    // The electrons' paces in the animation: the model's, or each its own
    // in a real accelerator's units (RealMotionUnits).
    ParticlePaces paces = kModelPaces;
    std::vector<std::uint8_t> png;
    std::vector<std::uint8_t> animationPng;
};

// Draws the picture area as the window shows it after `run` with `settings`
// over `picture` (the picture, the target, the dispersion read-out worded
// as on a German system, and the five paths: blue, or with
// `coloursBySpeed` each in its colour by speed, with the legend) and
// encodes it as a PNG, and the run in motion as an animated PNG
// (scene/scene_animation.h), into `pictures`, as far as it asks for them.
// Starts Qt's GUI for the time of the call to have its fonts, on a
// platform that needs no display unless QT_QPA_PLATFORM names one that can
// start. Returns false if there is not memory enough.
using RenderScenePicturesFunction = bool (*)(const FieldPicture &picture,
                                             const BeamSettings &settings, const BeamRun &run,
                                             bool coloursBySpeed, ScenePictures &pictures);

// What became of a PNG picture: the picture, or why there is none.
struct DecodedPng
{
    std::optional<PixelImage> picture;
    PictureProblem problem = PictureProblem::Damaged;
    std::string reason;       // PictureError::reason()
    bool outOfMemory = false; // neither a picture nor a reason
};

// Decodes the bytes of a whole PNG file as DecodePngPicture does.
using DecodePngPictureFunction = void (*)(std::span<const std::uint8_t> png, DecodedPng &outcome);

inline constexpr char kPngModule[] = "quorastel-trace-png.so";
inline constexpr char kRenderScenePicturesSymbol[] = "quorastel_render_scene_pictures";
inline constexpr char kDecodePngPictureSymbol[] = "quorastel_decode_png_picture";

} // namespace quorastel
