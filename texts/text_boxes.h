#pragma once

// Where the window's words stand, in any language. The design gives each
// caption, value and button a box made for its German words; a language
// whose words need more room widens the box, growing it where there is
// space: a caption to the right, a value to the left (it is right-aligned),
// the row of buttons to the left from its right end, Zurück about its
// centre. The target's value shares its caption's row while both fit and
// otherwise moves below it, beside the vertical slider. German words fit
// their design boxes, so German keeps the design exactly.
//
// Each front end measures what its words need in its own fonts and places
// its controls in the boxes; a word that still does not fit its box (a
// caption longer than the panel is wide) is set smaller until it does.

#include "view/window_design.h"

#include <array>

namespace quorastel {

// The widths, in pixels, that the words need in the design's fonts. A
// slider's value is the widest that its positions show; a button's box
// adds kButtonMargin on each side of its words.
struct TextWidths
{
    std::array<int, 4> captions{}; // by Slider
    std::array<int, 4> values{};   // by Slider
    std::array<int, 5> buttons{};  // by Command
};

struct TextBoxes
{
    std::array<design::Box, 4> captions; // Label1, Label2, Label3, Label4, on the slider panel
    std::array<design::Box, 4> values;   // Label6, Label7, Label8, Label9, on the slider panel
    // By command: Button1, Button3, Button2 on the button panel, Button4 on
    // the info page, Button5 on the button panel.
    std::array<design::Box, 5> buttons;
    // Left of the buttons: the hit read-outs, Label10 and Label11, and their
    // plot, PaintBox2, which gives way to a wider row of buttons, so that
    // the read-outs have less room; their words are set smaller until the
    // widest fits.
    std::array<design::Box, 2> hitReadOuts;
    design::Box hitCurvePlot;
};

// The space between a button's edge and its words.
inline constexpr int kButtonMargin = 6;

// The smallest size, in pixels, that a caption too long for the panel is
// set in; the design's is design::kCaptionFont's.
inline constexpr int kSmallestCaptionPixels = 9;

// The design's boxes, for German.
TextBoxes DesignTextBoxes();

// The smallest size, in pixels, that the hit read-outs are set in where a
// language's words need more room than they have; the design's is
// design::kHitReadOutFont's.
inline constexpr int kSmallestHitReadOutPixels = 13;

// The boxes for words that need `needed`.
TextBoxes FitTextBoxes(const TextWidths &needed);

// Button6's box on the info page (design::kButton6), for words `needed`
// pixels wide: the design's, or wider where they need more, keeping its
// right edge, no further left than beside Zurück's box `back`.
design::Box SecondInfoPageButtonBox(int needed, const design::Box &back);

} // namespace quorastel
