#pragma once

// Which hits come from a path that looped: one that the field turned
// through more than the three sectors' bend. A path that passes the three
// 90-degree sectors once, as the magnet is meant to be used, is turned by
// about 270 degrees, give or take the angle at which it meets the target
// (with the built-in magnets, at most 335 degrees over a grid of the
// sliders' settings). At strong fields the radius shrinks below the
// sectors' ring, and a path may circle through a sector again, or back into
// one it had left, before it comes down into the target: turned by some 530
// to 640 degrees, one turn more, or by yet another. Such a hit is luck: the
// next field position may miss, as the hit curve shows above B = 3.1.
//
// The measure is the turning itself. Each Euler step in the field turns
// the velocity by atan(B * dt) (beam_frame.h), so a path's turning is its
// number of steps in the field times that angle.

#include "sim/beam_hits.h"
#include "sim/beam_run.h"

#include <cstddef>

namespace quorastel {

// A hit is a loop when the field has turned its path by more than this,
// radians: 450 degrees, half a turn more than the magnet's 270, in the
// middle of the wide gap between the clean hits and the looped ones.
inline constexpr double kLoopTurning = 2.5 * 3.14159265358979323846;

// The steps of `path` that were taken in the field of `picture`: those
// whose field test, at the point the step before reached (the first one
// above the start point, kFirstFieldTest), found field.
std::size_t FieldStepsOf(const Trajectory &path, const FieldPicture &picture);

// The same, found from the speed alone: each step in the field multiplies
// the square of the speed by exactly 1 + (B * dt)^2 (beam_frame.h), and a
// step through free space keeps it, so the speed at the end counts the
// steps in the field. `startSpeedSquared` and `endSpeedSquared` are
// vx^2 + vy^2 at the start and at the end. The rounding of the steps'
// arithmetic moves the count by far less than half a step, so the nearest
// whole number is the count; a scan finds it from the end of a run without
// counting anything as it steps.
std::size_t FieldStepsFromSpeed(double startSpeedSquared, double endSpeedSquared, double field);

// The angle through which the field `field` turns a path in so many steps,
// radians.
double TurningOf(std::size_t fieldSteps, double field);

// Whether a path turned so far is a loop (kLoopTurning).
bool IsLoop(std::size_t fieldSteps, double field);

// The particles of `run`, at field strength `field` over `picture`, that
// end in the target after a loop: a subset of HitMaskOf(run).
HitMask LoopMaskOf(const BeamRun &run, const FieldPicture &picture, double field);

} // namespace quorastel
