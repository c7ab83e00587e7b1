#pragma once

// The measuring screen: a line across the picture, along a row or down a
// column, and where each particle's path crosses it. A teacher lays it
// across the beam after the magnet to find the focus, the row where the
// dispersed beam is narrowest, and reads how wide the beam is there.

#include "sim/beam_run.h"

#include <array>
#include <optional>

namespace quorastel {

enum class ScreenOrientation
{
    Horizontal, // along a row: a crossing is a column
    Vertical,   // down a column: a crossing is a row
};

struct Screen
{
    ScreenOrientation orientation = ScreenOrientation::Horizontal;
    int line = 0; // the row of a horizontal screen, the column of a vertical one
    friend bool operator==(const Screen &, const Screen &) = default;
};

// Where a path crosses the screen: the column (horizontal screen) or row
// (vertical) at which it last comes onto the screen's line, or over it,
// from one side (a path that starts on the line comes onto it at its first
// point). None if it never does.
//
// A path may cross a line more than once: a row above the target is
// crossed on the way up through the right-hand sectors and again on the
// way down to the target. The last crossing before the path ends is the
// one after the whole magnet, where its focus lies and where a screen in a
// real beam line would stand.
//
// Through the built-in magnets a step moves a particle less than a pixel,
// so a path lands on every line it crosses, and the crossing is that
// point. A particle that circles long enough in a magnet of one's own
// gains speed with every Euler step (beam_frame.h) until a step leaps over
// a pixel; there the crossing is where the straight step crosses the line,
// to the nearest pixel.
std::optional<int> CrossingOf(const Trajectory &path, const Screen &screen);

struct ScreenCrossings
{
    std::array<std::optional<int>, kParticleCount> at; // CrossingOf each particle's path
    int count = 0;                                     // the paths that cross
    // How wide the beam is on the screen: the last crossing minus the
    // first, plus one, as the spot's width in the target; 1 where all paths
    // cross in one pixel, the focus as sharp as the pixels can show. None
    // if no path crosses.
    std::optional<int> width;
    friend bool operator==(const ScreenCrossings &, const ScreenCrossings &) = default;
};

ScreenCrossings CrossingsOf(const BeamRun &run, const Screen &screen);

} // namespace quorastel
