// The measuring screen: where the five paths cross a row or a column, the
// last time they do, and how wide the beam is there.

#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "sim/screen_crossings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quorastel;

namespace {

constexpr ScreenOrientation kRow = ScreenOrientation::Horizontal;
constexpr ScreenOrientation kColumn = ScreenOrientation::Vertical;

using Crossings = std::array<std::optional<int>, kParticleCount>;

// The sliders' positions and the target's top row.
struct Positions
{
    int field, dispersion, divergence, targetTop;
};

Trajectory PathThrough(std::vector<PixelPoint> points)
{
    Trajectory path;
    path.points = std::move(points);
    return path;
}

} // namespace

TEST(ScreenCrossings, WhereTheBeamCrossesAScreenOverTheMagnets)
{
    const struct
    {
        const char *what;
        Positions settings;
        Screen screen;
        Crossings at;
        std::optional<int> width;
    } cases[] = {
        // Without a field the paths are straight: particle I runs at the
        // slope vy / vx = (I - 3) c / (3 + (I - 3) b) from pixel (100, 428),
        // so at column 719, 619 pixels on, particle 1 lies 619 * 0.4 / 2.52 =
        // 98.3 rows below row 428 and particle 5 619 * 0.4 / 3.48 = 71.1
        // rows above it.
        {"straight paths fanning out, down a column",
         {0, 240, 200, 492},
         {kColumn, 719},
         {526, 473, 428, 390, 357},
         170},
        // The widest dispersion crosses again 2 pixels wide on row 361, and
        // reaches the start-up target's first row spread over 41 columns,
        // the spot's width.
        {"the dispersed beam's focus",
         {2011, 240, 0, 492},
         {kRow, 361},
         {285, 286, 286, 285, 285},
         2},
        {"the dispersed beam at the target's first row",
         {2011, 240, 0, 492},
         {kRow, 493},
         {262, 275, 286, 294, 302},
         41},
        // Row 428 is the beam's own before the magnet: the crossing that
        // counts is the last, on the way down to the target.
        {"the beam's starting row, crossed on the way down",
         {2011, 240, 0, 492},
         {kRow, 428},
         {273, 281, 286, 290, 293},
         21},
        // With the target at the top the paths end there, before they come
        // down through row 361: their last crossing of it is on the way up,
        // right of the centre.
        {"a row below a raised target",
         {2011, 240, 0, 247},
         {kRow, 361},
         {586, 592, 599, 605, 611},
         26},
        // With the widest divergence the outer two miss the target; all
        // five still crossed the row below the upper-left sector.
        {"the divergent beam below the last sector",
         {2011, 0, 200, 492},
         {kRow, 257},
         {294, 289, 286, 287, 293},
         9},
        {"five twins in one pixel",
         {2011, 0, 0, 492},
         {kColumn, 600},
         {159, 159, 159, 159, 159},
         1},
        // Below the target nothing arrives.
        {"a row below the target", {2011, 0, 0, 492}, {kRow, 520}, {}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Positions &at = c.settings;
        const BeamRun run =
            RunBeam(SettingsAt(at.field, at.dispersion, at.divergence, at.targetTop),
                    BuiltinFieldPicture());
        const ScreenCrossings crossings = CrossingsOf(run, c.screen);
        EXPECT_EQ(crossings.at, c.at);
        EXPECT_EQ(crossings.width, c.width);
        EXPECT_EQ(crossings.count, c.width ? kParticleCount : 0);
        for (int i = 0; i < kParticleCount; ++i)
            EXPECT_EQ(CrossingOf(run[i], c.screen), c.at[i]) << "particle " << i + 1;
    }
}

TEST(ScreenCrossings, TheLastArrivalOnTheLineCounts)
{
    const Screen row{kRow, 10};
    const struct
    {
        const char *what;
        std::vector<PixelPoint> points;
        Screen screen;
        std::optional<int> at;
    } cases[] = {
        {"up through the row, then down through it again",
         {{1, 12}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 9}, {7, 10}, {8, 11}},
         row,
         7},
        {"along the row: where it came onto it",
         {{1, 11}, {2, 10}, {3, 10}, {4, 10}, {5, 11}},
         row,
         2},
        {"touching the row and turning back", {{1, 12}, {2, 11}, {3, 10}, {4, 11}}, row, 3},
        {"starting on it and leaving it", {{4, 10}, {5, 11}, {6, 12}}, row, 4},
        {"never reaching it", {{1, 12}, {2, 11}, {3, 11}}, row, std::nullopt},
        // A step that leaps over the line from row 13 to row 8: it crosses
        // row 10 three fifths of the way from column 20 to column 30.
        {"leaping over it", {{10, 14}, {20, 13}, {30, 8}}, row, 26},
        // A quarter of the way from row 50 to row 60 is 52.5: a tie, which
        // goes to the even row, as every pixel of a path does.
        {"leaping over a column", {{20, 50}, {24, 60}}, Screen{kColumn, 21}, 52},
        {"down a column", {{19, 40}, {20, 41}, {21, 42}, {22, 43}}, Screen{kColumn, 21}, 42},
        {"no points", {}, row, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CrossingOf(PathThrough(c.points), c.screen), c.at);
    }
}

TEST(ScreenCrossings, TheWidthIsMeasuredOverThePathsThatCross)
{
    BeamRun run;
    const int columns[kParticleCount] = {300, 280, 290, 400, 310};
    for (int i = 0; i < kParticleCount; ++i)
        run[i].points = {{columns[i], 9}, {columns[i], 10}};
    run[3].points = {{400, 9}}; // stops above the row
    const ScreenCrossings crossings = CrossingsOf(run, {kRow, 10});
    EXPECT_EQ(crossings.count, 4);
    EXPECT_EQ(crossings.at[3], std::nullopt);
    EXPECT_EQ(crossings.width, 310 - 280 + 1);
}
