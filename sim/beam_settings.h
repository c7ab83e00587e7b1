#pragma once

// The settings of a run and their ranges. Each setting is a whole number of
// thousandths (a "position", as the window's sliders hold it and the
// tracer's options are rounded to), read by the run as position / 1000;
// the target is a fixed rectangle of the picture whose top alone moves.

#include "sim/beam_run.h"

namespace quorastel {

constexpr int kFieldPositionMax = 3600;       // B up to 3.6
constexpr int kFieldPositionStartup = 2011;   // focuses the beam into the target
constexpr int kDispersionPositionMax = 240;   // b up to 0.24
constexpr int kDivergencePositionMax = 200;   // c up to 0.2
constexpr int kDispersionPositionStartup = 0; // all five particles equally fast
constexpr int kDivergencePositionStartup = 0; // and starting in the same direction

constexpr double SliderValue(int position)
{
    return position / 1000.0;
}

// The position nearest a value: the settings hold thousandths.
constexpr int NearestPosition(double value)
{
    return static_cast<int>(value * 1000.0 + 0.5); // the values are never negative
}

constexpr double kMaxField = SliderValue(kFieldPositionMax);
constexpr double kMaxDispersion = SliderValue(kDispersionPositionMax);
constexpr double kMaxDivergence = SliderValue(kDivergencePositionMax);

// The target in picture coordinates: its left and size never change, its
// top runs over these rows.
constexpr int kTargetLeft = 238;
constexpr int kTargetWidth = 97;
constexpr int kTargetHeight = 12;
constexpr int kMinTargetTop = 247;
constexpr int kMaxTargetTop = 552;
constexpr int kStartupTargetTop = 492;

constexpr TargetRect TargetAt(int top)
{
    return {kTargetLeft, top, kTargetWidth, kTargetHeight};
}

// The settings of a run from the three positions and the target's top row.
constexpr BeamSettings SettingsAt(int fieldPosition, int dispersionPosition, int divergencePosition,
                                  int targetTop)
{
    return {SliderValue(fieldPosition), SliderValue(dispersionPosition),
            SliderValue(divergencePosition), TargetAt(targetTop)};
}

// The settings at start-up.
constexpr BeamSettings StartupSettings()
{
    return SettingsAt(kFieldPositionStartup, kDispersionPositionStartup, kDivergencePositionStartup,
                      kStartupTargetTop);
}

} // namespace quorastel
