#include "sim/beam_loops.h"

#include "sim/beam_frame.h"
#include "sim/beam_launch.h"

#include <cmath>

namespace quorastel {

std::size_t FieldStepsOf(const Trajectory &path, const FieldPicture &picture)
{
    std::size_t steps = 0;
    for (std::size_t step = 1; step <= path.steps(); ++step) {
        const PixelPoint test = step == 1 ? kFirstFieldTest : path.points[step - 1];
        steps += picture.IsField(test.x, test.y) ? 1 : 0;
    }
    return steps;
}

std::size_t FieldStepsFromSpeed(double startSpeedSquared, double endSpeedSquared, double field)
{
    const double perStep = field * kTimeStep;
    if (perStep == 0)
        return 0; // no field turns nothing, however long
    const double gained = std::log(endSpeedSquared / startSpeedSquared);
    const double steps = std::round(gained / std::log1p(perStep * perStep));
    return steps > 0 ? static_cast<std::size_t>(steps) : 0;
}

double TurningOf(std::size_t fieldSteps, double field)
{
    return static_cast<double>(fieldSteps) * std::atan(field * kTimeStep);
}

bool IsLoop(std::size_t fieldSteps, double field)
{
    return TurningOf(fieldSteps, field) > kLoopTurning;
}

HitMask LoopMaskOf(const BeamRun &run, const FieldPicture &picture, double field)
{
    HitMask loops = 0;
    for (int i = 0; i < kParticleCount; ++i) {
        if (run[i].stop == StopReason::Target && IsLoop(FieldStepsOf(run[i], picture), field))
            loops |= ParticleBit(i);
    }
    return loops;
}

} // namespace quorastel
