// The committed info picture: the file layout that the window loads, and
// the page's layout, so that a change that breaks the page (text running
// into a margin or the other column, a lost rule, a figure without its
// paths) is caught before anyone looks at it.

#include "bmp_codec.h"
#include "field_picture.h"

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

const std::vector<std::uint8_t> &infoBytes()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream in(QUORASTEL_INFO_BMP, std::ios::binary);
        return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}};
    }();
    return bytes;
}

const FieldPicture &infoPicture()
{
    static const FieldPicture picture = DecodeBmp(infoBytes());
    return picture;
}

std::uint32_t littleEndian(std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | infoBytes().at(offset + i);
    return value;
}

// An inclusive rectangle of pixels.
struct Area
{
    const char *name;
    int left, top, right, bottom;
};

bool isBlue(Colour colour)
{
    return blueOf(colour) >= 200 && redOf(colour) <= 120 && greenOf(colour) <= 120;
}

bool isGrey(Colour colour)
{
    return redOf(colour) == greenOf(colour) && greenOf(colour) == blueOf(colour);
}

// Text is black, anti-aliased at its edges: its cores are dark.
bool isInk(Colour colour)
{
    return std::max({redOf(colour), greenOf(colour), blueOf(colour)}) < 100;
}

template<typename Predicate>
int countPixels(const Area &area, Predicate predicate)
{
    int count = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            count += predicate(infoPicture().pixel(x, y)) ? 1 : 0;
    return count;
}

TEST(InfoPictureFile, IsAnUncompressed24BitBottomUpBmp)
{
    ASSERT_EQ(infoBytes().size(), 1'710'282u);
    EXPECT_EQ(infoBytes()[0], 'B');
    EXPECT_EQ(infoBytes()[1], 'M');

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
        EXPECT_EQ(littleEndian(field.offset, field.size), field.expected) << field.name;
}

TEST(InfoPictureLayout, MarginsAndGapsAreWhite)
{
    ASSERT_EQ(infoPicture().width(), kWidth);
    ASSERT_EQ(infoPicture().height(), kHeight);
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
        EXPECT_EQ(countPixels(area, [](Colour c) { return c != kWhite; }), 0) << area.name;
}

TEST(InfoPictureLayout, AThinGreyRuleSpansThePageUnderTheHeading)
{
    const Colour rule = infoPicture().pixel(24, 55);
    EXPECT_TRUE(isGrey(rule) && rule != kWhite && redOf(rule) > 0);
    EXPECT_EQ(countPixels({"rule", 24, 55, 966, 56}, [rule](Colour c) { return c != rule; }), 0);
    for (const int row : {55, 56}) {
        EXPECT_EQ(infoPicture().pixel(23, row), kWhite);
        EXPECT_EQ(infoPicture().pixel(967, row), kWhite);
    }
}

TEST(InfoPictureLayout, HeadingFillsItsRowsCentredOverTheRule)
{
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    for (int y = 0; y < 55; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (infoPicture().pixel(x, y) != kWhite) {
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
        EXPECT_GT(countPixels(area, isInk), 100) << area.name;
        EXPECT_GT(countPixels({"", area.left, 88, area.right, 88}, isInk), 0) << area.name;
    }
}

// The beam is blue and only the figure draws it: blue anywhere else means
// paths that escaped the figure or text in the wrong colour.
TEST(InfoPictureFigure, BlueAppearsOnlyInTheFigure)
{
    const Area figure{"figure", 520, 245, 910, 510};
    const int inside = countPixels(figure, isBlue);
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(countPixels({"page", 0, 0, kWidth - 1, kHeight - 1}, isBlue), inside);
}

TEST(InfoPictureFigure, ShowsTheSectorsInTheFieldPicturesColours)
{
    const Area figure{"figure", 630, 251, 901, 505};
    EXPECT_GT(countPixels(figure, [](Colour c) { return c == rgb(184, 184, 184); }), 10'000);
    EXPECT_GT(countPixels(figure, [](Colour c) { return isGrey(c) && redOf(c) < 110; }), 300);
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
        const bool blue = isBlue(infoPicture().pixel(gapColumn, y));
        lines += blue && !previousBlue ? 1 : 0;
        previousBlue = blue;
    }
    EXPECT_EQ(lines, 5);
}

TEST(InfoPictureFigure, PathsRunOnDownwardsBelowTheUpperLeftSector)
{
    EXPECT_GT(countPixels({"below the focus", 640, 485, 720, 505}, isBlue), 20);
}

} // namespace
