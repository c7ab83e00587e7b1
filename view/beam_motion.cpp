#include "view/beam_motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorastel {

namespace {

constexpr auto kLatest = std::numeric_limits<MotionTime>::max();

// The index of the last point of `trajectory` on show at `time`; it has a
// point.
std::size_t ShownIndex(const Trajectory &trajectory, MotionTime time, double pace)
{
    return std::min(StepsMadeBy(time, pace), trajectory.steps());
}

// The first time at which a particle of `pace` has made all its `steps`.
MotionTime StopTimeOf(std::size_t steps, double pace)
{
    const double quotient = std::ceil(static_cast<double>(steps) / pace);
    if (quotient >= static_cast<double>(kLatest))
        return kLatest;
    auto time = static_cast<MotionTime>(quotient);
    // The division rounds; the steps made are what decides.
    while (time > 0 && StepsMadeBy(time - 1, pace) >= steps)
        --time;
    while (time < kLatest && StepsMadeBy(time, pace) < steps)
        ++time;
    return time;
}

// The stops of the particles that flew, in order, whose times `select`
// takes.
template<typename Select>
std::vector<ParticleStop> StopsWhere(const BeamRun &run, const ParticlePaces &paces, Select select)
{
    std::vector<ParticleStop> stops;
    for (int particle = 1; particle <= kParticleCount; ++particle) {
        if (run[static_cast<std::size_t>(particle - 1)].points.empty())
            continue;
        const ParticleStop stop = StopOf(run, particle, paces);
        if (select(stop.time))
            stops.push_back(stop);
    }
    return stops;
}

} // namespace

std::size_t StepsMadeBy(MotionTime time, double pace)
{
    if (!(pace > 0) || !std::isfinite(pace))
        throw std::invalid_argument("a particle's pace is a finite number above 0");
    const double steps = std::floor(static_cast<double>(time) * pace);
    constexpr auto kAll = std::numeric_limits<std::size_t>::max();
    return steps >= static_cast<double>(kAll) ? kAll : static_cast<std::size_t>(steps);
}

std::span<const PixelPoint> ShownPoints(const Trajectory &trajectory, MotionTime time, double pace)
{
    if (trajectory.points.empty())
        return {};
    return std::span(trajectory.points).first(ShownIndex(trajectory, time, pace) + 1);
}

std::span<const PixelPoint> PointsBetween(const Trajectory &trajectory, MotionTime from,
                                          MotionTime to, double pace)
{
    if (trajectory.points.empty())
        return {};
    const std::size_t shownFrom = ShownIndex(trajectory, from, pace);
    const std::size_t shownTo = ShownIndex(trajectory, to, pace);
    const std::size_t first = std::min(shownFrom, shownTo);
    const std::size_t last = std::max(shownFrom, shownTo);
    return std::span(trajectory.points).subspan(first, last - first + 1);
}

ParticleStop StopOf(const BeamRun &run, int particle, const ParticlePaces &paces)
{
    if (particle < 1 || particle > kParticleCount)
        throw std::out_of_range("the particles are numbered 1 to 5");
    const auto index = static_cast<std::size_t>(particle - 1);
    const Trajectory &trajectory = run[index];
    const double pace = paces[index];
    const std::size_t steps = trajectory.steps();
    return {particle, trajectory.stop, StopTimeOf(steps, pace), ModelTimeOf(steps) / pace};
}

MotionTime MotionEnd(const BeamRun &run, const ParticlePaces &paces)
{
    MotionTime end = 0;
    for (int particle = 1; particle <= kParticleCount; ++particle)
        end = std::max(end, StopOf(run, particle, paces).time);
    return end;
}

MotionFrame FrameAt(const BeamRun &run, MotionTime time, const ParticlePaces &paces)
{
    MotionFrame frame;
    frame.time = time;
    for (std::size_t index = 0; index < run.size(); ++index) {
        const Trajectory &trajectory = run[index];
        ParticleAtTime &particle = frame.particles[index];
        particle.shown = ShownPoints(trajectory, time, paces[index]);
        if (!particle.shown.empty() && StepsMadeBy(time, paces[index]) < trajectory.steps())
            particle.dot = particle.shown.back();
    }
    return frame;
}

std::vector<ParticleStop> StopsBetween(const BeamRun &run, MotionTime from, MotionTime to,
                                       const ParticlePaces &paces)
{
    return StopsWhere(run, paces,
                      [from, to](MotionTime time) { return time > from && time <= to; });
}

std::vector<ParticleStop> StopsBy(const BeamRun &run, MotionTime time, const ParticlePaces &paces)
{
    return StopsWhere(run, paces, [time](MotionTime stopped) { return stopped <= time; });
}

} // namespace quorastel
