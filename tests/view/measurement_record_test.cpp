// The record of a lesson: its rows are what single runs measure, its CSV
// the tracer's numbers under the header a spreadsheet reads.

#include "sim/builtin_field.h"
#include "sim/linac_quantities.h"
#include "sim/path_length.h"
#include "view/experiments.h"
#include "view/measurement_record.h"

#include <gtest/gtest.h>

#include <sstream>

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

// The row taken in the linac view, for a central electron of `energy` MeV:
// the run watched for its lengths, as the view runs it.
Measurement LinacRowOf(ExperimentId id, std::optional<Screen> screen, double energy)
{
    const Experiment &experiment = ExperimentOf(id);
    const BeamSettings &settings = experiment.settings;
    BeamRun run;
    PathLengths lengths;
    RunBeam(settings, BuiltinFieldPicture(experiment.magnet), run, kNoStepLimit, lengths);
    return MeasurementOf(settings, run, screen, LinacQuantitiesOf(energy, settings, run, lengths));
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

// Rows taken in the linac view carry the run's real numbers, and the
// screen's crossings in millimetres. By hand: the central path's radius is
// 300 / 2.011 px = 44.754 mm; at 6 MeV p = sqrt(6 * (6 + 2 * 0.511)) =
// 6.4909 MeV/c, B rho = p / c = 0.021651 T m, so B = 0.4838 T (at 9 MeV
// 0.7079 T, at 12 MeV 0.9317 T). The central path of 422.48 mm at
// beta = p / E = 0.996916 takes 1.4136 ns, as the tracer's --energy 6
// prints it for particle 3 (the other times are the tracer's too). A pixel
// is 0.3 mm: column 285 is 85.5 mm, a spot of 41 px 12.3 mm.
TEST(MeasurementRecord, RowsTakenInTheLinacViewCarryItsRealNumbers)
{
    const Screen focus{ScreenOrientation::Horizontal, 361};
    const Screen fan{ScreenOrientation::Horizontal, 160};
    struct Case
    {
        const char *what;
        Measurement row;
        std::string line;
    };
    const Case cases[] = {
        {"one speed, no screen", LinacRowOf(ExperimentId::Band, std::nullopt, 6),
         "2.011,0.000,0.000,492,5,1,,,,,,,,,,,,,,,"
         "6.0000,0.4838,0.3,1.4136,1.4136,1.4136,1.4136,1.4136"},
        {"the focus on a screen", LinacRowOf(ExperimentId::Achromatic, focus, 6),
         "2.011,0.240,0.000,492,5,41,361,,285,286,286,285,285,2,85.5,85.8,85.8,85.5,85.5,0.6,"
         "6.0000,0.4838,12.3,1.2849,1.3473,1.4136,1.4804,1.5511"},
        {"the same without the view", RowOf(ExperimentId::Achromatic, focus),
         "2.011,0.240,0.000,492,5,41,361,,285,286,286,285,285,2,,,,,,,,,,,,,,"},
        {"no hit: no spot", LinacRowOf(ExperimentId::SingleSector, fan, 9),
         "2.011,0.240,0.000,492,0,,160,,576,602,625,644,663,88,172.8,180.6,187.5,193.2,198.9,"
         "26.4,9.0000,0.7079,,0.8813,0.8839,0.8893,0.8965,0.9062"},
        {"divergent, another energy", LinacRowOf(ExperimentId::Divergence, std::nullopt, 12),
         "2.011,0.000,0.100,492,5,81,,,,,,,,,,,,,,,"
         "12.0000,0.9317,24.3,1.4014,1.4039,1.4104,1.4197,1.4336"},
    };
    MeasurementRecord record;
    for (const Case &c : cases)
        record.push_back(c.row);
    std::istringstream csv(RecordCsv(record));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "field,dispersion,divergence,target_top,hits,spot_width_px,screen_row,"
                    "screen_column,crossing_p1,crossing_p2,crossing_p3,crossing_p4,crossing_p5,"
                    "screen_width_px,crossing_mm_p1,crossing_mm_p2,crossing_mm_p3,"
                    "crossing_mm_p4,crossing_mm_p5,screen_width_mm,energy_mev,field_tesla,"
                    "spot_width_mm,flight_ns_p1,flight_ns_p2,flight_ns_p3,flight_ns_p4,"
                    "flight_ns_p5");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::getline(csv, line);
        EXPECT_EQ(line, c.line);
    }
    EXPECT_FALSE(std::getline(csv, line));

    // Without a row taken on a screen in the view, no crossings in mm; the
    // text for a spreadsheet writes the language's separator.
    const MeasurementRecord linacAlone{cases[0].row};
    EXPECT_EQ(RecordText(
                  linacAlone, [](RecordColumn column) { return std::string(CsvName(column)); },
                  '\t', ","),
              "field\tdispersion\tdivergence\ttarget_top\thits\tspot_width_px\tenergy_mev\t"
              "field_tesla\tspot_width_mm\tflight_ns_p1\tflight_ns_p2\tflight_ns_p3\t"
              "flight_ns_p4\tflight_ns_p5\n"
              "2,011\t0,000\t0,000\t492\t5\t1\t6,0000\t0,4838\t0,3\t1,4136\t1,4136\t1,4136\t"
              "1,4136\t1,4136\n");
    // Taken away, its columns go with it.
    record.erase(record.begin(), record.begin() + 2);
    record.erase(record.begin() + 1, record.end());
    EXPECT_EQ(RecordColumns(record).back(), RecordColumn::ScreenWidth);
}
