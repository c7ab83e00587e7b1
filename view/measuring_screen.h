#pragma once

// The measuring screen as the front ends show it: a line across the
// picture along a row or down a column, drawn over the picture (never into
// it) with a mark where each path crosses it, and a grip round the line by
// which the mouse, a finger or the keys move it. Described once, as the
// grip's box and the rectangles to fill, in picture coordinates, for the
// window and the page; its words are in texts/lesson_view_texts.h.

#include "sim/screen_crossings.h"
#include "view/window_design.h"

#include <algorithm>
#include <vector>

namespace quorastel {

namespace measuringscreen {

// Where the screen stands when it is first shown, and where it goes when
// turned while it has not stood the other way yet: across the beam after
// the magnet, a few rows above the target at the start, and down the
// column that the beam crosses before the magnet.
inline constexpr Screen kFirstHorizontal{ScreenOrientation::Horizontal, 400};
inline constexpr Screen kFirstVertical{ScreenOrientation::Vertical, 200};

// The line and the marks: a green that none of the paths' colours has,
// dark enough on the white picture and on the magnets' grey; the marks
// across it in black, kMarkReach pixels to either side.
inline constexpr Colour kLineColour = Rgb(0, 130, 80);
inline constexpr Colour kMarkColour = Rgb(0, 0, 0);
inline constexpr int kMarkReach = 3;
// The grip reaches this far to either side of the line: the marks and a
// pixel more, for the mouse; a page makes it at least a finger wide where a
// finger may be used.
inline constexpr int kGripReach = kMarkReach + 1;

// The last row or column that `orientation` can stand on.
constexpr int LastLine(ScreenOrientation orientation)
{
    return (orientation == ScreenOrientation::Horizontal ? design::kPictureHeight
                                                         : design::kPictureWidth) -
           1;
}

// `screen` on the nearest line of the picture.
constexpr Screen Clamped(Screen screen)
{
    screen.line = std::clamp(screen.line, 0, LastLine(screen.orientation));
    return screen;
}

// The grip's box in picture coordinates: the line's length across the
// picture, kGripReach to either side of it (reaching past the picture's
// edge where the line lies near it).
constexpr design::Box GripBox(const Screen &screen)
{
    constexpr int kThickness = 2 * kGripReach + 1;
    if (screen.orientation == ScreenOrientation::Horizontal)
        return {0, screen.line - kGripReach, design::kPictureWidth, kThickness};
    return {screen.line - kGripReach, 0, kThickness, design::kPictureHeight};
}

// The line and a mark at each crossing, in picture coordinates, in the
// order they are painted, cut to the picture.
std::vector<design::Fill> ScreenFills(const Screen &screen, const ScreenCrossings &crossings);

// How a key moves the screen: by a row or column, by ten, or to either
// end of the picture.
enum class ScreenMove
{
    Back,        // up, or to the left
    Forward,     // down, or to the right
    PageBack,    // ten back
    PageForward, // ten on
    First,       // row or column 0
    Last,        // the last row or column
};

inline constexpr int kPageStep = 10;

constexpr Screen Moved(Screen screen, ScreenMove move)
{
    switch (move) {
    case ScreenMove::Back:
        --screen.line;
        break;
    case ScreenMove::Forward:
        ++screen.line;
        break;
    case ScreenMove::PageBack:
        screen.line -= kPageStep;
        break;
    case ScreenMove::PageForward:
        screen.line += kPageStep;
        break;
    case ScreenMove::First:
        screen.line = 0;
        break;
    case ScreenMove::Last:
        screen.line = LastLine(screen.orientation);
        break;
    }
    return Clamped(screen);
}

// The screen at the picture point (x, y) that a drag has reached: the row
// of a horizontal screen, the column of a vertical one.
constexpr Screen DraggedTo(Screen screen, int x, int y)
{
    screen.line = screen.orientation == ScreenOrientation::Horizontal ? y : x;
    return Clamped(screen);
}

} // namespace measuringscreen
} // namespace quorastel
