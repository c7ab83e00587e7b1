#include "view/motion_clock.h"

#include <algorithm>
#include <cmath>

namespace quorastel {

MotionTime MotionClock::time() const
{
    if (m_state == MotionState::Still)
        return m_end;
    return static_cast<MotionTime>(m_position);
}

void MotionClock::playOrPause()
{
    if (isPlaying())
        pause();
    else
        play();
}

void MotionClock::play()
{
    if (m_state == MotionState::Still || time() >= m_end)
        m_position = 0;
    // A motion that ends where it starts has nothing to play.
    m_state = m_position < static_cast<double>(m_end) ? MotionState::Playing : MotionState::Paused;
}

void MotionClock::pause()
{
    if (isPlaying())
        m_state = MotionState::Paused;
}

void MotionClock::step(StepDirection direction)
{
    MotionTime time = this->time();
    if (direction == StepDirection::Forward)
        time = m_state == MotionState::Still
                   ? 0
                   : std::min(m_end, (time / kSingleStep + 1) * kSingleStep);
    else
        time = time == 0 ? 0 : (time - 1) / kSingleStep * kSingleStep;
    m_position = static_cast<double>(time);
    m_state = MotionState::Paused;
}

void MotionClock::showStill()
{
    m_state = MotionState::Still;
}

bool MotionClock::advance(double seconds)
{
    if (!isPlaying() || !(seconds > 0))
        return false;
    const MotionTime before = time();
    m_position =
        std::min(m_position + seconds * StepsPerSecond(m_speed), static_cast<double>(m_end));
    if (m_position >= static_cast<double>(m_end))
        m_state = MotionState::Paused;
    return time() != before;
}

void MotionClock::setEnd(MotionTime end)
{
    m_end = end;
    m_position = std::min(m_position, static_cast<double>(end));
    if (isPlaying() && m_position >= static_cast<double>(end))
        m_state = MotionState::Paused;
}

} // namespace quorastel
