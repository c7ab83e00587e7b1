#pragma once

// Runs to play the beam in motion over: a table of settings of the built-in
// magnets and a magnet that traps the beam until the step limit, and the
// times worth looking at in each.

#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "tests/support/test_pictures.h"
#include "view/beam_motion.h"

#include <vector>

namespace quorastel::fixtures {

struct MotionRunCase
{
    const char *name;
    BeamSettings settings;
    std::size_t stepLimit = kNoStepLimit;
};

// A field everywhere, in which the particles circle until the step limit.
inline const FieldPicture &TrappingField()
{
    static const FieldPicture picture = UniformPicture(720, 570, Rgb(184, 184, 184));
    return picture;
}

inline const MotionRunCase kMotionRunCases[] = {
    {"start-up, five equal paths into the target", StartupSettings()},
    {"no field, fanned out to the edge", SettingsAt(0, 240, 200, kStartupTargetTop)},
    {"dispersed, crossing again", SettingsAt(2011, 240, 0, kStartupTargetTop)},
    {"divergent, two missing the target", SettingsAt(2011, 0, 200, kStartupTargetTop)},
    {"strong field, wandering through the sectors", SettingsAt(3300, 120, 100, 400)},
    {"trapped until the step limit", SettingsAt(3600, 60, 0, kStartupTargetTop), 4000},
};

inline BeamRun RunOf(const MotionRunCase &runCase)
{
    const FieldPicture &picture =
        runCase.stepLimit == kNoStepLimit ? BuiltinFieldPicture() : TrappingField();
    return RunBeam(runCase.settings, picture, runCase.stepLimit);
}

// Times worth looking at: the start, each particle's last steps in flight
// and its stop, the end and beyond.
inline std::vector<MotionTime> TimesOf(const BeamRun &run)
{
    std::vector<MotionTime> times{0, 1, 2, 999};
    for (const Trajectory &trajectory : run)
        for (const MotionTime near :
             {trajectory.steps() - 1, trajectory.steps(), trajectory.steps() + 1})
            times.push_back(near);
    times.push_back(MotionEnd(run) + 1000);
    return times;
}

} // namespace quorastel::fixtures
