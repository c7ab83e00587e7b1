#include "view/hit_curve_plot.h"

namespace quorastel {

namespace hitcurveplot {

namespace {

constexpr int kBarsBottom = kBars.top + kBars.height;

// The most hits among the positions of each column.
std::array<int, kColumns> ColumnHits(std::span<const HitMask> curve)
{
    std::array<int, kColumns> most{};
    for (std::size_t position = 0; position < curve.size(); ++position) {
        int &column = most[static_cast<std::size_t>(ColumnOf(static_cast<int>(position)))];
        column = std::max(column, HitCount(curve[position]));
    }
    return most;
}

} // namespace

std::vector<Fill> PlotFills(std::span<const HitMask> curve, CurveState state)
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
