#pragma once

// The record of a lesson ("Messreihe"): a row for each run that the user
// took over, with its settings and what it measured, in the linac view
// also in a real accelerator's units, and the record as CSV for a file. A
// front end shows the same columns (RecordColumns) and copies them as
// tab-separated text in its language (texts/lesson_texts.h).

#include "sim/beam_hits.h"
#include "sim/beam_run.h"
#include "sim/linac_quantities.h"
#include "sim/screen_crossings.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorastel {

// What the linac view read of a run (sim/linac_quantities.h).
struct LinacMeasurement
{
    double energy = 0.0;                              // the central electron's kinetic energy, MeV
    double field = 0.0;                               // T
    std::optional<double> spotWidth;                  // mm; none without hits
    std::array<double, kParticleCount> flightTimes{}; // ns, particle 1 first
    friend bool operator==(const LinacMeasurement &, const LinacMeasurement &) = default;
};

// One row: the settings of a run and what it measured.
struct Measurement
{
    int fieldPosition = 0; // the sliders' positions, thousandths
    int dispersionPosition = 0;
    int divergencePosition = 0;
    int targetTop = 0; // the target's top, a row of the picture
    TargetHits hits;
    std::optional<Screen> screen;          // the measuring screen where it stood, if it was shown
    ScreenCrossings crossings;             // the run's crossings of it; none without it
    std::optional<LinacMeasurement> linac; // if it was taken in the linac view
    friend bool operator==(const Measurement &, const Measurement &) = default;
};

// What `run`, made with `settings`, measured, with the screen where it
// stands if it is shown, and the run's quantities if the linac view shows
// them.
Measurement MeasurementOf(const BeamSettings &settings, const BeamRun &run,
                          const std::optional<Screen> &screen,
                          const std::optional<LinacQuantities> &linac = std::nullopt);

using MeasurementRecord = std::vector<Measurement>;

// The columns of a record, in order: the settings and the hits always, the
// screen's as soon as one row was measured with it, the linac view's as
// soon as one row was taken in it, and the screen's crossings in
// millimetres as soon as one row was both (empty in the rows without).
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
    ScreenWidth,            // how wide the beam was on it
    CrossingInMillimetres1, // the same in the linac view, in mm from the picture's edge
    CrossingInMillimetres2,
    CrossingInMillimetres3,
    CrossingInMillimetres4,
    CrossingInMillimetres5,
    ScreenWidthInMillimetres,
    Energy,                 // the linac view's central electron's kinetic energy, MeV
    FieldInTesla,           // its field, T
    SpotWidthInMillimetres, // the spot's width, mm
    FlightTime1,            // particle 1's time of flight, ns
    FlightTime2,
    FlightTime3,
    FlightTime4,
    FlightTime5,
};

std::vector<RecordColumn> RecordColumns(std::span<const Measurement> record);

// The column's name in a CSV file's header: field, dispersion, divergence,
// target_top, hits, spot_width_px, screen_row, screen_column,
// crossing_p1 to crossing_p5, screen_width_px, crossing_mm_p1 to
// crossing_mm_p5, screen_width_mm, energy_mev, field_tesla, spot_width_mm,
// flight_ns_p1 to flight_ns_p5: the tracer's names.
std::string_view CsvName(RecordColumn column);

// The row's value in the column: the settings with three decimals after
// `decimalSeparator` ("2.011", "0.240"), the pixels whole numbers, the
// millimetres with one decimal (a pixel is 0.3 mm), the energy, the field
// and the times of flight with four, as the tracer's --energy prints them
// ("0.4838", "1.4136"); empty where the row has none (no hit, no screen, a
// path that did not cross it, a row taken without the linac view).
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
