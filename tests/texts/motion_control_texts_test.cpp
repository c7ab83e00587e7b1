// The words of the beam in motion's controls: each control's caption, its
// key as the language's keyboards label it in its tooltip, what the play
// control tells a screen reader, and the clock in nanoseconds from the
// motion's real units.

#include "texts/motion_control_texts.h"

#include <gtest/gtest.h>

namespace quorastel {
namespace {

TEST(MotionControlTexts, EachControlWithItsWordsAndItsKey)
{
    TranslationTable table;
    table.add("Keys", "Leertaste", "", "Space");
    table.add("Motion", "Schritt vor", "", "Step forward");
    const Language english{&table, "."};
    EXPECT_EQ(MotionCaption(MotionCommand::PlayOrPause, MotionState::Still, German()), "Abspielen");
    EXPECT_EQ(MotionCaption(MotionCommand::PlayOrPause, MotionState::Playing, German()), "Pause");
    EXPECT_EQ(MotionCaption(MotionCommand::StepBack, MotionState::Paused, German()),
              "Schritt zurück");
    EXPECT_EQ(MotionCaption(MotionCommand::StepForward, MotionState::Still, english),
              "Step forward");
    EXPECT_EQ(MotionCaption(MotionCommand::Speed, MotionState::Still, German()), "Tempo");

    EXPECT_EQ(MotionShortcut(MotionCommand::PlayOrPause, German()), "Leertaste");
    EXPECT_EQ(MotionShortcut(MotionCommand::PlayOrPause, english), "Space");
    EXPECT_EQ(MotionShortcut(MotionCommand::StepForward, German()), ".");
    EXPECT_EQ(MotionShortcut(MotionCommand::Speed, German()), "");
    EXPECT_EQ(MotionToolTip(MotionCommand::StepBack, MotionState::Still, German()),
              "Zeigt die Elektronen einen Schritt früher. (,)");
    EXPECT_EQ(MotionToolTip(MotionCommand::PlayOrPause, MotionState::Playing, German()),
              "Hält die Elektronen an, wo sie gerade sind. (Leertaste)");
    EXPECT_EQ(MotionToolTip(MotionCommand::Speed, MotionState::Still, German()),
              "Wie schnell die Elektronen fliegen.");
}

TEST(MotionControlTexts, PlayControlTellsItsStateThenWhatItDoes)
{
    MotionClock clock(2337);
    EXPECT_EQ(PlayControlDescription(clock, kModelUnits, German()),
              "Zeigt die ganzen Bahnen. Lässt die fünf Elektronen auf ihren Bahnen fliegen, "
              "jedes mit seiner Geschwindigkeit.");
    clock.play();
    clock.advance(1.95); // 1,170 steps
    EXPECT_EQ(PlayControlDescription(clock, kModelUnits, German()),
              "Spielt ab, t = 2,34. Hält die Elektronen an, wo sie gerade sind.");
}

// A step of the clock of 0.0334 ns is 16.7 ns a time unit of the model: the
// start-up run's 2,337 steps read 78.06 ns.
TEST(MotionControlTexts, RealUnitsReadInNanoseconds)
{
    EXPECT_EQ(ClockUnitOf({}).kind, ClockUnit::Kind::Model);
    const ClockUnit unit = ClockUnitOf({kModelPaces, 0.0334});
    EXPECT_EQ(unit.kind, ClockUnit::Kind::Nanoseconds);
    EXPECT_DOUBLE_EQ(unit.perModelTime, 16.7);
    EXPECT_EQ(ClockText(2337, unit, German()), "t = 78,06 ns");
}

} // namespace
} // namespace quorastel
