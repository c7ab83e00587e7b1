#pragma once

// The record of a lesson ("Messreihe"): a row for each run that the user
// took over, with its settings and what it measured, and the record as CSV
// for a file. A front end shows the same columns (RecordColumns) and
// copies them as tab-separated text in its language (texts/lesson_texts.h).

#include "sim/beam_hits.h"
#include "sim/beam_run.h"
#include "sim/screen_crossings.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorastel {

// One row: the settings of a run and what it measured.
struct Measurement
{
    int fieldPosition = 0; // the sliders' positions, thousandths
    int dispersionPosition = 0;
    int divergencePosition = 0;
    int targetTop = 0; // the target's top, a row of the picture
    TargetHits hits;
    std::optional<Screen> screen; // the measuring screen where it stood, if it was shown
    ScreenCrossings crossings;    // the run's crossings of it; none without it
    friend bool operator==(const Measurement &, const Measurement &) = default;
};

// What `run`, made with `settings`, measured, with the screen where it
// stands if it is shown.
Measurement MeasurementOf(const BeamSettings &settings, const BeamRun &run,
                          const std::optional<Screen> &screen);

using MeasurementRecord = std::vector<Measurement>;

// The columns of a record, in order: the settings and the hits always, the
// screen's as soon as one row was measured with it (empty in the rows
// measured without).
enum class RecordColumn
{
    Field,
    Dispersion,
    Divergence,
    TargetTop,
    Hits,
    SpotWidth,
    ScreenRow,    // the row of a horizontal screen
    ScreenColumn, // the column of a vertical one
    Crossing1,    // where particle 1's path crossed it (CrossingOf)
    Crossing2,
    Crossing3,
    Crossing4,
    Crossing5,
    ScreenWidth, // how wide the beam was on it
};

std::vector<RecordColumn> RecordColumns(std::span<const Measurement> record);

// The column's name in a CSV file's header: field, dispersion, divergence,
// target_top, hits, spot_width_px, screen_row, screen_column,
// crossing_p1 to crossing_p5, screen_width_px.
std::string_view CsvName(RecordColumn column);

// The row's value in the column: the settings with three decimals after
// `decimalSeparator` ("2.011", "0.240"), the rest whole numbers; empty
// where the row has none (no hit, no screen, a path that did not cross it).
std::string RecordCell(const Measurement &row, RecordColumn column,
                       std::string_view decimalSeparator);

// The whole record as lines of text: the columns' headings, then a line for
// each row (RecordCell), the cells apart by `cellSeparator`.
std::string RecordText(std::span<const Measurement> record,
                       const std::function<std::string(RecordColumn)> &heading, char cellSeparator,
                       std::string_view decimalSeparator);

// The whole record as CSV: the header of CsvName's, then a line for each
// row, numbers with a decimal point as the tracer writes them.
std::string RecordCsv(std::span<const Measurement> record);

} // namespace quorastel
