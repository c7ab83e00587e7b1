#include "view/measurement_record.h"

#include "sim/beam_settings.h"
#include "view/decimal_text.h"
#include "view/scan_csv.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quorastel {

namespace {

constexpr std::array<std::string_view, 28> kCsvNames = {
    "field",          "dispersion",     "divergence",     "target_top",      "hits",
    "spot_width_px",  "screen_row",     "screen_column",  "crossing_p1",     "crossing_p2",
    "crossing_p3",    "crossing_p4",    "crossing_p5",    "screen_width_px", "crossing_mm_p1",
    "crossing_mm_p2", "crossing_mm_p3", "crossing_mm_p4", "crossing_mm_p5",  "screen_width_mm",
    "energy_mev",     "field_tesla",    "spot_width_mm",  "flight_ns_p1",    "flight_ns_p2",
    "flight_ns_p3",   "flight_ns_p4",   "flight_ns_p5",
};
static_assert(kCsvNames.size() == static_cast<std::size_t>(RecordColumn::FlightTime5) + 1);

// The record's columns in groups, each shown as a whole or not at all:
// once a row `shows` it, or always where `shows` is null.
struct ColumnGroup
{
    RecordColumn first, last;
    bool (*shows)(const Measurement &row);
};

constexpr ColumnGroup kColumnGroups[] = {
    {RecordColumn::Field, RecordColumn::SpotWidth, nullptr},
    {RecordColumn::ScreenRow, RecordColumn::ScreenWidth,
     [](const Measurement &row) { return row.screen.has_value(); }},
    {RecordColumn::CrossingInMillimetres1, RecordColumn::ScreenWidthInMillimetres,
     [](const Measurement &row) { return row.screen.has_value() && row.linac.has_value(); }},
    {RecordColumn::Energy, RecordColumn::FlightTime5,
     [](const Measurement &row) { return row.linac.has_value(); }},
};

// Digits after the separator: a tenth of a millimetre (a pixel is 0.3 mm),
// and the tracer's four for the energy, the field and the times of flight.
constexpr int kMillimetreDecimals = 1;
constexpr int kLinacDecimals = 4;

std::string Thousandths(int position, std::string_view decimalSeparator)
{
    std::string text = ThousandthsText(position);
    text.replace(text.find('.'), 1, decimalSeparator);
    return text;
}

std::string Number(const std::optional<int> &value)
{
    return value ? std::to_string(*value) : std::string();
}

std::string Decimal(const std::optional<double> &value, int decimals,
                    std::string_view decimalSeparator)
{
    return value ? FixedDecimal(*value, decimals, decimalSeparator) : std::string();
}

// A number of pixels in millimetres, in the rows taken in the linac view.
std::optional<double> InMillimetres(const Measurement &row, const std::optional<int> &pixels)
{
    if (!row.linac || !pixels)
        return std::nullopt;
    return *pixels * kMillimetresPerPixel;
}

// What the linac view read, in the rows taken in it.
std::optional<double> LinacValue(const Measurement &row, double LinacMeasurement::*value)
{
    return row.linac ? std::optional(*row.linac.*value) : std::nullopt;
}

std::size_t IndexAfter(RecordColumn column, RecordColumn first)
{
    return static_cast<std::size_t>(column) - static_cast<std::size_t>(first);
}

std::optional<int> ScreenLine(const Measurement &row, ScreenOrientation orientation)
{
    if (row.screen && row.screen->orientation == orientation)
        return row.screen->line;
    return std::nullopt;
}

} // namespace

Measurement MeasurementOf(const BeamSettings &settings, const BeamRun &run,
                          const std::optional<Screen> &screen,
                          const std::optional<LinacQuantities> &linac)
{
    Measurement row;
    row.fieldPosition = NearestPosition(settings.field);
    row.dispersionPosition = NearestPosition(settings.dispersion);
    row.divergencePosition = NearestPosition(settings.divergence);
    row.targetTop = settings.target.top;
    row.hits = TargetHitsOf(run);
    row.screen = screen;
    if (screen)
        row.crossings = CrossingsOf(run, *screen);
    if (linac) {
        row.linac = LinacMeasurement{linac->energy, linac->field, linac->spotWidth, {}};
        for (std::size_t i = 0; i < linac->electrons.size(); ++i)
            row.linac->flightTimes[i] = linac->electrons[i].flightTime;
    }
    return row;
}

std::vector<RecordColumn> RecordColumns(std::span<const Measurement> record)
{
    std::vector<RecordColumn> columns;
    for (const ColumnGroup &group : kColumnGroups) {
        if (group.shows && std::none_of(record.begin(), record.end(), group.shows))
            continue;
        for (int column = static_cast<int>(group.first); column <= static_cast<int>(group.last);
             ++column)
            columns.push_back(static_cast<RecordColumn>(column));
    }
    return columns;
}

std::string_view CsvName(RecordColumn column)
{
    return kCsvNames[static_cast<std::size_t>(column)];
}

std::string RecordCell(const Measurement &row, RecordColumn column,
                       std::string_view decimalSeparator)
{
    switch (column) {
    case RecordColumn::Field:
        return Thousandths(row.fieldPosition, decimalSeparator);
    case RecordColumn::Dispersion:
        return Thousandths(row.dispersionPosition, decimalSeparator);
    case RecordColumn::Divergence:
        return Thousandths(row.divergencePosition, decimalSeparator);
    case RecordColumn::TargetTop:
        return std::to_string(row.targetTop);
    case RecordColumn::Hits:
        return std::to_string(row.hits.count);
    case RecordColumn::SpotWidth:
        return Number(row.hits.spotWidth);
    case RecordColumn::ScreenRow:
        return Number(ScreenLine(row, ScreenOrientation::Horizontal));
    case RecordColumn::ScreenColumn:
        return Number(ScreenLine(row, ScreenOrientation::Vertical));
    case RecordColumn::Crossing1:
    case RecordColumn::Crossing2:
    case RecordColumn::Crossing3:
    case RecordColumn::Crossing4:
    case RecordColumn::Crossing5:
        return Number(row.crossings.at[IndexAfter(column, RecordColumn::Crossing1)]);
    case RecordColumn::ScreenWidth:
        return Number(row.crossings.width);
    case RecordColumn::CrossingInMillimetres1:
    case RecordColumn::CrossingInMillimetres2:
    case RecordColumn::CrossingInMillimetres3:
    case RecordColumn::CrossingInMillimetres4:
    case RecordColumn::CrossingInMillimetres5:
        return Decimal(
            InMillimetres(
                row, row.crossings.at[IndexAfter(column, RecordColumn::CrossingInMillimetres1)]),
            kMillimetreDecimals, decimalSeparator);
    case RecordColumn::ScreenWidthInMillimetres:
        return Decimal(InMillimetres(row, row.crossings.width), kMillimetreDecimals,
                       decimalSeparator);
    case RecordColumn::Energy:
        return Decimal(LinacValue(row, &LinacMeasurement::energy), kLinacDecimals,
                       decimalSeparator);
    case RecordColumn::FieldInTesla:
        return Decimal(LinacValue(row, &LinacMeasurement::field), kLinacDecimals, decimalSeparator);
    case RecordColumn::SpotWidthInMillimetres:
        return Decimal(row.linac ? row.linac->spotWidth : std::nullopt, kMillimetreDecimals,
                       decimalSeparator);
    case RecordColumn::FlightTime1:
    case RecordColumn::FlightTime2:
    case RecordColumn::FlightTime3:
    case RecordColumn::FlightTime4:
    case RecordColumn::FlightTime5:
        return Decimal(
            row.linac ? std::optional(
                            row.linac->flightTimes[IndexAfter(column, RecordColumn::FlightTime1)])
                      : std::nullopt,
            kLinacDecimals, decimalSeparator);
    }
    throw std::logic_error("not a column of the record");
}

std::string RecordText(std::span<const Measurement> record,
                       const std::function<std::string(RecordColumn)> &heading, char cellSeparator,
                       std::string_view decimalSeparator)
{
    const std::vector<RecordColumn> columns = RecordColumns(record);
    const auto line = [&](const auto &cell) {
        std::string text;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                text += cellSeparator;
            text += cell(columns[i]);
        }
        return text + '\n';
    };
    std::string text = line(heading);
    for (const Measurement &row : record)
        text +=
            line([&](RecordColumn column) { return RecordCell(row, column, decimalSeparator); });
    return text;
}

std::string RecordCsv(std::span<const Measurement> record)
{
    return RecordText(
        record, [](RecordColumn column) { return std::string(CsvName(column)); }, ',', ".");
}

} // namespace quorastel
