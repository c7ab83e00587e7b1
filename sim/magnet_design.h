#pragma once

// The design of the built-in magnet picture, in one place: the generators
// draw the field picture, the info page's figure and the icon from it.
//
// The physics reads none of this: a beam run reads only the picture (a pixel
// that is not exactly white lies in the field), so these numbers describe
// the drawing, and the drawing is the magnet.
//
// Lengths are in pixels of the field picture. A point (x, y) lies x pixels
// right of and y pixels below the picture's top-left corner, so the pixel in
// column X and row Y covers the square from (X, Y) to (X + 1, Y + 1).

#include "sim/colour.h"

#include <array>

namespace quorastel::design {

// The field picture's size, pixels.
constexpr int kPictureWidth = 720;
constexpr int kPictureHeight = 570;

struct Point
{
    double x = 0;
    double y = 0;
};

// A rectangle of whole pixels, its first and last column and row included.
struct PixelBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// One 90-degree sector magnet: a quarter of a ring between two straight
// edges that meet at a right angle.
struct Sector
{
    Point corner;       // where the two straight edges meet
    Point arcCentre;    // the centre of both arcs as the field picture draws them
    bool rightOfCorner; // the quarter lies right of the vertical edge, else left
    bool belowCorner;   // below the horizontal edge, else above
    PixelBox extent;    // the drawing, outline included
};

// Upper left, upper right, lower right; a beam along row 428 is bent
// counter-clockwise through them in the reverse order. In the field picture
// the arcs' centre sits half a pixel off the corner in each direction, which
// keeps every ring inside its extent and makes the white cut-out round the
// corner 77 pixels long along both straight edges.
inline constexpr std::array<Sector, 3> kSectors{{
    {{436, 242}, {435.5, 242.5}, false, false, {216, 23, 435, 241}},
    {{474, 242}, {474.5, 242.5}, true, false, {474, 23, 693, 241}},
    {{475, 280}, {474.5, 279.5}, true, true, {475, 280, 693, 498}},
}};

// The sector the beam along row 428 meets first: the lower-right one. It is
// the whole of the single-sector magnet (builtin_magnet.h).
inline constexpr const Sector &kFirstSector = kSectors[2];

constexpr double kSectorInnerRadius = 78;  // pixels: the white cut-out round the corner
constexpr double kSectorOuterRadius = 219; // pixels: the ring's outer edge
constexpr double kSectorOutlineWidth = 2;  // pixels, along both arcs and both edges

constexpr Colour kSectorFill = Rgb(184, 184, 184);
constexpr Colour kSectorOutline = Rgb(77, 77, 77);

// The round blue mark on the sectors' common centre.
constexpr Point kCentreMark{455, 261};
constexpr Colour kCentreMarkColour = Rgb(0, 0, 255);

// The "LINAC" label of the accelerator, left of where the beam starts.
constexpr PixelBox kLinacLabel{22, 421, 86, 437};

} // namespace quorastel::design
