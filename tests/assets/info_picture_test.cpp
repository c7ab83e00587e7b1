// The committed info pictures, both pages in each language: the file layout
// that the window loads, and the page's layout, the same on both pages and
// in every language, so that a change or a translation that breaks a page
// (text running into a margin or the other column, a lost rule, a figure
// without its paths) is caught before anyone looks at it.

#include "files/bmp_codec.h"
#include "sim/field_picture.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace quorastel;

namespace {

constexpr int kWidth = 988;
constexpr int kHeight = 577;

// The picture of each language, read once.
struct InfoFile
{
    std::vector<std::uint8_t> bytes;
    FieldPicture picture;
};

const InfoFile &Read(const std::string &name)
{
    static std::map<std::string, InfoFile> files;
    if (const auto found = files.find(name); found != files.end())
        return found->second;
    std::ifstream in(std::string(QUORASTEL_ASSETS) + "/" + name, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    FieldPicture picture = fixtures::FieldOf(DecodeBmp(bytes));
    return files.emplace(name, InfoFile{std::move(bytes), std::move(picture)}).first->second;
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

// The German pictures and the translations'.
class InfoPictureTest : public testing::TestWithParam<const char *>
{
protected:
    static const std::vector<std::uint8_t> &infoBytes() { return Read(GetParam()).bytes; }
    static const FieldPicture &infoPicture() { return Read(GetParam()).picture; }

    static std::uint32_t littleEndian(std::size_t offset, int size)
    {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | infoBytes().at(offset + i);
        return value;
    }

    template<typename Predicate>
    static int countPixels(const Area &area, Predicate predicate)
    {
        int count = 0;
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x)
                count += predicate(infoPicture().pixel(x, y)) ? 1 : 0;
        return count;
    }
};

TEST_P(InfoPictureTest, FileIsAnUncompressed24BitBottomUpBmp)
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

TEST_P(InfoPictureTest, LayoutMarginsAndGapsAreWhite)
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

TEST_P(InfoPictureTest, LayoutAThinGreyRuleSpansThePageUnderTheHeading)
{
    const Colour rule = infoPicture().pixel(24, 55);
    EXPECT_TRUE(IsGrey(rule) && rule != kWhite && RedOf(rule) > 0);
    EXPECT_EQ(countPixels({"rule", 24, 55, 966, 56}, [rule](Colour c) { return c != rule; }), 0);
    for (const int row : {55, 56}) {
        EXPECT_EQ(infoPicture().pixel(23, row), kWhite);
        EXPECT_EQ(infoPicture().pixel(967, row), kWhite);
    }
}

TEST_P(InfoPictureTest, LayoutHeadingFillsItsRowsCentredOverTheRule)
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
    // The capitals end on row 34; digits and the degree sign reach row 20.
    EXPECT_GE(top, 20);
    EXPECT_LE(top, 21);
    EXPECT_EQ(bottom, 34);
    EXPECT_NEAR((left + right) / 2.0, (24 + 966) / 2.0, 1.5);
}

TEST_P(InfoPictureTest, LayoutBothColumnsStartOnRow88)
{
    const Area firstLines[] = {
        {"left column", 25, 88, 470, 100},
        {"right column", 520, 88, 965, 100},
    };
    for (const Area &area : firstLines) {
        EXPECT_GT(countPixels(area, IsInk), 100) << area.name;
        EXPECT_GT(countPixels({"", area.left, 88, area.right, 88}, IsInk), 0) << area.name;
    }
}

// The first page's figure.
using InfoFigureTest = InfoPictureTest;

// The beam is blue and only the figure draws it: blue anywhere else means
// paths that escaped the figure or text in the wrong colour.
TEST_P(InfoFigureTest, FigureBlueAppearsOnlyInTheFigure)
{
    const Area figure{"figure", 520, 245, 910, 510};
    const int inside = countPixels(figure, IsBlue);
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(countPixels({"page", 0, 0, kWidth - 1, kHeight - 1}, IsBlue), inside);
}

TEST_P(InfoFigureTest, FigureShowsTheSectorsInTheFieldPicturesColours)
{
    const Area figure{"figure", 630, 251, 901, 505};
    EXPECT_GT(countPixels(figure, [](Colour c) { return c == Rgb(184, 184, 184); }), 10'000);
    EXPECT_GT(countPixels(figure, [](Colour c) { return IsGrey(c) && RedOf(c) < 110; }), 300);
}

// Electrons of different speeds take circles of different radii: where the
// paths cross the gap between the two upper sectors they are five separate
// lines, one above the other.
TEST_P(InfoFigureTest, FigureFivePathsRunApartBetweenTheUpperSectors)
{
    constexpr int kGapColumn = 765;
    int lines = 0;
    bool previousBlue = false;
    for (int y = 251; y < 340; ++y) {
        const bool blue = IsBlue(infoPicture().pixel(kGapColumn, y));
        lines += blue && !previousBlue ? 1 : 0;
        previousBlue = blue;
    }
    EXPECT_EQ(lines, 5);
}

TEST_P(InfoFigureTest, FigurePathsRunOnDownwardsBelowTheUpperLeftSector)
{
    EXPECT_GT(countPixels({"below the focus", 640, 485, 720, 505}, IsBlue), 20);
}

// The second page is text in both columns, where the first has its figure:
// no blue, none of the sectors' grey fill but at the letters' anti-aliased
// edges (the figure has more than 10,000 such pixels), and ink in the right
// column's rows where the first page has its figure.
using SecondPageTest = InfoPictureTest;

TEST_P(SecondPageTest, IsTextWithoutAFigure)
{
    const Area page{"page", 0, 0, kWidth - 1, kHeight - 1};
    EXPECT_EQ(countPixels(page, IsBlue), 0);
    EXPECT_LT(countPixels(page, [](Colour c) { return c == Rgb(184, 184, 184); }), 1000);
    EXPECT_GT(countPixels({"right column", 520, 250, 965, 400}, IsInk), 1000);
}

std::string LanguageOf(const testing::TestParamInfo<const char *> &info)
{
    return std::string(info.param).ends_with("_en.bmp") ? "English" : "German";
}

INSTANTIATE_TEST_SUITE_P(EveryPageInEveryLanguage, InfoPictureTest,
                         testing::Values("info.bmp", "info_en.bmp", "info2.bmp", "info2_en.bmp"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return (info.index < 2 ? "FirstPage" : "SecondPage") +
                                    LanguageOf(info);
                         });
INSTANTIATE_TEST_SUITE_P(EveryLanguage, InfoFigureTest, testing::Values("info.bmp", "info_en.bmp"),
                         LanguageOf);
INSTANTIATE_TEST_SUITE_P(EveryLanguage, SecondPageTest,
                         testing::Values("info2.bmp", "info2_en.bmp"), LanguageOf);

} // namespace
