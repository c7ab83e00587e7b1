#pragma once

// The paths' colours: the design's blue for all five, or, as an optional
// view, one colour for each particle by its speed, with a small legend over
// the picture that says which is which. Described once, as colours and
// rectangles, for every front end; the legend's words are in texts/.

#include "sim/beam_run.h"
#include "view/window_design.h"

#include <array>
#include <vector>

namespace quorastel {

// From the slowest particle, 1, to the fastest, 5: five steps of a
// sequential scale (the "plasma" scale, at 0, 0.15, 0.3, 0.45 and 0.6),
// dark blue through violet and magenta to coral. Their lightness rises
// step by step, so that their order shows without telling hues apart, in
// any colour vision and in grey; the scale is cut before its pale yellow
// end, which would vanish on the white picture and on a washed-out
// projector, and every step stays clearly darker than white and apart from
// the magnets' grey fill, which most of a path crosses.
inline constexpr std::array<Colour, kParticleCount> kSpeedColours{
    Rgb(13, 8, 135), Rgb(86, 1, 164), Rgb(145, 14, 163), Rgb(191, 57, 132), Rgb(225, 100, 98),
};

// Each particle's path colour, particle 1 first.
constexpr std::array<Colour, kParticleCount> PathColours(bool bySpeed)
{
    if (bySpeed)
        return kSpeedColours;
    std::array<Colour, kParticleCount> colours{};
    colours.fill(design::kPathColour);
    return colours;
}

// The legend: on white, in a grey frame, the word for slow, the five
// colours, slowest first, and the word for fast, on one line. Its
// rectangles and its words' boxes are in its own coordinates, from its
// top-left corner.
struct SpeedLegend
{
    design::Size size;
    std::vector<design::Fill> fills;    // the ground, the frame and the five colours
    std::array<design::Box, 2> words{}; // slow, fast: each word left-aligned in its box
};

// The legend for words `slowWidth` and `fastWidth` pixels wide in
// kSpeedLegendFont.
SpeedLegend SpeedLegendFor(int slowWidth, int fastWidth);

// Its words' font.
inline constexpr design::Font kSpeedLegendFont = design::kPaintBox3.font;

} // namespace quorastel
