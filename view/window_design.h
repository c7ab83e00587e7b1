#pragma once

// The window's design, once for every front end: its size and colours, every
// control with its parent, box, font and colours, the sliders' ranges, the
// commands' keys and the keyboard order. The Qt window builds its controls
// from it, and the browser edition is laid out and driven by it, so moving a
// control is one edit here.
//
// Boxes are in the parent's client coordinates, in pixels at 96 pixels per
// inch; the window's client area starts at (0, 0), and the picture lies
// kPictureOffset right of and below it.

#include "sim/colour.h"
#include "sim/magnet_design.h"
#include "view/controls.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace quorastel {

// The four sliders, by what they set.
enum class Slider
{
    Field,      // B, ScrollBar1
    Dispersion, // b, ScrollBar2
    Divergence, // c, ScrollBar4
    TargetTop,  // the target's height, ScrollBar3
};

// The buttons, by what they do.
enum class Command
{
    Start,          // Button1
    End,            // Button3, "Ende"
    Info,           // Button2
    Back,           // Button4, "Zurück", leaves the info page, or its second page for the first
    Reset,          // Button5, "Zurücksetzen", all sliders back to their start-up positions
    SecondInfoPage, // Button6, "Im echten Beschleuniger", the info page's second page
};

// The controls of the beam in motion (view/motion_player.h), by what they
// do: the play control, a single step back or forward, and the speed.
enum class MotionCommand
{
    PlayOrPause, // Button7, "Abspielen" or "Pause"
    StepBack,    // Button8, "Schritt zurück"
    StepForward, // Button9, "Schritt vor"
    Speed,       // ComboBox2, "langsam", "normal", "schnell"
};

// What a slider holds and how far one key moves it: an arrow key by the
// small change, Page Up and Page Down by the large change.
struct SliderRange
{
    int minimum = 0;
    int maximum = 0;
    int startup = 0; // the position at start and after a reset
    int smallChange = 1;
    int largeChange = 1;
};

constexpr SliderRange RangeOf(Slider slider)
{
    switch (slider) {
    case Slider::Field:
        return {0, kFieldPositionMax, kFieldPositionStartup, 1, 10};
    case Slider::Dispersion:
        return {0, kDispersionPositionMax, kDispersionPositionStartup, 3, 3};
    case Slider::Divergence:
        return {0, kDivergencePositionMax, kDivergencePositionStartup, 1, 1};
    case Slider::TargetTop:
        return {kTargetPositionMin, kTargetPositionMax, kTargetPositionStartup, 1, 1};
    }
    return {};
}

// How a slider's position becomes the number that its value label shows,
// (position + offset) / divisor: the field, the dispersion and the
// divergence in thousandths (SliderValue), the target's top as a picture
// row (TargetTopInPicture). A screen reader is given that number.
struct ShownNumber
{
    int offset = 0;
    int divisor = 1;
};

constexpr ShownNumber ShownNumberOf(Slider slider)
{
    return slider == Slider::TargetTop ? ShownNumber{-kPictureOffset, 1} : ShownNumber{0, 1000};
}

namespace design {

// A control's place in its parent's client area.
struct Box
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Box &, const Box &) = default;
};

struct Size
{
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size &, const Size &) = default;
};

// A rectangle to fill with a colour.
struct Fill
{
    Box box;
    Colour colour = 0;
    friend constexpr bool operator==(const Fill &, const Fill &) = default;
};

struct Font
{
    int pixelSize = 11;
    bool bold = false;
    friend constexpr bool operator==(const Font &, const Font &) = default;
};

// The faces asked for, the designed one first. Few systems have it; the
// captions are laid out for its widths, so the faces of Arial's widths come
// next, which most systems have one of. The common default sans-serif,
// DejaVu Sans, is wider and would cut the slider captions short, so its
// condensed cut comes before any fall-back of the system's.
inline constexpr std::array<std::string_view, 7> kFontFamilies{
    "MS Sans Serif", "Liberation Sans",       "Arimo", "Arial", "Helvetica",
    "Nimbus Sans",   "DejaVu Sans Condensed",
};

// A key that gives a command, on a keyboard of any layout: `key` is the
// key's name as both Qt's portable key names and the browsers' key events
// spell it ("F5", "Escape"), or the character on its cap ("Q", "0"); Page
// Down is spelt as the browsers spell it, "PageDown" (Qt's "PgDown").
struct KeyStroke
{
    bool control = false; // held with Ctrl
    std::string_view key;
    // Works wherever the window has the keyboard, also under the info page;
    // every other key works only while its button can be reached.
    bool windowWide = false;
    bool shift = false; // held with Shift; a key without it is the key alone
};

constexpr KeyStroke KeyOf(Command command)
{
    switch (command) {
    case Command::Start:
        return {false, "F5"};
    case Command::End:
        return {true, "Q", true};
    case Command::Info:
        return {false, "F1"};
    case Command::Back:
        return {false, "Escape"};
    case Command::Reset:
        return {true, "0"};
    case Command::SecondInfoPage:
        return {false, "PageDown"};
    }
    return {};
}

// Colours the paths by the particles' speed, or back to one blue: an entry
// of the picture's context menu.
inline constexpr KeyStroke kSpeedColoursKey{false, "F"};
// Shows the run in a real accelerator's units, or the model's again: the
// picture menu's "Linac-Größen".
inline constexpr KeyStroke kLinacViewKey{false, "L"};

// The beam in motion's keys: Space plays and pauses, the full stop and the
// comma step forward and back, from wherever the window has the keyboard,
// but for a focused button, which keeps Space for its own click, and the
// controls that use these keys themselves (the speed's list, a menu). The
// speed has none.
constexpr std::optional<KeyStroke> KeyOf(MotionCommand command)
{
    switch (command) {
    case MotionCommand::PlayOrPause:
        return KeyStroke{false, "Space"};
    case MotionCommand::StepBack:
        return KeyStroke{false, ","};
    case MotionCommand::StepForward:
        return KeyStroke{false, "."};
    case MotionCommand::Speed:
        break;
    }
    return std::nullopt;
}
// The keys of the picture menu's entries for a lesson: the measuring
// screen shown or hidden, and turned; a measurement taken into the record;
// the worksheet printed.
inline constexpr KeyStroke kScreenKey{false, "S"};
inline constexpr KeyStroke kTurnScreenKey{false, "S", false, true};
inline constexpr KeyStroke kTakeMeasurementKey{false, "M"};
inline constexpr KeyStroke kPrintKey{true, "P"};

// The kinds of control, as the front ends build them.
enum class ControlKind
{
    Image,        // a picture, unscaled from its top-left corner
    PaintBox,     // the transparent drawing surface for the paths
    Shape,        // the target: a filled rectangle in a one-pixel outline
    ReadOut,      // the dispersion read-out, a label that sizes itself to its text
    Panel,        // a raised panel with a 1-pixel bevel, filled with its colour
    Caption,      // a label that names a slider
    ScrollBar,    // a slider
    ValueLabel,   // a slider's value, right-aligned so that its last digit stays put
    Button,       // a push button
    HitReadOut,   // what the last run left in the target, in large type under the picture
    HitCurvePlot, // the hits along the field slider, whose field it sets when clicked
    SpeedLegend,  // which colour is which particle, while the paths are coloured by speed;
                  // it sizes itself to its words from its top-left corner
    ComboBox,     // a choice of one from a list that drops down
    FlightTimes,  // the electrons' times of flight, each in a row beside its colour
};

enum class Orientation
{
    Horizontal,
    Vertical, // its minimum at the top
};

struct Control
{
    std::string_view name; // also the page's element id
    ControlKind kind = ControlKind::Image;
    std::string_view parent; // "Form1", the window, or a panel
    Box box;
    Font font;
    std::optional<Colour> fill; // its background, or a shape's inside
    std::optional<Colour> ink;  // its text, or a shape's outline; unset: the platform's
    Orientation orientation = Orientation::Horizontal;
    std::optional<Slider> slider;   // what a scroll bar sets, a caption names, a value shows
    std::optional<Command> command; // what a button does
    // What a control of the beam in motion does: a button's or the speed's.
    std::optional<MotionCommand> motion;
    bool hiddenAtStart = false;
};

// The window itself.
inline constexpr Box kWindowBounds{175, 150, 1097, 797}; // outer size, frame included
inline constexpr Colour kWindowColour = Rgb(65, 65, 65);
inline constexpr Font kWindowFont{11, false};

// What the window draws over the picture: the paths of a run, one pixel
// wide, and the target, filled inside a one-pixel outline.
inline constexpr Colour kPathColour = Rgb(0, 0, 255);
inline constexpr Colour kTargetFill = Rgb(64, 128, 128);
inline constexpr Colour kTargetOutline = Rgb(0, 0, 0);

inline constexpr Colour kPanelColour = Rgb(60, 60, 60);
inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kCaptionColour = kWhite; // the slider panel's words
inline constexpr Font kCaptionFont{13, true};
inline constexpr Font kValueFont{13, false};
inline constexpr Font kButtonFont{13, true};
// Large enough to be read from the back of a classroom.
inline constexpr Font kHitReadOutFont{22, true};

// The kinds of control with what the design gives each.

constexpr Control MakeControl(std::string_view name, ControlKind kind, std::string_view parent,
                              Box box)
{
    Control control;
    control.name = name;
    control.kind = kind;
    control.parent = parent;
    control.box = box;
    return control;
}

constexpr Control ShapeControl(std::string_view name, Box box, Colour fill, Colour outline)
{
    Control shape = MakeControl(name, ControlKind::Shape, "Form1", box);
    shape.fill = fill;
    shape.ink = outline;
    return shape;
}

// `box` holds the start-up text; the read-out sizes itself to each text
// from its top-left corner.
constexpr Control ReadOutControl(std::string_view name, Box box, Font font, Colour background,
                                 Colour text)
{
    Control readOut = MakeControl(name, ControlKind::ReadOut, "Form1", box);
    readOut.font = font;
    readOut.fill = background;
    readOut.ink = text;
    return readOut;
}

constexpr Control PanelControl(std::string_view name, Box box)
{
    Control panel = MakeControl(name, ControlKind::Panel, "Form1", box);
    panel.fill = kPanelColour;
    return panel;
}

// A label on the slider panel that belongs to `slider`: its caption, in
// bold, or its value.
constexpr Control SliderLabelControl(std::string_view name, ControlKind kind, Box box,
                                     Slider slider)
{
    Control label = MakeControl(name, kind, "Panel1", box);
    label.font = kind == ControlKind::Caption ? kCaptionFont : kValueFont;
    label.ink = kCaptionColour;
    label.slider = slider;
    return label;
}

constexpr Control ScrollBarControl(std::string_view name, Box box, Slider slider,
                                   Orientation orientation = Orientation::Horizontal)
{
    Control bar = MakeControl(name, ControlKind::ScrollBar, "Panel1", box);
    bar.orientation = orientation;
    bar.slider = slider;
    return bar;
}

constexpr Control HitReadOutControl(std::string_view name, Box box)
{
    Control label = MakeControl(name, ControlKind::HitReadOut, "Panel2", box);
    label.font = kHitReadOutFont;
    label.ink = kWhite;
    return label;
}

constexpr Control ButtonControl(std::string_view name, std::string_view parent, Box box,
                                Command command)
{
    Control button = MakeControl(name, ControlKind::Button, parent, box);
    button.font = kButtonFont;
    button.command = command;
    return button;
}

// The controls, in the order they are created and stacked, later ones over
// earlier ones.

inline constexpr Control kImage1 =
    MakeControl("Image1", ControlKind::Image, "Form1",
                {kPictureOffset, kPictureOffset, kPictureWidth, kPictureHeight});
// Exactly over the picture, so that its coordinates are the picture's.
inline constexpr Control kPaintBox1 =
    MakeControl("PaintBox1", ControlKind::PaintBox, "Form1", kImage1.box);
// Only its top moves, with ScrollBar3.
inline constexpr Control kShape1 =
    ShapeControl("Shape1", {kTargetWindowLeft, kTargetPositionStartup, kTargetWidth, kTargetHeight},
                 kTargetFill, kTargetOutline);
inline constexpr Control kLabel5 =
    ReadOutControl("Label5", {28, 448, 104, 16}, {13, false}, kWhite, kBlack);
// In the picture's empty top-left corner; `box` holds the German words.
inline constexpr Control kPaintBox3 = [] {
    Control legend = MakeControl("PaintBox3", ControlKind::SpeedLegend, "Form1", {20, 20, 196, 20});
    legend.font = kLabel5.font;
    legend.hiddenAtStart = true;
    return legend;
}();

inline constexpr Control kPanel1 = PanelControl("Panel1", {736, 8, 265, 569});
inline constexpr Control kLabel1 =
    SliderLabelControl("Label1", ControlKind::Caption, {16, 40, 92, 16}, Slider::Field);
inline constexpr Control kLabel2 =
    SliderLabelControl("Label2", ControlKind::Caption, {16, 104, 220, 16}, Slider::Dispersion);
inline constexpr Control kLabel3 =
    SliderLabelControl("Label3", ControlKind::Caption, {16, 168, 217, 16}, Slider::Divergence);
inline constexpr Control kLabel4 =
    SliderLabelControl("Label4", ControlKind::Caption, {16, 248, 145, 16}, Slider::TargetTop);
inline constexpr Control kScrollBar1 =
    ScrollBarControl("ScrollBar1", {16, 64, 233, 12}, Slider::Field);
inline constexpr Control kScrollBar2 =
    ScrollBarControl("ScrollBar2", {16, 128, 233, 12}, Slider::Dispersion);
inline constexpr Control kScrollBar4 =
    ScrollBarControl("ScrollBar4", {16, 192, 233, 12}, Slider::Divergence);
// Moving its thumb down moves the target down.
inline constexpr Control kScrollBar3 =
    ScrollBarControl("ScrollBar3", {40, 272, 12, 265}, Slider::TargetTop, Orientation::Vertical);
// Each horizontal slider's value below its right end, the target's on its
// caption's row; the dispersion's, which names the step and the whole
// spread, is wider.
inline constexpr Control kLabel6 =
    SliderLabelControl("Label6", ControlKind::ValueLabel, {149, 80, 100, 16}, Slider::Field);
inline constexpr Control kLabel7 =
    SliderLabelControl("Label7", ControlKind::ValueLabel, {109, 144, 140, 16}, Slider::Dispersion);
inline constexpr Control kLabel8 =
    SliderLabelControl("Label8", ControlKind::ValueLabel, {149, 208, 100, 16}, Slider::Divergence);
inline constexpr Control kLabel9 =
    SliderLabelControl("Label9", ControlKind::ValueLabel, {149, 248, 100, 16}, Slider::TargetTop);

// The beam in motion's controls, in the slider panel's free part right of
// the target's slider and below its caption: the play control, under it
// the single steps back and forward, the speed with its caption, the clock
// and the electrons' times of flight beside their colours. The buttons'
// rows lie a finger's width apart, so that a finger on one never hits the
// other; the steps' words, which must share a row, are a size smaller, and
// smaller still in a language whose words do not fit.
// Clear of the target slider's middle, where a finger's reach round it
// takes, stand only the clock and the times, which take no input.
constexpr Control MotionButtonControl(std::string_view name, Box box, MotionCommand command,
                                      Font font)
{
    Control button = MakeControl(name, ControlKind::Button, "Panel1", box);
    button.font = font;
    button.motion = command;
    return button;
}

inline constexpr Font kStepFont{12, true};
// The smallest size the steps' words are set in where a language's do not
// fit their boxes.
inline constexpr int kSmallestStepPixels = 8;
inline constexpr Control kButton7 =
    MotionButtonControl("Button7", {64, 280, 193, 25}, MotionCommand::PlayOrPause, kButtonFont);
inline constexpr Control kButton8 =
    MotionButtonControl("Button8", {64, 325, 94, 25}, MotionCommand::StepBack, kStepFont);
inline constexpr Control kButton9 =
    MotionButtonControl("Button9", {163, 325, 94, 25}, MotionCommand::StepForward, kStepFont);
inline constexpr Control kLabel16 = [] {
    Control caption = MakeControl("Label16", ControlKind::Caption, "Panel1", {64, 374, 56, 16});
    caption.font = kCaptionFont;
    caption.ink = kCaptionColour;
    caption.motion = MotionCommand::Speed;
    return caption;
}();
inline constexpr Control kComboBox2 = [] {
    Control speed = MakeControl("ComboBox2", ControlKind::ComboBox, "Panel1", {124, 370, 133, 24});
    speed.font = kValueFont;
    speed.motion = MotionCommand::Speed;
    return speed;
}();
// The clock, "t = 2,34".
inline constexpr Control kLabel15 = [] {
    Control clock = MakeControl("Label15", ControlKind::Caption, "Panel1", {64, 412, 193, 16});
    clock.font = kCaptionFont;
    clock.ink = kCaptionColour;
    return clock;
}();
// Five rows, particle 1 at the top; in each, from its top-left corner, the
// electron's number right-aligned in its box, its path's colour in a
// swatch framed in white, and its time of flight once it has stopped, from
// `textLeft` on, each on the row's middle.
inline constexpr int kFlightTimeRowHeight = 20;
struct FlightTimeRow
{
    Box number;
    Box swatch; // the frame's outer edge
    int textLeft = 0;
};
inline constexpr FlightTimeRow kFlightTimeRow{
    {0, 0, 10, kFlightTimeRowHeight}, {16, 4, 12, 12}, 36};
inline constexpr Control kPaintBox4 = [] {
    Control times = MakeControl("PaintBox4", ControlKind::FlightTimes, "Panel1",
                                {64, 436, 193, kParticleCount * kFlightTimeRowHeight});
    times.font = kValueFont;
    times.ink = kCaptionColour;
    return times;
}();

inline constexpr Control kPanel2 = [] {
    Control panel = PanelControl("Panel2", {8, 584, 993, 81});
    panel.font = kButtonFont; // which its buttons take over
    panel.ink = kBlack;
    return panel;
}();
inline constexpr Control kButton1 =
    ButtonControl("Button1", "Panel2", {680, 24, 83, 25}, Command::Start);
inline constexpr Control kButton3 =
    ButtonControl("Button3", "Panel2", {776, 24, 83, 25}, Command::End);
inline constexpr Control kButton2 =
    ButtonControl("Button2", "Panel2", {872, 24, 83, 25}, Command::Info);
// Left of Start, wider for its longer word.
inline constexpr Control kButton5 =
    ButtonControl("Button5", "Panel2", {570, 24, 97, 25}, Command::Reset);

// Under the picture, left of the buttons: what the last run left in the
// target, and where along the field slider the beam hits it.
inline constexpr Control kLabel10 = HitReadOutControl("Label10", {12, 8, 212, 30});  // the hits
inline constexpr Control kLabel11 = HitReadOutControl("Label11", {12, 42, 212, 30}); // the spot
inline constexpr Control kPaintBox2 =
    MakeControl("PaintBox2", ControlKind::HitCurvePlot, "Panel2", {232, 4, 330, 73});

// The side panel, right of the slider panel with the layout's margin
// between them, hidden at start: what a lesson shows beside the picture,
// each in a section of its own (SidePanelSection) that shows while its view
// is on. The panel shows while any section does, and the layout is then
// wider by it (kLayoutExtentWithSidePanel); its sections stand one below
// the other in the order of SidePanelSection, each as tall as its words,
// and the panel scrolls where they need more than its height.
inline constexpr Control kPanel4 = [] {
    Control panel = PanelControl("Panel4", {1009, 8, 260, 657});
    panel.hiddenAtStart = true;
    return panel;
}();

// The sections of the side panel, top to bottom.
enum class SidePanelSection
{
    TaskCard,        // the experiment on show: what to do, what to watch, a question
    LinacTable,      // the five electrons in a real accelerator's units
    ScreenCrossings, // where the electrons cross the measuring screen
    Record,          // the measurements taken
};
inline constexpr int kSidePanelSections = 4;
// The room round the sections and between them.
inline constexpr int kSidePanelPadding = 8;
inline constexpr int kSidePanelGap = 8;

// The info page: over everything, covering the picture and both other
// panels exactly.
inline constexpr Control kPanel3 = [] {
    Control panel = PanelControl("Panel3", {8, 8, 993, 657});
    panel.hiddenAtStart = true;
    return panel;
}();
inline constexpr Control kImage2 =
    MakeControl("Image2", ControlKind::Image, "Panel3", {3, 16, 988, 577});
inline constexpr Control kButton4 =
    ButtonControl("Button4", "Panel3", {456, 616, 83, 25}, Command::Back);
// On the info page's first page, right of Zurück, its right edge in line
// with the info picture's text: the way to the second page.
inline constexpr Control kButton6 =
    ButtonControl("Button6", "Panel3", {797, 616, 172, 25}, Command::SecondInfoPage);

// Every control, in creation order.
inline constexpr std::array kControls{
    kImage1,  kPaintBox1, kShape1,  kLabel5,     kPaintBox3,  kPanel1,     kLabel1,
    kLabel2,  kLabel3,    kLabel4,  kScrollBar1, kScrollBar2, kScrollBar4, kScrollBar3,
    kLabel6,  kLabel7,    kLabel8,  kLabel9,     kButton7,    kButton8,    kButton9,
    kLabel16, kComboBox2, kLabel15, kPaintBox4,  kPanel2,     kButton1,    kButton3,
    kButton2, kButton5,   kLabel10, kLabel11,    kPaintBox2,  kPanel4,     kPanel3,
    kImage2,  kButton4,   kButton6,
};

// Every control lies on the window or on a panel made before it.
constexpr bool ParentsComeFirst()
{
    for (auto control = kControls.begin(); control != kControls.end(); ++control) {
        if (control->parent == "Form1")
            continue;
        const bool madeBefore = std::any_of(kControls.begin(), control, [&](const Control &c) {
            return c.name == control->parent && c.kind == ControlKind::Panel;
        });
        if (!madeBefore)
            return false;
    }
    return true;
}
static_assert(ParentsComeFirst());

// The order in which Tab reaches the controls: the sliders, the beam in
// motion's controls beside the target's slider from the top (play, step
// back, step forward, speed), the buttons under the picture from left to
// right as they are drawn (Zurücksetzen, Start, Ende, Info), and the info
// page's Zurück and the way to its second page.
inline constexpr std::array<std::string_view, 14> kKeyboardOrder{
    "ScrollBar1", "ScrollBar2", "ScrollBar4", "ScrollBar3", "Button7", "Button8", "Button9",
    "ComboBox2",  "Button5",    "Button1",    "Button3",    "Button2", "Button4", "Button6",
};

// What the layout takes from the window's client area, from its top-left
// corner: the picture and the panels that lie on the window itself, with
// the side panel or without it.
constexpr Size LayoutExtent(bool withSidePanel)
{
    Size extent;
    for (const Control &control : kControls) {
        if (control.parent != "Form1" || (!withSidePanel && control.name == kPanel4.name))
            continue;
        extent.width = std::max(extent.width, control.box.left + control.box.width);
        extent.height = std::max(extent.height, control.box.top + control.box.height);
    }
    return extent;
}

inline constexpr Size kLayoutExtent = LayoutExtent(false);
inline constexpr Size kLayoutExtentWithSidePanel = LayoutExtent(true);

// The layout stands this far from the client area's left and top edges; a
// front end that frames it, as the browser edition does, leaves the same
// margin right of and below it, so that it is framed evenly.
inline constexpr int kLayoutMargin = kPictureOffset;

// The side panel stands beside the rest, a margin apart, no higher.
static_assert(kPanel4.box.left == kLayoutExtent.width + kLayoutMargin &&
              kPanel4.box.top + kPanel4.box.height <= kLayoutExtent.height);

} // namespace design
} // namespace quorastel
