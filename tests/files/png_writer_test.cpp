// The PNG writer's rows and file: RGB rows without filtering, chunks whose
// CRCs and header the structure check accepts.

#include "files/png_structure.h"
#include "files/png_writer.h"
#include "tests/support/png_fixtures.h"

#include <gtest/gtest.h>

namespace quorastel {
namespace {

using fixtures::Bytes;

// Checks that pixels turned into rows by PngRowsOfRgba and, once compressed, wrapped by
// PngFileOfRows give byte for byte the fixture's file.
TEST(PngWriter, RowsAreFilterNoneAndRgbWithoutAlpha)
{
    const Bytes rgba{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 0, 10, 11, 12, 255};
    // A row of 2 pixels gives 1 + 2 * 3 = 7 bytes; the third pixel's alpha of 0 is dropped, not
    // refused.
    EXPECT_EQ(PngRowsOfRgba(rgba, 2, 2), (Bytes{0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12}));
    // The 16 bytes hold 2 x 2 pixels, while 3 x 2 would take 24.
    EXPECT_THROW(PngRowsOfRgba(rgba, 3, 2), std::invalid_argument);
    EXPECT_THROW(PngRowsOfRgba({}, 0, 0), std::invalid_argument);
}

TEST(PngWriter, FileIsTheHandMadeOneOfTheSameRows)
{
    fixtures::HandMadePng made;
    made.width = 2;
    made.height = 2;
    made.rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    const Bytes rows =
        PngRowsOfRgba(Bytes{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}, 2, 2);
    const Bytes png = PngFileOfRows(2, 2, fixtures::StoredZlib(rows));
    EXPECT_EQ(png, made.file());
    const PngHeader header = CheckPngChunks(png);
    EXPECT_EQ(header.width, 2);
    EXPECT_EQ(header.height, 2);
    EXPECT_EQ(header.colourType, 2);
    EXPECT_EQ(header.bitDepth, 8);
}

} // namespace
} // namespace quorastel
