#pragma once

// The words of the beam in motion's controls (window_design.h's
// MotionCommand) as both front ends show them: each control's caption, its
// key and tooltip, what the play control tells assistive technology, the
// speed's list, and the times of flight beside the colours. The motion's
// own words (the clock, the play state, the stops) are motion_texts.h's.

#include "texts/motion_texts.h"
#include "texts/translation.h"
#include "view/motion_player.h"
#include "view/window_design.h"

#include <string>

namespace quorastel {

// The control's caption: the play control's for the state (PlayCaption),
// a step's (StepCaption), or the speed's caption, "Tempo".
std::string MotionCaption(MotionCommand command, MotionState state, const Language &language);

// Its key as the language's keyboards label it, "Leertaste", "." or ",";
// empty for the speed, which has none.
std::string MotionShortcut(MotionCommand command, const Language &language);

// What it does, for its tooltip: with its key, "Zeigt die Elektronen einen
// Schritt später. (.)"; the speed's, "Wie schnell die Elektronen fliegen.".
std::string MotionToolTip(MotionCommand command, MotionState state, const Language &language);

// What the play control tells assistive technology: whether it plays and
// the time on show, then what pressing it does: "Spielt ab, t = 2,34. Hält
// die Elektronen an, wo sie gerade sind."
std::string PlayControlDescription(const MotionClock &clock, const ClockUnit &unit,
                                   const Language &language);

// The clock's unit for the motion's units: the model's, or nanoseconds.
ClockUnit ClockUnitOf(const MotionUnits &units);

// The name of the times of flight beside the colours, "Flugzeiten".
std::string FlightTimesName(const Language &language);

} // namespace quorastel
