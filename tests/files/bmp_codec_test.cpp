// Reading a teacher's own pictures: every 24-bit layout a BMP writer
// produces is read, anything else is refused with a reason, never a crash.

#include "files/bmp_codec.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace quorastel;

namespace {

// 5 x 3 pixels: an odd width, so every stored row carries padding.
// Each colour 0x00BBGGRR.
PixelImage SmallPicture()
{
    // The pixel list starts empty and is filled row by row, so pixel (x, y) ends up at index 5 * y
    // + x.
    PixelImage picture{5, 3, {}};
    // No two pixels are alike: red tells the column and green the row, so a swapped row, column or
    // channel breaks the comparison. The largest values, at x = 4 and y = 2, are red 160, green
    // 200 and blue 13, so no channel spills into the next.
    for (std::uint32_t y = 0; y < 3; ++y)
        for (std::uint32_t x = 0; x < 5; ++x)
            picture.pixels.push_back(40 * x | (100 * y) << 8 | (7 + x + y) << 16);
    return picture;
}

using Bytes = std::vector<std::uint8_t>;

// Overwrites four bytes in place, lowest byte first as BMP stores its numbers. The buffer must
// already reach to at + 4.
void Put32(Bytes &bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Put16(Bytes &bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The same picture with its rows stored top-down (negative height).
Bytes TopDown(const PixelImage &picture)
{
    Bytes bytes = EncodeBmp(picture);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4
    // gives 16.
    const std::size_t rowSize = (picture.width * 3 + 3) / 4 * 4;
    // The 54 bytes are the 14-byte file header and the 40-byte information header.
    Bytes flipped(bytes.begin(), bytes.begin() + 54);
    // The last stored row is the top of the picture, so copying the rows from the back puts the
    // top first. The counter is signed because it has to pass below 0 to end the loop.
    for (int row = picture.height - 1; row >= 0; --row)
        flipped.insert(flipped.end(), bytes.begin() + 54 + row * rowSize,
                       bytes.begin() + 54 + (row + 1) * rowSize);
    // Offset 22 holds the height. For 3 rows it becomes -3, stored as 0xFFFFFFFD; the sizes in the
    // header stay right because the rows only changed places.
    Put32(flipped, 22, static_cast<std::uint32_t>(-picture.height));
    return flipped;
}

} // namespace

TEST(BmpCodec, RoundTripsPaddedBottomUpRows)
{
    const PixelImage picture = SmallPicture();
    const Bytes bytes = EncodeBmp(picture);
    EXPECT_EQ(bytes.size(), 54u + 3 * 16) << "three rows of 15 bytes padded to 16";
    EXPECT_EQ(DecodeBmp(bytes), picture);
}

TEST(BmpCodec, ReadsTopDownRows)
{
    EXPECT_EQ(DecodeBmp(TopDown(SmallPicture())), SmallPicture());
}

TEST(BmpCodec, ReadsLaterHeaderVersionsAndGapsBeforeThePixels)
{
    // A 124-byte V5 header, as many programs write, then a gap.
    Bytes bytes = EncodeBmp(SmallPicture());
    Bytes v5(bytes.begin(), bytes.begin() + 54);
    // The added bytes are zero: 14 + 124 + 10 puts the pixels at offset 148, and their 48 bytes
    // make a file of 196.
    v5.resize(14 + 124 + 10, 0);
    v5.insert(v5.end(), bytes.begin() + 54, bytes.end());
    // Header size, pixel offset and file size must all follow the new layout, or the file would
    // contradict itself.
    Put32(v5, 14, 124);
    Put32(v5, 10, 14 + 124 + 10);
    Put32(v5, 2, static_cast<std::uint32_t>(v5.size()));
    EXPECT_EQ(DecodeBmp(v5), SmallPicture());
}

TEST(BmpCodec, RejectsBrokenFilesWithAReason)
{
    const Bytes valid = EncodeBmp(SmallPicture());
    const struct
    {
        const char *what;
        std::function<void(Bytes &)> breakIt;
        // A part of the message that is enough to show which check refused the file.
        const char *reason;
    } cases[] = {
        {"empty", [](Bytes &b) { b.clear(); }, "too short"},
        {"cut inside the header", [](Bytes &b) { b.resize(30); }, "too short"},
        {"wrong signature", [](Bytes &b) { b[0] = 'P'; }, "signature"},
        {"8 bits per pixel", [](Bytes &b) { Put16(b, 28, 8); }, "8 bits per pixel"},
        {"32 bits per pixel", [](Bytes &b) { Put16(b, 28, 32); }, "32 bits per pixel"},
        {"run-length compressed", [](Bytes &b) { Put32(b, 30, 1); }, "compressed"},
        {"bit fields", [](Bytes &b) { Put32(b, 30, 3); }, "compressed"},
        {"no planes", [](Bytes &b) { Put16(b, 26, 0); }, "planes"},
        {"zero width", [](Bytes &b) { Put32(b, 18, 0); }, "width 0"},
        {"negative width", [](Bytes &b) { Put32(b, 18, static_cast<std::uint32_t>(-5)); },
         "width -5"},
        {"absurd width", [](Bytes &b) { Put32(b, 18, 100000); }, "width 100000"},
        {"zero height", [](Bytes &b) { Put32(b, 22, 0); }, "height 0"},
        {"most negative height", [](Bytes &b) { Put32(b, 22, 0x80000000u); }, "height 2147483648"},
        {"absurd height", [](Bytes &b) { Put32(b, 22, 70000); }, "height 70000"},
        {"core header", [](Bytes &b) { Put32(b, 14, 12); }, "information header"},
        {"header longer than the file", [](Bytes &b) { Put32(b, 14, 1000); },
         "points into the headers"},
        {"pixel offset into the headers", [](Bytes &b) { Put32(b, 10, 20); },
         "points into the headers"},
        {"pixel offset past the end", [](Bytes &b) { Put32(b, 10, 60000); }, "truncated"},
        {"pixel offset beyond any header", [](Bytes &b) { Put32(b, 10, 0xFFFFFFF0u); },
         "lies beyond the 65536 bytes that headers may take"},
        {"last byte missing", [](Bytes &b) { b.pop_back(); }, "truncated"},
        {"more rows than bytes",
         [](Bytes &b) {
             // Four rows of 16 bytes need 64, but only 48 follow the headers. The image size is
             // set to 0, which BMP allows for uncompressed pixels, so that it can't be the reason
             // for the refusal.
             Put32(b, 22, 4);
             Put32(b, 34, 0);
         },
         "truncated"},
        {"image size too small", [](Bytes &b) { Put32(b, 34, 10); }, "image size"},
        {"file size too small", [](Bytes &b) { Put32(b, 2, 60); }, "file size"},
    };
    for (const auto &c : cases) {
        // Each case damages a fresh copy, so no damage carries over to the next.
        Bytes broken = valid;
        c.breakIt(broken);
        try {
            DecodeBmp(broken);
            // Reached only when nothing was thrown. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const PictureError &error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}
