#pragma once

// The words of the beam in motion, for every front end: the play
// controls, the clock, the electrons' times of flight beside their colours,
// what a screen reader is told, and saving the animation. The saved
// animation's file name is made in file_names.h, as the picture's is.

#include "texts/translation.h"
#include "view/beam_motion.h"
#include "view/motion_clock.h"

#include <span>
#include <string>

namespace quorastel {

// The unit the clock shows times in, and how many of it one time unit of
// the model is: the model's own units, or, in a view of real units,
// nanoseconds.
struct ClockUnit
{
    enum class Kind
    {
        Model,
        Nanoseconds,
    };
    Kind kind = Kind::Model;
    double perModelTime = 1.0;
};

inline constexpr ClockUnit kModelUnits{};

// A time given in the model's units (ModelTimeOf, ParticleStop::flightTime)
// as the clock shows it, with two decimals: "4,67", or "15,58 ns".
std::string TimeText(double modelTime, const ClockUnit &unit, const Language &language);

// The clock at `time`: "t = 2,34", or "t = 7,81 ns".
std::string ClockText(MotionTime time, const ClockUnit &unit, const Language &language);

// The play control: "Abspielen", or "Pause" while it plays; and what
// pressing it does, for its tooltip and assistive technology.
std::string PlayCaption(MotionState state, const Language &language);
std::string PlayDescription(MotionState state, const Language &language);

// What the play control tells a screen reader of the motion: whether it
// plays and the time on show, "Spielt ab, t = 2,34", "Angehalten bei
// t = 2,34", or that the still picture shows.
std::string PlayStateText(const MotionClock &clock, const ClockUnit &unit,
                          const Language &language);

// "Schritt vor", "Schritt zurück", and what each does.
std::string StepCaption(StepDirection direction, const Language &language);
std::string StepDescription(StepDirection direction, const Language &language);

// The three speeds, "langsam", "normal", "schnell", and the name of their
// group, "Tempo".
std::string SpeedCaption(PlaySpeed speed, const Language &language);
std::string SpeedGroupCaption(const Language &language);

// Beside an electron's colour once it has stopped: how, and its time of
// flight, "Target: 4,67", "Bildrand: 2,07" or "Schrittgrenze: 2000,00".
std::string FlightTimeText(const ParticleStop &stop, const ClockUnit &unit,
                           const Language &language);

// What a live region says once as electrons stop (StopsBetween): a
// sentence for the electrons that stop in the same way after the same time
// of flight, "Elektron 5 im Target nach 4,67.", "Elektronen 2 und 4
// verlassen das Bild nach 2,07.", "Alle 5 Elektronen im Target nach 4,67.",
// in the order of their times; empty for none.
std::string StopAnnouncement(std::span<const ParticleStop> stops, const ClockUnit &unit,
                             const Language &language);

//: The name that saving the animation suggests; the settings follow it.
inline constexpr Phrase kAnimationFileName = Translatable("Motion", "Strahlengang-Animation.png");

// Saving the animation: the menu's entry, "Animation speichern …", the file
// dialog's caption and kind of file, and the message when it was not saved,
// with the file's name (for the reason and the file's fate, see
// window_texts.h).
std::string SaveAnimationEntry(const Language &language);
std::string SaveAnimationCaption(const Language &language);
std::string AnimationFiles(const Language &language);
std::string AnimationNotSaved(std::string_view fileName, const Language &language);

} // namespace quorastel
