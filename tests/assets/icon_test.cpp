// The committed icon: a 32 x 32 palette PNG of at most 16 colours. Read
// from its chunks directly, so the check needs no image library: a palette
// image cannot show more colours than its palette holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kPaletteColourType = 3;

std::uint32_t BigEndian(const std::vector<std::uint8_t> &bytes, std::size_t offset)
{
    return std::uint32_t(bytes.at(offset)) << 24 | std::uint32_t(bytes.at(offset + 1)) << 16 |
           std::uint32_t(bytes.at(offset + 2)) << 8 | bytes.at(offset + 3);
}

// The icon's chunks by type (the first of each), after its signature.
struct Png
{
    bool signatureMatches = false;
    std::map<std::string, std::vector<std::uint8_t>> chunks;
};

Png ReadIcon()
{
    std::ifstream in(QUORASTEL_ICON_PNG, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    Png png;
    png.signatureMatches =
        bytes.size() >= sizeof kPngSignature &&
        std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
    // Each chunk: length, type, data, CRC.
    for (std::size_t at = sizeof kPngSignature; at + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndian(bytes, at);
        if (at + 12 + length > bytes.size())
            break;
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        png.chunks.try_emplace(type, bytes.begin() + at + 8, bytes.begin() + at + 8 + length);
        at += 12 + length;
    }
    return png;
}

TEST(Icon, IsA32By32PalettePng)
{
    const Png png = ReadIcon();
    ASSERT_TRUE(png.signatureMatches);
    ASSERT_TRUE(png.chunks.contains("IHDR"));
    const std::vector<std::uint8_t> &header = png.chunks.at("IHDR");
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(BigEndian(header, 0), 32u) << "width";
    EXPECT_EQ(BigEndian(header, 4), 32u) << "height";
    EXPECT_EQ(header[9], kPaletteColourType);
    EXPECT_TRUE(png.chunks.contains("IEND"));
}

TEST(Icon, HasAtMost16Colours)
{
    const Png png = ReadIcon();
    ASSERT_TRUE(png.chunks.contains("PLTE"));
    const std::size_t entries = png.chunks.at("PLTE").size() / 3;
    EXPECT_GE(entries, 2u);
    EXPECT_LE(entries, 16u);
}

} // namespace
