// Text strips survive their file exactly, whatever their pixels, and a
// damaged file is refused rather than read beyond its end.

#include "files/picture_error.h"
#include "files/text_strips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace quorastel {
namespace {

// A strip of `width` × `height` whose pixel (x, y) is `pixel(x, y)`.
template<typename Pixel>
TextStrip StripOf(int width, int height, Pixel pixel)
{
    TextStrip strip{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::array<std::uint8_t, 3> rgb = pixel(x, y);
            std::copy(rgb.begin(), rgb.end(), strip.rgb.begin() + (y * width + x) * 3);
        }
    }
    return strip;
}

// Grey text, coloured swatches, a strip that repeats another's columns
// (stored once), one of other height, an empty one, words beyond ASCII.
TextStrips Sample()
{
    TextStrips strips;
    strips["Geschwindigkeitsdispersion: 0,1 %"] = StripOf(7, 3, [](int x, int y) {
        const auto grey = static_cast<std::uint8_t>(255 - 30 * x - y);
        return std::array<std::uint8_t, 3>{grey, grey, grey};
    });
    strips["Geschwindigkeitsdispersion: 0,2 %"] = StripOf(9, 3, [](int x, int y) {
        const auto grey = static_cast<std::uint8_t>(255 - 30 * (x % 7) - y);
        return std::array<std::uint8_t, 3>{grey, grey, grey};
    });
    strips["langsam\nschnell"] = StripOf(5, 4, [](int x, int y) {
        return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(13 * x), 8,
                                           static_cast<std::uint8_t>(135 + y)};
    });
    strips["monoénergétique"] = StripOf(2, 2, [](int, int) {
        return std::array<std::uint8_t, 3>{0, 0, 0};
    });
    strips[""] = TextStrip{0, 5, {}};
    return strips;
}

TEST(TextStrips, AreFoundExactlyByTheirWords)
{
    const TextStrips strips = Sample();
    const std::vector<std::uint8_t> file = EncodeTextStrips(strips);
    for (const auto &[words, strip] : strips)
        EXPECT_EQ(FindTextStrip(file, words), strip) << words;
    EXPECT_EQ(FindTextStrip(file, "Geschwindigkeitsdispersion: 0,3 %"), std::nullopt);
    EXPECT_EQ(FindTextStrip(EncodeTextStrips({}), "langsam\nschnell"), std::nullopt);
}

TEST(TextStrips, KeepEachDistinctColumnOnce)
{
    TextStrips once;
    once["a"] = Sample().at("Geschwindigkeitsdispersion: 0,1 %");
    TextStrips twice = once;
    twice["b"] = once["a"];
    // The second strip costs its words, its size and its columns' numbers.
    EXPECT_EQ(EncodeTextStrips(twice).size(), EncodeTextStrips(once).size() + 2 + 1 + 4 + 2 * 7);
}

TEST(TextStrips, RefuseEveryDamagedFile)
{
    const std::vector<std::uint8_t> bytes = EncodeTextStrips(Sample());
    // Whether or not the words come before the damage.
    for (const char *words : {"", "monoénergétique"}) {
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_THROW(FindTextStrip(std::span(bytes).first(size), words), PictureError) << size;
        std::vector<std::uint8_t> longer = bytes;
        longer.push_back(0);
        EXPECT_THROW(FindTextStrip(longer, words), PictureError);
        std::vector<std::uint8_t> otherMagic = bytes;
        otherMagic[0] = 'X';
        EXPECT_THROW(FindTextStrip(otherMagic, words), PictureError);
        // A count of columns far beyond the bytes that follow.
        std::vector<std::uint8_t> hugeCount = bytes;
        hugeCount[7] = 0xFF;
        EXPECT_THROW(FindTextStrip(hugeCount, words), PictureError);
    }
}

TEST(TextStrips, RefuseAColumnOfAnotherHeight)
{
    TextStrips two;
    two["a"] = TextStrip{1, 1, {1, 2, 3}};
    two["b"] = TextStrip{1, 3, {9, 9, 9, 8, 8, 8, 7, 7, 7}};
    std::vector<std::uint8_t> bytes = EncodeTextStrips(two);
    bytes[bytes.size() - 2] = 0; // b's column: a's, one pixel high, three bytes
    EXPECT_THROW(FindTextStrip(bytes, "b"), PictureError);
}

TEST(TextStrips, RefuseAColumnNumberBeyondTheColumns)
{
    TextStrips one;
    one["a"] = TextStrip{1, 1, {1, 2, 3}};
    std::vector<std::uint8_t> bytes = EncodeTextStrips(one);
    bytes[bytes.size() - 2] = 1; // the strip's one column: the second of one
    EXPECT_THROW(FindTextStrip(bytes, "a"), PictureError);
}

TEST(TextStrips, RefuseToStoreAStripWhosePixelsDoNotFitItsSize)
{
    TextStrips wrong;
    wrong["a"] = TextStrip{2, 2, {1, 2, 3}};
    EXPECT_THROW(EncodeTextStrips(wrong), std::invalid_argument);
}

} // namespace
} // namespace quorastel
