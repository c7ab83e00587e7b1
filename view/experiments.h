#pragma once

// The prepared experiments of a lesson, once for every front end: each
// sets the sliders, the magnet and the views, and opens its task card
// (its words are in texts/lesson_texts.h). A front end offers them in this
// order; a link, the window's and the tracer's --experiment name them by
// `name`.

#include "sim/beam_settings.h"
#include "sim/builtin_magnet.h"
#include "sim/screen_crossings.h"

#include <array>
#include <optional>
#include <string_view>

namespace quorastel {

enum class ExperimentId
{
    Band,         // the monoenergetic beam and the band of fields in which it hits
    SingleSector, // one 90-degree sector widens a beam of mixed speeds ...
    Achromatic,   // ... which the 270-degree magnet focuses again
    Divergence,   // the magnet focuses a beam of mixed directions too
    Focus,        // the target moved into the focus of the mixed speeds
    Loops,        // strong fields, where paths circle through sectors again
};

// What an experiment shows beside the paths.
struct ExperimentViews
{
    bool coloursBySpeed = false;  // each path in its colour by speed, with the legend
    std::optional<Screen> screen; // the measuring screen on its line; none: no screen
    bool linacView = false;       // the real numbers of a linear accelerator beside the run
    bool play = false;            // the particles' flight played as it happens
    friend bool operator==(const ExperimentViews &, const ExperimentViews &) = default;
};

struct Experiment
{
    ExperimentId id = ExperimentId::Band;
    std::string_view name; // in links and on command lines, such as "single-sector"
    BuiltinMagnet magnet = BuiltinMagnet::ThreeSectors;
    BeamSettings settings = StartupSettings(); // the sliders and the target
    ExperimentViews views;
};

// The settings are chosen so that each shows what its card promises; the
// table test (tests/view/experiments_test.cpp) runs each and checks it, and
// the teacher's guide (docs/) gives the numbers.
//  - band: the start-up beam, one speed and one direction, hits the target
//    for every field from B = 1.641 to 2.809.
//  - single-sector and achromatic: 8 % dispersion (the widest) through the
//    first sector alone, where the paths leave fanned out, 88 pixels wide
//    on a screen 120 rows past the sector's edge (row 160); and through all
//    three, where they cross again in a focus 2 pixels wide, 120 rows past
//    the last sector's edge (row 361).
//  - divergence: directions spread by c = 0.1, all five in the target; they
//    cross again 3 pixels wide on row 262, just below the upper-left
//    sector, far above the dispersion's focus.
//  - focus: the dispersed beam of achromatic with the target's top on row
//    360, so that the paths stop on row 361, the focus: a spot 2 pixels
//    wide where it was 41 at the start-up target.
//  - loops: B = 3.150, one of the narrow bands above 3.1 in which the beam
//    hits only after circling once more through the sectors; one step of
//    the field slider further, 3.154, it misses.
// A screen along picture row `row`.
constexpr Screen ScreenOnRow(int row)
{
    return {ScreenOrientation::Horizontal, row};
}

inline constexpr std::array<Experiment, 6> kExperiments{{
    {ExperimentId::Band, "band", BuiltinMagnet::ThreeSectors, SettingsAt(2011, 0, 0, 492), {}},
    {ExperimentId::SingleSector,
     "single-sector",
     BuiltinMagnet::SingleSector,
     SettingsAt(2011, 240, 0, 492),
     {true, ScreenOnRow(160)}},
    {ExperimentId::Achromatic,
     "achromatic",
     BuiltinMagnet::ThreeSectors,
     SettingsAt(2011, 240, 0, 492),
     {true, ScreenOnRow(361)}},
    {ExperimentId::Divergence,
     "divergence",
     BuiltinMagnet::ThreeSectors,
     SettingsAt(2011, 0, 100, 492),
     {false, ScreenOnRow(262)}},
    {ExperimentId::Focus,
     "focus",
     BuiltinMagnet::ThreeSectors,
     SettingsAt(2011, 240, 0, 360),
     {true, {}}},
    {ExperimentId::Loops, "loops", BuiltinMagnet::ThreeSectors, SettingsAt(3150, 0, 0, 492), {}},
}};

constexpr const Experiment &ExperimentOf(ExperimentId id)
{
    return kExperiments[static_cast<std::size_t>(id)];
}

// The experiment of that name, or none.
constexpr const Experiment *FindExperiment(std::string_view name)
{
    for (const Experiment &experiment : kExperiments) {
        if (experiment.name == name)
            return &experiment;
    }
    return nullptr;
}

// Each in the place of its id, so that ExperimentOf finds it.
static_assert([] {
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        if (static_cast<std::size_t>(kExperiments[i].id) != i)
            return false;
    }
    return true;
}());

} // namespace quorastel
