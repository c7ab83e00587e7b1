// The beam run and its paths, for the page's slider events: the run over the
// magnet on show, its paths on the drawing surface in place of the last
// run's, and the hits it leaves in the target.

#include "sim/beam_hits.h"
#include "sim/beam_run.h"
#include "view/controls.h"
#include "view/path_colours.h"
#include "view/path_layer.h"
#include "view/path_raster.h"
#include "web/module/boundary.h"
#include "web/module/linac_on_show.h"
#include "web/module/magnet_on_show.h"
#include "web/module/motion_on_show.h"
#include "web/module/paths_on_show.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

using namespace quorastel;
using namespace quorastel::module;

namespace {

// A pixel as a canvas reads it, the bytes red, green, blue and alpha: in
// WebAssembly's little-endian memory the 32-bit value 0xAABBGGRR.
constexpr std::uint32_t CanvasPixel(Colour colour)
{
    return 0xFF000000u | colour;
}

// The last run and the surface its paths are drawn on, of the magnet's
// size. The surface stays where it is as long as that size does, so that
// the page's view of it stays valid.
struct Paths
{
    BeamRun run;
    BeamSettings settings;
    bool ran = false;
    std::unique_ptr<BeamRaster> raster;
    std::unique_ptr<PathLayer> layer;
    boundary::PageImage image;
    boundary::PageRects changed;
    bool coloursBySpeed = false;
};

Paths &ThePaths()
{
    static Paths paths;
    return paths;
}

void ColourPaths(Paths &paths)
{
    std::array<std::uint32_t, kParticleCount> pixels{};
    const std::array<Colour, kParticleCount> colours = PathColours(paths.coloursBySpeed);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = CanvasPixel(colours[i]);
    paths.layer->setPathPixels(pixels);
}

// The surface for the magnet on show; null before there is one.
Paths *PathsOverMagnet()
{
    const Magnet *magnet = MagnetOnShow();
    if (!magnet)
        return nullptr;
    Paths &paths = ThePaths();
    const RasterSize size{magnet->image.width, magnet->image.height};
    if (!paths.layer || paths.image.width != size.width || paths.image.height != size.height) {
        paths.raster = std::make_unique<BeamRaster>(size);
        paths.layer = std::make_unique<PathLayer>(size, CanvasPixel(design::kPathColour));
        paths.image = {size.width, size.height,
                       reinterpret_cast<const std::uint8_t *>(paths.layer->bits())};
        ColourPaths(paths);
    }
    return &paths;
}

} // namespace

namespace quorastel::module {

const PathLayer *PathsOnShow()
{
    return ThePaths().layer.get();
}

bool PathsColouredBySpeed()
{
    return ThePaths().coloursBySpeed;
}

const BeamRun *RunOnShow()
{
    return ThePaths().ran ? &ThePaths().run : nullptr;
}

const BeamSettings &SettingsOnShow()
{
    return ThePaths().settings;
}

const BeamRun &LastRun()
{
    return ThePaths().run;
}

const boundary::PageRects *ShowOnSurface(std::span<const PixelPoint> pixels,
                                         std::span<const PixelGroup> groups)
{
    static constexpr boundary::PageRects kNothing;
    Paths *paths = PathsOverMagnet();
    if (!paths)
        return &kNothing;
    paths->layer->show(pixels, groups);
    const std::vector<PixelRect> &parts = paths->layer->changedParts();
    paths->changed = {parts.data(), static_cast<int>(parts.size())};
    return &paths->changed;
}

} // namespace quorastel::module

extern "C" {

// The drawing surface: the magnet's size, transparent but for the paths.
// Null before there is a magnet.
EMSCRIPTEN_KEEPALIVE const boundary::PageImage *qs_paths()
{
    Paths *paths = PathsOverMagnet();
    return paths ? &paths->image : nullptr;
}

// Runs the beam with the sliders' positions and the target's top in window
// coordinates, and shows its paths on the drawing surface in place of the
// last run's, or, while the beam in motion shows, its paths at the time on
// show. Returns the parts of the surface that changed (the layer's
// changedParts: a slider's step moves the paths a little all over the
// picture, and the page puts a few small rectangles on its canvas faster
// than the one round them all); none if nothing did or there is no magnet
// yet.
EMSCRIPTEN_KEEPALIVE const boundary::PageRects *qs_run(int field, int dispersion, int divergence,
                                                       int targetTop)
{
    Paths *paths = PathsOverMagnet();
    if (!paths) {
        static constexpr boundary::PageRects kNothing;
        return &kNothing;
    }
    paths->settings = SettingsFromControls(field, dispersion, divergence, targetTop);
    // Watched for the paths' lengths only while the linac view shows them.
    if (PathLengths *lengths = LinacLengthsToWatch())
        RunBeam(paths->settings, MagnetOnShow()->picture, paths->run, MagnetStepLimit(), *lengths);
    else
        RunBeam(paths->settings, MagnetOnShow()->picture, paths->run, MagnetStepLimit());
    paths->ran = true;
    if (const boundary::PageRects *motion = MotionOfNewRun())
        return motion;
    paths->raster->draw(paths->run);
    paths->layer->show(paths->raster->pixels(), paths->raster->pathEnds());
    const std::vector<PixelRect> &parts = paths->layer->changedParts();
    paths->changed = {parts.data(), static_cast<int>(parts.size())};
    return &paths->changed;
}

// The paths from the next run on: each particle in its colour by speed
// when `bySpeed`, otherwise all in the design's blue.
EMSCRIPTEN_KEEPALIVE void qs_set_speed_colours(int bySpeed)
{
    ThePaths().coloursBySpeed = bySpeed != 0;
    if (PathsOverMagnet())
        ColourPaths(ThePaths());
}

// Particle `particle`'s (1 to 5) path colour from the next run on, as
// 0x00BBGGRR: its colour by speed, or the design's blue.
EMSCRIPTEN_KEEPALIVE Colour qs_path_colour(int particle)
{
    if (particle < 1 || particle > kParticleCount)
        return 0;
    return PathColours(ThePaths().coloursBySpeed)[static_cast<std::size_t>(particle - 1)];
}

// How many particles the last run left in the target.
EMSCRIPTEN_KEEPALIVE int qs_run_hits()
{
    return TargetHitsOf(ThePaths().run).count;
}

// The width of the spot they make there in pixels, 0 when none is there.
EMSCRIPTEN_KEEPALIVE int qs_run_spot_width()
{
    return TargetHitsOf(ThePaths().run).spotWidth.value_or(0);
}

} // extern "C"
