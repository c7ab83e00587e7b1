#pragma once

// The saved animation of the picture area (view/animation_frames.h), as the
// window saves it and the tracer's --animation writes it: the scene as it
// shows, its paths growing from the start of the motion to its end with a
// dot at the head of each, 10 s at 25 frames a second, as an animated PNG
// whose default image, what a viewer without animation shows, is the
// still picture, the scene with its whole paths (RenderScene).
//
// In two steps: what lies under the paths is drawn with Qt's fonts on the
// thread that has them (SceneAnimationOf); the frames are made, compressed
// with zlib (through Qt Core) and put together on any thread
// (AnimatedPngOf), so that a window can go on meanwhile.

#include "scene/scene.h"
#include "view/beam_motion.h"
#include "view/path_raster.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorastel {

// What the animation is made from.
struct SceneAnimation
{
    std::vector<std::uint8_t> under; // the picture area without its paths, RGBA, row by row
    RasterSize size;
    std::array<Colour, kParticleCount> colours{}; // each path's, particle 1 first
    BeamRun run;
    ParticlePaces paces = kModelPaces;
};

// The animation of `run` over `scene` (its paths left out): its paths in
// their colours by speed or all blue. Throws std::bad_alloc if there is not
// memory enough.
SceneAnimation SceneAnimationOf(const Scene &scene, const BeamRun &run, bool coloursBySpeed);

// The animated PNG file. `goOn`, where given, is asked before each frame;
// once it says no, the animation is given up and none is returned.
std::optional<std::vector<std::uint8_t>> AnimatedPngOf(const SceneAnimation &animation,
                                                       const std::function<bool()> &goOn = {});

} // namespace quorastel
