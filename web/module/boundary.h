#pragma once

// What crosses between the page and the module, described once: each struct
// that a function takes or returns, with a row for each of its fields.
// web/tools/boundary_json.cpp writes these rows as the page's
// boundary.json, from which web/page/boundary.js reads and writes the
// structs by their fields' names; no script knows an offset of its own.
// Texts cross as UTF-8 with their length, bytes as a pointer and a count.
// What a function returns stays valid until the next call that returns the
// same kind of thing.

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

// Where a PNG's compressed image data lies, and how large it inflates:
// all 0 for a file that the module will refuse without it.
struct PageInflation
{
    const std::uint8_t *data = nullptr;
    int size = 0;
    int inflatedSize = 0;
};

// A setting of a link: the slider it sets and its position, or (slider -1)
// why not and the setting as a note may show it, printable.
struct PageLinkSetting
{
    int slider = -1;
    int position = 0;
    const char *message = nullptr;
    const char *shown = nullptr;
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

// clang-format off
inline constexpr std::array kBoxFields{
    FieldRow{"left", offsetof(design::Box, left), "i32"},
    FieldRow{"top", offsetof(design::Box, top), "i32"},
    FieldRow{"width", offsetof(design::Box, width), "i32"},
    FieldRow{"height", offsetof(design::Box, height), "i32"}};
inline constexpr std::array kPixelRectFields{
    FieldRow{"left", offsetof(PixelRect, left), "i32"},
    FieldRow{"top", offsetof(PixelRect, top), "i32"},
    FieldRow{"width", offsetof(PixelRect, width), "i32"},
    FieldRow{"height", offsetof(PixelRect, height), "i32"}};
inline constexpr std::array kFillFields{
    FieldRow{"box", offsetof(design::Fill, box), "Box"},
    FieldRow{"colour", offsetof(design::Fill, colour), "u32"}};
inline constexpr std::array kPageImageFields{
    FieldRow{"width", offsetof(PageImage, width), "i32"},
    FieldRow{"height", offsetof(PageImage, height), "i32"},
    FieldRow{"rgba", offsetof(PageImage, rgba), "pointer"}};
inline constexpr std::array kPageBytesFields{
    FieldRow{"bytes", offsetof(PageBytes, bytes), "pointer"},
    FieldRow{"size", offsetof(PageBytes, size), "u32"}};
inline constexpr std::array kPageFillsFields{
    FieldRow{"fills", offsetof(PageFills, fills), "Fill", 1, "count"},
    FieldRow{"count", offsetof(PageFills, count), "i32"}};
inline constexpr std::array kPageRectsFields{
    FieldRow{"rects", offsetof(PageRects, rects), "PixelRect", 1, "count"},
    FieldRow{"count", offsetof(PageRects, count), "i32"}};
inline constexpr std::array kPageSpeedLegendFields{
    FieldRow{"fills", offsetof(PageSpeedLegend, fills), "PageFills"},
    FieldRow{"width", offsetof(PageSpeedLegend, width), "i32"},
    FieldRow{"height", offsetof(PageSpeedLegend, height), "i32"},
    FieldRow{"words", offsetof(PageSpeedLegend, words), "Box", 2}};
inline constexpr std::array kPageInflationFields{
    FieldRow{"data", offsetof(PageInflation, data), "pointer"},
    FieldRow{"size", offsetof(PageInflation, size), "i32"},
    FieldRow{"inflatedSize", offsetof(PageInflation, inflatedSize), "i32"}};
inline constexpr std::array kPageLinkSettingFields{
    FieldRow{"slider", offsetof(PageLinkSetting, slider), "i32"},
    FieldRow{"position", offsetof(PageLinkSetting, position), "i32"},
    FieldRow{"message", offsetof(PageLinkSetting, message), "pointer"},
    FieldRow{"shown", offsetof(PageLinkSetting, shown), "pointer"}};
inline constexpr std::array kTextWidthsFields{
    FieldRow{"captions", offsetof(TextWidths, captions), "i32", 4},
    FieldRow{"values", offsetof(TextWidths, values), "i32", 4},
    FieldRow{"buttons", offsetof(TextWidths, buttons), "i32", 5}};
inline constexpr std::array kTextBoxesFields{
    FieldRow{"captions", offsetof(TextBoxes, captions), "Box", 4},
    FieldRow{"values", offsetof(TextBoxes, values), "Box", 4},
    FieldRow{"buttons", offsetof(TextBoxes, buttons), "Box", 5},
    FieldRow{"hitReadOuts", offsetof(TextBoxes, hitReadOuts), "Box", 2},
    FieldRow{"hitCurvePlot", offsetof(TextBoxes, hitCurvePlot), "Box"}};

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
    RowsOf<TextWidths>("TextWidths", kTextWidthsFields),
    RowsOf<TextBoxes>("TextBoxes", kTextBoxesFields)};
// clang-format on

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
