// The built-in magnet picture: its file layout, its drawing, and the field
// map it makes. Every mark counts, since the field test reads the pixels.

#include "files/bmp_codec.h"
#include "sim/builtin_field.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

using namespace quorastel;

namespace {

const FieldPicture &Picture()
{
    return BuiltinFieldPicture();
}

// assets/field.bmp, from which the build compiles the picture in.
std::vector<std::uint8_t> CommittedFieldBmp()
{
    // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
    // vector, which the size check in the layout test reports.
    std::ifstream in(QUORASTEL_FIELD_BMP, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads four bytes, lowest first: 96 C9 12 00 in hexadecimal gives 1,231,254. The caller must make
// sure that at + 3 is within the bytes.
std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // The top byte is widened first, because as an int a value of 128 or more would be shifted
    // into the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
}

constexpr Colour kOutline = Rgb(77, 77, 77);
constexpr Colour kFill = Rgb(184, 184, 184);
// One step short of white in at least one channel: the eye sees no difference, but the field test
// does, so these marks count as field.
constexpr Colour kNearWhite = Rgb(254, 254, 254);
constexpr Colour kNearWhiteBlue = Rgb(254, 254, 255);

bool IsNearWhiteMark(Colour colour)
{
    return colour == kNearWhite || colour == kNearWhiteBlue;
}

// All four sides are inclusive, so a line one pixel wide has left equal to right. The comparison
// and the output operator let EXPECT_EQ compare boxes and print them readably.
struct Box
{
    int left, top, right, bottom;
    friend bool operator==(const Box &, const Box &) = default;
};

std::ostream &operator<<(std::ostream &out, const Box &box)
{
    return out << "columns " << box.left << "-" << box.right << ", rows " << box.top << "-"
               << box.bottom;
}

// The smallest box round the pixels in `area` that `belongs` accepts.
template<typename Predicate>
Box BoundingBox(const Box &area, Predicate belongs)
{
    // Starts inside out, so the first accepted pixel sets all four sides. If none is accepted the
    // box stays inverted, with left greater than right, and matches no real extent.
    Box found{area.right + 1, area.bottom + 1, area.left - 1, area.top - 1};
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            if (belongs(Picture().pixel(x, y))) {
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
                found.top = std::min(found.top, y);
                found.bottom = std::max(found.bottom, y);
            }
    return found;
}

} // namespace

TEST(FieldPictureFile, IsAnUncompressedBottomUp24BitBmp)
{
    const std::vector<std::uint8_t> bytes = CommittedFieldBmp();
    // Has to stop the test on failure, since the reads below index into the header. A row takes
    // 720 * 3 = 2160 bytes, a multiple of four and so without padding; 570 rows make 1,231,200
    // bytes, and the 54 header bytes give the total.
    ASSERT_EQ(bytes.size(), 1'231'254u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Le32(bytes, 2), 1'231'254u) << "file size";
    EXPECT_EQ(Le32(bytes, 10), 54u) << "pixel data offset";
    EXPECT_EQ(Le32(bytes, 14), 40u) << "information header size";
    EXPECT_EQ(Le32(bytes, 18), 720u) << "width";
    EXPECT_EQ(Le32(bytes, 22), 570u) << "height, positive for bottom-up rows";
    EXPECT_EQ(bytes[26] | bytes[27] << 8, 1) << "planes";
    EXPECT_EQ(bytes[28] | bytes[29] << 8, 24) << "bits per pixel";
    EXPECT_EQ(Le32(bytes, 30), 0u) << "compression";
    EXPECT_EQ(Le32(bytes, 34), 1'231'200u) << "image size";
}

TEST(FieldPictureFile, CompiledInPixelsAreTheCommittedFiles)
{
    // Fails when the asset and the compiled-in copy differ in even one pixel, for example if one
    // changes without the other.
    EXPECT_EQ(fixtures::PixelsOf(Picture()), DecodeBmp(CommittedFieldBmp()));
}

TEST(FieldPictureContent, SamplePixels)
{
    // Borders are sampled on both sides, so a shift by one pixel shows: columns 434 and 435 are
    // outline, 436 is already gap.
    const struct
    {
        int x, y;
        Colour colour;
        const char *what;
    } cases[] = {
        {300, 150, kFill, "upper-left fill"},
        {600, 150, kFill, "upper-right fill"},
        {600, 400, kFill, "lower-right fill"},
        {434, 100, kOutline, "upper-left right edge"},
        {435, 100, kOutline, "upper-left right edge, second pixel"},
        {300, 240, kOutline, "upper-left lower edge"},
        {300, 241, kOutline, "upper-left lower edge, second pixel"},
        {474, 100, kOutline, "upper-right left edge"},
        {475, 100, kOutline, "upper-right left edge, second pixel"},
        {600, 240, kOutline, "upper-right lower edge"},
        {475, 400, kOutline, "lower-right left edge"},
        {476, 400, kOutline, "lower-right left edge, second pixel"},
        {600, 280, kOutline, "lower-right upper edge"},
        {600, 281, kOutline, "lower-right upper edge, second pixel"},
        {436, 100, kWhite, "gap between the upper sectors, first column"},
        {473, 100, kWhite, "gap between the upper sectors, last column"},
        {600, 242, kWhite, "gap between the right sectors, first row"},
        {600, 279, kWhite, "gap between the right sectors, last row"},
        {400, 400, kWhite, "the empty lower-left quarter"},
        {400, 200, kWhite, "upper-left cut-out"},
        {454, 260, Rgb(0, 0, 255), "centre dot"},
        {453, 260, Rgb(1, 1, 255), "centre dot rim"},
        {453, 259, kWhite, "the dot's square less its corners"},
        {454, 245, kNearWhiteBlue, "centre cross, top"},
        {455, 287, kNearWhiteBlue, "centre cross, bottom"},
        {450, 260, kNearWhiteBlue, "centre cross, left"},
        {459, 261, kNearWhiteBlue, "centre cross, right"},
        {93, 428, kNearWhiteBlue, "stroke at the beam's start"},
        {97, 428, kNearWhiteBlue, "stroke at the beam's start, end"},
        {98, 428, kNearWhite, "label frame"},
        {50, 409, kNearWhite, "label frame, top"},
        {16, 430, kNearWhite, "label frame, inner column"},
        {694, 241, kNearWhite, "crescent, first column on row 241"},
        {707, 241, kNearWhite, "crescent, last column on row 241"},
        {708, 241, kWhite, "beyond the crescent"},
        {700, 240, kNearWhite, "crescent"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Picture().pixel(c.x, c.y), c.colour)
            << c.what << " at (" << c.x << ", " << c.y << ")";
}

TEST(FieldPictureContent, SectorsKeepTheirExtents)
{
    // Near-white marks are left out because they touch the sectors. The crescent begins at column
    // 694, right beside the upper-right sector, and would stretch its extent beyond 693.
    const auto sectorColour = [](Colour colour) {
        return colour != kWhite && !IsNearWhiteMark(colour);
    };
    // The search areas stop short of the centre cross, which spans columns 450 to 459 and begins
    // at row 245, and of the label on the left. Their colours would otherwise count as sector.
    const struct
    {
        Box area;
        Box extent;
        const char *sector;
    } cases[] = {
        {{150, 0, 445, 243}, {216, 23, 435, 241}, "upper left"},
        {{464, 0, 719, 243}, {474, 23, 693, 241}, "upper right"},
        {{464, 270, 719, 569}, {475, 280, 693, 498}, "lower right"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BoundingBox(c.area, sectorColour), c.extent) << c.sector;
}

TEST(FieldPictureContent, GapsBetweenSectorsAreWhite)
{
    // Ends at row 244 because the centre cross begins on row 245 within these columns.
    for (int y = 0; y < 245; ++y)
        for (int x = 436; x <= 473; ++x)
            ASSERT_EQ(Picture().pixel(x, y), kWhite) << x << "," << y;
    // Starts at column 460, just past the right end of the centre cross at 459. Both gaps are 38
    // pixels wide.
    for (int y = 242; y <= 279; ++y)
        for (int x = 460; x < 720; ++x)
            ASSERT_EQ(Picture().pixel(x, y), kWhite) << x << "," << y;
}

TEST(FieldPictureContent, CutOutsAreClosedByNearWhiteLines)
{
    // Most of these lines carry a sector's straight edge on across its cut-out, as column 434 does
    // below the outline sampled at row 100. They look white but read as field, so losing one would
    // change where the beam is bent.
    const Box lines[] = {
        {434, 165, 434, 241}, {358, 241, 434, 241},                       // upper left
        {475, 165, 475, 241}, {489, 166, 489, 241}, {475, 241, 551, 241}, // upper right
        {475, 280, 475, 356}, {475, 280, 551, 280},                       // lower right
    };
    for (const Box &line : lines)
        for (int y = line.top; y <= line.bottom; ++y)
            for (int x = line.left; x <= line.right; ++x)
                EXPECT_EQ(Picture().pixel(x, y), kNearWhite) << x << "," << y;
}

TEST(FieldPictureContent, LabelIsBlackWithinItsBox)
{
    // The lettering comes in two blacks, (0, 0, 0) and (1, 1, 1); testing for pure black alone
    // would miss pixels.
    const auto letter = [](Colour colour) {
        return colour == Rgb(0, 0, 0) || colour == Rgb(1, 1, 1);
    };
    EXPECT_EQ(BoundingBox({0, 400, 120, 460}, letter), (Box{22, 421, 86, 437}));
    // Every other mark round the label is near-white: frame and fringe.
    for (int y = 400; y <= 460; ++y)
        for (int x = 0; x <= 120; ++x) {
            const Colour colour = Picture().pixel(x, y);
            // The area also takes in the stroke at the beam's start, columns 93 to 97 on row 428,
            // which passes as a near-white mark.
            ASSERT_TRUE(colour == kWhite || IsNearWhiteMark(colour) || letter(colour))
                << x << "," << y;
        }
}

TEST(FieldPictureContent, CentreDotIsTwelveBluePixels)
{
    const auto blue = [](Colour colour) {
        return colour == Rgb(0, 0, 255) || colour == Rgb(1, 1, 255);
    };
    int count = 0;
    // Adds one for each blue pixel, as true converts to 1. The near-white cross in the same area
    // is not counted.
    for (int y = 250; y <= 270; ++y)
        for (int x = 445; x <= 465; ++x)
            count += blue(Picture().pixel(x, y));
    // The dot fills a square of 4 by 4 pixels without its four corners: 16 - 4 = 12.
    EXPECT_EQ(count, 12);
    EXPECT_EQ(BoundingBox({445, 250, 465, 270}, blue), (Box{453, 259, 456, 262}));
}

TEST(IsField, OnlyExactlyWhiteIsFreeOfField)
{
    // Coordinates outside the picture count as field. This matters at the right edge, where a
    // particle may still stand on column 720 before it stops on 721. The corner cases pin the
    // limits: (719, 569) is the last pixel read from the picture.
    const struct
    {
        int x, y;
        bool field;
        const char *why;
    } cases[] = {
        {94, 424, false, "the first field test, above the beam's start"},
        {94, 428, true, "the near-white stroke at the beam's start"},
        {300, 150, true, "inside a sector"},
        {455, 100, false, "the gap between the upper sectors"},
        {700, 240, true, "the crescent, invisible but field"},
        {720, 0, true, "just right of the picture"},
        {720, 300, true, "just right of the picture"},
        {0, 570, true, "just below the picture"},
        {719, 570, true, "just below the picture"},
        {-1, 10, true, "left of the picture"},
        {10, -1, true, "above the picture"},
        {0, 0, false, "the top-left corner"},
        {719, 569, false, "the bottom-right corner"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Picture().IsField(c.x, c.y), c.field)
            << c.why << " (" << c.x << ", " << c.y << ")";
}
