#include "trace/trace_report.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace quorastel {

namespace {

const char *StopName(StopReason stop)
{
    switch (stop) {
    case StopReason::Target:
        return "target";
    case StopReason::Edge:
        return "edge";
    case StopReason::Limit:
        return "limit";
    }
    return "?";
}

} // namespace

void WriteSummary(std::ostream &out, const BeamRun &run)
{
    for (std::size_t particle = 0; particle < run.size(); ++particle) {
        const Trajectory &trajectory = run[particle];
        // Needs at least one point in each trajectory; back() of an empty vector is undefined.
        const PixelPoint end = trajectory.points.back();
        out << "particle=" << particle + 1 << " steps=" << trajectory.steps() << " end=" << end.x
            << ',' << end.y << " stop=" << StopName(trajectory.stop) << '\n';
    }
    const TargetHits hits = TargetHitsOf(run);
    out << "hits=" << hits.count << '\n' << "spot_width=";
    // Tests whether there is a width, not its value, so a width of 0 would print as 0.
    if (hits.spotWidth)
        out << *hits.spotWidth << '\n';
    else
        out << "none\n";
}

void WriteLinacQuantities(std::ostream &out, const LinacQuantities &quantities)
{
    std::ostringstream lines;
    lines.imbue(std::locale::classic());
    lines << std::fixed << std::setprecision(4) << "field_tesla=" << quantities.field << '\n';
    for (std::size_t i = 0; i < quantities.electrons.size(); ++i) {
        const ElectronQuantities &electron = quantities.electrons[i];
        lines << std::setprecision(4) << "particle=" << i + 1
              << " momentum_mev_c=" << electron.kinematics.momentum
              << " energy_mev=" << electron.kinematics.kineticEnergy << std::setprecision(2)
              << " angle_mrad=" << electron.startAngle << " path_mm=" << electron.pathLength
              << std::setprecision(4) << " flight_ns=" << electron.flightTime << '\n';
    }
    out << lines.str();
}

void WriteScreenCrossings(std::ostream &out, const Screen &screen, const BeamRun &run)
{
    const ScreenCrossings crossings = CrossingsOf(run, screen);
    out << (screen.orientation == ScreenOrientation::Horizontal ? "screen_row=" : "screen_column=")
        << screen.line << "\ncrossings=";
    for (int i = 0; i < kParticleCount; ++i) {
        out << (i > 0 ? "," : "");
        if (crossings.at[i])
            out << *crossings.at[i];
        else
            out << "none";
    }
    out << "\nscreen_width=";
    if (crossings.width)
        out << *crossings.width << '\n';
    else
        out << "none\n";
}

void WritePoints(std::ostream &out, const BeamRun &run)
{
    out << "particle,step,x,y\n";
    for (std::size_t particle = 0; particle < run.size(); ++particle) {
        const auto &points = run[particle].points;
        for (std::size_t step = 0; step < points.size(); ++step)
            out << particle + 1 << ',' << step << ',' << points[step].x << ',' << points[step].y
                << '\n';
    }
}

} // namespace quorastel
