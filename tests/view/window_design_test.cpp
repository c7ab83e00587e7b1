// The window's design against the window's own numbers: every control's
// parent, box, font and colours in creation order, the sliders' ranges, the
// keys, the keyboard order and the layout's size. Both front ends are built
// from this design, so a wrong number here is wrong in both.

#include "view/window_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace quorastel;
using namespace quorastel::design;

namespace {

constexpr Colour kPanel = Rgb(60, 60, 60);
constexpr Colour kBlack = Rgb(0, 0, 0);

struct ControlCase
{
    std::string_view name;
    ControlKind kind;
    std::string_view parent;
    Box box;
    Font font;
    std::optional<Colour> fill;
    std::optional<Colour> ink;
};

constexpr Font kPlain{11, false};
constexpr Font kLabel{13, false};
constexpr Font kBold{13, true};
constexpr Font kLarge{22, true};
constexpr std::nullopt_t kNone = std::nullopt;

// In creation order. Label6 to Label11, Button5, PaintBox2 and PaintBox3
// are the window's additions: each slider's value, Zurücksetzen left of
// Start, the hits with their plot left of it, and the legend of the paths'
// colours by speed; so are Button7 to Button9, ComboBox2, Label15, Label16
// and PaintBox4, the beam in motion's controls.
const ControlCase kDesigned[] = {
    {"Image1", ControlKind::Image, "Form1", {8, 8, 720, 570}, kPlain, kNone, kNone},
    {"PaintBox1", ControlKind::PaintBox, "Form1", {8, 8, 720, 570}, kPlain, kNone, kNone},
    {"Shape1", ControlKind::Shape, "Form1", {246, 500, 97, 12}, kPlain, Rgb(64, 128, 128), kBlack},
    {"Label5", ControlKind::ReadOut, "Form1", {28, 448, 104, 16}, kLabel, kWhite, kBlack},
    {"PaintBox3", ControlKind::SpeedLegend, "Form1", {20, 20, 196, 20}, kLabel, kNone, kNone},
    {"Panel1", ControlKind::Panel, "Form1", {736, 8, 265, 569}, kPlain, kPanel, kNone},
    {"Label1", ControlKind::Caption, "Panel1", {16, 40, 92, 16}, kBold, kNone, kWhite},
    {"Label2", ControlKind::Caption, "Panel1", {16, 104, 220, 16}, kBold, kNone, kWhite},
    {"Label3", ControlKind::Caption, "Panel1", {16, 168, 217, 16}, kBold, kNone, kWhite},
    {"Label4", ControlKind::Caption, "Panel1", {16, 248, 145, 16}, kBold, kNone, kWhite},
    {"ScrollBar1", ControlKind::ScrollBar, "Panel1", {16, 64, 233, 12}, kPlain, kNone, kNone},
    {"ScrollBar2", ControlKind::ScrollBar, "Panel1", {16, 128, 233, 12}, kPlain, kNone, kNone},
    {"ScrollBar4", ControlKind::ScrollBar, "Panel1", {16, 192, 233, 12}, kPlain, kNone, kNone},
    {"ScrollBar3", ControlKind::ScrollBar, "Panel1", {40, 272, 12, 265}, kPlain, kNone, kNone},
    {"Label6", ControlKind::ValueLabel, "Panel1", {149, 80, 100, 16}, kLabel, kNone, kWhite},
    {"Label7", ControlKind::ValueLabel, "Panel1", {109, 144, 140, 16}, kLabel, kNone, kWhite},
    {"Label8", ControlKind::ValueLabel, "Panel1", {149, 208, 100, 16}, kLabel, kNone, kWhite},
    {"Label9", ControlKind::ValueLabel, "Panel1", {149, 248, 100, 16}, kLabel, kNone, kWhite},
    {"Button7", ControlKind::Button, "Panel1", {64, 280, 193, 25}, kBold, kNone, kNone},
    {"Button8", ControlKind::Button, "Panel1", {64, 325, 94, 25}, {12, true}, kNone, kNone},
    {"Button9", ControlKind::Button, "Panel1", {163, 325, 94, 25}, {12, true}, kNone, kNone},
    {"Label16", ControlKind::Caption, "Panel1", {64, 374, 56, 16}, kBold, kNone, kWhite},
    {"ComboBox2", ControlKind::ComboBox, "Panel1", {124, 370, 133, 24}, kLabel, kNone, kNone},
    {"Label15", ControlKind::Caption, "Panel1", {64, 412, 193, 16}, kBold, kNone, kWhite},
    {"PaintBox4", ControlKind::FlightTimes, "Panel1", {64, 436, 193, 100}, kLabel, kNone, kWhite},
    {"Panel2", ControlKind::Panel, "Form1", {8, 584, 993, 81}, kBold, kPanel, kBlack},
    {"Button1", ControlKind::Button, "Panel2", {680, 24, 83, 25}, kBold, kNone, kNone},
    {"Button3", ControlKind::Button, "Panel2", {776, 24, 83, 25}, kBold, kNone, kNone},
    {"Button2", ControlKind::Button, "Panel2", {872, 24, 83, 25}, kBold, kNone, kNone},
    {"Button5", ControlKind::Button, "Panel2", {570, 24, 97, 25}, kBold, kNone, kNone},
    {"Label10", ControlKind::HitReadOut, "Panel2", {12, 8, 212, 30}, kLarge, kNone, kWhite},
    {"Label11", ControlKind::HitReadOut, "Panel2", {12, 42, 212, 30}, kLarge, kNone, kWhite},
    {"PaintBox2", ControlKind::HitCurvePlot, "Panel2", {232, 4, 330, 73}, kPlain, kNone, kNone},
    {"Panel4", ControlKind::Panel, "Form1", {1009, 8, 260, 657}, kPlain, kPanel, kNone},
    {"Panel3", ControlKind::Panel, "Form1", {8, 8, 993, 657}, kPlain, kPanel, kNone},
    {"Image2", ControlKind::Image, "Panel3", {3, 16, 988, 577}, kPlain, kNone, kNone},
    {"Button4", ControlKind::Button, "Panel3", {456, 616, 83, 25}, kBold, kNone, kNone},
    {"Button6", ControlKind::Button, "Panel3", {797, 616, 172, 25}, kBold, kNone, kNone},
};

const Control &Designed(std::string_view name)
{
    const auto found =
        std::find_if(kControls.begin(), kControls.end(),
                     [name](const Control &control) { return control.name == name; });
    if (found == kControls.end())
        throw std::invalid_argument(std::string(name) + " is not designed");
    return *found;
}

} // namespace

TEST(WindowDesign, EveryControlInItsPlaceFontAndColours)
{
    ASSERT_EQ(kControls.size(), std::size(kDesigned));
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const Control &control = kControls[i];
        const ControlCase &expected = kDesigned[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(control.name, expected.name);
        EXPECT_EQ(control.kind, expected.kind);
        EXPECT_EQ(control.parent, expected.parent);
        EXPECT_EQ(control.box, expected.box);
        EXPECT_EQ(control.font, expected.font);
        EXPECT_EQ(control.fill, expected.fill);
        EXPECT_EQ(control.ink, expected.ink);
        EXPECT_EQ(control.hiddenAtStart, expected.name == "Panel3" || expected.name == "Panel4" ||
                                             expected.name == "PaintBox3");
    }
}

TEST(WindowDesign, TheWindowItself)
{
    EXPECT_EQ(kWindowBounds, (Box{175, 150, 1097, 797}));
    EXPECT_EQ(kWindowColour, Rgb(65, 65, 65));
    EXPECT_EQ(kWindowColour, 4276545u); // the colour value as the platform gives it
    EXPECT_EQ(kPanelColour, 3947580u);
    EXPECT_EQ(kTargetFill, 8421440u);
    EXPECT_EQ(kWindowFont, kPlain);
    EXPECT_EQ(kFontFamilies.front(), "MS Sans Serif");
}

// The picture and the panels take 1001 x 665 pixels from the client
// area's corner; the info page covers exactly their union, and the paths'
// surface lies exactly over the picture. The side panel, while it shows,
// adds its width and the margin before it.
TEST(WindowDesign, TheLayoutsExtent)
{
    EXPECT_EQ(kLayoutExtent, (Size{1001, 665}));
    EXPECT_EQ(kLayoutExtentWithSidePanel, (Size{1269, 665}));
    EXPECT_EQ(kLayoutMargin, 8);
    EXPECT_EQ(kPaintBox1.box, kImage1.box);
    const Box info = kPanel3.box;
    EXPECT_EQ(info.left + info.width, kLayoutExtent.width);
    EXPECT_EQ(info.top + info.height, kLayoutExtent.height);
    for (const Control *covered : {&kImage1, &kPanel1, &kPanel2}) {
        SCOPED_TRACE(covered->name);
        EXPECT_GE(covered->box.left, info.left);
        EXPECT_GE(covered->box.top, info.top);
    }
}

// The hits and their plot take the free part of the button panel: inside
// it, clear of its bevel and of one another, left of the first button.
TEST(WindowDesign, TheHitsLeftOfTheButtons)
{
    const Box panel = kPanel2.box;
    const int firstButton = kButton5.box.left;
    const Control *measures[] = {&kLabel10, &kLabel11, &kPaintBox2};
    for (const Control *measure : measures) {
        SCOPED_TRACE(measure->name);
        const Box box = measure->box;
        EXPECT_GE(box.left, 1);
        EXPECT_GE(box.top, 1);
        EXPECT_LE(box.top + box.height, panel.height - 1);
        EXPECT_LT(box.left + box.width, firstButton);
    }
    const auto apart = [](const Box &a, const Box &b) {
        return a.left + a.width <= b.left || b.left + b.width <= a.left ||
               a.top + a.height <= b.top || b.top + b.height <= a.top;
    };
    EXPECT_TRUE(apart(kLabel10.box, kLabel11.box));
    EXPECT_TRUE(apart(kLabel10.box, kPaintBox2.box));
    EXPECT_TRUE(apart(kLabel11.box, kPaintBox2.box));
}

TEST(WindowDesign, SlidersWithTheirRangesCaptionsAndValues)
{
    struct SliderCase
    {
        std::string_view scrollBar, caption, value;
        Slider slider;
        Orientation orientation;
        SliderRange range;
    };
    const SliderCase cases[] = {
        {"ScrollBar1",
         "Label1",
         "Label6",
         Slider::Field,
         Orientation::Horizontal,
         {0, 3600, 2011, 1, 10}},
        {"ScrollBar2",
         "Label2",
         "Label7",
         Slider::Dispersion,
         Orientation::Horizontal,
         {0, 240, 0, 3, 3}},
        {"ScrollBar4",
         "Label3",
         "Label8",
         Slider::Divergence,
         Orientation::Horizontal,
         {0, 200, 0, 1, 1}},
        {"ScrollBar3",
         "Label4",
         "Label9",
         Slider::TargetTop,
         Orientation::Vertical,
         {255, 560, 500, 1, 1}},
    };
    for (const SliderCase &c : cases) {
        SCOPED_TRACE(c.scrollBar);
        const Control &bar = Designed(c.scrollBar);
        EXPECT_EQ(bar.slider, c.slider);
        EXPECT_EQ(bar.orientation, c.orientation);
        EXPECT_EQ(Designed(c.caption).slider, c.slider);
        EXPECT_EQ(Designed(c.value).slider, c.slider);
        const SliderRange range = RangeOf(c.slider);
        EXPECT_EQ(range.minimum, c.range.minimum);
        EXPECT_EQ(range.maximum, c.range.maximum);
        EXPECT_EQ(range.startup, c.range.startup);
        EXPECT_EQ(range.smallChange, c.range.smallChange);
        EXPECT_EQ(range.largeChange, c.range.largeChange);
    }
    // The target stands where its slider starts.
    EXPECT_EQ(kShape1.box.top, RangeOf(Slider::TargetTop).startup);
}

TEST(WindowDesign, ButtonsWithTheirCommandsAndKeys)
{
    struct ButtonCase
    {
        std::string_view button;
        Command command;
        bool control;
        std::string_view key;
        bool windowWide;
    };
    const ButtonCase cases[] = {
        {"Button1", Command::Start, false, "F5", false},
        {"Button3", Command::End, true, "Q", true}, // also on the info page
        {"Button2", Command::Info, false, "F1", false},
        {"Button5", Command::Reset, true, "0", false},
        {"Button4", Command::Back, false, "Escape", false},
        {"Button6", Command::SecondInfoPage, false, "PageDown", false},
    };
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ((c.button == "Button6" ? kButton6 : Designed(c.button)).command, c.command);
        const KeyStroke key = KeyOf(c.command);
        EXPECT_EQ(key.control, c.control);
        EXPECT_EQ(key.key, c.key);
        EXPECT_EQ(key.windowWide, c.windowWide);
    }
}

// The beam in motion's controls take the slider panel's free part: right of
// the target's slider, below its caption and value, inside the panel,
// clear of one another; the buttons' rows and the speed's a finger (44
// pixels) apart from middle to middle, and only what takes no input beside
// the target slider's middle, where a finger on it reaches.
TEST(WindowDesign, TheMotionsControlsStandInTheSliderPanelsFreePart)
{
    const Control *motion[] = {&kButton7,   &kButton8, &kButton9,  &kLabel16,
                               &kComboBox2, &kLabel15, &kPaintBox4};
    const Box slider = kScrollBar3.box;
    const auto apart = [](const Box &a, const Box &b) {
        return a.left + a.width <= b.left || b.left + b.width <= a.left ||
               a.top + a.height <= b.top || b.top + b.height <= a.top;
    };
    for (const Control *control : motion) {
        SCOPED_TRACE(control->name);
        const Box box = control->box;
        EXPECT_EQ(control->parent, "Panel1");
        EXPECT_GT(box.left, slider.left + slider.width);
        EXPECT_GE(box.top, kLabel4.box.top + kLabel4.box.height);
        EXPECT_LE(box.left + box.width, kPanel1.box.width - 8);
        EXPECT_LE(box.top + box.height, kPanel1.box.height - 8);
        for (const Control *other : motion)
            EXPECT_TRUE(other == control || apart(box, other->box)) << other->name;
        const int middle = slider.top + slider.height / 2;
        const bool nearTheSlidersMiddle = box.left < slider.left + slider.width / 2 + 22 &&
                                          box.top < middle + 22 &&
                                          box.top + box.height > middle - 22;
        const bool takesInput =
            control->kind == ControlKind::Button || control->kind == ControlKind::ComboBox;
        EXPECT_FALSE(nearTheSlidersMiddle && takesInput);
    }
    const auto middle = [](const Control &control) {
        return control.box.top + control.box.height / 2;
    };
    EXPECT_GE(middle(kButton8) - middle(kButton7), 44);
    EXPECT_GE(middle(kComboBox2) - middle(kButton8), 44);
    EXPECT_EQ(kButton8.box.top, kButton9.box.top);
    EXPECT_EQ(kButton7.motion, MotionCommand::PlayOrPause);
    EXPECT_EQ(kButton8.motion, MotionCommand::StepBack);
    EXPECT_EQ(kButton9.motion, MotionCommand::StepForward);
    EXPECT_EQ(kComboBox2.motion, MotionCommand::Speed);
    EXPECT_EQ(KeyOf(MotionCommand::PlayOrPause)->key, "Space");
    EXPECT_EQ(KeyOf(MotionCommand::StepBack)->key, ",");
    EXPECT_EQ(KeyOf(MotionCommand::StepForward)->key, ".");
    EXPECT_FALSE(KeyOf(MotionCommand::Speed));
}

// The way to the info page's second page: on the info page's free row
// under its picture, right of Zurück, clear of both; its right edge in line
// with the picture's text (column 966 of the picture at 3 in the panel).
TEST(WindowDesign, TheSecondInfoPagesButtonStandsInFreeSpace)
{
    EXPECT_EQ(kControls.back().name, "Button6");
    EXPECT_EQ(kButton6.kind, ControlKind::Button);
    EXPECT_EQ(kButton6.parent, "Panel3");
    EXPECT_EQ(kButton6.box, (Box{797, 616, 172, 25}));
    EXPECT_EQ(kButton6.font, kBold);
    EXPECT_FALSE(kButton6.hiddenAtStart);
    const Box &panel = kPanel3.box;
    const Box &picture = kImage2.box;
    const Box &back = kButton4.box;
    EXPECT_GE(kButton6.box.top, picture.top + picture.height);
    EXPECT_GT(kButton6.box.left, back.left + back.width);
    EXPECT_EQ(kButton6.box.top, back.top);
    EXPECT_LE(kButton6.box.left + kButton6.box.width, panel.width);
    EXPECT_LE(kButton6.box.top + kButton6.box.height, panel.height);
    EXPECT_EQ(kButton6.box.left + kButton6.box.width, picture.left + 966);
}

TEST(WindowDesign, KeyboardOrder)
{
    const std::vector<std::string_view> order(kKeyboardOrder.begin(), kKeyboardOrder.end());
    EXPECT_EQ(order, (std::vector<std::string_view>{"ScrollBar1", "ScrollBar2", "ScrollBar4",
                                                    "ScrollBar3", "Button7", "Button8", "Button9",
                                                    "ComboBox2", "Button5", "Button1", "Button3",
                                                    "Button2", "Button4", "Button6"}));
    // Every control that takes the keyboard, once.
    for (const Control &control : kControls) {
        const bool focusable = control.kind == ControlKind::ScrollBar ||
                               control.kind == ControlKind::Button ||
                               control.kind == ControlKind::ComboBox;
        EXPECT_EQ(std::count(order.begin(), order.end(), control.name), focusable ? 1 : 0)
            << control.name;
    }
    // Within a panel, Tab goes from left to right as the controls are drawn.
    const auto control = [](std::string_view name) {
        return *std::find_if(kControls.begin(), kControls.end(),
                             [name](const Control &c) { return c.name == name; });
    };
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        const Control &here = control(order[i]);
        const Control &next = control(order[i + 1]);
        if (here.parent == next.parent && here.box.top == next.box.top) {
            EXPECT_LT(here.box.left, next.box.left) << here.name << " before " << next.name;
        }
    }
}

// The number a screen reader is given for a slider's position is the one
// that the run takes from it and its value label shows.
TEST(WindowDesign, ShownNumberIsTheSettingsNumber)
{
    const auto shown = [](Slider slider, int position) {
        const ShownNumber number = ShownNumberOf(slider);
        return static_cast<double>(position + number.offset) / number.divisor;
    };
    for (const int position : {0, 1, 240, 2011, 3600}) {
        const BeamSettings settings = SettingsFromControls(position, position, position, 500);
        EXPECT_EQ(shown(Slider::Field, position), settings.field);
        EXPECT_EQ(shown(Slider::Dispersion, position), settings.dispersion);
        EXPECT_EQ(shown(Slider::Divergence, position), settings.divergence);
    }
    for (const int position : {kTargetPositionMin, kTargetPositionStartup, kTargetPositionMax})
        EXPECT_EQ(shown(Slider::TargetTop, position),
                  SettingsFromControls(0, 0, 0, position).target.top);
}
