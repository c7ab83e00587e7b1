// The simulation as the browser edition's page calls it: plain C functions
// over numbers and pointers into the module's memory, so that the page needs
// no binding library. What a function gives back is data: a struct in the
// module's memory (laid out as the comment above it says) or a UTF-8 text.
// Both stay valid until the next call that returns the same kind of thing.
//
// Sliders and commands are the numbers that the window's design, as the
// page has it (web/tools/window_design_json.cpp), gives each scroll bar,
// caption, value label and button.

#include "files/bmp_codec.h"
#include "files/picture_error.h"
#include "files/picture_file.h"
#include "files/png_pixels.h"
#include "files/png_writer.h"
#include "files/text_strips.h"
#include "sim/beam_hits.h"
#include "sim/beam_run.h"
#include "sim/dispersion_percent.h"
#include "sim/hit_curve.h"
#include "sim/hit_curve_scan.h"
#include "sim/magnet_design.h"
#include "texts/control_texts.h"
#include "texts/file_names.h"
#include "texts/text_boxes.h"
#include "texts/translation.h"
#include "texts/window_texts.h"
#include "view/controls.h"
#include "view/hit_curve_plot.h"
#include "view/path_colours.h"
#include "view/path_layer.h"
#include "view/path_raster.h"
#include "view/window_design.h"
#include "web/module/picture_area.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace quorastel;

namespace {

// A picture as the page's canvas takes it: four ints, its width, its
// height, and a pointer to its pixels, four bytes each (red, green, blue,
// alpha), row by row from the top.
struct PageImage
{
    int width = 0;
    int height = 0;
    const std::uint8_t *rgba = nullptr;
};
static_assert(offsetof(PageImage, rgba) == 2 * sizeof(int) && sizeof(void *) == sizeof(int));

// Bytes that the module made, for the page to read: two ints, their
// address and their count.
struct PageBytes
{
    const std::uint8_t *bytes = nullptr;
    std::size_t size = 0;
};
static_assert(sizeof(PageBytes) == 2 * sizeof(int));

// A decoded picture and its pixels as a canvas takes them.
struct LoadedPicture
{
    FieldPicture picture;
    std::vector<std::uint8_t> rgba;
    PageImage image;
};

// The simulation behind the page: the field that the beam runs through, the
// info picture, and the paths that the last run left on the drawing surface.
struct Session
{
    std::optional<LoadedPicture> field; // the magnets, also the map of the field
    bool ownMagnet = false;             // a magnet picture of the user's, not the built-in one
    std::optional<LoadedPicture> info;  // the info page
    BeamRun run;
    std::unique_ptr<BeamRaster> raster;
    std::unique_ptr<PathLayer> layer;
    PageImage paths;
    PixelRect changed;
    std::string text;  // the last text returned
    std::string error; // why the last picture did not load
    // Why the last magnet picture of the user's was refused, if it was.
    std::optional<PictureError> problem;
    // The compressed image data of the PNG about to be opened, and the
    // numbers that the page needs to inflate it (MagnetInflation).
    PngParts png;
    std::array<int, 3> inflation{};
    // The hit curve's scan, for the settings and magnet of its key, and the
    // hits it last returned. Each magnet loaded has a number of its own.
    std::optional<HitCurveScan> scan;
    HitCurveKey scanKey;
    std::uint64_t magnetsLoaded = 0;
    std::vector<HitMask> scanned;
    // The page's language: German until the page hands over another's
    // catalogue; and the words' boxes last fitted for it.
    TranslationTable catalogue;
    Language language;
    TextBoxes boxes;
    // The curve that the page's plot shows: the hits at every field slider
    // position, which the page writes here, and the plot's rectangles.
    std::vector<HitMask> curve = std::vector<HitMask>(kFieldPositions);
    std::vector<int> fills;
    // The texts over the picture as the scene's painters drew them, for the
    // saved picture; whether the paths are coloured by speed, with the
    // legend; the saved picture's pixels and the last bytes made.
    std::vector<std::uint8_t> textStrips;
    bool coloursBySpeed = false;
    std::vector<std::uint8_t> pictureArea;
    PageImage pictureAreaImage;
    std::vector<std::uint8_t> bytes;
    PageBytes madeBytes;
};

// The words' widths and boxes cross the boundary as plain ints, in the
// order of their structs' members.
static_assert(sizeof(TextWidths) == 13 * sizeof(int));
static_assert(sizeof(TextBoxes) == 16 * sizeof(design::Box) &&
              sizeof(design::Box) == 4 * sizeof(int));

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

// Puts `pixels` into `slot`. Returns the picture.
const PageImage *Keep(std::optional<LoadedPicture> &slot, PixelImage pixels)
{
    FieldPicture picture(pixels.width, pixels.height, std::move(pixels.pixels));
    std::vector<std::uint8_t> rgba = ToRgba(picture);
    const PageImage image{picture.width(), picture.height(), rgba.data()};
    slot = LoadedPicture{std::move(picture), std::move(rgba), image};
    return &slot->image;
}

// Decodes the BMP file of `size` bytes at `bytes` into `slot`. Returns the
// picture, or null with the session's error telling why.
const PageImage *Load(std::optional<LoadedPicture> &slot, const std::uint8_t *bytes,
                      std::size_t size)
{
    try {
        return Keep(slot, DecodeBmp({bytes, size}));
    } catch (const std::exception &error) {
        TheSession().error = error.what();
        return nullptr;
    }
}

Slider SliderAt(int number)
{
    return static_cast<Slider>(number >= 0 && number <= static_cast<int>(Slider::TargetTop) ? number
                                                                                            : 0);
}

Command CommandAt(int number)
{
    return static_cast<Command>(number >= 0 && number <= static_cast<int>(Command::Reset) ? number
                                                                                          : 0);
}

// Runs the beam with the sliders' positions and the target's top in window
// coordinates, over the field picture, into the session's run. Returns
// false while there is no field picture.
bool RunWith(int field, int dispersion, int divergence, int targetTop)
{
    Session &session = TheSession();
    if (!session.field)
        return false;
    RunBeam(SettingsFromControls(field, dispersion, divergence, targetTop), session.field->picture,
            session.run, StepLimitFor(session.ownMagnet));
    return true;
}

// The scan for these positions of the other sliders, made when they change.
const HitCurveScan *ScanFor(int dispersion, int divergence, int targetTop)
{
    Session &session = TheSession();
    if (!session.field)
        return nullptr;
    const BeamSettings settings = SettingsFromControls(0, dispersion, divergence, targetTop);
    const std::size_t stepLimit = StepLimitFor(session.ownMagnet);
    const HitCurveKey key = HitCurveKeyOf(settings, session.magnetsLoaded, stepLimit);
    if (!session.scan || session.scanKey != key) {
        session.scan.reset();
        session.scan.emplace(settings, session.field->picture, stepLimit);
        session.scanKey = key;
    }
    return &*session.scan;
}

// Rectangles as the page paints them: their count, then for each its left,
// top, width, height and colour (0x00BBGGRR), ints all.
const int *Returned(const std::vector<hitcurveplot::Fill> &fills)
{
    std::vector<int> &kept = TheSession().fills;
    kept.assign(1, static_cast<int>(fills.size()));
    for (const hitcurveplot::Fill &fill : fills)
        kept.insert(kept.end(), {fill.box.left, fill.box.top, fill.box.width, fill.box.height,
                                 static_cast<int>(fill.colour)});
    return kept.data();
}

// The field picture just loaded is the magnet from now on, the user's own
// or the built-in one. The drawing surface stays where it is as long as
// the picture's size does, so that the page's view of it stays valid.
void UseField(bool own)
{
    Session &session = TheSession();
    session.ownMagnet = own;
    const RasterSize rasterSize{session.field->image.width, session.field->image.height};
    if (!session.layer || session.paths.width != rasterSize.width ||
        session.paths.height != rasterSize.height) {
        session.raster = std::make_unique<BeamRaster>(rasterSize);
        session.layer = std::make_unique<PathLayer>(rasterSize, CanvasPixel(design::kPathColour));
        session.paths = {rasterSize.width, rasterSize.height,
                         reinterpret_cast<const std::uint8_t *>(session.layer->bits())};
    }
    ++session.magnetsLoaded; // the scan was made for the picture before
}

constexpr PictureSize kMagnetSize{design::kPictureWidth, design::kPictureHeight};

// The settings that the page's address carries, by the tracer's option
// names, and the range of each as the tracer has it: the slider's, the
// target's top as a picture row.
struct LinkSetting
{
    const char *name;
    double lowest;
    double highest;
    bool whole; // a row, not a decimal number
};
constexpr std::array<LinkSetting, 4> kLinkSettings{
    {{"field", 0.0, kMaxField, false},
     {"dispersion", 0.0, kMaxDispersion, false},
     {"divergence", 0.0, kMaxDivergence, false},
     {"target-top", kMinTargetTop, kMaxTargetTop, true}}};

// A number as the tracer's options take it, whatever the locale: digits
// with at most one decimal point (a whole number for a row), no sign, no
// blanks, no exponent; the value inside the setting's range.
std::optional<double> LinkValue(const LinkSetting &setting, std::string_view text)
{
    const std::size_t digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::size_t points = static_cast<std::size_t>(std::count(text.begin(), text.end(), '.'));
    if (digits == 0 || digits + points != text.size() || points > (setting.whole ? 0u : 1u))
        return std::nullopt;
    // In thousandths, exactly, the fourth decimal rounding half up; far
    // too many digits are out of range anyway.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = text.substr(std::min(point + 1, text.size()));
    const std::size_t firstDigit = std::min(whole.find_first_not_of('0'), whole.size());
    if (whole.size() - firstDigit > 6)
        return std::nullopt;
    long long thousandths = 0;
    for (const char c : whole.substr(firstDigit))
        thousandths = thousandths * 10 + (c - '0');
    thousandths *= 1000;
    for (std::size_t i = 0; i < 3; ++i)
        thousandths += (i < decimals.size() ? decimals[i] - '0' : 0) * (i == 0   ? 100
                                                                        : i == 1 ? 10
                                                                                 : 1);
    if (decimals.size() > 3 && decimals[3] >= '5')
        ++thousandths;
    const double value = static_cast<double>(thousandths) / 1000;
    if (!(value >= setting.lowest && value <= setting.highest))
        return std::nullopt;
    return value;
}

// A position in thousandths as the tracer takes it: "2.011", "0.040".
std::string Thousandths(int position)
{
    std::string digits = std::to_string(position);
    digits.insert(0, std::max<std::size_t>(0, 4 - digits.size()), '0');
    digits.insert(digits.size() - 3, ".");
    return digits;
}

const PageBytes *ReturnedBytes(std::vector<std::uint8_t> bytes)
{
    Session &session = TheSession();
    session.bytes = std::move(bytes);
    session.madeBytes = {session.bytes.data(), session.bytes.size()};
    return &session.madeBytes;
}

// The strip of `words` that the page carries; throws where it has none.
TextStrip StripOf(const std::string &words)
{
    std::optional<TextStrip> strip = FindTextStrip(TheSession().textStrips, words);
    if (!strip)
        throw std::runtime_error("the page carries no picture of the text \"" + words + "\"");
    return std::move(*strip);
}

} // namespace

extern "C" {

// Decodes the field picture, the BMP file of `size` bytes at `bytes`, and
// makes the drawing surface over it. Returns the picture (PageImage), or
// null with qs_error() telling why.
EMSCRIPTEN_KEEPALIVE const PageImage *qs_load_field(const std::uint8_t *bytes, std::size_t size)
{
    Session &session = TheSession();
    const PageImage *image = Load(session.field, bytes, size);
    if (image)
        UseField(false);
    return image;
}

// The same for the info page's picture.
EMSCRIPTEN_KEEPALIVE const PageImage *qs_load_info(const std::uint8_t *bytes, std::size_t size)
{
    return Load(TheSession().info, bytes, size);
}

EMSCRIPTEN_KEEPALIVE const char *qs_error()
{
    return Returned(TheSession().error);
}

// The drawing surface (PageImage): the field picture's size, transparent
// but for the paths. Null until the field picture is in.
EMSCRIPTEN_KEEPALIVE const PageImage *qs_paths()
{
    return TheSession().layer ? &TheSession().paths : nullptr;
}

// Runs the beam and shows its paths on the drawing surface in place of the
// last run's. Returns the rectangle of the surface that changed: four ints,
// left, top, width and height (PixelRect), all 0 if nothing did. Needs the
// field picture.
EMSCRIPTEN_KEEPALIVE const PixelRect *qs_run(int field, int dispersion, int divergence,
                                             int targetTop)
{
    Session &session = TheSession();
    session.changed = {};
    if (RunWith(field, dispersion, divergence, targetTop)) {
        session.raster->draw(session.run);
        session.changed = session.layer->show(session.raster->pixels(), session.raster->pathEnds());
    }
    static_assert(sizeof(PixelRect) == 4 * sizeof(int));
    return &session.changed;
}

// The paths from the next run on: each particle in its colour by speed
// when `bySpeed`, otherwise all in the design's blue.
EMSCRIPTEN_KEEPALIVE void qs_set_speed_colours(int bySpeed)
{
    Session &session = TheSession();
    if (!session.layer)
        return;
    session.coloursBySpeed = bySpeed != 0;
    std::array<std::uint32_t, kParticleCount> pixels{};
    const std::array<Colour, kParticleCount> colours = PathColours(bySpeed != 0);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = CanvasPixel(colours[i]);
    session.layer->setPathPixels(pixels);
}

// The legend of the colours by speed for words `slowWidth` and `fastWidth`
// pixels wide (SpeedLegendFor): its rectangles (see Returned), then its
// width and height, and its two words' boxes, four ints each.
EMSCRIPTEN_KEEPALIVE const int *qs_speed_legend(int slowWidth, int fastWidth)
{
    const SpeedLegend legend = SpeedLegendFor(slowWidth, fastWidth);
    Returned(legend.fills);
    std::vector<int> &kept = TheSession().fills;
    kept.insert(kept.end(), {legend.size.width, legend.size.height});
    for (const design::Box &box : legend.words)
        kept.insert(kept.end(), {box.left, box.top, box.width, box.height});
    return kept.data();
}

// The legend's words: 0 for slow, 1 for fast.
EMSCRIPTEN_KEEPALIVE const char *qs_speed_legend_word(int which)
{
    return Returned(SpeedLegendText(TheSession().language)[which == 0 ? 0 : 1]);
}

// The picture menu's entry for the colours by speed, with its key.
EMSCRIPTEN_KEEPALIVE const char *qs_speed_colours_caption()
{
    return Returned(SpeedColoursCaption(TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_speed_colours_shortcut()
{
    return Returned(SpeedColoursShortcut(TheSession().language));
}

// The same run without drawing, for timing the integration alone. Returns
// the number of integration steps.
EMSCRIPTEN_KEEPALIVE int qs_run_beam_only(int field, int dispersion, int divergence, int targetTop)
{
    if (!RunWith(field, dispersion, divergence, targetTop))
        return 0;
    return static_cast<int>(TotalSteps(TheSession().run));
}

// How many particles the last run left in the target.
EMSCRIPTEN_KEEPALIVE int qs_run_hits()
{
    return TargetHitsOf(TheSession().run).count;
}

// The width of the spot they make there in pixels, 0 when none is there.
EMSCRIPTEN_KEEPALIVE int qs_run_spot_width()
{
    return TargetHitsOf(TheSession().run).spotWidth.value_or(0);
}

// The hits of a run at `count` field slider positions from `first`,
// `stride` apart, for the other sliders at these positions: for each, a byte
// with bit i set when particle i + 1 ends in the target, exactly as qs_run's
// run at that position. The bytes stay valid until the next call. Null
// without the field picture or for positions beyond the field slider.
EMSCRIPTEN_KEEPALIVE const HitMask *qs_scan_hits(int dispersion, int divergence, int targetTop,
                                                 int first, int stride, int count)
{
    const long long last = first + static_cast<long long>(count - 1) * stride;
    if (first < 0 || stride < 1 || count < 1 || last > kFieldPositionMax)
        return nullptr;
    const HitCurveScan *scan = ScanFor(dispersion, divergence, targetTop);
    if (!scan)
        return nullptr;
    std::vector<HitMask> &hits = TheSession().scanned;
    hits.resize(static_cast<std::size_t>(count));
    scan->scan(first, stride, hits);
    return hits.data();
}

// Pass `pass` (from 0) of a scan of every field slider position coarse to
// fine, every `coarsestStride`-th position first (a power of two): its
// first position, stride and count, three ints; null after the last pass.
EMSCRIPTEN_KEEPALIVE const int *qs_scan_pass(int coarsestStride, int pass)
{
    static ScanPass kept;
    static_assert(sizeof(ScanPass) == 3 * sizeof(int));
    if (coarsestStride < 1 || coarsestStride > kFieldPositionMax ||
        (coarsestStride & (coarsestStride - 1)) != 0)
        return nullptr;
    const std::vector<ScanPass> passes = CoarseToFinePasses(kFieldPositionMax + 1, coarsestStride);
    if (pass < 0 || pass >= static_cast<int>(passes.size()))
        return nullptr;
    kept = passes[static_cast<std::size_t>(pass)];
    return &kept.first;
}

// The language of every text from now on: `size` bytes at `phrases` hold
// its catalogue, each phrase four UTF-8 strings that end in a zero byte (its
// context, its name, its German, its translation); none for German. Numbers
// take `decimalSeparator`.
EMSCRIPTEN_KEEPALIVE void qs_set_language(const char *phrases, std::size_t size,
                                          const char *decimalSeparator)
{
    Session &session = TheSession();
    session.catalogue = TranslationTable();
    std::array<std::string_view, 4> parts;
    std::size_t part = 0;
    for (std::size_t start = 0, end = 0; end < size; ++end) {
        if (phrases[end] != '\0')
            continue;
        parts[part++] = std::string_view(phrases + start, end - start);
        start = end + 1;
        if (part == parts.size()) {
            session.catalogue.add(parts[0], parts[2], parts[1], parts[3]);
            part = 0;
        }
    }
    session.language = {&session.catalogue, decimalSeparator};
}

// The read-outs of a run's hits under the picture, "Im Target: 3 von 5" and
// "Fleckbreite 41 px" (empty for a spot width of 0, no hit), and what a
// screen reader says of them, "3 von 5 Elektronen im Target".
EMSCRIPTEN_KEEPALIVE const char *qs_hit_count_read_out(int hits)
{
    return Returned(HitCountReadOut(hits, TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_spot_width_read_out(int spotWidth)
{
    return Returned(SpotWidthReadOut(spotWidth > 0 ? std::optional(spotWidth) : std::nullopt,
                                     TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_hit_announcement(int hits)
{
    return Returned(HitAnnouncement(hits, TheSession().language));
}

// The curve of the plot "Treffer über B": a byte for every field slider
// position, as qs_scan_hits gives them, for the page to fill in.
EMSCRIPTEN_KEEPALIVE HitMask *qs_plot_curve()
{
    return TheSession().curve.data();
}

// The plot of that curve without its marker (rectangles, see Returned),
// its bars grey when `pending` (the curve is of settings that have since
// changed).
EMSCRIPTEN_KEEPALIVE const int *qs_plot_fills(int pending)
{
    return Returned(
        hitcurveplot::PlotFills(TheSession().curve, pending ? hitcurveplot::CurveState::Pending
                                                            : hitcurveplot::CurveState::Current));
}

// The marker at field slider position `position` (rectangles).
EMSCRIPTEN_KEEPALIVE const int *qs_plot_marker(int position)
{
    return Returned(hitcurveplot::MarkerFills(position));
}

// The field slider position that a press `x` pixels from the plot's left
// edge chooses.
EMSCRIPTEN_KEEPALIVE int qs_plot_position_at(int x)
{
    return hitcurveplot::PositionAt(x);
}

// The words of the plot's label `label` (a hitcurveplot::Label, as the design's
// JSON numbers the labels).
EMSCRIPTEN_KEEPALIVE const char *qs_plot_label(int label)
{
    const int last = static_cast<int>(hitcurveplot::Label::FieldAxis);
    return Returned(
        HitCurvePlotLabel(static_cast<hitcurveplot::Label>(label >= 0 && label <= last ? label : 0),
                          TheSession().language));
}

// The plot's curve in words; while it is pending, that it is being computed.
EMSCRIPTEN_KEEPALIVE const char *qs_plot_description(int pending)
{
    if (pending)
        return Returned(HitCurvePending(TheSession().language));
    return Returned(HitCurveDescription(TheSession().curve, TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_caption(int slider)
{
    return Returned(SliderCaption(SliderAt(slider), TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_description(int slider)
{
    return Returned(SliderDescription(SliderAt(slider), TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_value_text(int slider, int position)
{
    return Returned(SliderValueText(SliderAt(slider), position, TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_value_label(int slider, int position)
{
    return Returned(SliderValueLabel(SliderAt(slider), position, TheSession().language));
}

// The read-out over the picture for a dispersion slider position.
EMSCRIPTEN_KEEPALIVE const char *qs_dispersion_read_out(int dispersionPosition)
{
    return Returned(
        DispersionReadOut(DispersionPercent(dispersionPosition), TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_command_caption(int command)
{
    return Returned(CommandCaption(CommandAt(command), TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_command_description(int command)
{
    return Returned(CommandDescription(CommandAt(command), TheSession().language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_command_tool_tip(int command)
{
    return Returned(CommandToolTip(CommandAt(command), TheSession().language));
}

// The boxes of the words (FitTextBoxes) that need the widths at `needed`
// (TextWidths: 13 ints, the captions' and the values' by slider, the
// buttons' by command) at the design's fonts. Returns TextBoxes: 16 boxes
// of four ints (left, top, width, height in the parent), the 13 in the same
// order, then the two hit read-outs' and the hit plot's.
EMSCRIPTEN_KEEPALIVE const TextBoxes *qs_fit_text_boxes(const TextWidths *needed)
{
    TheSession().boxes = FitTextBoxes(*needed);
    return &TheSession().boxes;
}

// The smallest size, in pixels, that a caption too long for the slider
// panel is set in.
EMSCRIPTEN_KEEPALIVE int qs_smallest_caption_pixels()
{
    return kSmallestCaptionPixels;
}

// The same for the hit read-outs, and the widest words that they show: a
// run's hits (all of them), and a spot as wide as the target.
EMSCRIPTEN_KEEPALIVE int qs_smallest_hit_read_out_pixels()
{
    return kSmallestHitReadOutPixels;
}

EMSCRIPTEN_KEEPALIVE const char *qs_widest_hit_read_out(int which)
{
    return Returned(WidestHitReadOuts(TheSession().language)[which == 0 ? 0 : 1]);
}

// Opening a magnet picture of the user's own, a file that the page was
// given (chosen or dropped), by the rules of the window's and the tracer's
// loader (DecodePictureFile), in three steps:
//
// 1. qs_magnet_read_limit: how many bytes of the file to read, from its
//    first kPictureHeaderSize bytes: one more than its header allows, so
//    that a longer file is refused as the loader refuses it; of a file
//    that is no magnet picture by its header (not a picture, the wrong
//    size), no more than those first bytes, as the loader reads.
EMSCRIPTEN_KEEPALIVE int qs_magnet_read_limit(const std::uint8_t *start, std::size_t size)
{
    try {
        const PictureHeader header = InspectPictureHeader({start, size});
        if (PictureSize{header.width, header.height} != kMagnetSize)
            return static_cast<int>(kPictureHeaderSize);
        return static_cast<int>(header.largestFileSize + 1);
    } catch (const std::exception &) {
        return static_cast<int>(kPictureHeaderSize); // enough to say what is wrong
    }
}

// 2. qs_magnet_inflation: for a PNG that may be opened, where its image
//    data lies and how many bytes it inflates to (three ints: pointer,
//    size, inflated size), for the browser to inflate; all 0 for any other
//    file, whose fault step 3 tells.
EMSCRIPTEN_KEEPALIVE const int *qs_magnet_inflation(const std::uint8_t *bytes, std::size_t size)
{
    Session &session = TheSession();
    session.inflation = {};
    session.png = {};
    try {
        const std::span<const std::uint8_t> file(bytes, size);
        if (!HasPngSignature(file))
            return session.inflation.data();
        const PictureHeader header =
            InspectPictureHeader(file.first(std::min(size, kPictureHeaderSize)));
        if (PictureSize{header.width, header.height} != kMagnetSize ||
            size > header.largestFileSize)
            return session.inflation.data();
        session.png = ReadPngParts(file);
        session.inflation = {
            static_cast<int>(reinterpret_cast<std::uintptr_t>(session.png.compressed.data())),
            static_cast<int>(session.png.compressed.size()),
            static_cast<int>(InflatedPngSize(session.png.header))};
    } catch (const std::exception &) {
        session.png = {};
    }
    return session.inflation.data();
}

// 3. qs_open_magnet: the file of `size` bytes at `bytes`, called `name`,
//    with a PNG's image data inflated by the browser (`inflatedSize` bytes
//    at `inflated`; `inflatedSize` -1 where the browser found the data
//    damaged). Shows it from the next run on, a run stopping after the
//    tracer's kUserPictureStepLimit steps, and returns it (PageImage); or
//    returns null and keeps the magnet on show, with qs_magnet_problem and
//    qs_error telling why.
EMSCRIPTEN_KEEPALIVE const PageImage *qs_open_magnet(const std::uint8_t *bytes, std::size_t size,
                                                     const char *name, const std::uint8_t *inflated,
                                                     int inflatedSize)
{
    Session &session = TheSession();
    session.problem.reset();
    const auto decodePng = [&](std::span<const std::uint8_t>) {
        if (inflatedSize < 0 || session.png.compressed.empty())
            throw PictureError(PictureProblem::Damaged,
                               "the PNG's compressed pixel data is damaged");
        return DecodePngPixels(session.png,
                               {inflated, static_cast<std::size_t>(std::max(inflatedSize, 0))});
    };
    try {
        PixelImage pixels = DecodePictureFile({bytes, size}, name, kMagnetSize, decodePng);
        session.png = {};
        const PageImage *image = Keep(session.field, std::move(pixels));
        UseField(true);
        return image;
    } catch (const PictureError &error) {
        session.problem = error;
        session.error = error.what();
    } catch (const std::bad_alloc &) {
        session.error = "out of memory";
    }
    session.png = {};
    return nullptr;
}

// The field picture on show as a BMP file (three ints: pointer, size, 1 if
// it is the user's own), for the plot's worker.
EMSCRIPTEN_KEEPALIVE const int *qs_field_bmp()
{
    Session &session = TheSession();
    static std::vector<std::uint8_t> bmp;
    static std::array<int, 3> kept{};
    if (!session.field)
        return nullptr;
    const FieldPicture &picture = session.field->picture;
    PixelImage pixels{picture.width(), picture.height(), {}};
    pixels.pixels.reserve(static_cast<std::size_t>(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            pixels.pixels.push_back(picture.pixel(x, y));
    bmp = EncodeBmp(pixels);
    kept = {static_cast<int>(reinterpret_cast<std::uintptr_t>(bmp.data())),
            static_cast<int>(bmp.size()), session.ownMagnet ? 1 : 0};
    return kept.data();
}

// The field picture just loaded (qs_load_field) is a magnet of the user's
// own when `own`: each run stops after kUserPictureStepLimit steps.
EMSCRIPTEN_KEEPALIVE void qs_set_own_magnet(int own)
{
    TheSession().ownMagnet = own != 0; // and so the step limit of the scan's key
}

// The message, in the page's language, that the magnet picture `name` was
// not opened: a heading, and then why and what stays as it was, as the
// window's message box says them.
EMSCRIPTEN_KEEPALIVE const char *qs_magnet_not_opened(const char *name)
{
    const Session &session = TheSession();
    const Phrase heading = session.problem
                               ? windowtext::MagnetNotOpenedPhrase(session.problem->problem())
                               : windowtext::kMagnetNotOpened;
    return Returned(Fill(session.language.translate(heading), {std::string(name)}));
}

EMSCRIPTEN_KEEPALIVE const char *qs_magnet_problem_text()
{
    const Session &session = TheSession();
    const std::string why =
        session.problem ? windowtext::PictureProblemText(*session.problem, kMagnetSize.width,
                                                         kMagnetSize.height, session.language)
                        : session.language.translate(windowtext::kOutOfMemory);
    return Returned(why + " " + session.language.translate(windowtext::kMagnetKept));
}

// The same when the browser could not read the file at all, which is then
// the magnet picture's problem for the heading.
EMSCRIPTEN_KEEPALIVE const char *qs_magnet_unreadable_text()
{
    Session &session = TheSession();
    session.problem.reset();
    return Returned(windowtext::ReadFailureText(0, session.language) + " " +
                    session.language.translate(windowtext::kMagnetKept));
}

// The words of the picture menu's file entries: 0 opens a magnet picture,
// 1 goes back to the built-in magnet; and the title with the name of a
// magnet of the user's own ("Quorastel – Ring.png").
EMSCRIPTEN_KEEPALIVE const char *qs_magnet_menu_text(int entry)
{
    return Returned(TheSession().language.translate(entry == 0 ? windowtext::kOpenMagnet
                                                               : windowtext::kBuiltinMagnet));
}

EMSCRIPTEN_KEEPALIVE const char *qs_title(const char *magnetName)
{
    std::string title = windowtext::kTitle;
    if (magnetName && *magnetName)
        title += windowtext::kTitleSeparator + std::string(magnetName);
    return Returned(title);
}

// A setting of the page's address, `name=value` with the tracer's option
// name, range and number format: the position of the slider it sets (the
// target slider's in window coordinates, a value between two positions
// the nearer one), or -1 for a name that is no such setting or a value the
// tracer refuses, with qs_error saying why in English.
EMSCRIPTEN_KEEPALIVE int qs_link_setting(const char *name, const char *value)
{
    const auto setting =
        std::find_if(kLinkSettings.begin(), kLinkSettings.end(), [&](const LinkSetting &known) {
            return std::string_view(known.name) == name;
        });
    Session &session = TheSession();
    if (setting == kLinkSettings.end()) {
        session.error = "unknown setting " + std::string(name);
        return -1;
    }
    const std::optional<double> number = LinkValue(*setting, value);
    if (!number) {
        session.error =
            std::string(name) + " must be a number from " +
            std::string(setting->whole ? std::to_string(kMinTargetTop) : "0") + " to " +
            (setting->whole ? std::to_string(kMaxTargetTop)
                            : Thousandths(static_cast<int>(std::lround(setting->highest * 1000)))) +
            ", not " + value;
        return -1;
    }
    if (setting->whole)
        return static_cast<int>(*number) + kPictureOffset;
    return static_cast<int>(std::lround(*number * 1000));
}

// The settings as the page's address carries them, with the tracer's option
// names: "field=2.011&dispersion=0.040&divergence=0.050&target-top=492".
EMSCRIPTEN_KEEPALIVE const char *qs_link_settings(int field, int dispersion, int divergence,
                                                  int targetTop)
{
    return Returned("field=" + Thousandths(field) + "&dispersion=" + Thousandths(dispersion) +
                    "&divergence=" + Thousandths(divergence) +
                    "&target-top=" + std::to_string(TargetTopInPicture(targetTop)));
}

// The texts over the picture as the scene's painters drew them (the text
// strips file of `size` bytes at `bytes`). Returns 1, or 0 with qs_error()
// telling why.
EMSCRIPTEN_KEEPALIVE int qs_load_text_strips(const std::uint8_t *bytes, std::size_t size)
{
    try {
        std::vector<std::uint8_t> file(bytes, bytes + size);
        FindTextStrip(file, {}); // walks it all: damaged or cut short, it is refused
        TheSession().textStrips = std::move(file);
        return 1;
    } catch (const std::exception &error) {
        TheSession().error = error.what();
        return 0;
    }
}

// The picture area as the window saves it (PageImage): the field picture,
// the target at `targetTop` (window coordinates), the read-out of the
// dispersion slider's `dispersion` in the page's language, the legend while
// the paths are coloured by speed, and the last run's paths. Null, with
// qs_error() telling why, without the field picture or a text's pixels.
EMSCRIPTEN_KEEPALIVE const PageImage *qs_picture_area(int dispersion, int targetTop)
{
    Session &session = TheSession();
    try {
        if (!session.field || !session.layer)
            throw std::runtime_error("there is no field picture");
        const Language &language = session.language;
        const TextStrip readOut =
            StripOf(DispersionReadOut(DispersionPercent(dispersion), language));
        const std::array<std::string, 2> words = SpeedLegendText(language);
        std::optional<TextStrip> legend;
        if (session.coloursBySpeed)
            legend = StripOf(words[0] + "\n" + words[1]);
        session.pictureArea =
            PictureAreaRgba({session.field->rgba, TargetInPicture(targetTop), readOut,
                             legend ? &*legend : nullptr, *session.layer});
        session.pictureAreaImage = {session.field->picture.width(), session.field->picture.height(),
                                    session.pictureArea.data()};
        return &session.pictureAreaImage;
    } catch (const std::exception &error) {
        session.error = error.what();
        return nullptr;
    }
}

// The magnet picture on show (PageImage), null before there is one.
EMSCRIPTEN_KEEPALIVE const PageImage *qs_field_picture()
{
    return TheSession().field ? &TheSession().field->image : nullptr;
}

// The rows of `image` as a PNG's image data before compression
// (PngRowsOfRgba), as PageBytes; null, with qs_error() telling why, for
// no picture.
EMSCRIPTEN_KEEPALIVE const PageBytes *qs_png_rows(const PageImage *image)
{
    if (!image) {
        TheSession().error = "there is no picture to save";
        return nullptr;
    }
    const std::size_t size = static_cast<std::size_t>(image->width) * image->height * 4;
    return ReturnedBytes(PngRowsOfRgba({image->rgba, size}, image->width, image->height));
}

// The PNG file of a `width` × `height` picture whose rows, compressed as a
// zlib stream, are the `size` bytes at `compressed` (PageBytes); null, with
// qs_error() telling why, for a picture without pixels.
EMSCRIPTEN_KEEPALIVE const PageBytes *qs_png_file(int width, int height,
                                                  const std::uint8_t *compressed, std::size_t size)
{
    try {
        return ReturnedBytes(PngFileOfRows(width, height, {compressed, size}));
    } catch (const std::exception &error) {
        TheSession().error = error.what();
        return nullptr;
    }
}

// The names that saving suggests: the picture's with the settings that made
// it (the sliders' positions, the target's top in window coordinates), the
// magnet picture's.
EMSCRIPTEN_KEEPALIVE const char *qs_picture_file_name(int field, int dispersion, int divergence,
                                                      int targetTop)
{
    Session &session = TheSession();
    return Returned(PictureFileName(
        {field, dispersion, divergence, TargetTopInPicture(targetTop), session.coloursBySpeed},
        session.language));
}

EMSCRIPTEN_KEEPALIVE const char *qs_magnet_file_name()
{
    return Returned(MagnetFileName(TheSession().language));
}

// The picture menu's entries that save: 0 the picture, 1 the magnet picture.
EMSCRIPTEN_KEEPALIVE const char *qs_save_menu_entry(int which)
{
    return Returned(TheSession().language.translate(which == 0 ? windowtext::kSavePicture
                                                               : windowtext::kSaveMagnet));
}

} // extern "C"
