#include "sim/linac_quantities.h"

#include "sim/beam_frame.h"
#include "sim/beam_launch.h"

#include <algorithm>
#include <cmath>

namespace quorastel {

namespace {

// The picture's scale in the units of the run and of the numbers shown.
constexpr double kMillimetresPerUnit = kPixelsPerUnit * kMillimetresPerPixel;
constexpr double kMetresPerUnit = kMillimetresPerUnit / 1000.0;
constexpr double kMillimetresPerNanosecond = kSpeedOfLight / 1e6;
// p / e in tesla metres for p in MeV/c: p = 10^6 e V / c, so p / e =
// 10^6 V / c.
constexpr double kMeVPerTeslaMetre = kSpeedOfLight / 1e6;

double Speed(const Motion &motion)
{
    return std::sqrt(motion.vx * motion.vx + motion.vy * motion.vy);
}

// The start angle in mrad, positive upwards: y grows upwards.
double StartAngle(const Motion &motion)
{
    return std::atan2(motion.vy, motion.vx) * 1000.0;
}

} // namespace

// E = T + m c^2, (p c)^2 = E^2 - (m c^2)^2 = T (T + 2 m c^2), which loses no
// digits for small T.
Kinematics KinematicsOfEnergy(double kineticEnergy)
{
    const double total = kineticEnergy + kElectronRestEnergy;
    const double momentum = std::sqrt(kineticEnergy * (kineticEnergy + 2 * kElectronRestEnergy));
    return {kineticEnergy, momentum, momentum / total, total / kElectronRestEnergy};
}

Kinematics KinematicsOfMomentum(double momentum)
{
    const double total = std::sqrt(momentum * momentum + kElectronRestEnergy * kElectronRestEnergy);
    return {total - kElectronRestEnergy, momentum, momentum / total, total / kElectronRestEnergy};
}

double Rigidity(double momentum)
{
    return momentum / kMeVPerTeslaMetre;
}

// The central electron runs on the radius kCentralSpeed / B units in the
// model, and on B rho / B_T in the field B_T: the two radii are one, so
// B_T = B rho B / (kCentralSpeed * kMetresPerUnit), that is
// B rho B / (300 pixels * 0.3 mm).
double FieldInTesla(double field, double energy)
{
    return Rigidity(KinematicsOfEnergy(energy).momentum) * field / (kCentralSpeed * kMetresPerUnit);
}

std::optional<double> CentralRadius(double field)
{
    if (field <= 0.0)
        return std::nullopt;
    return kCentralSpeed / field * kMillimetresPerUnit / 10.0;
}

double MomentumStep(double dispersion)
{
    return dispersion / kCentralSpeed;
}

double MomentumSpread(double dispersion)
{
    return 2 * dispersion / kCentralSpeed;
}

double LargestStartAngle(double dispersion, double divergence)
{
    double largest = 0.0;
    const BeamSettings settings{0.0, dispersion, divergence, TargetRect{}};
    for (int particle = 1; particle <= kParticleCount; ++particle)
        largest = std::max(largest, std::abs(StartAngle(LaunchMotion(particle, settings))));
    return largest;
}

LinacQuantities LinacQuantitiesOf(double energy, const BeamSettings &settings, const BeamRun &run,
                                  const PathLengths &lengths)
{
    LinacQuantities quantities;
    quantities.energy = energy;
    quantities.field = FieldInTesla(settings.field, energy);
    quantities.centralRadius = CentralRadius(settings.field);
    quantities.momentumStep = MomentumStep(settings.dispersion);
    quantities.momentumSpread = MomentumSpread(settings.dispersion);
    quantities.largestStartAngle = LargestStartAngle(settings.dispersion, settings.divergence);
    if (const std::optional<int> spot = TargetHitsOf(run).spotWidth)
        quantities.spotWidth = *spot * kMillimetresPerPixel;

    const double centralMomentum = KinematicsOfEnergy(energy).momentum;
    const TargetRect &target = settings.target;
    const double middleColumn = target.left + (target.width - 1) / 2.0;
    for (int i = 0; i < kParticleCount; ++i) {
        const Motion start = LaunchMotion(i + 1, settings);
        ElectronQuantities &electron = quantities.electrons[static_cast<std::size_t>(i)];
        electron.kinematics = KinematicsOfMomentum(centralMomentum * Speed(start) / kCentralSpeed);
        electron.startAngle = StartAngle(start);
        const Trajectory &path = run[static_cast<std::size_t>(i)];
        if (path.stop == StopReason::Target)
            electron.landing = (path.points.back().x - middleColumn) * kMillimetresPerPixel;
        electron.pathLength = lengths.of(i) * kMillimetresPerUnit;
        electron.flightTime =
            electron.pathLength / (electron.kinematics.beta * kMillimetresPerNanosecond);
    }
    return quantities;
}

} // namespace quorastel
