#include "view/hit_curve_plot.h"

namespace quorastel {

namespace hitcurveplot {

namespace {

constexpr int kBarsBottom = kBars.top + kBars.height;

// The most hits among the positions of each column, counting those of
// `curve` that `loops` leaves out: all of them, or the clean ones.
std::array<int, kColumns> ColumnHits(std::span<const HitMask> curve,
                                     std::span<const HitMask> loops = {})
{
    std::array<int, kColumns> most{};
    for (std::size_t position = 0; position < curve.size(); ++position) {
        const HitMask counted = position < loops.size()
                                    ? static_cast<HitMask>(curve[position] & ~loops[position])
                                    : curve[position];
        int &column = most[static_cast<std::size_t>(ColumnOf(static_cast<int>(position)))];
        column = std::max(column, HitCount(counted));
    }
    return most;
}

// The hatched part of the bars from `clean` to `most` hits high: the
// orange (grey while pending), then every other row of it in the ground's colour, neighbouring
// columns of the same heights as one rectangle.
void AddLoopBars(std::vector<Fill> &fills, const std::array<int, kColumns> &most,
                 const std::array<int, kColumns> &clean, Colour bar)
{
    for (int column = 0; column < kColumns;) {
        const auto at = static_cast<std::size_t>(column);
        int end = column + 1;
        while (end < kColumns && most[static_cast<std::size_t>(end)] == most[at] &&
               clean[static_cast<std::size_t>(end)] == clean[at])
            ++end;
        if (most[at] > clean[at]) {
            const int top = kBarsBottom - most[at] * kHitHeight;
            const int height = (most[at] - clean[at]) * kHitHeight;
            fills.push_back({{kBars.left + column, top, end - column, height}, bar});
            for (int row = top + 1; row < top + height; row += 2)
                fills.push_back({{kBars.left + column, row, end - column, 1}, kLoopHatch});
        }
        column = end;
    }
}

} // namespace

std::vector<Fill> PlotFills(std::span<const HitMask> curve, CurveState state,
                            std::span<const HitMask> loops)
{
    std::vector<Fill> fills;
    fills.push_back({kBars, kGround});
    // The axes just outside the bars, so that no bar hides them.
    fills.push_back({{kBars.left - 1, kBars.top, 1, kBars.height + 1}, kAxes});
    fills.push_back({{kBars.left - 1, kBarsBottom, kBars.width + 1, 1}, kAxes});
    for (int field = 0; field * 1000 <= kFieldPositionMax; ++field)
        fills.push_back({{TickX(field), kBarsBottom + 1, 1, 2}, kAxes});

    if (curve.empty())
        return fills;
    // Neighbouring columns of the same height as one rectangle.
    const std::array<int, kColumns> most = ColumnHits(curve);
    const Colour bar = state == CurveState::Current ? kBar : kPendingBar;
    for (int column = 0; column < kColumns;) {
        const int hits = most[static_cast<std::size_t>(column)];
        int end = column + 1;
        while (end < kColumns && most[static_cast<std::size_t>(end)] == hits)
            ++end;
        if (hits > 0) {
            const int height = hits * kHitHeight;
            fills.push_back(
                {{kBars.left + column, kBarsBottom - height, end - column, height}, bar});
        }
        column = end;
    }
    if (!loops.empty())
        AddLoopBars(fills, most, ColumnHits(curve, loops),
                    state == CurveState::Current ? kLoopBar : kPendingBar);
    return fills;
}

std::vector<Fill> MarkerFills(int position)
{
    const int x = kBars.left + ColumnOf(position);
    return {
        {{x, kBars.top, 1, kBars.height}, kMarker},
        // The arrowhead, pointing down at the line.
        {{x - 2, kBars.top - 3, 5, 1}, kMarker},
        {{x - 1, kBars.top - 2, 3, 1}, kMarker},
        {{x, kBars.top - 1, 1, 1}, kMarker},
    };
}

} // namespace hitcurveplot
} // namespace quorastel
