// The record of a lesson: its rows are what single runs measure, its CSV
// the tracer's numbers under the header a spreadsheet reads.

#include "sim/builtin_field.h"
#include "view/experiments.h"
#include "view/measurement_record.h"

#include <gtest/gtest.h>

using namespace quorastel;

namespace {

// The row that taking over the run of an experiment adds, its screen
// shown where the experiment has one.
Measurement RowOf(ExperimentId id, std::optional<Screen> screen)
{
    const Experiment &experiment = ExperimentOf(id);
    const BeamSettings &settings = experiment.settings;
    return MeasurementOf(settings, RunBeam(settings, BuiltinFieldPicture(experiment.magnet)),
                         screen);
}

Measurement RowOf(ExperimentId id)
{
    return RowOf(id, ExperimentOf(id).views.screen);
}

} // namespace

TEST(MeasurementRecord, ARowIsWhatTheRunMeasured)
{
    for (const Experiment &experiment : kExperiments) {
        SCOPED_TRACE(std::string(experiment.name));
        const BeamSettings &settings = experiment.settings;
        const BeamRun run = RunBeam(settings, BuiltinFieldPicture(experiment.magnet));
        const Measurement row = MeasurementOf(settings, run, experiment.views.screen);
        EXPECT_EQ(SliderValue(row.fieldPosition), settings.field);
        EXPECT_EQ(SliderValue(row.dispersionPosition), settings.dispersion);
        EXPECT_EQ(SliderValue(row.divergencePosition), settings.divergence);
        EXPECT_EQ(row.targetTop, settings.target.top);
        EXPECT_EQ(row.hits, TargetHitsOf(run));
        EXPECT_EQ(row.screen, experiment.views.screen);
        EXPECT_EQ(row.crossings, experiment.views.screen
                                     ? CrossingsOf(run, *experiment.views.screen)
                                     : ScreenCrossings{});
    }
}

TEST(MeasurementRecord, CsvHasTheScreensColumnsOnceOneRowHasIt)
{
    MeasurementRecord record{RowOf(ExperimentId::Band)};
    EXPECT_EQ(RecordCsv(record), "field,dispersion,divergence,target_top,hits,spot_width_px\n"
                                 "2.011,0.000,0.000,492,5,1\n");

    record.push_back(RowOf(ExperimentId::Achromatic));
    record.push_back(RowOf(ExperimentId::SingleSector));
    record.push_back(RowOf(ExperimentId::Divergence, Screen{ScreenOrientation::Vertical, 470}));
    EXPECT_EQ(RecordCsv(record),
              "field,dispersion,divergence,target_top,hits,spot_width_px,screen_row,screen_column,"
              "crossing_p1,crossing_p2,crossing_p3,crossing_p4,crossing_p5,screen_width_px\n"
              "2.011,0.000,0.000,492,5,1,,,,,,,,\n"
              "2.011,0.240,0.000,492,5,41,361,,285,286,286,285,285,2\n"
              "2.011,0.240,0.000,492,0,,160,,576,602,625,644,663,88\n"
              // Column 470 last crossed on the way left above the magnet,
              // where the divergent paths have long crossed each other.
              "2.011,0.000,0.100,492,5,81,,470,115,103,91,78,65,51\n");

    // Row by row away: without a screen's row, its columns go.
    record.erase(record.begin() + 1, record.end());
    EXPECT_EQ(RecordColumns(record).back(), RecordColumn::SpotWidth);
    record.clear();
    EXPECT_EQ(RecordCsv(record), "field,dispersion,divergence,target_top,hits,spot_width_px\n");
}

TEST(MeasurementRecord, TheTextOfARecordTakesItsHeadingsAndSeparators)
{
    const MeasurementRecord record{RowOf(ExperimentId::Focus)};
    EXPECT_EQ(RecordText(
                  record, [](RecordColumn column) { return std::string(1, "BbcThS"[int(column)]); },
                  '\t', ","),
              "B\tb\tc\tT\th\tS\n2,011\t0,240\t0,000\t360\t5\t2\n");
}
