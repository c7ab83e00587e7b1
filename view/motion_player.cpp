#include "view/motion_player.h"

#include <algorithm>

namespace quorastel {

namespace {

// The clock's step is the central electron's.
constexpr std::size_t kCentralParticle = 2;

} // namespace

MotionUnits RealMotionUnits(const BeamRun &run, const LinacQuantities &quantities)
{
    // A particle's step takes its flight time over its steps.
    const auto stepTime = [&](std::size_t i) -> std::optional<double> {
        const std::size_t steps = run[i].steps();
        const double flight = quantities.electrons[i].flightTime;
        if (steps == 0 || !(flight > 0))
            return std::nullopt;
        return flight / static_cast<double>(steps);
    };
    MotionUnits units;
    const std::optional<double> clockStep = stepTime(kCentralParticle);
    if (!clockStep)
        return units;
    units.nanosecondsPerStep = *clockStep;
    for (std::size_t i = 0; i < kParticleCount; ++i)
        if (const std::optional<double> own = stepTime(i))
            units.paces[i] = *clockStep / *own;
    return units;
}

MotionPlayer::MotionPlayer(const BeamRun &run)
    : m_run(run)
{
    runChanged();
}

MotionFrame MotionPlayer::frame() const
{
    return FrameAt(m_run, m_clock.time(), m_units.paces);
}

void MotionPlayer::runChanged()
{
    const bool wasPlaying = m_clock.isPlaying();
    m_clock.setEnd(MotionEnd(m_run, m_units.paces));
    // A play whose new paths end before the time on show has ended with
    // them.
    if (wasPlaying && !m_clock.isPlaying())
        m_clock.showStill();
    if (!showsMotion())
        m_told = m_clock.time();
}

void MotionPlayer::playOrPause()
{
    const bool fromTheStart = !showsMotion() || m_clock.time() >= m_clock.end();
    m_clock.playOrPause();
    if (fromTheStart)
        m_told = m_clock.time();
}

void MotionPlayer::step(StepDirection direction)
{
    m_clock.step(direction);
}

void MotionPlayer::showStill()
{
    m_clock.showStill();
    m_told = m_clock.time();
}

bool MotionPlayer::advance(double seconds)
{
    const bool wasPlaying = m_clock.isPlaying();
    const bool moved = m_clock.advance(std::min(seconds, kLongestFrameGap));
    if (!wasPlaying || m_clock.isPlaying())
        return moved;
    // The play has reached the end: the still picture, whose stops are
    // still to be taken, as the last frame's would be.
    m_clock.showStill();
    return true;
}

std::vector<ParticleStop> MotionPlayer::takeStops()
{
    const MotionTime time = m_clock.time();
    std::vector<ParticleStop> stops;
    if (time > m_told)
        stops = StopsBetween(m_run, m_told, time, m_units.paces);
    m_told = time;
    return stops;
}

std::vector<ParticleStop> MotionPlayer::stopsShown() const
{
    return StopsBy(m_run, m_clock.time(), m_units.paces);
}

void MotionPlayer::setUnits(const MotionUnits &units)
{
    m_units = units;
    runChanged();
}

} // namespace quorastel
