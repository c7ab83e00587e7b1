// The simulation as the browser edition's page calls it: plain C functions
// over numbers and pointers into the module's memory, so that the page needs
// no binding library. Texts are returned as UTF-8 strings that stay valid
// until the next call that returns a text.

#include "beam_controls.h"
#include "beam_run.h"
#include "bmp_codec.h"
#include "control_texts.h"
#include "dispersion_percent.h"
#include "magnet_design.h"
#include "path_layer.h"
#include "path_raster.h"
#include "slider_range.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

using namespace quorastel;

namespace {

// A decoded picture and its pixels as a canvas takes them.
struct LoadedPicture
{
    FieldPicture picture;
    std::vector<std::uint8_t> rgba;
};

enum PictureSlot
{
    kFieldSlot = 0, // the magnets, also the map of the field
    kInfoSlot = 1,  // the info page
    kSlotCount
};

// The simulation behind the page: the field that the beam runs through and
// the paths that the last run left on the drawing surface.
struct Session
{
    std::array<std::optional<LoadedPicture>, kSlotCount> pictures;
    BeamRun run;
    std::unique_ptr<BeamRaster> raster;
    std::unique_ptr<PathLayer> layer;
    PixelRect changed;
    std::string text;  // the last text returned
    std::string error; // why the last picture did not load
};

Session &TheSession()
{
    static Session session;
    return session;
}

const char *Returned(std::string text)
{
    std::string &kept = TheSession().text;
    kept = std::move(text);
    return kept.c_str();
}

std::vector<std::uint8_t> ToRgba(const FieldPicture &picture)
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(picture.width()) * picture.height() *
                                   4);
    std::uint8_t *out = rgba.data();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x, out += 4) {
            const Colour colour = picture.pixel(x, y);
            out[0] = static_cast<std::uint8_t>(RedOf(colour));
            out[1] = static_cast<std::uint8_t>(GreenOf(colour));
            out[2] = static_cast<std::uint8_t>(BlueOf(colour));
            out[3] = 0xFF;
        }
    }
    return rgba;
}

// A pixel as a canvas reads it, the bytes red, green, blue and alpha: in
// WebAssembly's little-endian memory the 32-bit value 0xAABBGGRR.
constexpr std::uint32_t CanvasPixel(Colour colour)
{
    return 0xFF000000u | colour;
}

bool Valid(int index, int count)
{
    return index >= 0 && index < count;
}

Slider SliderAt(int index)
{
    return static_cast<Slider>(Valid(index, 4) ? index : 0);
}

Command CommandAt(int index)
{
    return static_cast<Command>(Valid(index, 5) ? index : 0);
}

const LoadedPicture *PictureAt(int slot)
{
    return Valid(slot, kSlotCount) && TheSession().pictures[slot] ? &*TheSession().pictures[slot]
                                                                  : nullptr;
}

// Runs the beam with the sliders' positions and the target's top in window
// coordinates, over the field picture, into the session's run. Returns
// false while there is no field picture.
bool RunWith(int field, int dispersion, int divergence, int targetTop)
{
    const LoadedPicture *loaded = PictureAt(kFieldSlot);
    if (!loaded)
        return false;
    RunBeam(SettingsFromControls(field, dispersion, divergence, targetTop), loaded->picture,
            TheSession().run);
    return true;
}

} // namespace

extern "C" {

// Decodes the BMP file of `size` bytes at `bytes` into picture slot `slot`
// (0 the field, 1 the info page). Returns 1, or 0 with qs_error() telling why.
EMSCRIPTEN_KEEPALIVE int qs_load_picture(int slot, const std::uint8_t *bytes, std::size_t size)
{
    Session &session = TheSession();
    if (!Valid(slot, kSlotCount)) {
        session.error = "no such picture";
        return 0;
    }
    try {
        PixelImage pixels = DecodeBmp({bytes, size});
        FieldPicture picture(pixels.width, pixels.height, std::move(pixels.pixels));
        std::vector<std::uint8_t> rgba = ToRgba(picture);
        if (slot == kFieldSlot) {
            const RasterSize rasterSize{picture.width(), picture.height()};
            session.raster = std::make_unique<BeamRaster>(rasterSize);
            session.layer =
                std::make_unique<PathLayer>(rasterSize, CanvasPixel(design::kPathColour));
        }
        session.pictures[slot] = LoadedPicture{std::move(picture), std::move(rgba)};
        return 1;
    } catch (const std::exception &error) {
        session.error = error.what();
        return 0;
    }
}

EMSCRIPTEN_KEEPALIVE const char *qs_error()
{
    return Returned(TheSession().error);
}

EMSCRIPTEN_KEEPALIVE int qs_picture_width(int slot)
{
    const LoadedPicture *loaded = PictureAt(slot);
    return loaded ? loaded->picture.width() : 0;
}

EMSCRIPTEN_KEEPALIVE int qs_picture_height(int slot)
{
    const LoadedPicture *loaded = PictureAt(slot);
    return loaded ? loaded->picture.height() : 0;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t *qs_picture_rgba(int slot)
{
    const LoadedPicture *loaded = PictureAt(slot);
    return loaded ? loaded->rgba.data() : nullptr;
}

// Runs the beam and shows its paths on the drawing surface in place of the
// last run's; qs_changed_rect() tells which part of the surface changed.
// Needs the field picture.
EMSCRIPTEN_KEEPALIVE void qs_run(int field, int dispersion, int divergence, int targetTop)
{
    if (!RunWith(field, dispersion, divergence, targetTop))
        return;
    Session &session = TheSession();
    session.raster->draw(session.run);
    session.changed = session.layer->show(session.raster->pixels());
}

// The same run without drawing, for timing the integration alone. Returns
// the number of integration steps.
EMSCRIPTEN_KEEPALIVE int qs_run_beam_only(int field, int dispersion, int divergence, int targetTop)
{
    if (!RunWith(field, dispersion, divergence, targetTop))
        return 0;
    return static_cast<int>(TotalSteps(TheSession().run));
}

// The drawing surface: RGBA, the field picture's size, transparent but for
// the paths.
EMSCRIPTEN_KEEPALIVE const std::uint8_t *qs_paths_rgba()
{
    const PathLayer *layer = TheSession().layer.get();
    return layer ? reinterpret_cast<const std::uint8_t *>(layer->bits()) : nullptr;
}

// The rectangle of the surface that the last run changed: left, top, width
// and height, four ints.
EMSCRIPTEN_KEEPALIVE const int *qs_changed_rect()
{
    static_assert(sizeof(PixelRect) == 4 * sizeof(int));
    return &TheSession().changed.left;
}

// The sliders: 0 field, 1 dispersion, 2 divergence, 3 the target's top.
// What of a slider's range: 0 minimum, 1 maximum, 2 start-up position,
// 3 small change, 4 large change.
EMSCRIPTEN_KEEPALIVE int qs_slider_range(int slider, int what)
{
    const SliderRange range = RangeOf(SliderAt(slider));
    const int values[] = {range.minimum, range.maximum, range.startup, range.smallChange,
                          range.largeChange};
    return Valid(what, 5) ? values[what] : 0;
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_caption(int slider)
{
    return Returned(std::string(SliderCaption(SliderAt(slider))));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_description(int slider)
{
    return Returned(SliderDescription(SliderAt(slider), kDecimalComma));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_value_text(int slider, int position)
{
    return Returned(SliderValueText(SliderAt(slider), position, kDecimalComma));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_value_label(int slider, int position)
{
    return Returned(SliderValueLabel(SliderAt(slider), position, kDecimalComma));
}

// The read-out over the picture for a dispersion slider position.
EMSCRIPTEN_KEEPALIVE const char *qs_dispersion_read_out(int dispersionPosition)
{
    return Returned(DispersionReadOut(DispersionPercent(dispersionPosition), kDecimalComma));
}

// The commands: 0 Start, 1 Ende, 2 Info, 3 Zurück, 4 Zurücksetzen.
EMSCRIPTEN_KEEPALIVE const char *qs_command_caption(int command)
{
    return Returned(std::string(CommandCaption(CommandAt(command))));
}

EMSCRIPTEN_KEEPALIVE const char *qs_command_description(int command)
{
    return Returned(std::string(CommandDescription(CommandAt(command))));
}

EMSCRIPTEN_KEEPALIVE const char *qs_command_tool_tip(int command)
{
    return Returned(CommandToolTip(CommandAt(command)));
}

// Where the target stands in the window and its size: 0 its left edge, 1 its
// width, 2 its height, in pixels. Its top is the target slider's position.
EMSCRIPTEN_KEEPALIVE int qs_target_box(int what)
{
    const int values[] = {kTargetWindowLeft, kTargetWidth, kTargetHeight};
    return Valid(what, 3) ? values[what] : 0;
}

// The target's colours as 0xRRGGBB: 0 its fill, 1 its outline.
EMSCRIPTEN_KEEPALIVE int qs_target_colour(int which)
{
    const Colour colour = which == 1 ? design::kTargetOutline : design::kTargetFill;
    return RedOf(colour) << 16 | GreenOf(colour) << 8 | BlueOf(colour);
}

} // extern "C"
