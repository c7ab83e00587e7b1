#include "texts/motion_texts.h"

#include "texts/control_texts.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace quorastel {

namespace {

//: The play control while the electrons do not fly: it lets them fly
//: along their paths.
constexpr Phrase kPlay = Translatable("Motion", "Abspielen");
//: The play control while the electrons fly: it stops them.
constexpr Phrase kPause = Translatable("Motion", "Pause");
constexpr Phrase kPlayDescription =
    Translatable("Motion", "Lässt die fünf Elektronen auf ihren Bahnen fliegen, jedes mit seiner "
                           "Geschwindigkeit.");
constexpr Phrase kPauseDescription =
    Translatable("Motion", "Hält die Elektronen an, wo sie gerade sind.");

//: What the play control tells a screen reader: %1 is the clock, "t = 2,34".
constexpr Phrase kPlaying = Translatable("Motion", "Spielt ab, %1");
//: What the play control tells a screen reader: %1 is the clock, "t = 2,34".
constexpr Phrase kPausedAt = Translatable("Motion", "Angehalten bei %1");
//: What the play control tells a screen reader while all paths show at once.
constexpr Phrase kStill = Translatable("Motion", "Zeigt die ganzen Bahnen");

// In the order of StepDirection.
constexpr Phrase kStepCaptions[] = {
    //: Shows the electrons a hundredth of a time unit earlier.
    Translatable("Motion", "Schritt zurück"),
    //: Shows the electrons a hundredth of a time unit later.
    Translatable("Motion", "Schritt vor"),
};
constexpr Phrase kStepDescriptions[] = {
    Translatable("Motion", "Zeigt die Elektronen einen Schritt früher."),
    Translatable("Motion", "Zeigt die Elektronen einen Schritt später."),
};
static_assert(std::size(kStepCaptions) == static_cast<std::size_t>(StepDirection::Forward) + 1);

// In the order of PlaySpeed.
constexpr Phrase kSpeedCaptions[] = {
    //: The slowest of the three speeds the electrons fly at.
    Translatable("Motion", "langsam"),
    //: The middle one of the three speeds the electrons fly at.
    Translatable("Motion", "normal"),
    //: The fastest of the three speeds the electrons fly at.
    Translatable("Motion", "schnell"),
};
static_assert(std::size(kSpeedCaptions) == kPlaySpeeds.size());
//: The name of the group of the three speeds.
constexpr Phrase kSpeedGroup = Translatable("Motion", "Tempo");

//: The clock: %1 is the time since the electrons left the accelerator, such
//: as "2,34" or "7,81 ns".
constexpr Phrase kClock = Translatable("Motion", "t = %1");
//: A time in nanoseconds: %1 is its number, such as "7,81".
constexpr Phrase kNanoseconds = Translatable("Motion", "%1 ns");

// Beside an electron's colour once it stopped, in the order of StopReason:
// %1 is its time of flight.
constexpr Phrase kFlightTimes[] = {
    //: Beside an electron's colour: it landed in the target after %1.
    Translatable("Motion", "Target: %1"),
    //: Beside an electron's colour: it left the picture after %1.
    Translatable("Motion", "Bildrand: %1"),
    //: Beside an electron's colour: it was followed no further than %1, the
    //: most steps a run makes over a magnet of one's own.
    Translatable("Motion", "Schrittgrenze: %1"),
};
static_assert(std::size(kFlightTimes) == static_cast<std::size_t>(StopReason::Limit) + 1);

// What a live region says as electrons stop, in the order of StopReason:
// for one electron, for several, and for all.
struct StopSentences
{
    Phrase one;
    Phrase several;
    Phrase all;
};
constexpr StopSentences kStopSentences[] = {
    {//: Said once as electron %1 lands in the target, %2 after it left the
     //: accelerator.
     Translatable("Motion", "Elektron %1 im Target nach %2."),
     //: Said once as electrons %1 ("2 und 4") land in the target together,
     //: %2 after they left the accelerator.
     Translatable("Motion", "Elektronen %1 im Target nach %2."),
     //: Said once as all %1 (5) electrons land in the target together, %2
     //: after they left the accelerator.
     Translatable("Motion", "Alle %1 Elektronen im Target nach %2.")},
    {//: Said once as electron %1 leaves the picture, %2 after it left the
     //: accelerator.
     Translatable("Motion", "Elektron %1 verlässt das Bild nach %2."),
     //: Said once as electrons %1 ("2 und 4") leave the picture together.
     Translatable("Motion", "Elektronen %1 verlassen das Bild nach %2."),
     //: Said once as all %1 (5) electrons leave the picture together.
     Translatable("Motion", "Alle %1 Elektronen verlassen das Bild nach %2.")},
    {//: Said once as electron %1 has made the most steps a run makes over a
     //: magnet of one's own, %2 after it left the accelerator.
     Translatable("Motion", "Elektron %1 wird nach %2 nicht weiter verfolgt."),
     //: The same for electrons %1 ("2 und 4") together.
     Translatable("Motion", "Elektronen %1 werden nach %2 nicht weiter verfolgt."),
     //: The same for all %1 (5) electrons together.
     Translatable("Motion", "Alle %1 Elektronen werden nach %2 nicht weiter verfolgt.")},
};
static_assert(std::size(kStopSentences) == std::size(kFlightTimes));

//: An entry of the picture's menu: saves the electrons' flight as an
//: animated picture.
constexpr Phrase kSaveAnimation = Translatable("Motion", "Animation speichern …");
//: The caption of the file dialog that saves the animation.
constexpr Phrase kSaveAnimationCaption = Translatable("Motion", "Animation speichern");
//: The kind of file the dialog that saves the animation lists.
constexpr Phrase kAnimationFiles = Translatable("Motion", "Animierte PNG-Bilder (*.png)");
//: %1 is the file's name.
constexpr Phrase kAnimationNotSaved =
    Translatable("Motion", "Die Animation „%1“ wurde nicht gespeichert.");

// The clock shows hundredths: 0.01 time units is a single step.
constexpr int kTimeDecimals = 2;

template<typename Enumeration>
std::size_t IndexOf(Enumeration value)
{
    return static_cast<std::size_t>(value);
}

} // namespace

std::string TimeText(double modelTime, const ClockUnit &unit, const Language &language)
{
    const std::string number =
        FixedDecimal(modelTime * unit.perModelTime, kTimeDecimals, language.decimalSeparator);
    if (unit.kind == ClockUnit::Kind::Nanoseconds)
        return Fill(language.translate(kNanoseconds), {number});
    return number;
}

std::string ClockText(MotionTime time, const ClockUnit &unit, const Language &language)
{
    return Fill(language.translate(kClock), {TimeText(ModelTimeOf(time), unit, language)});
}

std::string PlayCaption(MotionState state, const Language &language)
{
    return language.translate(state == MotionState::Playing ? kPause : kPlay);
}

std::string PlayDescription(MotionState state, const Language &language)
{
    return language.translate(state == MotionState::Playing ? kPauseDescription : kPlayDescription);
}

std::string PlayStateText(const MotionClock &clock, const ClockUnit &unit, const Language &language)
{
    const std::string time = ClockText(clock.time(), unit, language);
    switch (clock.state()) {
    case MotionState::Playing:
        return Fill(language.translate(kPlaying), {time});
    case MotionState::Paused:
        return Fill(language.translate(kPausedAt), {time});
    case MotionState::Still:
        break;
    }
    return language.translate(kStill);
}

std::string StepCaption(StepDirection direction, const Language &language)
{
    return language.translate(kStepCaptions[IndexOf(direction)]);
}

std::string StepDescription(StepDirection direction, const Language &language)
{
    return language.translate(kStepDescriptions[IndexOf(direction)]);
}

std::string SpeedCaption(PlaySpeed speed, const Language &language)
{
    return language.translate(kSpeedCaptions[IndexOf(speed)]);
}

std::string SpeedGroupCaption(const Language &language)
{
    return language.translate(kSpeedGroup);
}

std::string FlightTimeText(const ParticleStop &stop, const ClockUnit &unit,
                           const Language &language)
{
    return Fill(language.translate(kFlightTimes[IndexOf(stop.reason)]),
                {TimeText(stop.flightTime, unit, language)});
}

std::string StopAnnouncement(std::span<const ParticleStop> stops, const ClockUnit &unit,
                             const Language &language)
{
    // The electrons that one sentence names: those that stop in the same way
    // after a time of flight that reads the same.
    struct Group
    {
        double flightTime;
        StopReason reason;
        std::string time;
        std::vector<std::string> particles;
    };
    std::vector<Group> groups;
    for (const ParticleStop &stop : stops) {
        std::string time = TimeText(stop.flightTime, unit, language);
        const auto same = std::find_if(groups.begin(), groups.end(), [&](const Group &group) {
            return group.reason == stop.reason && group.time == time;
        });
        if (same != groups.end())
            same->particles.push_back(std::to_string(stop.particle));
        else
            groups.push_back(
                {stop.flightTime, stop.reason, std::move(time), {std::to_string(stop.particle)}});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group &a, const Group &b) { return a.flightTime < b.flightTime; });
    std::string announcement;
    for (const Group &group : groups) {
        const StopSentences &sentences = kStopSentences[IndexOf(group.reason)];
        std::string sentence;
        if (group.particles.size() == 1)
            sentence =
                Fill(language.translate(sentences.one), {group.particles.front(), group.time});
        else if (group.particles.size() == std::size_t{kParticleCount})
            sentence = Fill(language.translate(sentences.all),
                            {std::to_string(kParticleCount), group.time});
        else
            sentence = Fill(language.translate(sentences.several),
                            {ListOf(group.particles, language), group.time});
        announcement += (announcement.empty() ? "" : " ") + sentence;
    }
    return announcement;
}

std::string SaveAnimationEntry(const Language &language)
{
    return language.translate(kSaveAnimation);
}

std::string SaveAnimationCaption(const Language &language)
{
    return language.translate(kSaveAnimationCaption);
}

std::string AnimationFiles(const Language &language)
{
    return language.translate(kAnimationFiles);
}

std::string AnimationNotSaved(std::string_view fileName, const Language &language)
{
    return Fill(language.translate(kAnimationNotSaved), {fileName});
}

} // namespace quorastel
