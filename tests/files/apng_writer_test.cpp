// The animated PNG's chunks, read back by hand: their order, the animation's
// and each frame's control data, one numbering of frame chunks without a
// gap, the default image outside the frames; the refusals; the rows and
// rectangles a frame carries. tests/files/apng_read_back.py reads such a
// file with an independent decoder.

#include "files/apng_recorder.h"
#include "files/apng_writer.h"
#include "files/png_structure.h"
#include "tests/support/png_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace quorastel {
namespace {

using fixtures::Bytes;

struct Chunk
{
    std::string type;
    Bytes data;
};

// Every chunk of a file after its signature, trusting its lengths (the
// CRCs are CheckPngChunks's).
std::vector<Chunk> ChunksOf(const Bytes &png)
{
    std::vector<Chunk> chunks;
    for (std::size_t at = kPngSignature.size(); at + 12 <= png.size();) {
        const std::uint32_t length = PngBigEndian32(png, at);
        const auto data = png.begin() + static_cast<std::ptrdiff_t>(at + 8);
        chunks.push_back({std::string(data - 4, data), Bytes(data, data + length)});
        at += 12 + length;
    }
    return chunks;
}

std::uint16_t BigEndian16(const Bytes &bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

// Stands in for compressed rows: the writer carries them as they are.
const Bytes kDefaultImage{0x78, 0x01, 1, 2, 3};
const Bytes kFirstRows{0x78, 0x01, 4, 5};
const Bytes kSecondRows{0x78, 0x01, 6};
const Bytes kThirdRows{0x78, 0x01, 7, 8, 9, 10};

TEST(ApngWriter, ChunksComeInTheAnimationsOrderAndNumbering)
{
    const ApngFrame frames[] = {
        {{0, 0, 6, 4}, kFirstRows, 1, 25},
        {{2, 1, 3, 2}, kSecondRows, 1, 25},
        {{5, 3, 1, 1}, kThirdRows, 25, 25},
    };
    const Bytes png = ApngFileOf(6, 4, kDefaultImage, frames);

    // A viewer without animation sees a PNG of the default image.
    const PngHeader header = CheckPngChunks(png);
    EXPECT_EQ(header.width, 6);
    EXPECT_EQ(header.height, 4);
    EXPECT_EQ(header.colourType, 2);

    const std::vector<Chunk> chunks = ChunksOf(png);
    std::vector<std::string> types;
    for (const Chunk &chunk : chunks)
        types.push_back(chunk.type);
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "acTL", "IDAT", "fcTL", "fdAT", "fcTL",
                                               "fdAT", "fcTL", "fdAT", "IEND"}));

    // Three frames, played for ever; the default image in IDAT, with no
    // fcTL before it, so that it is not one of them.
    EXPECT_EQ(chunks[1].data, (Bytes{0, 0, 0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(chunks[2].data, kDefaultImage);

    std::uint32_t sequence = 0;
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        const Bytes &control = chunks[3 + 2 * frame].data;
        const Bytes &data = chunks[4 + 2 * frame].data;
        ASSERT_EQ(control.size(), 26u);
        EXPECT_EQ(PngBigEndian32(control, 0), sequence++);
        const PictureRegion region = frames[frame].region;
        EXPECT_EQ(PngBigEndian32(control, 4), static_cast<std::uint32_t>(region.width));
        EXPECT_EQ(PngBigEndian32(control, 8), static_cast<std::uint32_t>(region.height));
        EXPECT_EQ(PngBigEndian32(control, 12), static_cast<std::uint32_t>(region.left));
        EXPECT_EQ(PngBigEndian32(control, 16), static_cast<std::uint32_t>(region.top));
        EXPECT_EQ(BigEndian16(control, 20), frames[frame].delayNumerator);
        EXPECT_EQ(BigEndian16(control, 22), frames[frame].delayDenominator);
        EXPECT_EQ(control[24], 0) << "dispose: the canvas keeps the frame";
        EXPECT_EQ(control[25], 0) << "blend: the rectangle replaces the canvas's pixels";

        ASSERT_GE(data.size(), 4u);
        EXPECT_EQ(PngBigEndian32(data, 0), sequence++);
        const std::span<const std::uint8_t> rows = frames[frame].compressedRows;
        EXPECT_EQ(Bytes(data.begin() + 4, data.end()), Bytes(rows.begin(), rows.end()));
    }
}

TEST(ApngWriter, RefusesWhatNoDecoderCouldShow)
{
    const auto file = [](int width, int height, std::vector<ApngFrame> frames) {
        return ApngFileOf(width, height, kDefaultImage, frames);
    };
    const ApngFrame whole{{0, 0, 6, 4}, kFirstRows};
    const auto after = [&whole](PictureRegion region, std::uint16_t denominator = 25) {
        return std::vector<ApngFrame>{whole, {region, kSecondRows, 1, denominator}};
    };
    EXPECT_NO_THROW(file(6, 4, after({5, 3, 1, 1})));
    EXPECT_THROW(file(0, 4, {}), std::invalid_argument);
    EXPECT_THROW(file(6, 4, {}), std::invalid_argument);
    EXPECT_THROW(file(6, 4, {{{0, 0, 5, 4}, kFirstRows}}), std::invalid_argument);
    EXPECT_THROW(file(6, 4, {{{0, 0, 6, 4}, kFirstRows, 1, 0}}), std::invalid_argument);
    for (const PictureRegion outside :
         {PictureRegion{5, 3, 2, 1}, PictureRegion{5, 3, 1, 2}, PictureRegion{-1, 0, 1, 1},
          PictureRegion{0, -1, 1, 1}, PictureRegion{2, 2, 0, 1}, PictureRegion{2, 2, 1, 0}})
        EXPECT_THROW(file(6, 4, after(outside)), std::invalid_argument)
            << outside.left << ", " << outside.top << ", " << outside.width << " x "
            << outside.height;
    EXPECT_THROW(file(6, 4, after({1, 1, 1, 1}, 0)), std::invalid_argument);
}

// A 3 × 2 RGBA picture of distinct pixels.
Bytes Picture()
{
    Bytes rgba;
    for (std::uint8_t pixel = 0; pixel < 6; ++pixel)
        rgba.insert(rgba.end(), {pixel, static_cast<std::uint8_t>(10 + pixel),
                                 static_cast<std::uint8_t>(20 + pixel), 255});
    return rgba;
}

TEST(ApngWriter, FrameRowsAreTheRectanglesPixels)
{
    const Bytes rgba = Picture();
    EXPECT_EQ(PngRowsOfRgba(rgba, 3, 2, {1, 0, 2, 2}),
              (Bytes{0, 1, 11, 21, 2, 12, 22, 0, 4, 14, 24, 5, 15, 25}));
    EXPECT_EQ(PngRowsOfRgba(rgba, 3, 2, {0, 1, 3, 1}), (Bytes{0, 3, 13, 23, 4, 14, 24, 5, 15, 25}));
    EXPECT_EQ(PngRowsOfRgba(rgba, 3, 2, {0, 0, 3, 2}), PngRowsOfRgba(rgba, 3, 2));
    EXPECT_THROW(PngRowsOfRgba(rgba, 3, 2, {2, 0, 2, 1}), std::invalid_argument);
    EXPECT_THROW(PngRowsOfRgba(rgba, 3, 2, {0, 0, 0, 1}), std::invalid_argument);
}

TEST(ApngWriter, ChangedRegionHoldsEveryChangedPixelAndNoMore)
{
    const Bytes before = Picture();
    const auto changed = [&before](std::initializer_list<std::size_t> bytes) {
        Bytes after = before;
        for (const std::size_t byte : bytes)
            after[byte] ^= 0x80;
        return ChangedRegion(before, after, 3, 2);
    };
    EXPECT_EQ(changed({}), (PictureRegion{0, 0, 1, 1})) << "a frame holds at least one pixel";
    EXPECT_EQ(changed({3, 7, 23}), (PictureRegion{0, 0, 1, 1})) << "alpha alone is no change";
    EXPECT_EQ(changed({4 * 4 + 2}), (PictureRegion{1, 1, 1, 1}));
    EXPECT_EQ(changed({4 * 2, 4 * 3 + 1}), (PictureRegion{0, 0, 3, 2}));
    EXPECT_EQ(changed({4 * 5 + 1, 4 * 2}), (PictureRegion{2, 0, 1, 2}));
    EXPECT_THROW(ChangedRegion(before, Bytes(before.size() - 4), 3, 2), std::invalid_argument);
    EXPECT_THROW(ChangedRegion(before, before, 2, 3 + 1), std::invalid_argument);
    EXPECT_THROW(ChangedRegion({}, {}, 0, 0), std::invalid_argument);
}

// Frame by frame: the first frame whole, each later one the rectangle that
// changed, its rows to compress; the file once every frame is compressed.
TEST(ApngRecorder, CarriesEachFramesChangedRectangle)
{
    ApngRecorder recorder(3, 2);
    const Bytes first = Picture();
    Bytes second = first;
    second[4 * 4] ^= 0x80; // pixel (1, 1)
    EXPECT_EQ(recorder.addFrame(first, 1), PngRowsOfRgba(first, 3, 2));
    EXPECT_EQ(recorder.addFrame(second, 1), PngRowsOfRgba(second, 3, 2, {1, 1, 1, 1}));
    EXPECT_EQ(recorder.addFrame(second, 25), PngRowsOfRgba(second, 3, 2, {0, 0, 1, 1}))
        << "an unchanged frame carries one pixel";
    EXPECT_EQ(recorder.frameCount(), 3u);
    EXPECT_EQ(recorder.regionOf(1), (PictureRegion{1, 1, 1, 1}));

    recorder.setCompressed(0, kFirstRows);
    recorder.setCompressed(2, kThirdRows);
    EXPECT_THROW((void)recorder.file(kDefaultImage), std::logic_error);
    recorder.setCompressed(1, kSecondRows);
    const std::vector<Chunk> chunks = ChunksOf(recorder.file(kDefaultImage));
    ASSERT_EQ(chunks.size(), 10u);
    EXPECT_EQ(chunks[2].data, kDefaultImage);
    EXPECT_EQ(Bytes(chunks[6].data.begin() + 4, chunks[6].data.end()), kSecondRows);
    EXPECT_EQ(BigEndian16(chunks[7].data, 20), 25) << "the last frame's delay, in 25ths";
    EXPECT_EQ(BigEndian16(chunks[7].data, 22), 25);

    EXPECT_THROW(recorder.setCompressed(3, kFirstRows), std::out_of_range);
    EXPECT_THROW(recorder.addFrame(Bytes(8), 1), std::invalid_argument);
    EXPECT_THROW(recorder.addFrame(first, 0), std::invalid_argument);
}

} // namespace
} // namespace quorastel
