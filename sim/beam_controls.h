#pragma once

#include "beam_run.h"

namespace quorastel {

// The controls that set a beam run, as the window lays them out. Sliders
// hold whole positions and the run reads them in thousandths.

constexpr int kFieldPositionMax = 3600;       // B up to 3.6
constexpr int kFieldPositionStartup = 2011;   // focuses the beam into the target
constexpr int kDispersionPositionMax = 240;   // b up to 0.24
constexpr int kDivergencePositionMax = 200;   // c up to 0.2
constexpr int kDispersionPositionStartup = 0; // all five particles equally fast
constexpr int kDivergencePositionStartup = 0; // and starting in the same direction

// The target slider moves the target's top in window coordinates.
constexpr int kTargetPositionMin = 255;
constexpr int kTargetPositionMax = 560;
constexpr int kTargetPositionStartup = 500;

// The target in window coordinates; only its top moves.
constexpr int kTargetWindowLeft = 246;
constexpr int kTargetWidth = 97;
constexpr int kTargetHeight = 12;

// The picture lies this far right and down from the window's client origin.
constexpr int kPictureOffset = 8;

constexpr double SliderValue(int position)
{
    return position / 1000.0;
}

constexpr double kMaxField = SliderValue(kFieldPositionMax);
constexpr double kMaxDispersion = SliderValue(kDispersionPositionMax);
constexpr double kMaxDivergence = SliderValue(kDivergencePositionMax);

// The picture row of the target's top when it lies at `windowTop` in the
// window: the number the tracer's --target-top takes.
constexpr int TargetTopInPicture(int windowTop)
{
    return windowTop - kPictureOffset;
}

// The target rectangle in picture coordinates for a target whose top lies
// at `windowTop` in the window.
constexpr TargetRect TargetInPicture(int windowTop)
{
    return {kTargetWindowLeft - kPictureOffset, TargetTopInPicture(windowTop), kTargetWidth,
            kTargetHeight};
}

constexpr int kMinTargetTop = TargetTopInPicture(kTargetPositionMin);
constexpr int kMaxTargetTop = TargetTopInPicture(kTargetPositionMax);

// The settings of a run from the slider positions and the target's top.
constexpr BeamSettings SettingsFromControls(int fieldPosition, int dispersionPosition,
                                            int divergencePosition, int targetWindowTop)
{
    return {SliderValue(fieldPosition), SliderValue(dispersionPosition),
            SliderValue(divergencePosition), TargetInPicture(targetWindowTop)};
}

// Where the controls stand for a run's settings: each slider at the
// position nearest its value (the sliders hold thousandths), the target's
// top in window coordinates.
struct ControlPositions
{
    int field = 0;
    int dispersion = 0;
    int divergence = 0;
    int targetWindowTop = 0;
};

constexpr int NearestPosition(double value)
{
    return static_cast<int>(value * 1000.0 + 0.5); // the values are never negative
}

constexpr ControlPositions ControlsFromSettings(const BeamSettings &settings)
{
    return {NearestPosition(settings.field), NearestPosition(settings.dispersion),
            NearestPosition(settings.divergence), settings.target.top + kPictureOffset};
}

// The window's state at start-up.
constexpr BeamSettings StartupSettings()
{
    return SettingsFromControls(kFieldPositionStartup, kDispersionPositionStartup,
                                kDivergencePositionStartup, kTargetPositionStartup);
}

} // namespace quorastel
