// The boxes of the window's words: the design's for German, grown where a
// language needs more room, never over the panel's edge or another word.

#include "texts/text_boxes.h"

#include <gtest/gtest.h>

using namespace quorastel;

namespace {

constexpr std::size_t Index(Slider slider)
{
    return static_cast<std::size_t>(slider);
}

constexpr std::size_t Index(Command command)
{
    return static_cast<std::size_t>(command);
}

// Words that fit the design's boxes, as the German ones do.
TextWidths DesignFitting()
{
    TextWidths widths;
    widths.captions = {90, 215, 210, 140};
    widths.values = {60, 40, 60, 60};
    widths.buttons = {40, 40, 30, 55, 85};
    return widths;
}

TEST(TextBoxes, WordsThatFitKeepTheDesign)
{
    const TextBoxes designed = DesignTextBoxes();
    const TextBoxes fitted = FitTextBoxes(DesignFitting());
    EXPECT_EQ(fitted.captions, designed.captions);
    EXPECT_EQ(fitted.values, designed.values);
    EXPECT_EQ(fitted.buttons, designed.buttons);
    EXPECT_EQ(fitted.hitReadOuts, designed.hitReadOuts);
    EXPECT_EQ(fitted.hitCurvePlot, design::kPaintBox2.box);
    EXPECT_EQ(designed.captions[Index(Slider::Field)], design::kLabel1.box);
    EXPECT_EQ(designed.buttons[Index(Command::Reset)], design::kButton5.box);
}

TEST(TextBoxes, LongerCaptionsGrowRightToThePanelsEdge)
{
    TextWidths widths = DesignFitting();
    widths.captions[Index(Slider::Field)] = 130;
    widths.captions[Index(Slider::Dispersion)] = 400;
    const TextBoxes boxes = FitTextBoxes(widths);
    EXPECT_EQ(boxes.captions[Index(Slider::Field)], (design::Box{16, 40, 130, 16}));
    // No further than the panel allows; the front end sets it smaller.
    EXPECT_EQ(boxes.captions[Index(Slider::Dispersion)], (design::Box{16, 104, 233, 16}));
}

TEST(TextBoxes, LongerValuesGrowLeftKeepingTheirRightEdge)
{
    TextWidths widths = DesignFitting();
    widths.values[Index(Slider::Field)] = 130;
    const TextBoxes boxes = FitTextBoxes(widths);
    EXPECT_EQ(boxes.values[Index(Slider::Field)], (design::Box{119, 80, 130, 16}));
}

// The target's caption and value share a row while their words do not
// meet; otherwise the value goes below, right of the vertical slider.
TEST(TextBoxes, TheTargetsValueLeavesACrowdedRow)
{
    TextWidths widths = DesignFitting();
    widths.captions[Index(Slider::TargetTop)] = 150;
    widths.values[Index(Slider::TargetTop)] = 75; // words from 174: 8 clear of the caption
    EXPECT_EQ(FitTextBoxes(widths).values[Index(Slider::TargetTop)].top, 248);

    widths.values[Index(Slider::TargetTop)] = 76;
    EXPECT_EQ(FitTextBoxes(widths).values[Index(Slider::TargetTop)],
              (design::Box{149, 272, 100, 16}));

    widths.captions[Index(Slider::TargetTop)] = 200;
    widths.values[Index(Slider::TargetTop)] = 230;
    EXPECT_EQ(FitTextBoxes(widths).values[Index(Slider::TargetTop)],
              (design::Box{60, 272, 189, 16}));
}

TEST(TextBoxes, TheButtonRowGrowsLeftFromItsRightEnd)
{
    TextWidths widths = DesignFitting();
    widths.buttons[Index(Command::End)] = 100 - 2 * kButtonMargin;
    widths.buttons[Index(Command::Reset)] = 140 - 2 * kButtonMargin;
    const TextBoxes boxes = FitTextBoxes(widths);
    EXPECT_EQ(boxes.buttons[Index(Command::Info)], (design::Box{872, 24, 83, 25}));
    EXPECT_EQ(boxes.buttons[Index(Command::End)], (design::Box{759, 24, 100, 25}));
    EXPECT_EQ(boxes.buttons[Index(Command::Start)], (design::Box{663, 24, 83, 25}));
    EXPECT_EQ(boxes.buttons[Index(Command::Reset)], (design::Box{510, 24, 140, 25}));
}

// The hits' plot keeps its gap to the row of buttons, moving left ahead of
// it; the read-outs keep theirs to the plot and give up what it takes.
TEST(TextBoxes, TheHitsGiveWayToTheButtons)
{
    TextWidths widths = DesignFitting();
    widths.buttons[Index(Command::Reset)] = 110 - 2 * kButtonMargin; // 13 pixels wider
    const TextBoxes near = FitTextBoxes(widths);
    EXPECT_EQ(near.buttons[Index(Command::Reset)].left, 557);
    EXPECT_EQ(near.hitCurvePlot, (design::Box{219, 4, 330, 73}));
    EXPECT_EQ(near.hitReadOuts[0], (design::Box{12, 8, 199, 30}));
    EXPECT_EQ(near.hitReadOuts[1], (design::Box{12, 42, 199, 30}));

    widths.buttons[Index(Command::Reset)] = 90 - 2 * kButtonMargin; // narrower: all as designed
    const TextBoxes narrower = FitTextBoxes(widths);
    EXPECT_EQ(narrower.hitCurvePlot, design::kPaintBox2.box);
    EXPECT_EQ(narrower.hitReadOuts[0], design::kLabel10.box);
}

// Button6 keeps its right edge and grows to the left, no further than
// beside Zurück, however wide Zurück has grown.
TEST(TextBoxes, TheSecondInfoPagesButtonGrowsLeftBesideZurueck)
{
    const design::Box back = design::kButton4.box; // 456 to 539
    EXPECT_EQ(SecondInfoPageButtonBox(154, back), design::kButton6.box);
    EXPECT_EQ(SecondInfoPageButtonBox(200, back), (design::Box{757, 616, 212, 25}));
    // Zurück ends at 539, the gap between buttons is 13: from 552 at most.
    EXPECT_EQ(SecondInfoPageButtonBox(600, back), (design::Box{552, 616, 417, 25}));
    const design::Box wideBack{400, 616, 300, 25}; // ends at 700
    EXPECT_EQ(SecondInfoPageButtonBox(600, wideBack).left, 713);
}

TEST(TextBoxes, ZurueckStaysCentred)
{
    TextWidths widths = DesignFitting();
    widths.buttons[Index(Command::Back)] = 121 - 2 * kButtonMargin;
    const design::Box back = FitTextBoxes(widths).buttons[Index(Command::Back)];
    EXPECT_EQ(back, (design::Box{437, 616, 121, 25}));
    EXPECT_NEAR(back.left + back.width / 2.0, 456 + 83 / 2.0, 0.5);
}

} // namespace
