#include "view/measurement_record.h"

#include "sim/beam_settings.h"
#include "view/scan_csv.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quorastel {

namespace {

constexpr std::array<std::string_view, 14> kCsvNames = {
    "field",         "dispersion",  "divergence",    "target_top",      "hits",
    "spot_width_px", "screen_row",  "screen_column", "crossing_p1",     "crossing_p2",
    "crossing_p3",   "crossing_p4", "crossing_p5",   "screen_width_px",
};
static_assert(kCsvNames.size() == static_cast<std::size_t>(RecordColumn::ScreenWidth) + 1);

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

std::optional<int> ScreenLine(const Measurement &row, ScreenOrientation orientation)
{
    if (row.screen && row.screen->orientation == orientation)
        return row.screen->line;
    return std::nullopt;
}

} // namespace

Measurement MeasurementOf(const BeamSettings &settings, const BeamRun &run,
                          const std::optional<Screen> &screen)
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
    return row;
}

std::vector<RecordColumn> RecordColumns(std::span<const Measurement> record)
{
    std::vector<RecordColumn> columns;
    const bool screen = std::any_of(record.begin(), record.end(),
                                    [](const Measurement &row) { return row.screen.has_value(); });
    const auto last = screen ? RecordColumn::ScreenWidth : RecordColumn::SpotWidth;
    for (int column = 0; column <= static_cast<int>(last); ++column)
        columns.push_back(static_cast<RecordColumn>(column));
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
        return Number(row.crossings.at[static_cast<std::size_t>(column) -
                                       static_cast<std::size_t>(RecordColumn::Crossing1)]);
    case RecordColumn::ScreenWidth:
        return Number(row.crossings.width);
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
