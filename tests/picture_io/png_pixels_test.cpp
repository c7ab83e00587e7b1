// The browser edition's PNG decoder (files/png_pixels.h), which has no
// libpng, reads every picture exactly as Qt's does for the window, and
// refuses the same ones with the same reasons. Here the image data is
// inflated by zlib, as far as the page's browser inflates it
// (PngInflationLimit).

#include "files/picture_error.h"
#include "files/png_inflation.h"
#include "files/png_pixels.h"
#include "picture_io/png_codec.h"
#include "tests/support/png_bomb.h"
#include "tests/support/png_fixtures.h"
#include "tests/support/thrown_by.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QRandomGenerator>

#include <functional>
#include <optional>
#include <string>

using namespace quorastel;
using fixtures::Bytes;
using fixtures::HandMadePng;
using fixtures::OneRow;
using fixtures::PngChunk;

namespace {

// What the page's decoder makes of a whole PNG file: its browser inflates
// no further than the limit, and a stream it finds damaged is refused so.
PixelImage PagePixels(const Bytes &png)
{
    const PngParts parts = ReadPngParts(png);
    std::vector<std::uint8_t> inflated;
    InflateUpTo(parts.compressed, PngInflationLimit(parts.header), &inflated);
    return DecodePngPixels(parts, inflated);
}

Bytes BytesOfPng(const QImage &image)
{
    const QByteArray png = EncodePng(image);
    return {png.begin(), png.end()};
}

// The problem and reason of a refusal, or nothing where `decode` reads.
std::optional<std::string> RefusalOf(const std::function<void()> &decode)
{
    try {
        decode();
    } catch (const PictureError &error) {
        return std::to_string(static_cast<int>(error.problem())) + ": " + error.reason();
    }
    return std::nullopt;
}

} // namespace

// Qt's encoder filters each row as zlib's heuristics choose, and writes
// each of its formats in another colour type and depth.
TEST(PngPixels, ReadsWhatQtWritesAsQtReadsIt)
{
    QRandomGenerator random(16);
    QImage rgb(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            rgb.setPixel(x, y,
                         random.bounded(4) == 0 ? qRgb(255, 255, 255)
                                                : random.generate() | 0xff000000u);
    QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8);
    for (const QImage &image :
         {rgb, rgb.convertToFormat(QImage::Format_Grayscale8),
          rgb.convertToFormat(QImage::Format_Mono), indexed,
          rgb.convertToFormat(QImage::Format_ARGB32), rgb.convertToFormat(QImage::Format_RGB888)}) {
        const Bytes png = BytesOfPng(image);
        EXPECT_EQ(PagePixels(png), DecodePngPicture(png)) << "format " << image.format();
    }
}

TEST(PngPixels, ReadsAndRefusesHandMadeFilesAsQtDoes)
{
    const Bytes palette{255, 255, 255, 254, 254, 254, 184, 184, 184};
    HandMadePng indexed = OneRow(3, 8, 4, {0, 1, 2, 7}); // 7 lies beyond the palette
    indexed.chunksBeforeData = {PngChunk("PLTE", palette)};
    HandMadePng indexed1 = OneRow(3, 1, 9, {0x5a, 0x80});
    indexed1.chunksBeforeData = {PngChunk("PLTE", palette)};
    HandMadePng transparentIndex = indexed;
    transparentIndex.chunksBeforeData.push_back(PngChunk("tRNS", {255, 255, 128}));
    HandMadePng greyKey = OneRow(0, 4, 4, {0x7f, 0x3a});
    greyKey.chunksBeforeData = {PngChunk("tRNS", {0, 3})};
    HandMadePng rgbKey = OneRow(2, 8, 2, {1, 2, 3, 1, 2, 4});
    rgbKey.chunksBeforeData = {PngChunk("tRNS", {0, 1, 0, 2, 0, 4})};
    HandMadePng twoPalettes = indexed;
    twoPalettes.chunksBeforeData.push_back(PngChunk("PLTE", {0, 0, 0}));
    const HandMadePng rgb = OneRow(2, 8, 2, {1, 2, 3, 4, 5, 6});
    Bytes afterItsEnd = rgb.imageData();
    afterItsEnd.push_back(0);

    const struct
    {
        const char *what;
        Bytes png;
        const char *refusal = nullptr; // the reason that both give, where that is known
    } cases[] = {
        {"grey, 4 bits", OneRow(0, 4, 4, {0x0f, 0x8a}).file()},
        {"grey, 2 bits", OneRow(0, 2, 5, {0x1b, 0xc0}).file()},
        {"palette, an index beyond it", indexed.file()},
        {"palette, 1 bit", indexed1.file()},
        {"grey and alpha", OneRow(4, 8, 2, {255, 255, 7, 255}).file()},
        {"palette with a transparent entry", transparentIndex.file()},
        {"grey with a transparent key", greyKey.file()},
        {"RGB with a transparent key", rgbKey.file()},
        {"RGBA, alpha 1", OneRow(6, 8, 2, {255, 255, 255, 255, 9, 9, 9, 1}).file()},
        {"16 bits", OneRow(0, 16, 1, {255, 255}).file()},
        {"two palettes", twoPalettes.file(), "the PNG has a second palette (PLTE)"},
        {"zeros after its rows", fixtures::PngWithZerosAfterItsRows(rgb, 0),
         "the PNG's compressed pixel data goes on past the 7 bytes of its rows"},
        {"a byte after its compressed data's end", rgb.fileWithImageData(afterItsEnd),
         "the PNG's compressed pixel data is damaged"},
        {"its rows cut short", rgb.fileWithImageData(fixtures::StoredZlib({0, 1, 2})),
         "it holds 3 of the 7 bytes of its rows"},
    };
    for (const auto &c : cases) {
        std::optional<PixelImage> qt;
        std::optional<PixelImage> page;
        const std::optional<std::string> qtRefusal =
            RefusalOf([&] { qt = DecodePngPicture(c.png); });
        const std::optional<std::string> pageRefusal = RefusalOf([&] { page = PagePixels(c.png); });
        EXPECT_EQ(pageRefusal, qtRefusal) << c.what;
        EXPECT_EQ(page, qt) << c.what;
        if (c.refusal) {
            EXPECT_NE(qtRefusal.value_or("").find(c.refusal), std::string::npos)
                << c.what << ": " << qtRefusal.value_or("read");
        }
    }

    // Rows that are missing, filtered by no filter there is, or followed by
    // more: as the page hands them over.
    const PngParts parts = ReadPngParts(rgb.file());
    const Bytes shortRows{0, 1, 2, 3};
    const Bytes unknownFilter{5, 1, 2, 3, 4, 5, 6};
    const Bytes longRows{0, 1, 2, 3, 4, 5, 6, 0};
    for (const Bytes &rows : {shortRows, unknownFilter, longRows}) {
        const std::optional<PictureError> error =
            fixtures::ThrownBy<PictureError>([&] { DecodePngPixels(parts, rows); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->problem(), PictureProblem::Damaged);
    }
}

// A magnet's rows and 2.25 GB of zeros after them, in 2.3 MB: both decoders
// stop one byte past the rows and refuse the file, where libpng and the
// browser would inflate it all.
TEST(PngPixels, RefusesABombOneBytePastItsRows)
{
    HandMadePng magnet;
    magnet.width = 720;
    magnet.height = 570;
    magnet.rows.assign(570, Bytes(720 * 3, 255));
    const Bytes bomb = fixtures::PngWithZerosAfterItsRows(magnet, std::uint64_t{2250} << 20);
    EXPECT_LT(bomb.size(), std::size_t{3} << 20);

    const PngParts parts = ReadPngParts(bomb);
    const std::size_t rows = InflatedPngSize(parts.header);
    EXPECT_EQ(PngInflationLimit(parts.header), rows + 1);
    EXPECT_EQ(InflateUpTo(parts.compressed, rows + 1), rows + 1);
    const std::string refusal = std::to_string(static_cast<int>(PictureProblem::Damaged)) +
                                ": the PNG's compressed pixel data goes on past the " +
                                std::to_string(rows) + " bytes of its rows; such data is not read";
    EXPECT_EQ(RefusalOf([&] { DecodePngPicture(bomb); }), refusal);
    EXPECT_EQ(RefusalOf([&] { PagePixels(bomb); }), refusal);
}
