// The words of a lesson: the task cards, the band and the pointer's value
// in numbers, the loops in the plot's description, and the record as a
// spreadsheet of the language reads it.

#include "sim/builtin_field.h"
#include "texts/control_texts.h"
#include "texts/lesson_texts.h"

#include "tests/support/test_curves.h"

#include <gtest/gtest.h>

#include <set>

using namespace quorastel;
using quorastel::test::CurveWith;

namespace {

// A made-up language with a decimal point and a few words of its own.
class LessonLanguage : public testing::Test
{
protected:
    void SetUp() override
    {
        m_table.add("Lesson", "B = %1: %2 von %3 im Target, davon %4 nach einer Schleife", "",
                    "B = %1: %2 of %3, %4 looped");
        m_table.add("Lesson", "Treffer", "", "Hits");
        m_table.add("Lesson", "Elektron %1 am Schirm", "", "e%1");
    }

    Language language() const { return {&m_table, "."}; }

    TranslationTable m_table;
};

Measurement RowOf(ExperimentId id)
{
    const Experiment &experiment = ExperimentOf(id);
    const BeamSettings &settings = experiment.settings;
    return MeasurementOf(settings, RunBeam(settings, BuiltinFieldPicture(experiment.magnet)),
                         experiment.views.screen);
}

} // namespace

TEST(LessonTexts, EveryExperimentHasACardOfItsOwn)
{
    std::set<std::string> titles;
    for (const Experiment &experiment : kExperiments) {
        const TaskCard card = TaskCardOf(experiment.id, German());
        SCOPED_TRACE(card.title);
        EXPECT_TRUE(titles.insert(card.title).second);
        EXPECT_FALSE(card.task.empty());
        EXPECT_FALSE(card.watch.empty());
        EXPECT_TRUE(card.question.ends_with('?'));
    }
    EXPECT_EQ(TaskCardOf(ExperimentId::SingleSector, German()).title, "Ein einzelner 90°-Sektor");
    EXPECT_EQ(TaskCardHeadingsIn(German()).question, "Frage");
    EXPECT_EQ(ExperimentsMenuCaption(German()), "Versuche");
}

TEST(LessonTexts, TheBandAndThePointersValueInNumbers)
{
    EXPECT_EQ(BandEdgesLabel({1641, 2809}, German()), "1,641 – 2,809");
    EXPECT_EQ(BandEdgesLabel({2811, 2811}, German()), "2,811");
    EXPECT_EQ(BandEdgesLabel({0, 3600}, {nullptr, "."}), "0.000 – 3.600");
    EXPECT_EQ(PlotPointerText(2345, kAllHit, 0, German()), "B = 2,345: 5 von 5 im Target");
    EXPECT_EQ(PlotPointerText(0, 0, 0, German()), "B = 0,000: 0 von 5 im Target");
    EXPECT_EQ(PlotPointerText(3150, kAllHit, 0b00110, German()),
              "B = 3,150: 5 von 5 im Target, davon 2 nach einer Schleife");
}

TEST_F(LessonLanguage, TheTemplatesTakeTheLanguagesOrderAndNumbers)
{
    EXPECT_EQ(PlotPointerText(3150, 0b00111, 0b00100, language()), "B = 3.150: 3 of 5, 1 looped");
    EXPECT_EQ(RecordHeading(RecordColumn::Hits, language()), "Hits");
    EXPECT_EQ(RecordHeading(RecordColumn::Crossing3, language()), "e3");
}

TEST(LessonTexts, TheHitCurveInWordsTellsTheLoops)
{
    const std::vector<HitMask> curve =
        CurveWith({{{1641, 2809}, kAllHit}, {{3143, 3153}, kAllHit}, {{3480, 3480}, kAllHit}});
    const std::string clean = "Treffer bei B von 1,641 bis 2,809, von 3,143 bis 3,153 und bei "
                              "3,480. Dort sind jeweils alle 5 Elektronen im Target.";
    EXPECT_EQ(HitCurveDescription(curve, CurveWith({}), German()), clean);
    EXPECT_EQ(HitCurveDescription(
                  curve, CurveWith({{{3143, 3153}, kAllHit}, {{3480, 3480}, 0b00001}}), German()),
              clean + " Nach einer Schleife durch die Sektoren treffen Elektronen bei B von "
                      "3,143 bis 3,153 und bei 3,480.");
}

TEST(LessonTexts, TheClipboardHasTheLanguagesHeadingsAndDecimals)
{
    const MeasurementRecord record{RowOf(ExperimentId::Band), RowOf(ExperimentId::Achromatic)};
    EXPECT_EQ(RecordClipboardText(record, German()),
              "B\tDispersion b\tDivergenz c\tTarget (Zeile)\tTreffer\tFleckbreite (px)\t"
              "Schirm (Zeile)\tSchirm (Spalte)\tElektron 1 am Schirm\tElektron 2 am Schirm\t"
              "Elektron 3 am Schirm\tElektron 4 am Schirm\tElektron 5 am Schirm\t"
              "Breite am Schirm (px)\n"
              "2,011\t0,000\t0,000\t492\t5\t1\t\t\t\t\t\t\t\t\n"
              "2,011\t0,240\t0,000\t492\t5\t41\t361\t\t285\t286\t286\t285\t285\t2\n");
    const std::string point = RecordClipboardText({}, {nullptr, "."});
    EXPECT_EQ(point, "B\tDispersion b\tDivergenz c\tTarget (Zeile)\tTreffer\tFleckbreite (px)\n");
}
