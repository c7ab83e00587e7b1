// The measuring screen as the front ends draw and move it: its line and
// marks, its grip, the keys' steps and a drag, at the picture's edges too.

#include "view/measuring_screen.h"

#include <gtest/gtest.h>

using namespace quorastel;
using namespace quorastel::measuringscreen;

namespace {

ScreenCrossings CrossingsAt(std::array<std::optional<int>, kParticleCount> at)
{
    ScreenCrossings crossings;
    crossings.at = at;
    return crossings;
}

} // namespace

// The line across the whole picture, then a mark across it at each path's
// crossing, seven pixels long and cut to the picture; a path that does not
// cross has none.
TEST(MeasuringScreen, LineAndMarks)
{
    const std::vector<design::Fill> row = ScreenFills(
        {ScreenOrientation::Horizontal, 361}, CrossingsAt({285, 285, 286, std::nullopt, 286}));
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[0], (design::Fill{{0, 361, 720, 1}, kLineColour}));
    EXPECT_EQ(row[1], (design::Fill{{285, 358, 1, 7}, kMarkColour}));
    EXPECT_EQ(row[3], (design::Fill{{286, 358, 1, 7}, kMarkColour}));

    const std::vector<design::Fill> column =
        ScreenFills({ScreenOrientation::Vertical, 200}, CrossingsAt({421, {}, {}, {}, 435}));
    ASSERT_EQ(column.size(), 3u);
    EXPECT_EQ(column[0], (design::Fill{{200, 0, 1, 570}, kLineColour}));
    EXPECT_EQ(column[2], (design::Fill{{197, 435, 7, 1}, kMarkColour}));

    // On the picture's first row, the marks start there.
    const std::vector<design::Fill> top =
        ScreenFills({ScreenOrientation::Horizontal, 1}, CrossingsAt({10, {}, {}, {}, {}}));
    EXPECT_EQ(top[1].box, (design::Box{10, 0, 1, 5}));
}

// The grip is the line's length and reaches past the marks on both sides.
TEST(MeasuringScreen, GripRoundTheLine)
{
    EXPECT_EQ(GripBox({ScreenOrientation::Horizontal, 361}), (design::Box{0, 357, 720, 9}));
    EXPECT_EQ(GripBox({ScreenOrientation::Vertical, 0}), (design::Box{-4, 0, 9, 570}));
}

TEST(MeasuringScreen, KeysAndDragsStayInThePicture)
{
    struct Case
    {
        Screen from;
        ScreenMove move;
        int line;
    };
    const Case cases[] = {
        {{ScreenOrientation::Horizontal, 361}, ScreenMove::Back, 360},
        {{ScreenOrientation::Horizontal, 361}, ScreenMove::Forward, 362},
        {{ScreenOrientation::Horizontal, 361}, ScreenMove::PageBack, 351},
        {{ScreenOrientation::Horizontal, 5}, ScreenMove::PageBack, 0},
        {{ScreenOrientation::Horizontal, 0}, ScreenMove::Back, 0},
        {{ScreenOrientation::Horizontal, 565}, ScreenMove::PageForward, 569},
        {{ScreenOrientation::Horizontal, 100}, ScreenMove::Last, 569},
        {{ScreenOrientation::Vertical, 100}, ScreenMove::Last, 719},
        {{ScreenOrientation::Vertical, 719}, ScreenMove::Forward, 719},
        {{ScreenOrientation::Vertical, 100}, ScreenMove::First, 0},
    };
    for (const Case &step : cases) {
        SCOPED_TRACE(step.from.line);
        const Screen moved = Moved(step.from, step.move);
        EXPECT_EQ(moved.line, step.line);
        EXPECT_EQ(moved.orientation, step.from.orientation);
    }
    const Screen row{ScreenOrientation::Horizontal, 400};
    EXPECT_EQ(DraggedTo(row, 500, 358).line, 358);
    EXPECT_EQ(DraggedTo(row, 500, -20).line, 0);
    EXPECT_EQ(DraggedTo(row, 500, 900).line, 569);
    EXPECT_EQ(DraggedTo({ScreenOrientation::Vertical, 200}, 470, 10).line, 470);
}
