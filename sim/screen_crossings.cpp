#include "sim/screen_crossings.h"

#include "sim/pixel_extent.h"
#include "sim/round_half_even.h"

namespace quorastel {

namespace {

// How far a point lies from the screen's line, across it, and where along it.
int Across(PixelPoint point, const Screen &screen)
{
    return (screen.orientation == ScreenOrientation::Horizontal ? point.y : point.x) - screen.line;
}

int Along(PixelPoint point, const Screen &screen)
{
    return screen.orientation == ScreenOrientation::Horizontal ? point.x : point.y;
}

// Where the step from `from` to `to` crosses the line, if it does: onto it
// from off it, or over it from one side to the other.
std::optional<int> StepCrossing(PixelPoint from, PixelPoint to, const Screen &screen)
{
    const int before = Across(from, screen);
    const int after = Across(to, screen);
    if (after == 0 && before != 0)
        return Along(to, screen);
    if ((before < 0 && after > 0) || (before > 0 && after < 0)) {
        const double share = static_cast<double>(before) / (before - after);
        const int start = Along(from, screen);
        return start + RoundHalfEven(share * (Along(to, screen) - start));
    }
    return std::nullopt;
}

} // namespace

std::optional<int> CrossingOf(const Trajectory &path, const Screen &screen)
{
    const std::vector<PixelPoint> &points = path.points;
    for (std::size_t i = points.size(); i-- > 1;) {
        if (const std::optional<int> crossing = StepCrossing(points[i - 1], points[i], screen))
            return crossing;
    }
    if (!points.empty() && Across(points.front(), screen) == 0)
        return Along(points.front(), screen);
    return std::nullopt;
}

ScreenCrossings CrossingsOf(const BeamRun &run, const Screen &screen)
{
    ScreenCrossings crossings;
    PixelExtent beam;
    for (int i = 0; i < kParticleCount; ++i) {
        crossings.at[i] = CrossingOf(run[i], screen);
        if (crossings.at[i])
            beam.add(*crossings.at[i]);
    }
    crossings.count = beam.count();
    crossings.width = beam.width();
    return crossings;
}

} // namespace quorastel
