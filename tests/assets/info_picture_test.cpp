// The committed info picture: the file layout that the window loads, and
// the page's layout, so that a change that breaks the page (text running
// into a margin or the other column, a lost rule, a figure without its
// paths) is caught before anyone looks at it.

#include "bmp_codec.h"
#include "field_picture.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace quorastel;

namespace {

constexpr int kWidth = 988;
constexpr int kHeight = 577;

const std::vector<std::uint8_t> &InfoBytes()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream in(QUORASTEL_INFO_BMP, std::ios::binary);
        return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}};
    }();
    return bytes;
}

const FieldPicture &InfoPicture()
{
    static const FieldPicture picture = fixtures::FieldOf(DecodeBmp(InfoBytes()));
    return picture;
}

std::uint32_t LittleEndian(std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | InfoBytes().at(offset + i);
    return value;
}

// An inclusive rectangle of pixels.
struct Area
{
    const char *name;
    int left, top, right, bottom;
};

bool IsBlue(Colour colour)
{
    return BlueOf(colour) >= 200 && RedOf(colour) <= 120 && GreenOf(colour) <= 120;
}

bool IsGrey(Colour colour)
{
    return RedOf(colour) == GreenOf(colour) && GreenOf(colour) == BlueOf(colour);
}

// Text is black, anti-aliased at its edges: its cores are dark.
bool IsInk(Colour colour)
{
    return std::max({RedOf(colour), GreenOf(colour), BlueOf(colour)}) < 100;
}

template<typename Predicate>
int CountPixels(const Area &area, Predicate predicate)
{
    int count = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            count += predicate(InfoPicture().pixel(x, y)) ? 1 : 0;
    return count;
}

TEST(InfoPictureFile, IsAnUncompressed24BitBottomUpBmp)
{
    ASSERT_EQ(InfoBytes().size(), 1'710'282u);
    EXPECT_EQ(InfoBytes()[0], 'B');
    EXPECT_EQ(InfoBytes()[1], 'M');

    struct Field
    {
        const char *name;
        std::size_t offset;
        int size;
        std::uint32_t expected;
    };
    const Field fields[] = {
        {"file size", 2, 4, 1'710'282},
        {"pixel data offset", 10, 4, 54},
        {"info header size", 14, 4, 40},
        {"width", 18, 4, kWidth},
        {"height, positive for rows bottom-up", 22, 4, kHeight},
        {"planes", 26, 2, 1},
        {"bits per pixel", 28, 2, 24},
        {"compression, none", 30, 4, 0},
        {"image size, 577 rows of 2,964 bytes", 34, 4, 1'710'228},
    };
    for (const Field &field : fields)
        EXPECT_EQ(LittleEndian(field.offset, field.size), field.expected) << field.name;
}

TEST(InfoPictureLayout, MarginsAndGapsAreWhite)
{
    ASSERT_EQ(InfoPicture().width(), kWidth);
    ASSERT_EQ(InfoPicture().height(), kHeight);
    const Area blank[] = {
        {"top margin", 0, 0, kWidth - 1, 19},
        {"between heading and rule", 0, 35, kWidth - 1, 54},
        {"between rule and text", 0, 57, kWidth - 1, 87},
        {"left margin", 0, 0, 19, kHeight - 1},
        {"right margin", 970, 0, kWidth - 1, kHeight - 1},
        {"bottom margin", 0, 562, kWidth - 1, kHeight - 1},
        {"gutter between the columns", 474, 57, 517, kHeight - 1},
    };
    for (const Area &area : blank)
        EXPECT_EQ(CountPixels(area, [](Colour c) { return c != kWhite; }), 0) << area.name;
}

TEST(InfoPictureLayout, AThinGreyRuleSpansThePageUnderTheHeading)
{
    const Colour rule = InfoPicture().pixel(24, 55);
    EXPECT_TRUE(IsGrey(rule) && rule != kWhite && RedOf(rule) > 0);
    EXPECT_EQ(CountPixels({"rule", 24, 55, 966, 56}, [rule](Colour c) { return c != rule; }), 0);
    for (const int row : {55, 56}) {
        EXPECT_EQ(InfoPicture().pixel(23, row), kWhite);
        EXPECT_EQ(InfoPicture().pixel(967, row), kWhite);
    }
}

TEST(InfoPictureLayout, HeadingFillsItsRowsCentredOverTheRule)
{
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    for (int y = 0; y < 55; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (InfoPicture().pixel(x, y) != kWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_EQ(top, 20);
    EXPECT_EQ(bottom, 34);
    EXPECT_NEAR((left + right) / 2.0, (24 + 966) / 2.0, 1.5);
}

TEST(InfoPictureLayout, BothColumnsStartOnRow88)
{
    const Area firstLines[] = {
        {"left column", 25, 88, 470, 100},
        {"right column", 520, 88, 965, 100},
    };
    for (const Area &area : firstLines) {
        EXPECT_GT(CountPixels(area, IsInk), 100) << area.name;
        EXPECT_GT(CountPixels({"", area.left, 88, area.right, 88}, IsInk), 0) << area.name;
    }
}

// The beam is blue and only the figure draws it: blue anywhere else means
// paths that escaped the figure or text in the wrong colour.
TEST(InfoPictureFigure, BlueAppearsOnlyInTheFigure)
{
    const Area figure{"figure", 520, 245, 910, 510};
    const int inside = CountPixels(figure, IsBlue);
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(CountPixels({"page", 0, 0, kWidth - 1, kHeight - 1}, IsBlue), inside);
}

TEST(InfoPictureFigure, ShowsTheSectorsInTheFieldPicturesColours)
{
    const Area figure{"figure", 630, 251, 901, 505};
    EXPECT_GT(CountPixels(figure, [](Colour c) { return c == Rgb(184, 184, 184); }), 10'000);
    EXPECT_GT(CountPixels(figure, [](Colour c) { return IsGrey(c) && RedOf(c) < 110; }), 300);
}

// Electrons of different speeds take circles of different radii: where the
// paths cross the gap between the two upper sectors they are five separate
// lines, one above the other.
TEST(InfoPictureFigure, FivePathsRunApartBetweenTheUpperSectors)
{
    constexpr int gapColumn = 765;
    int lines = 0;
    bool previousBlue = false;
    for (int y = 251; y < 340; ++y) {
        const bool blue = IsBlue(InfoPicture().pixel(gapColumn, y));
        lines += blue && !previousBlue ? 1 : 0;
        previousBlue = blue;
    }
    EXPECT_EQ(lines, 5);
}

TEST(InfoPictureFigure, PathsRunOnDownwardsBelowTheUpperLeftSector)
{
    EXPECT_GT(CountPixels({"below the focus", 640, 485, 720, 505}, IsBlue), 20);
}

} // namespace
