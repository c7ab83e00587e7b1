#pragma once

// The controls that set a beam run, as the window lays them out: the three
// sliders hold the settings' positions, and the target slider moves the
// target's top in window coordinates, where the picture lies
// kPictureOffset right of and below the client area's origin.

#include "sim/beam_settings.h"

namespace quorastel {

// The picture lies this far right and down from the window's client origin.
constexpr int kPictureOffset = 8;

// The target in window coordinates; only its top moves, with the target
// slider, whose positions are these tops.
constexpr int kTargetWindowLeft = kTargetLeft + kPictureOffset;
constexpr int kTargetPositionMin = kMinTargetTop + kPictureOffset;
constexpr int kTargetPositionMax = kMaxTargetTop + kPictureOffset;
constexpr int kTargetPositionStartup = kStartupTargetTop + kPictureOffset;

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
    return TargetAt(TargetTopInPicture(windowTop));
}

// The settings of a run from the slider positions and the target's top in
// the window.
constexpr BeamSettings SettingsFromControls(int fieldPosition, int dispersionPosition,
                                            int divergencePosition, int targetWindowTop)
{
    return SettingsAt(fieldPosition, dispersionPosition, divergencePosition,
                      TargetTopInPicture(targetWindowTop));
}

// Where the controls stand for a run's settings: each slider at the
// position nearest its value, the target's top in window coordinates.
struct ControlPositions
{
    int field = 0;
    int dispersion = 0;
    int divergence = 0;
    int targetWindowTop = 0;
};

constexpr ControlPositions ControlsFromSettings(const BeamSettings &settings)
{
    return {NearestPosition(settings.field), NearestPosition(settings.dispersion),
            NearestPosition(settings.divergence), settings.target.top + kPictureOffset};
}

static_assert(SettingsFromControls(kFieldPositionStartup, kDispersionPositionStartup,
                                   kDivergencePositionStartup, kTargetPositionStartup)
                  .target == StartupSettings().target);

} // namespace quorastel
