// A teacher's own PNG is read colour for colour as stored, whatever its
// colour type, colour-space chunks say, so that white stays exactly white;
// a picture that the field rule cannot read faithfully is refused.

#include "files/picture_error.h"
#include "picture_io/load_picture.h"
#include "picture_io/png_codec.h"
#include "tests/support/png_fixtures.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_by.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace quorastel;
using fixtures::Bytes;
using fixtures::HandMadePng;
using fixtures::OneRow;
using fixtures::PngChunk;

namespace {

// Decodes small hand-made PNGs and compares their pixels, or the refusal, with what the stored
// bytes say. The OneRow fixtures, some with palette, transparency or colour-space chunks, go
// through DecodePngPicture, and RowOf or FailureOf reduces the outcome to something comparable.
// Pictures painted in a QImage go through EncodePng first, and one of them is written to a file
// for LoadFieldPicture to read.
std::vector<Colour> RowOf(const PixelImage &picture)
{
    // Takes the first row only, so the picture needs at least one.
    return {picture.pixels.begin(), picture.pixels.begin() + picture.width};
}

PictureError FailureOf(const Bytes &png)
{
    return fixtures::ThrownBy<PictureError>([&] { DecodePngPicture(png); })
        .value_or(PictureError(PictureProblem::Damaged, "nothing thrown"));
}

// One step below white in each channel, so that even the smallest rounding shows.
const Colour kNearWhite = Rgb(254, 254, 254);
const Colour kGrey = Rgb(184, 184, 184);

} // namespace

TEST(PngCodec, ReadsEveryColourTypeExactly)
{
    const Bytes palette{255, 255, 255, 254, 254, 254, 184, 184, 184, 0, 0, 255};
    HandMadePng indexed = OneRow(3, 8, 4, {0, 1, 2, 3});
    indexed.chunksBeforeData = {PngChunk("PLTE", palette)};
    HandMadePng indexed4 = OneRow(3, 4, 4, {0x01, 0x23});
    indexed4.chunksBeforeData = {PngChunk("PLTE", palette)};

    // Packed pixels start at the high bits: 0x80 gives 1, 0 for two pixels of 1 bit, and 0x1b
    // gives 0, 1, 2, 3 for four of 2 bits, which scale by 255 / 3 = 85 to 0, 85, 170 and 255.
    const struct
    {
        const char *what;
        HandMadePng png;
        std::vector<Colour> colours;
    } cases[] = {
        {"grey", OneRow(0, 8, 3, {255, 254, 184}), {kWhite, kNearWhite, kGrey}},
        {"grey, 1 bit", OneRow(0, 1, 2, {0x80}), {kWhite, Rgb(0, 0, 0)}},
        {"grey, 2 bits", OneRow(0, 2, 4, {0x1b}), {0, Rgb(85, 85, 85), Rgb(170, 170, 170), kWhite}},
        {"RGB",
         OneRow(2, 8, 3, {255, 255, 255, 254, 254, 254, 0, 0, 255}),
         {kWhite, kNearWhite, Rgb(0, 0, 255)}},
        {"palette", indexed, {kWhite, kNearWhite, kGrey, Rgb(0, 0, 255)}},
        {"palette, 4 bits", indexed4, {kWhite, kNearWhite, kGrey, Rgb(0, 0, 255)}},
        {"grey and alpha", OneRow(4, 8, 2, {255, 255, 254, 255}), {kWhite, kNearWhite}},
        {"RGBA",
         OneRow(6, 8, 2, {255, 255, 255, 255, 254, 254, 255, 255}),
         {kWhite, Rgb(254, 254, 255)}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RowOf(DecodePngPicture(c.png.file())), c.colours) << c.what;
}

TEST(PngCodec, IgnoresColourSpaceAndGamma)
{
    // A gamma of 1.0 with odd primaries would move every colour but white
    // and black under colour management.
    const Bytes linearGamma{0, 1, 0x86, 0xa0}; // 100000: gamma 1.0
    Bytes primaries;
    // Eight numbers of 4 bytes in units of 1/100000: x and y of white, then of red, green and
    // blue, so 70000 and 25000 put red at 0.7, 0.25.
    for (const std::uint32_t value :
         {31270u, 32900u, 70000u, 25000u, 20000u, 70000u, 10000u, 1000u})
        fixtures::AppendBigEndian(primaries, value);
    for (const auto &chunks : std::vector<std::vector<Bytes>>{
             {PngChunk("gAMA", linearGamma), PngChunk("cHRM", primaries)},
             {PngChunk("sRGB", {0}), PngChunk("gAMA", linearGamma)},
         }) {
        HandMadePng png = OneRow(2, 8, 2, {254, 254, 254, 184, 100, 30});
        png.chunksBeforeData = chunks;
        EXPECT_EQ(RowOf(DecodePngPicture(png.file())),
                  (std::vector<Colour>{kNearWhite, Rgb(184, 100, 30)}));
        // Grey is stored in one channel and may take another path through the decoder, so it gets
        // the same chunks.
        HandMadePng grey = OneRow(0, 8, 2, {254, 100});
        grey.chunksBeforeData = chunks;
        EXPECT_EQ(RowOf(DecodePngPicture(grey.file())),
                  (std::vector<Colour>{kNearWhite, Rgb(100, 100, 100)}));
    }
}

TEST(PngCodec, RefusesTransparency)
{
    // For a palette, tRNS gives one alpha per entry, so entry 1 is transparent here. A grey
    // picture has one 16-bit value instead: {0, 7} makes the pixels of grey 7 transparent.
    HandMadePng transparentIndex = OneRow(3, 8, 2, {0, 1});
    transparentIndex.chunksBeforeData = {PngChunk("PLTE", {255, 255, 255, 0, 0, 0}),
                                         PngChunk("tRNS", {255, 0})};
    HandMadePng transparentGrey = OneRow(0, 8, 2, {255, 7});
    transparentGrey.chunksBeforeData = {PngChunk("tRNS", {0, 7})};

    const struct
    {
        const char *what;
        Bytes png;
        const char *reason;
    } cases[] = {
        {"RGBA, alpha 254", OneRow(6, 8, 2, {255, 255, 255, 255, 1, 2, 3, 254}).file(),
         "the pixel at column 1, row 0 is not opaque (alpha 254 of 255)"},
        {"grey and alpha 0", OneRow(4, 8, 1, {255, 0}).file(), "alpha 0 of 255"},
        {"transparent palette entry", transparentIndex.file(), "column 1, row 0 is not opaque"},
        {"transparent grey", transparentGrey.file(), "column 1, row 0 is not opaque"},
    };
    for (const auto &c : cases) {
        const PictureError error = FailureOf(c.png);
        EXPECT_EQ(error.problem(), PictureProblem::Unsupported) << c.what;
        EXPECT_NE(error.reason().find(c.reason), std::string::npos)
            << c.what << ": " << error.reason();
    }
}

TEST(PngCodec, RefusesWhatItCannotReadExactly)
{
    HandMadePng deep = OneRow(2, 16, 1, {255, 255, 255, 255, 255, 255});
    EXPECT_EQ(FailureOf(deep.file()).problem(), PictureProblem::Unsupported);

    // Valid chunks whose compressed data is not: only the decoder can tell.
    HandMadePng broken = OneRow(2, 8, 1, {1, 2, 3});
    Bytes data = broken.imageData();
    // Bytes 0 and 1 are the zlib header, so byte 2 starts the first block: its lowest bit marks
    // the last block and the next two give the type, which makes 0x07 (binary 111) a last block of
    // type 3.
    data[2] = 0x07; // a deflate block of the reserved type 3
    const PictureError error = FailureOf(broken.fileWithImageData(data));
    EXPECT_EQ(error.problem(), PictureProblem::Damaged);
    // FailureOf also answers Damaged when nothing is thrown, so only the reason proves that the
    // decoder refused.
    EXPECT_EQ(error.reason(), "the PNG's compressed pixel data is damaged");
}

TEST(PngCodec, EncodedScenesDecodeToTheSamePixels)
{
    QImage image(5, 3, QImage::Format_RGB32);
    // All 15 colours differ, from (0, 0, 254) to (160, 200, 254), so swapped rows, columns or
    // channels would show.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(40 * x, 100 * y, 254));
    const QByteArray png = EncodePng(image);
    const PixelImage decoded = DecodePngPicture(BytesOf(png));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(decoded.pixels.at(y * 5 + x), Rgb(40 * x, 100 * y, 254));
}

TEST(LoadFieldPicture, TakesBmpOrPngAndChecksTheRequiredSize)
{
    const fixtures::TempFolder folder;
    QImage image(720, 570, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(300, 150, qRgb(184, 184, 184));
    fixtures::WriteWholeFile(folder / "magnet.png", EncodePng(image).toStdString());
    const FieldPicture picture = LoadFieldPicture(folder / "magnet.png", PictureSize{720, 570});
    // The grey pixel counts as field and the white one beside it does not; swapped coordinates
    // would look at (150, 300), which is white.
    EXPECT_TRUE(picture.IsField(300, 150));
    EXPECT_FALSE(picture.IsField(301, 150));

    try {
        LoadFieldPicture(folder / "magnet.png", PictureSize{640, 480});
        ADD_FAILURE() << "a picture of the wrong size was taken";
    } catch (const PictureError &error) {
        EXPECT_EQ(error.problem(), PictureProblem::WrongSize);
        EXPECT_EQ(error.path(), folder / "magnet.png");
    }
}
