#include "sim/path_length.h"

#include "sim/beam_frame.h"

#include <cmath>

namespace quorastel {

// sqrt rather than hypot: sqrt is correctly rounded on every C library, so
// the lengths are the same to the last digit in every front end.
void PathLengths::stepped(int index, const Motion &motion)
{
    m_lengths[static_cast<std::size_t>(index)] +=
        std::sqrt(motion.vx * motion.vx + motion.vy * motion.vy) * kTimeStep;
}

void PathLengths::copied(int index, int twin)
{
    m_lengths[static_cast<std::size_t>(index)] = m_lengths[static_cast<std::size_t>(twin)];
}

} // namespace quorastel
