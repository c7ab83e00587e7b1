#pragma once

// The plot "Treffer über B", PaintBox2 of the window's design: over the
// field slider's whole range, how many particles a run at each position
// ends in the target, as bars, with a marker at the slider's position.
// Described once, as plain rectangles and label places in the plot's own
// coordinates (pixels from its top-left corner), so that the window and the
// browser edition paint the same plot; its words are in texts/.

#include "sim/hit_curve.h"
#include "view/window_design.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace quorastel {

namespace hitcurveplot {

inline constexpr design::Size kSize{design::kPaintBox2.box.width, design::kPaintBox2.box.height};

// Where the bars stand: one pixel column for every twelve positions or so,
// kHitHeight pixels of bar for each particle in the target.
inline constexpr design::Box kBars{20, 20, 300, 40};
inline constexpr int kColumns = kBars.width;
inline constexpr int kHitHeight = kBars.height / kParticleCount;
static_assert(kHitHeight * kParticleCount == kBars.height);
static_assert(kBars.left + kBars.width < kSize.width && kBars.top + kBars.height < kSize.height);

// The column that shows field slider position `position`: the first one
// shows 0, the last one the maximum, the others the positions evenly
// between, rounded to the nearest column.
constexpr int ColumnOf(int position)
{
    const int clamped = std::clamp(position, 0, kFieldPositionMax);
    return (2 * clamped * (kColumns - 1) + kFieldPositionMax) / (2 * kFieldPositionMax);
}

// The position that a click into `column` chooses: the one nearest the
// column's place along the axis, so that its own column is `column`.
constexpr int PositionAtColumn(int column)
{
    const int clamped = std::clamp(column, 0, kColumns - 1);
    return (2 * clamped * kFieldPositionMax + kColumns - 1) / (2 * (kColumns - 1));
}

// The same for a point `x` pixels from the plot's left edge; left and right
// of the bars, the ends of the range.
constexpr int PositionAt(int x)
{
    return PositionAtColumn(x - kBars.left);
}

// The colours: light bars on a dark ground, for a projector too; the curve
// of settings that have changed since, while the new one is computed, in
// grey; the marker in yellow, which no bar has.
inline constexpr Colour kGround = Rgb(32, 32, 32);
inline constexpr Colour kAxes = Rgb(200, 200, 200);
inline constexpr Colour kBar = Rgb(86, 180, 233);
inline constexpr Colour kPendingBar = Rgb(110, 110, 110);
inline constexpr Colour kMarker = Rgb(240, 228, 66);
// The part of a bar that only hits after a loop reach (beam_loops.h):
// orange, which no other bar has, hatched with the ground's colour on every
// other row, so that it shows apart from a clean hit in grey too.
inline constexpr Colour kLoopBar = Rgb(230, 159, 0);
inline constexpr Colour kLoopHatch = kGround;
inline constexpr Colour kCaptionInk = kWhite;
inline constexpr Colour kLabelInk = kAxes;

using design::Fill;

// Whether the curve is the one of the settings on show.
enum class CurveState
{
    Current,
    Pending, // the settings have changed; the curve for them is being computed
};

// The plot without its marker, in painting order: the ground of the bars,
// the axes with a tick at each whole field strength, and the bars of
// `curve` (the hits at each field slider position; empty: no bars), each as
// high as the most hits among the positions of its column, so that a
// single position that hits shows too. Where `loops` (as long as `curve`,
// or empty for none) says that hits came after a loop, the part of a bar
// above the most clean hits of its column is hatched in kLoopBar.
std::vector<Fill> PlotFills(std::span<const HitMask> curve, CurveState state,
                            std::span<const HitMask> loops = {});

// The marker at field slider position `position`, painted over the rest: a
// line through the bars' height, with a small arrowhead above it.
std::vector<Fill> MarkerFills(int position);

// The plot's words, each in a box of its own.
enum class Label
{
    Caption,    // "Treffer über B", above the bars
    MostHits,   // the hit axis at its top: 5
    NoHits,     // ... and at its foot: 0
    FieldTick0, // the field axis at its ticks: 0, 1, 2 and 3
    FieldTick1,
    FieldTick2,
    FieldTick3,
    FieldAxis, // "B", at the field axis's right end
};

enum class Align
{
    Left,
    Centre,
    Right,
};

// Where a label stands: its box, and its line in it, centred from top to
// bottom and aligned as `align` says from side to side.
struct LabelPlace
{
    Label label = Label::Caption;
    design::Box box;
    Align align = Align::Left;
    design::Font font;
    Colour ink = kCaptionInk;
};

// The field strength that tick `label` (FieldTick0 to FieldTick3) stands at,
// a whole number.
constexpr int TickField(Label label)
{
    return static_cast<int>(label) - static_cast<int>(Label::FieldTick0);
}

constexpr int TickX(int field)
{
    return kBars.left + ColumnOf(field * 1000);
}

inline constexpr design::Font kCaptionFont{13, true};
inline constexpr design::Font kLabelFont{11, false};

constexpr LabelPlace FieldTickPlace(Label label)
{
    return {label,
            {TickX(TickField(label)) - 10, kBars.top + kBars.height + 2, 20, 11},
            Align::Centre,
            kLabelFont,
            kLabelInk};
}

// Where a text that changes with the curve or the pointer stands.
struct TextPlace
{
    design::Box box;
    Align align = Align::Left;
    design::Font font;
    Colour ink = kCaptionInk;
};

// The widest band's edges in numbers ("1,641 – 2,809", BandEdgesLabel),
// right of the caption on its row.
inline constexpr TextPlace kBandEdgesPlace{
    {120, 0, kSize.width - 120, 16}, Align::Right, kLabelFont, kCaptionInk};
// What the plot shows under the pointer, while it is over the plot or
// pressed there ("B = 2,345: 5 von 5 im Target", PlotPointerText): the
// whole caption row, in place of the caption and the band's edges.
inline constexpr TextPlace kPointerPlace{
    {0, 0, kSize.width, 16}, Align::Left, kLabelFont, kCaptionInk};

inline constexpr std::array kLabels{
    LabelPlace{Label::Caption, {0, 0, kSize.width, 16}, Align::Left, kCaptionFont, kCaptionInk},
    // Inside the bars' height, clear of the field axis's labels.
    LabelPlace{
        Label::MostHits, {0, kBars.top, kBars.left - 4, 11}, Align::Right, kLabelFont, kLabelInk},
    LabelPlace{Label::NoHits,
               {0, kBars.top + kBars.height - 11, kBars.left - 4, 11},
               Align::Right,
               kLabelFont,
               kLabelInk},
    FieldTickPlace(Label::FieldTick0),
    FieldTickPlace(Label::FieldTick1),
    FieldTickPlace(Label::FieldTick2),
    FieldTickPlace(Label::FieldTick3),
    LabelPlace{Label::FieldAxis,
               {kBars.left + kBars.width, kBars.top + kBars.height + 2, 10, 11},
               Align::Centre,
               kLabelFont,
               kLabelInk},
};

} // namespace hitcurveplot
} // namespace quorastel
