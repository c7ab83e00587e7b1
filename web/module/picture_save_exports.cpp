// Saving pictures as the window's menu does: the picture area as the window
// shows it (the texts over it as the desktop's painters drew them, the
// text strips that the page carries) and the magnet picture, as PNG files
// whose rows the browser compresses, under the names that saving suggests;
// and what lies under the paths, for the saved animation.

#include "files/png_writer.h"
#include "files/text_strips.h"
#include "sim/dispersion_percent.h"
#include "texts/control_texts.h"
#include "texts/file_names.h"
#include "view/controls.h"
#include "view/path_colours.h"
#include "web/module/boundary.h"
#include "web/module/magnet_on_show.h"
#include "web/module/page_language.h"
#include "web/module/paths_on_show.h"
#include "web/module/picture_area.h"
#include "web/module/returned.h"
#include "web/module/saved_pictures.h"

#include <emscripten/emscripten.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quorastel;
using namespace quorastel::module;

namespace {

struct Saving
{
    std::vector<std::uint8_t> textStrips;
    std::vector<std::uint8_t> pictureArea;
    boundary::PageImage pictureAreaImage;
    std::string error; // why the last call made nothing
};

Saving &TheSaving()
{
    static Saving saving;
    return saving;
}

// The strip of `words` that the page carries; throws where it has none.
TextStrip StripOf(const std::string &words)
{
    std::optional<TextStrip> strip = FindTextStrip(TheSaving().textStrips, words);
    if (!strip)
        throw std::runtime_error("the page carries no picture of the text \"" + words + "\"");
    return std::move(*strip);
}

// The picture area of the magnet on show as the window shows it, over
// `paths` (of its size).
std::vector<std::uint8_t> PictureAreaOver(const PathLayer &paths, int dispersion, int targetTop)
{
    const Magnet *magnet = MagnetOnShow();
    if (!magnet)
        throw std::runtime_error("there is no field picture");
    const Language &language = PageLanguage();
    const TextStrip readOut = StripOf(DispersionReadOut(DispersionPercent(dispersion), language));
    const std::array<std::string, 2> words = SpeedLegendText(language);
    std::optional<TextStrip> legend;
    if (PathsColouredBySpeed())
        legend = StripOf(words[0] + "\n" + words[1]);
    return PictureAreaRgba(
        {magnet->rgba, TargetInPicture(targetTop), readOut, legend ? &*legend : nullptr, paths});
}

} // namespace

namespace quorastel::module {

std::vector<std::uint8_t> PictureAreaUnderPaths(int dispersion, int targetTop)
{
    const PathLayer *paths = PathsOnShow();
    if (!paths)
        throw std::runtime_error("there is no field picture");
    return PictureAreaOver(PathLayer(paths->size(), 1), dispersion, targetTop);
}

} // namespace quorastel::module

extern "C" {

// The texts over the picture as the scene's painters drew them (the text
// strips file of `size` bytes at `bytes`). Returns 1, or 0 with
// qs_saving_error() telling why.
EMSCRIPTEN_KEEPALIVE int qs_load_text_strips(const std::uint8_t *bytes, std::size_t size)
{
    try {
        std::vector<std::uint8_t> file(bytes, bytes + size);
        FindTextStrip(file, {}); // walks it all: damaged or cut short, it is refused
        TheSaving().textStrips = std::move(file);
        return 1;
    } catch (const std::exception &error) {
        TheSaving().error = error.what();
        return 0;
    }
}

// The picture area as the window saves it: the magnet, the target at
// `targetTop` (window coordinates), the read-out of the dispersion slider's
// `dispersion` in the page's language, the legend while the paths are
// coloured by speed, and the last run's paths. Null, with qs_saving_error()
// telling why, without a magnet or a text's pixels.
EMSCRIPTEN_KEEPALIVE const boundary::PageImage *qs_picture_area(int dispersion, int targetTop)
{
    Saving &saving = TheSaving();
    try {
        const PathLayer *paths = PathsOnShow();
        if (!paths)
            throw std::runtime_error("there is no field picture");
        saving.pictureArea = PictureAreaOver(*paths, dispersion, targetTop);
        saving.pictureAreaImage = {paths->size().width, paths->size().height,
                                   saving.pictureArea.data()};
        return &saving.pictureAreaImage;
    } catch (const std::exception &error) {
        saving.error = error.what();
        return nullptr;
    }
}

// The rows of `image` as a PNG's image data before compression
// (PngRowsOfRgba); null, with qs_saving_error() telling why, for no
// picture.
EMSCRIPTEN_KEEPALIVE const boundary::PageBytes *qs_png_rows(const boundary::PageImage *image)
{
    if (!image) {
        TheSaving().error = "there is no picture to save";
        return nullptr;
    }
    const std::size_t size = static_cast<std::size_t>(image->width) * image->height * 4;
    return ReturnedBytes(PngRowsOfRgba({image->rgba, size}, image->width, image->height));
}

// The PNG file of a `width` × `height` picture whose rows, compressed as a
// zlib stream, are the `size` bytes at `compressed`; null, with
// qs_saving_error() telling why, for a picture without pixels.
EMSCRIPTEN_KEEPALIVE const boundary::PageBytes *
qs_png_file(int width, int height, const std::uint8_t *compressed, std::size_t size)
{
    try {
        return ReturnedBytes(PngFileOfRows(width, height, {compressed, size}));
    } catch (const std::exception &error) {
        TheSaving().error = error.what();
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE const char *qs_saving_error()
{
    return Returned(TheSaving().error);
}

// The names that saving suggests: the picture's with the settings that made
// it (the sliders' positions, the target's top in window coordinates), the
// magnet picture's.
EMSCRIPTEN_KEEPALIVE const char *qs_picture_file_name(int field, int dispersion, int divergence,
                                                      int targetTop)
{
    return Returned(PictureFileName(
        {field, dispersion, divergence, TargetTopInPicture(targetTop), PathsColouredBySpeed()},
        PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_magnet_file_name()
{
    return Returned(MagnetFileName(PageLanguage()));
}

} // extern "C"
