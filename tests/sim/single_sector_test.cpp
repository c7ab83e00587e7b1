// The second built-in magnet: the first sector of the three alone, drawn
// exactly as in the 270-degree magnet, with the accelerator's marks, and
// nothing of the other two sectors; a run over it is the three sectors'
// run until the paths leave it, and it turns them as a 90-degree sector
// turns paths of their radii.

#include "files/bmp_codec.h"
#include "sim/beam_loops.h"
#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "sim/magnet_design.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

using namespace quorastel;

namespace {

const FieldPicture &SingleSector()
{
    return BuiltinFieldPicture(BuiltinMagnet::SingleSector);
}

const FieldPicture &ThreeSectors()
{
    return BuiltinFieldPicture(BuiltinMagnet::ThreeSectors);
}

bool Inside(const design::PixelBox &box, int x, int y)
{
    return box.left <= x && x <= box.right && box.top <= y && y <= box.bottom;
}

// The label with its near-white frame and fringe, and the stroke on the
// beam's start: the accelerator's marks.
constexpr design::PixelBox kAcceleratorMarks{1, 409, 99, 446};

} // namespace

TEST(SingleSectorPicture, CompiledInPixelsAreTheCommittedFiles)
{
    std::ifstream in(QUORASTEL_SINGLE_SECTOR_BMP, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(fixtures::PixelsOf(SingleSector()), DecodeBmp(bytes));
}

TEST(SingleSectorPicture, IsTheFirstSectorAndTheAcceleratorsMarksAlone)
{
    const design::PixelBox &sector = design::kFirstSector.extent;
    ASSERT_EQ(SingleSector().width(), design::kPictureWidth);
    ASSERT_EQ(SingleSector().height(), design::kPictureHeight);
    int sectorPixels = 0;
    for (int y = 0; y < design::kPictureHeight; ++y) {
        for (int x = 0; x < design::kPictureWidth; ++x) {
            const bool kept = Inside(sector, x, y) || Inside(kAcceleratorMarks, x, y);
            ASSERT_EQ(SingleSector().pixel(x, y), kept ? ThreeSectors().pixel(x, y) : kWhite)
                << x << "," << y;
            sectorPixels += Inside(sector, x, y) && SingleSector().IsField(x, y);
        }
    }
    // Its field: the quarter ring from radius 78 to 219, pi / 4 (219^2 -
    // 78^2) = 32,890 pixels, the 153 of its cut-out's closing lines, and
    // the pixels that the anti-aliased arcs cover in part, which are field
    // whole: 1 % more at most.
    const double ring = std::numbers::pi / 4 *
                        (design::kSectorOuterRadius * design::kSectorOuterRadius -
                         design::kSectorInnerRadius * design::kSectorInnerRadius);
    EXPECT_GE(sectorPixels, ring + 153);
    EXPECT_LE(sectorPixels, 1.01 * (ring + 153));
    // What the three sectors have beyond it is gone: the other sectors'
    // fill, the crescent, the centre mark and its cross.
    const struct
    {
        int x, y;
        const char *what;
    } gone[] = {{300, 150, "the upper-left sector"},
                {600, 150, "the upper-right sector"},
                {700, 240, "the crescent"},
                {455, 261, "the centre mark"},
                {454, 280, "the centre mark's cross"},
                {434, 200, "a closing line above"}};
    for (const auto &g : gone) {
        EXPECT_TRUE(ThreeSectors().IsField(g.x, g.y)) << g.what;
        EXPECT_FALSE(SingleSector().IsField(g.x, g.y)) << g.what;
    }
}

TEST(SingleSectorPicture, BendsTheBeamOnceAsOneSectorDoes)
{
    // Widest dispersion: five radii 100 v / B from 125 to 173 pixels.
    const BeamSettings settings = SettingsAt(2011, 240, 0, kStartupTargetTop);
    const BeamRun alone = RunBeam(settings, SingleSector());
    const BeamRun three = RunBeam(settings, ThreeSectors());
    for (int i = 0; i < kParticleCount; ++i) {
        SCOPED_TRACE("particle " + std::to_string(i + 1));
        // The same path, step for step, until a step is taken where the
        // two magnets differ: at the second sector's edge, above the first.
        const auto &points = alone[i].points;
        std::size_t parting = 1;
        while (parting < points.size() &&
               SingleSector().IsField(points[parting].x, points[parting].y) ==
                   ThreeSectors().IsField(points[parting].x, points[parting].y))
            ++parting;
        ASSERT_LT(parting, points.size());
        EXPECT_EQ(points[parting].y, design::kSectors[1].extent.bottom);
        EXPECT_TRUE(
            std::equal(points.begin(), points.begin() + parting + 1, three[i].points.begin()));
        // Then straight up out of the picture: no other field.
        EXPECT_EQ(alone[i].stop, StopReason::Edge);
        EXPECT_EQ(points.back().y, 0);

        // The path enters across the sector's left edge, column 474.5, on
        // row 428, moving right, so the centre of its circle lies r above
        // that; it leaves across the upper edge, row 279.5, turned by the
        // angle whose cosine is (279.5 - (428 - r)) / r: 100.7 degrees for
        // the slowest, 89.7 for the central one, 81.8 for the fastest.
        const double speed = kCentralSpeed + (i - 2) * settings.dispersion;
        const double radius = 100 * speed / settings.field;
        const double turned = std::acos((279.5 - (428 - radius)) / radius);
        const double steps = static_cast<double>(FieldStepsOf(alone[i], SingleSector()));
        EXPECT_NEAR(TurningOf(static_cast<std::size_t>(steps), settings.field), turned,
                    0.5 * std::numbers::pi / 180);
    }
}
