// What the page's build asks of the module, beside the page's own
// functions, in the module built for node (module_files.mjs runs it): the
// boundary's structs as JSON, for the page's readers, a BMP file's pixels
// as a canvas takes them, for the pictures that the page carries, and the
// teacher's guide as HTML.
//
// The JSON is one object, a member for each struct: {size, fields: [{name,
// offset, type, count, countField}]} (web/module/boundary.h says what they
// mean).

#include "files/bmp_codec.h"
#include "files/markdown_html.h"
#include "sim/colour.h"
#include "web/module/boundary.h"
#include "web/module/returned.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

using namespace quorastel;

namespace {

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char *qs_boundary_json()
{
    std::string json = "{";
    for (const boundary::StructRows &rows : boundary::kStructs) {
        if (json.size() > 1)
            json += ",";
        json += Quoted(rows.name) + ":{\"size\":" + std::to_string(rows.size) + ",\"fields\":[";
        for (std::size_t i = 0; i < rows.fields.size(); ++i) {
            const boundary::FieldRow &field = rows.fields[i];
            json += std::string(i ? "," : "") + "{\"name\":" + Quoted(field.name) +
                    ",\"offset\":" + std::to_string(field.offset) +
                    ",\"type\":" + Quoted(field.type) + ",\"count\":" + std::to_string(field.count);
            if (!field.countField.empty())
                json += ",\"countField\":" + Quoted(field.countField);
            json += "}";
        }
        json += "]}";
    }
    return module::Returned(json + "}");
}

// The BMP file of `size` bytes at `bytes` as a picture (PageImage) of
// opaque RGBA pixels; null if it is none.
EMSCRIPTEN_KEEPALIVE const boundary::PageImage *qs_picture_rgba(const std::uint8_t *bytes,
                                                                std::size_t size)
{
    static std::vector<std::uint8_t> rgba;
    static boundary::PageImage image;
    try {
        const PixelImage pixels = DecodeBmp({bytes, size});
        rgba.clear();
        rgba.reserve(pixels.pixels.size() * 4);
        for (const Colour colour : pixels.pixels)
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(RedOf(colour)),
                                     static_cast<std::uint8_t>(GreenOf(colour)),
                                     static_cast<std::uint8_t>(BlueOf(colour)), 0xFF});
        image = {pixels.width, pixels.height, rgba.data()};
        return &image;
    } catch (const std::exception &) {
        return nullptr;
    }
}

// The document of `size` bytes of Markdown at `markdown` as HTML, for the
// teacher's guide that the page carries.
EMSCRIPTEN_KEEPALIVE const char *qs_guide_html(const char *markdown, std::size_t size)
{
    return module::Returned(MarkdownHtml({markdown, size}));
}

} // extern "C"
