#pragma once

// What crosses between the page and the module, described once: each struct
// that a function takes or returns, with a row for each of its fields.
// web/tools/boundary_json.cpp writes these rows as the page's
// boundary.json, from which web/page/boundary.js reads and writes the
// structs by their fields' names; no script knows an offset of its own.
// Texts cross as UTF-8 with their length, bytes as a pointer and a count.
// What a function returns stays valid until the next call that returns the
// same kind of thing.

#include "texts/linac_texts.h"
#include "texts/text_boxes.h"
#include "view/path_layer.h"
#include "view/window_design.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quorastel::boundary {

// A picture as the page's canvas takes it: four bytes a pixel (red, green,
// blue, alpha), row by row from the top.
struct PageImage
{
    int width = 0;
    int height = 0;
    const std::uint8_t *rgba = nullptr;
};

// Bytes that the module made, for the page to copy.
struct PageBytes
{
    const std::uint8_t *bytes = nullptr;
    std::size_t size = 0;
};

// Rectangles to fill, in the order they are painted.
struct PageFills
{
    const design::Fill *fills = nullptr;
    int count = 0;
};

// Rectangles of a picture, such as the parts of the drawing surface that a
// run changed.
struct PageRects
{
    const PixelRect *rects = nullptr;
    int count = 0;
};

// The legend of the colours by speed for its words' widths.
struct PageSpeedLegend
{
    PageFills fills;
    int width = 0;
    int height = 0;
    std::array<design::Box, 2> words{}; // slow, fast
};

// Where a PNG's compressed image data lies, and how far to inflate it: its
// rows and one byte more (PngInflationLimit), which shows data past them;
// all 0 for a file that the module will refuse without it.
struct PageInflation
{
    const std::uint8_t *data = nullptr;
    int size = 0;
    int limit = 0;
};

// A setting of a link: taken, with the slider it sets (-1 for the
// language and the energy) and its position, or the energy in hundredths of
// an MeV (0 for any other setting); or why not, and the setting as a note
// may show it, printable.
struct PageLinkSetting
{
    int taken = 0;
    int slider = -1;
    int position = 0;
    int energy = 0;
    const char *message = nullptr;
    const char *shown = nullptr;
    int experiment = -1; // for "experiment=NAME", its place in kExperiments
};

// A prepared experiment (view/experiments.h): its name, its magnet (0 the
// three sectors, 1 the single sector), its sliders' positions (the target's
// top in window coordinates) and its views; a screen's orientation is -1
// for none, 0 along a row, 1 down a column.
struct PageExperiment
{
    const char *name = nullptr;
    int magnet = 0;
    int field = 0;
    int dispersion = 0;
    int divergence = 0;
    int targetTop = 0;
    int coloursBySpeed = 0;
    int screenOrientation = -1;
    int screenLine = 0;
    int linacView = 0;
    int play = 0;
};

// The measuring screen over the last run: what to draw (in picture
// coordinates), where each path crosses it and the beam's width there (-1
// for none), and its words in the page's language, the table's numbers in
// millimetres while the linac view is on.
struct PageScreen
{
    PageFills fills;
    std::array<int, 5> at{};
    int width = -1;
    design::Box grip;
    const char *position = nullptr;      // "Schirm auf Zeile 361"
    const char *value = nullptr;         // "Schirm auf Zeile 361, Breite 2 px"
    const char *placeHeading = nullptr;  // "Spalte" or "Zeile", or "vom linken Rand"
    std::array<const char *, 5> cells{}; // "285" or "85,5 mm", "–" for none
    const char *widthCell = nullptr;     // "2 px" or "0,6 mm"
};

// The linac view's words that change with a run: the table's cells, row by
// row from particle 1, and under it the central path's radius and the
// spot's width (empty without a hit).
struct PageLinacTable
{
    std::array<const char *, kParticleCount * kLinacColumnCount> cells{};
    const char *radius = nullptr;
    const char *spotWidth = nullptr;
};

// The beam in motion's words at the time on show: the clock, each
// electron's time of flight once it has stopped (empty while it flies),
// and the play control's description for a screen reader.
struct PageMotionWords
{
    const char *clock = nullptr;
    std::array<const char *, kParticleCount> flightTimes{};
    const char *playDescription = nullptr;
};

// And those that stay, in the page's language: the picture menu's entry and
// its description, the energy chooser's caption and description, its entry
// for an energy of one's own, the question that asks for it and the words
// of the button that leaves it, the table's columns (their symbols, units
// and full headings), the symbols' legend, the note on the signs and the
// picture's scale; and each electron's colour by speed, beside its row.
struct PageLinacWords
{
    const char *caption = nullptr;
    const char *description = nullptr;
    const char *chooserCaption = nullptr;
    const char *chooserDescription = nullptr;
    const char *ownChoice = nullptr;
    const char *prompt = nullptr;
    const char *cancel = nullptr;
    const char *legend = nullptr;
    const char *note = nullptr;
    const char *scale = nullptr;
    std::array<const char *, kLinacColumnCount> symbols{};
    std::array<const char *, kLinacColumnCount> units{};
    std::array<const char *, kLinacColumnCount> headings{};
    std::array<Colour, kParticleCount> colours{};
};

// The energies that the chooser lists, in hundredths of an MeV, lowest
// first.
struct PageEnergyChoices
{
    const int *positions = nullptr;
    int count = 0;
};

// A field's row: its name, where it lies, and its type: "i32", "u32",
// "pointer", or another struct's name; `count` of them in a row (an
// array); a pointer to `count` structs of its type where `countField`
// names the field that counts them.
struct FieldRow
{
    std::string_view name;
    std::size_t offset;
    std::string_view type;
    int count = 1;
    std::string_view countField = {};
};

struct StructRows
{
    std::string_view name;
    std::size_t size;
    std::span<const FieldRow> fields;
};

template<typename Struct, std::size_t N>
constexpr StructRows RowsOf(std::string_view name, const std::array<FieldRow, N> &fields)
{
    return {name, sizeof(Struct), fields};
}

// A field's row, its name written once.
#define QUORASTEL_FIELD(Struct, field, ...)                                                        \
    FieldRow                                                                                       \
    {                                                                                              \
#field, offsetof(Struct, field), __VA_ARGS__                                               \
    }

// clang-format off
// A rectangle's four ints, as design::Box and PixelRect both have them.
template<typename Rect>
constexpr std::array<FieldRow, 4> RectFields()
{
    return {QUORASTEL_FIELD(Rect, left, "i32"), QUORASTEL_FIELD(Rect, top, "i32"),
            QUORASTEL_FIELD(Rect, width, "i32"), QUORASTEL_FIELD(Rect, height, "i32")};
}
inline constexpr std::array kBoxFields = RectFields<design::Box>();
inline constexpr std::array kPixelRectFields = RectFields<PixelRect>();
inline constexpr std::array kFillFields{
    QUORASTEL_FIELD(design::Fill, box, "Box"),
    QUORASTEL_FIELD(design::Fill, colour, "u32")};
inline constexpr std::array kPageImageFields{
    QUORASTEL_FIELD(PageImage, width, "i32"),
    QUORASTEL_FIELD(PageImage, height, "i32"),
    QUORASTEL_FIELD(PageImage, rgba, "pointer")};
inline constexpr std::array kPageBytesFields{
    QUORASTEL_FIELD(PageBytes, bytes, "pointer"),
    QUORASTEL_FIELD(PageBytes, size, "u32")};
inline constexpr std::array kPageFillsFields{
    QUORASTEL_FIELD(PageFills, fills, "Fill", 1, "count"),
    QUORASTEL_FIELD(PageFills, count, "i32")};
inline constexpr std::array kPageRectsFields{
    QUORASTEL_FIELD(PageRects, rects, "PixelRect", 1, "count"),
    QUORASTEL_FIELD(PageRects, count, "i32")};
inline constexpr std::array kPageSpeedLegendFields{
    QUORASTEL_FIELD(PageSpeedLegend, fills, "PageFills"),
    QUORASTEL_FIELD(PageSpeedLegend, width, "i32"),
    QUORASTEL_FIELD(PageSpeedLegend, height, "i32"),
    QUORASTEL_FIELD(PageSpeedLegend, words, "Box", 2)};
inline constexpr std::array kPageInflationFields{
    QUORASTEL_FIELD(PageInflation, data, "pointer"),
    QUORASTEL_FIELD(PageInflation, size, "i32"),
    QUORASTEL_FIELD(PageInflation, limit, "i32")};
inline constexpr std::array kPageLinkSettingFields{
    QUORASTEL_FIELD(PageLinkSetting, taken, "i32"),
    QUORASTEL_FIELD(PageLinkSetting, slider, "i32"),
    QUORASTEL_FIELD(PageLinkSetting, position, "i32"),
    QUORASTEL_FIELD(PageLinkSetting, energy, "i32"),
    QUORASTEL_FIELD(PageLinkSetting, message, "pointer"),
    QUORASTEL_FIELD(PageLinkSetting, shown, "pointer"),
    QUORASTEL_FIELD(PageLinkSetting, experiment, "i32")};
inline constexpr std::array kPageExperimentFields{
    QUORASTEL_FIELD(PageExperiment, name, "pointer"),
    QUORASTEL_FIELD(PageExperiment, magnet, "i32"),
    QUORASTEL_FIELD(PageExperiment, field, "i32"),
    QUORASTEL_FIELD(PageExperiment, dispersion, "i32"),
    QUORASTEL_FIELD(PageExperiment, divergence, "i32"),
    QUORASTEL_FIELD(PageExperiment, targetTop, "i32"),
    QUORASTEL_FIELD(PageExperiment, coloursBySpeed, "i32"),
    QUORASTEL_FIELD(PageExperiment, screenOrientation, "i32"),
    QUORASTEL_FIELD(PageExperiment, screenLine, "i32"),
    QUORASTEL_FIELD(PageExperiment, linacView, "i32"),
    QUORASTEL_FIELD(PageExperiment, play, "i32")};
inline constexpr std::array kPageScreenFields{
    QUORASTEL_FIELD(PageScreen, fills, "PageFills"),
    QUORASTEL_FIELD(PageScreen, at, "i32", 5),
    QUORASTEL_FIELD(PageScreen, width, "i32"),
    QUORASTEL_FIELD(PageScreen, grip, "Box"),
    QUORASTEL_FIELD(PageScreen, position, "pointer"),
    QUORASTEL_FIELD(PageScreen, value, "pointer"),
    QUORASTEL_FIELD(PageScreen, placeHeading, "pointer"),
    QUORASTEL_FIELD(PageScreen, cells, "pointer", 5),
    QUORASTEL_FIELD(PageScreen, widthCell, "pointer")};

inline constexpr std::array kPageMotionWordsFields{
    QUORASTEL_FIELD(PageMotionWords, clock, "pointer"),
    QUORASTEL_FIELD(PageMotionWords, flightTimes, "pointer", kParticleCount),
    QUORASTEL_FIELD(PageMotionWords, playDescription, "pointer")};

inline constexpr std::array kPageLinacTableFields{
    QUORASTEL_FIELD(PageLinacTable, cells, "pointer", kParticleCount * kLinacColumnCount),
    QUORASTEL_FIELD(PageLinacTable, radius, "pointer"),
    QUORASTEL_FIELD(PageLinacTable, spotWidth, "pointer")};

inline constexpr std::array kPageLinacWordsFields{
    QUORASTEL_FIELD(PageLinacWords, caption, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, description, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, chooserCaption, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, chooserDescription, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, ownChoice, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, prompt, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, cancel, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, legend, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, note, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, scale, "pointer"),
    QUORASTEL_FIELD(PageLinacWords, symbols, "pointer", kLinacColumnCount),
    QUORASTEL_FIELD(PageLinacWords, units, "pointer", kLinacColumnCount),
    QUORASTEL_FIELD(PageLinacWords, headings, "pointer", kLinacColumnCount),
    QUORASTEL_FIELD(PageLinacWords, colours, "u32", kParticleCount)};

inline constexpr std::array kPageEnergyChoicesFields{
    QUORASTEL_FIELD(PageEnergyChoices, positions, "i32", 1, "count"),
    QUORASTEL_FIELD(PageEnergyChoices, count, "i32")};
inline constexpr std::array kTextWidthsFields{
    QUORASTEL_FIELD(TextWidths, captions, "i32", 4),
    QUORASTEL_FIELD(TextWidths, values, "i32", 4),
    QUORASTEL_FIELD(TextWidths, buttons, "i32", 5)};
inline constexpr std::array kTextBoxesFields{
    QUORASTEL_FIELD(TextBoxes, captions, "Box", 4),
    QUORASTEL_FIELD(TextBoxes, values, "Box", 4),
    QUORASTEL_FIELD(TextBoxes, buttons, "Box", 5),
    QUORASTEL_FIELD(TextBoxes, hitReadOuts, "Box", 2),
    QUORASTEL_FIELD(TextBoxes, hitCurvePlot, "Box")};

inline constexpr std::array kStructs{
    RowsOf<design::Box>("Box", kBoxFields),
    RowsOf<PixelRect>("PixelRect", kPixelRectFields),
    RowsOf<design::Fill>("Fill", kFillFields),
    RowsOf<PageImage>("PageImage", kPageImageFields),
    RowsOf<PageBytes>("PageBytes", kPageBytesFields),
    RowsOf<PageFills>("PageFills", kPageFillsFields),
    RowsOf<PageRects>("PageRects", kPageRectsFields),
    RowsOf<PageSpeedLegend>("PageSpeedLegend", kPageSpeedLegendFields),
    RowsOf<PageInflation>("PageInflation", kPageInflationFields),
    RowsOf<PageLinkSetting>("PageLinkSetting", kPageLinkSettingFields),
    RowsOf<PageMotionWords>("PageMotionWords", kPageMotionWordsFields),
    RowsOf<PageLinacTable>("PageLinacTable", kPageLinacTableFields),
    RowsOf<PageLinacWords>("PageLinacWords", kPageLinacWordsFields),
    RowsOf<PageEnergyChoices>("PageEnergyChoices", kPageEnergyChoicesFields),
    RowsOf<PageExperiment>("PageExperiment", kPageExperimentFields),
    RowsOf<PageScreen>("PageScreen", kPageScreenFields),
    RowsOf<TextWidths>("TextWidths", kTextWidthsFields),
    RowsOf<TextBoxes>("TextBoxes", kTextBoxesFields)};
// clang-format on
#undef QUORASTEL_FIELD

// The size of one field of `type`, in the module's 32-bit memory.
constexpr std::size_t SizeOfType(std::string_view type)
{
    for (const StructRows &rows : kStructs)
        if (rows.name == type)
            return rows.size;
    return 4; // i32, u32, pointer
}

// Every struct's rows cover it whole, in order and without a gap, so that a
// field added to a struct and not to its rows stops the build.
constexpr bool RowsCoverTheirStructs()
{
    for (const StructRows &rows : kStructs) {
        std::size_t end = 0;
        for (const FieldRow &field : rows.fields) {
            if (field.offset != end)
                return false;
            end += field.countField.empty() ? SizeOfType(field.type) * field.count : 4;
        }
        if (end != rows.size)
            return false;
    }
    return true;
}
static_assert(RowsCoverTheirStructs());

} // namespace quorastel::boundary
