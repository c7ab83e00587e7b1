// The words of the beam in motion: the clock in the model's units and in
// nanoseconds, what the play control tells a screen reader, the times of
// flight beside the colours, and the live region's sentences, one for the
// electrons that stop alike, in the order of their stops.

#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "texts/file_names.h"
#include "texts/motion_texts.h"

#include <gtest/gtest.h>

namespace quorastel {
namespace {

TEST(MotionTexts, ClockShowsHundredthsInItsUnit)
{
    TranslationTable table;
    table.add("Motion", "%1 ns", "", "%1 ns");
    const Language english{&table, "."};
    const ClockUnit nanoseconds{ClockUnit::Kind::Nanoseconds, 3.3376};
    const struct
    {
        MotionTime time;
        ClockUnit unit;
        const Language &language;
        const char *clock;
    } cases[] = {
        {0, kModelUnits, German(), "t = 0,00"},
        {1170, kModelUnits, German(), "t = 2,34"},
        {1173, kModelUnits, German(), "t = 2,35"},
        {2337, kModelUnits, German(), "t = 4,67"},
        {1'000'000, kModelUnits, German(), "t = 2000,00"},
        {1170, kModelUnits, english, "t = 2.34"},
        {1170, nanoseconds, German(), "t = 7,81 ns"},
        {1170, nanoseconds, english, "t = 7.81 ns"},
    };
    for (const auto &clockCase : cases)
        EXPECT_EQ(ClockText(clockCase.time, clockCase.unit, clockCase.language), clockCase.clock);
}

TEST(MotionTexts, PlayControlSaysWhetherItPlaysAndTheTime)
{
    MotionClock clock(2337);
    EXPECT_EQ(PlayCaption(clock.state(), German()), "Abspielen");
    EXPECT_EQ(PlayStateText(clock, kModelUnits, German()), "Zeigt die ganzen Bahnen");
    clock.play();
    clock.advance(1170 / StepsPerSecond(clock.speed()));
    EXPECT_EQ(PlayCaption(clock.state(), German()), "Pause");
    EXPECT_EQ(PlayStateText(clock, kModelUnits, German()), "Spielt ab, t = 2,34");
    clock.pause();
    EXPECT_EQ(PlayCaption(clock.state(), German()), "Abspielen");
    EXPECT_EQ(PlayStateText(clock, kModelUnits, German()), "Angehalten bei t = 2,34");
    EXPECT_NE(PlayDescription(MotionState::Playing, German()),
              PlayDescription(MotionState::Paused, German()));
}

ParticleStop Stop(int particle, StopReason reason, MotionTime steps)
{
    return {particle, reason, steps, ModelTimeOf(steps)};
}

TEST(MotionTexts, FlightTimesBesideTheColoursSayHowEachStopped)
{
    EXPECT_EQ(FlightTimeText(Stop(5, StopReason::Target, 2337), kModelUnits, German()),
              "Target: 4,67");
    EXPECT_EQ(FlightTimeText(Stop(1, StopReason::Edge, 1035), kModelUnits, German()),
              "Bildrand: 2,07");
    EXPECT_EQ(FlightTimeText(Stop(2, StopReason::Limit, 4000), kModelUnits, German()),
              "Schrittgrenze: 8,00");
}

TEST(MotionTexts, EachStopIsOneSentenceWithTheElectronsThatStopAlike)
{
    constexpr auto kTarget = StopReason::Target;
    constexpr auto kEdge = StopReason::Edge;
    const struct
    {
        std::vector<ParticleStop> stops;
        const char *said;
    } cases[] = {
        {{}, ""},
        {{Stop(5, kTarget, 2337)}, "Elektron 5 im Target nach 4,67."},
        {{Stop(2, kEdge, 1035), Stop(4, kEdge, 1035)},
         "Elektronen 2 und 4 verlassen das Bild nach 2,07."},
        {{Stop(1, kEdge, 1035), Stop(2, kEdge, 1035), Stop(4, kEdge, 1035)},
         "Elektronen 1, 2 und 4 verlassen das Bild nach 2,07."},
        // Told in the order of their stops, each way of stopping apart.
        {{Stop(1, kTarget, 2350), Stop(2, kEdge, 1035), Stop(3, kTarget, 2350),
          Stop(4, kTarget, 1035)},
         "Elektron 2 verlässt das Bild nach 2,07. Elektron 4 im Target nach 2,07. Elektronen 1 "
         "und 3 im Target nach 4,70."},
        // Times that read the same are the same time.
        {{Stop(3, kTarget, 2336), Stop(4, kTarget, 2337)},
         "Elektronen 3 und 4 im Target nach 4,67."},
        {{Stop(3, StopReason::Limit, 4000)}, "Elektron 3 wird nach 8,00 nicht weiter verfolgt."},
    };
    for (const auto &sayCase : cases)
        EXPECT_EQ(StopAnnouncement(sayCase.stops, kModelUnits, German()), sayCase.said);

    // The start-up run's five electrons land together; those of a
    // divergent beam one by one, the two outer ones beside the target.
    const BeamRun startup = RunBeam(StartupSettings(), BuiltinFieldPicture());
    EXPECT_EQ(StopAnnouncement(StopsBy(startup, MotionEnd(startup)), kModelUnits, German()),
              "Alle 5 Elektronen im Target nach 4,67.");
    const BeamRun divergent =
        RunBeam(SettingsAt(2011, 0, 200, kStartupTargetTop), BuiltinFieldPicture());
    EXPECT_EQ(StopAnnouncement(StopsBy(divergent, MotionEnd(divergent)), kModelUnits, German()),
              "Elektron 2 im Target nach 4,63. Elektron 3 im Target nach 4,67. Elektron 4 im "
              "Target nach 4,74. Elektron 1 verlässt das Bild nach 4,89. Elektron 5 verlässt das "
              "Bild nach 5,10.");
}

TEST(MotionTexts, AnimationFileNameCarriesTheSettings)
{
    EXPECT_EQ(AnimationFileName({2011, 40, 50, 492, true}, German()),
              "Strahlengang-Animation-field=2.011-dispersion=0.040-divergence=0.050-target-top="
              "492-colours.png");
    TranslationTable table;
    table.add("Motion", "Strahlengang-Animation.png", "", "beam-paths-animation.png");
    EXPECT_EQ(
        AnimationFileName({2011, 0, 0, 492, false}, Language{&table, "."}),
        "beam-paths-animation-field=2.011-dispersion=0.000-divergence=0.000-target-top=492.png");
}

} // namespace
} // namespace quorastel
