#include "texts/motion_control_texts.h"

#include "texts/control_texts.h"

namespace quorastel {

namespace {

//: What the play control tells a screen reader: %1 whether it plays and the
//: time on show ("Spielt ab, t = 2,34"), %2 what pressing it does.
constexpr Phrase kStateAndAction = Translatable("MotionControls", "%1. %2");
//: What the list of the three speeds sets.
constexpr Phrase kSpeedDescription =
    Translatable("MotionControls", "Wie schnell die Elektronen fliegen.");
//: The name of the electrons' times of flight, listed beside their colours.
constexpr Phrase kFlightTimes = Translatable("MotionControls", "Flugzeiten");

std::string Description(MotionCommand command, MotionState state, const Language &language)
{
    switch (command) {
    case MotionCommand::PlayOrPause:
        return PlayDescription(state, language);
    case MotionCommand::StepBack:
        return StepDescription(StepDirection::Back, language);
    case MotionCommand::StepForward:
        return StepDescription(StepDirection::Forward, language);
    case MotionCommand::Speed:
        break;
    }
    return language.translate(kSpeedDescription);
}

} // namespace

std::string MotionCaption(MotionCommand command, MotionState state, const Language &language)
{
    switch (command) {
    case MotionCommand::PlayOrPause:
        return PlayCaption(state, language);
    case MotionCommand::StepBack:
        return StepCaption(StepDirection::Back, language);
    case MotionCommand::StepForward:
        return StepCaption(StepDirection::Forward, language);
    case MotionCommand::Speed:
        break;
    }
    return SpeedGroupCaption(language);
}

std::string MotionShortcut(MotionCommand command, const Language &language)
{
    const std::optional<design::KeyStroke> stroke = design::KeyOf(command);
    return stroke ? ShortcutLabel(*stroke, language) : std::string();
}

std::string MotionToolTip(MotionCommand command, MotionState state, const Language &language)
{
    const std::string description = Description(command, state, language);
    const std::optional<design::KeyStroke> stroke = design::KeyOf(command);
    return stroke ? ToolTipWithKey(description, *stroke, language) : description;
}

std::string PlayControlDescription(const MotionClock &clock, const ClockUnit &unit,
                                   const Language &language)
{
    return Fill(language.translate(kStateAndAction),
                {PlayStateText(clock, unit, language), PlayDescription(clock.state(), language)});
}

ClockUnit ClockUnitOf(const MotionUnits &units)
{
    if (!units.nanosecondsPerStep)
        return kModelUnits;
    return {ClockUnit::Kind::Nanoseconds, *units.nanosecondsPerStep / kTimeStep};
}

std::string FlightTimesName(const Language &language)
{
    return language.translate(kFlightTimes);
}

} // namespace quorastel
