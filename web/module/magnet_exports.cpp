// The magnet on show: the built-in one, handed over as plain pixels, and a
// magnet picture of the user's own, a file that the page was given (chosen
// or dropped), opened by the rules of the window's and the tracer's loader
// (DecodePictureFile), with the messages the window gives when it is not.

#include "files/picture_error.h"
#include "files/picture_file.h"
#include "files/png_pixels.h"
#include "files/printable_text.h"
#include "sim/colour.h"
#include "sim/magnet_design.h"
#include "sim/white_pixels.h"
#include "texts/window_texts.h"
#include "view/window_design.h"
#include "web/module/boundary.h"
#include "web/module/magnet_on_show.h"
#include "web/module/page_language.h"
#include "web/module/returned.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>

using namespace quorastel;
using namespace quorastel::module;

namespace {

constexpr PictureSize kMagnetSize{design::kPictureWidth, design::kPictureHeight};

// The magnet picture about to be opened, why the last one was refused, and
// how the last one opened stands to the field rule's white.
struct Opening
{
    std::optional<PngParts> png; // the compressed image data and what it needs
    boundary::PageInflation inflation;
    std::optional<PictureError> problem;
    std::string error; // the technical reason, in English
    WhiteCount white;
};

Opening &TheOpening()
{
    static Opening opening;
    return opening;
}

} // namespace

extern "C" {

// Shows the `width` × `height` picture of `size` bytes at `rgba` (four
// bytes a pixel, red first, row by row from the top) from the next run on,
// a magnet of the user's own when `own`. Returns it; null if the bytes are
// not such a picture.
EMSCRIPTEN_KEEPALIVE const boundary::PageImage *
qs_show_magnet(const std::uint8_t *rgba, std::size_t size, int width, int height, int own)
{
    if (width < 1 || height < 1 || size != static_cast<std::size_t>(width) * height * 4)
        return nullptr;
    PixelImage pixels{width, height, {}};
    pixels.pixels.reserve(size / 4);
    for (std::size_t i = 0; i < size; i += 4)
        pixels.pixels.push_back(Rgb(rgba[i], rgba[i + 1], rgba[i + 2]));
    return ShowMagnet(std::move(pixels), own != 0);
}

// The magnet picture on show, null before there is one.
EMSCRIPTEN_KEEPALIVE const boundary::PageImage *qs_magnet_picture()
{
    return MagnetOnShow() ? &MagnetOnShow()->image : nullptr;
}

// Opening a file in three steps:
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
//    data lies and how far the browser is to inflate it: its rows and one
//    byte more (PngInflationLimit), so that data going on past the rows is
//    refused as the desktop refuses it, and a bomb of zeros after them
//    never inflates further; all 0 for any other file, whose fault step 3
//    tells.
EMSCRIPTEN_KEEPALIVE const boundary::PageInflation *qs_magnet_inflation(const std::uint8_t *bytes,
                                                                        std::size_t size)
{
    Opening &opening = TheOpening();
    opening.inflation = {};
    opening.png.reset();
    try {
        const std::span<const std::uint8_t> file(bytes, size);
        if (!HasPngSignature(file))
            return &opening.inflation;
        const PictureHeader header =
            InspectPictureHeader(file.first(std::min(size, kPictureHeaderSize)));
        if (PictureSize{header.width, header.height} != kMagnetSize ||
            size > header.largestFileSize)
            return &opening.inflation;
        const PngParts &png = opening.png.emplace(ReadPngParts(file));
        opening.inflation = {png.compressed.data(), static_cast<int>(png.compressed.size()),
                             static_cast<int>(PngInflationLimit(png.header))};
    } catch (const std::exception &) {
        opening.png.reset(); // step 3 reads the chunks again and says what is wrong
    }
    return &opening.inflation;
}

// 3. qs_open_magnet: the file of `size` bytes at `bytes`, called `name`
//    (`nameSize` bytes of UTF-8), with a PNG's image data inflated by the
//    browser as far as step 2 said, or less where it ends sooner
//    (`inflatedSize` bytes at `inflated`; `inflatedSize` -1 where the
//    browser found the data damaged). Shows it from the next run on, a run
//    stopping after the tracer's kUserPictureStepLimit steps, and returns
//    it, with qs_magnet_white_warning telling whether its white is lost;
//    or returns null and keeps the magnet on show, with
//    qs_magnet_not_opened, qs_magnet_problem_text and qs_magnet_error
//    telling why.
EMSCRIPTEN_KEEPALIVE const boundary::PageImage *
qs_open_magnet(const std::uint8_t *bytes, std::size_t size, const char *name, std::size_t nameSize,
               const std::uint8_t *inflated, int inflatedSize)
{
    Opening &opening = TheOpening();
    opening.problem.reset();
    opening.white = {};
    const auto decodePng = [&](std::span<const std::uint8_t> file) {
        // Chunks that step 2 could not read are refused for their own fault.
        const PngParts parts = opening.png ? std::move(*opening.png) : ReadPngParts(file);
        if (inflatedSize < 0)
            throw PictureError(PictureProblem::Damaged,
                               "the PNG's compressed pixel data is damaged");
        return DecodePngPixels(parts, {inflated, static_cast<std::size_t>(inflatedSize)});
    };
    const boundary::PageImage *image = nullptr;
    try {
        image = ShowMagnet(
            DecodePictureFile({bytes, size}, std::string(name, nameSize), kMagnetSize, decodePng),
            true);
        opening.white = CountWhite(MagnetOnShow()->picture);
    } catch (const PictureError &error) {
        opening.problem = error;
        opening.error = error.what();
    } catch (const std::bad_alloc &) {
        opening.error = "out of memory";
    }
    opening.png.reset();
    return image;
}

// The warning, in the page's language, that the magnet picture `name`
// just opened has no exactly white pixel, or almost none while many are
// near white (LacksExactWhite), as the window gives it: `which` 0 is its
// heading, 1 its text, 2 the English detail with the counts. Empty where
// the picture keeps its white.
EMSCRIPTEN_KEEPALIVE const char *qs_magnet_white_warning(const char *name, std::size_t nameSize,
                                                         int which)
{
    const WhiteCount &white = TheOpening().white; // none counted after a refusal
    if (white.pixels == 0 || !LacksExactWhite(white))
        return Returned({});
    const std::string shown(name, nameSize);
    const Language &language = PageLanguage();
    switch (which) {
    case 0:
        return Returned(Fill(language.translate(windowtext::kNoExactWhite), {shown}));
    case 1:
        return Returned(language.translate(windowtext::kNoExactWhiteExplained));
    default:
        return Returned(Printable(shown) + ": " + WhiteCountText(white));
    }
}

// The technical reason, in English, why the last magnet picture was not
// opened.
EMSCRIPTEN_KEEPALIVE const char *qs_magnet_error()
{
    return Returned(TheOpening().error);
}

// The message, in the page's language, that the magnet picture `name` was
// not opened: a heading, and then why and what stays as it was, as the
// window's message box says them.
EMSCRIPTEN_KEEPALIVE const char *qs_magnet_not_opened(const char *name, std::size_t nameSize)
{
    const Opening &opening = TheOpening();
    const Phrase heading = opening.problem
                               ? windowtext::MagnetNotOpenedPhrase(opening.problem->problem())
                               : windowtext::kMagnetNotOpened;
    return Returned(Fill(PageLanguage().translate(heading), {std::string(name, nameSize)}));
}

EMSCRIPTEN_KEEPALIVE const char *qs_magnet_problem_text()
{
    const Opening &opening = TheOpening();
    const Language &language = PageLanguage();
    const std::string why =
        opening.problem ? windowtext::PictureProblemText(*opening.problem, kMagnetSize.width,
                                                         kMagnetSize.height, language)
                        : language.translate(windowtext::kOutOfMemory);
    return Returned(why + " " + language.translate(windowtext::kMagnetKept));
}

// The same when the browser could not read the file at all, which is then
// the magnet picture's problem for the heading.
EMSCRIPTEN_KEEPALIVE const char *qs_magnet_unreadable_text()
{
    TheOpening().problem.reset();
    const Language &language = PageLanguage();
    return Returned(windowtext::ReadFailureText(0, language) + " " +
                    language.translate(windowtext::kMagnetKept));
}

} // extern "C"
