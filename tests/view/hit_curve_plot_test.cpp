// The plot of the hit curve: its columns and the positions a click picks,
// its bars against the curve, its labels.

#include "view/hit_curve_plot.h"

#include "tests/support/test_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace quorastel;
using quorastel::test::CurveWith;
using namespace quorastel::hitcurveplot;

namespace {

// The bars among the fills: the ones in the bars' colour `colour`.
std::vector<Fill> Bars(const std::vector<Fill> &fills, Colour colour)
{
    std::vector<Fill> bars;
    std::copy_if(fills.begin(), fills.end(), std::back_inserter(bars),
                 [colour](const Fill &fill) { return fill.colour == colour; });
    return bars;
}

} // namespace

// The ends of the range lie at the ends of the axis; every column picks a
// position of its own, and the positions between two neighbouring columns'
// picks belong to one of the two.
TEST(HitCurvePlot, ColumnsAndThePositionsThatClicksPick)
{
    EXPECT_EQ(ColumnOf(0), 0);
    EXPECT_EQ(ColumnOf(kFieldPositionMax), kColumns - 1);
    EXPECT_EQ(PositionAt(kBars.left), 0);
    EXPECT_EQ(PositionAt(kBars.left + kColumns - 1), kFieldPositionMax);
    EXPECT_EQ(PositionAt(-30), 0);
    EXPECT_EQ(PositionAt(kSize.width + 30), kFieldPositionMax);
    for (int column = 0; column < kColumns; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(ColumnOf(PositionAtColumn(column)), column);
        if (column > 0) {
            EXPECT_GT(PositionAtColumn(column), PositionAtColumn(column - 1));
        }
    }
    for (int position = 1; position <= kFieldPositionMax; ++position) {
        const int step = ColumnOf(position) - ColumnOf(position - 1);
        ASSERT_TRUE(step == 0 || step == 1) << position;
    }
}

// A bar as high as the most hits among its column's positions, so that a
// single position that hits shows; neighbouring columns of one height are
// one rectangle; pending bars are grey.
TEST(HitCurvePlot, BarsShowTheMostHitsOfTheirColumns)
{
    const std::vector<HitMask> curve = CurveWith({
        {{1641, 2809}, kAllHit},
        {{2811, 2811}, ParticleBit(2)},
        {{3300, 3350}, ParticleBit(0) | ParticleBit(4)},
    });
    const std::vector<Fill> bars = Bars(PlotFills(curve, CurveState::Current), kBar);
    const int bottom = kBars.top + kBars.height;
    // 2,811 shares its column with 2,809, where all five hit.
    EXPECT_EQ(ColumnOf(2811), ColumnOf(2809));
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].box, (design::Box{kBars.left + ColumnOf(1641), kBars.top,
                                        ColumnOf(2809) - ColumnOf(1641) + 1, kBars.height}));
    EXPECT_EQ(bars[1].box, (design::Box{kBars.left + ColumnOf(3300), bottom - 2 * kHitHeight,
                                        ColumnOf(3350) - ColumnOf(3300) + 1, 2 * kHitHeight}));

    const std::vector<HitMask> lone = CurveWith({{{1000, 1000}, ParticleBit(2)}});
    const std::vector<Fill> loneBars = Bars(PlotFills(lone, CurveState::Current), kBar);
    ASSERT_EQ(loneBars.size(), 1u);
    EXPECT_EQ(loneBars[0].box,
              (design::Box{kBars.left + ColumnOf(1000), bottom - kHitHeight, 1, kHitHeight}));

    const std::vector<Fill> pending = PlotFills(curve, CurveState::Pending);
    EXPECT_TRUE(Bars(pending, kBar).empty());
    EXPECT_EQ(Bars(pending, kPendingBar).size(), 2u);
    // Without a curve, the ground and the axes only; both within the plot.
    const std::vector<Fill> bare = PlotFills({}, CurveState::Current);
    EXPECT_TRUE(Bars(bare, kBar).empty());
    for (const Fill &fill : PlotFills(curve, CurveState::Current)) {
        EXPECT_GE(fill.box.left, 0);
        EXPECT_LE(fill.box.left + fill.box.width, kSize.width);
        EXPECT_GE(fill.box.top, 0);
        EXPECT_LE(fill.box.top + fill.box.height, kSize.height);
    }
}

TEST(HitCurvePlot, MarkerStandsOnItsPositionsColumn)
{
    for (const int position : {0, 2011, kFieldPositionMax}) {
        SCOPED_TRACE(position);
        const std::vector<Fill> marker = MarkerFills(position);
        ASSERT_FALSE(marker.empty());
        EXPECT_EQ(marker[0].box,
                  (design::Box{kBars.left + ColumnOf(position), kBars.top, 1, kBars.height}));
        for (const Fill &fill : marker) {
            EXPECT_EQ(fill.colour, kMarker);
            EXPECT_GE(fill.box.left, 0);
            EXPECT_LE(fill.box.left + fill.box.width, kSize.width);
        }
    }
}

// Every label in the plot, and the field ticks' labels under their ticks.
TEST(HitCurvePlot, LabelsInThePlot)
{
    for (const LabelPlace &place : kLabels) {
        SCOPED_TRACE(static_cast<int>(place.label));
        EXPECT_GE(place.box.left, 0);
        EXPECT_LE(place.box.left + place.box.width, kSize.width);
        EXPECT_GE(place.box.top, 0);
        EXPECT_LE(place.box.top + place.box.height, kSize.height);
        if (place.label >= Label::FieldTick0 && place.label <= Label::FieldTick3) {
            EXPECT_EQ(place.box.left + place.box.width / 2, TickX(TickField(place.label)));
        }
    }
}

// Where hits come only after a loop, the part of a bar above the column's
// most clean hits is orange, hatched on every other row; a column whose
// tallest hits are clean stays blue, as does the whole curve without loops.
TEST(HitCurvePlot, HitsAfterALoopAreHatched)
{
    const std::vector<HitMask> curve = CurveWith({
        {{1641, 2809}, kAllHit},
        {{3143, 3153}, kAllHit},
        {{3300, 3300}, ParticleBit(1) | ParticleBit(2)},
    });
    // All five looped at 3,143 to 3,153; at 3,300 one of the two.
    const std::vector<HitMask> loops =
        CurveWith({{{3143, 3153}, kAllHit}, {{3300, 3300}, ParticleBit(2)}});
    const std::vector<Fill> fills = PlotFills(curve, CurveState::Current, loops);
    const int bottom = kBars.top + kBars.height;

    const std::vector<Fill> orange = Bars(fills, kLoopBar);
    ASSERT_EQ(orange.size(), 2u);
    EXPECT_EQ(orange[0].box, (design::Box{kBars.left + ColumnOf(3143), kBars.top,
                                          ColumnOf(3153) - ColumnOf(3143) + 1, kBars.height}));
    // One clean hit at 3,300: the second hit's height hatched above it.
    EXPECT_EQ(orange[1].box,
              (design::Box{kBars.left + ColumnOf(3300), bottom - 2 * kHitHeight, 1, kHitHeight}));
    // The hatching: every other row of the orange.
    int rows = 0;
    for (const Fill &fill : fills) {
        if (fill.colour != kLoopHatch || fill.box.height != 1 || fill.box.top < kBars.top)
            continue;
        if (fill.box.left == kBars.left + ColumnOf(3143)) {
            EXPECT_EQ((fill.box.top - kBars.top) % 2, 1);
            ++rows;
        }
    }
    EXPECT_EQ(rows, kBars.height / 2);
    // The bars under them are the usual ones; without loops, none orange.
    EXPECT_EQ(Bars(fills, kBar).size(), Bars(PlotFills(curve, CurveState::Current), kBar).size());
    EXPECT_TRUE(Bars(PlotFills(curve, CurveState::Current), kLoopBar).empty());
    EXPECT_TRUE(Bars(PlotFills(curve, CurveState::Pending, loops), kLoopBar).empty());
}

// The band's edges and the pointer's value stand on the caption's row, in
// the plot.
TEST(HitCurvePlot, TextsOnTheCaptionsRow)
{
    const LabelPlace &caption = kLabels[0];
    for (const TextPlace &place : {kBandEdgesPlace, kPointerPlace}) {
        EXPECT_EQ(place.box.top, caption.box.top);
        EXPECT_EQ(place.box.height, caption.box.height);
        EXPECT_GE(place.box.left, 0);
        EXPECT_LE(place.box.left + place.box.width, kSize.width);
    }
    EXPECT_EQ(kBandEdgesPlace.box.left + kBandEdgesPlace.box.width, kSize.width);
}
