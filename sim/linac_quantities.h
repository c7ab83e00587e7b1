#pragma once

// The run in the units of a real accelerator: tesla, MeV, millimetres and
// nanoseconds.
//
// In a static magnetic field the force on an electron is at right angles to
// its motion, so its momentum p keeps its size and its path curves with the
// radius p / (e B), whether it is slow or relativistic. The model's speed
// |v| bends its paths in the same way, with the radius |v| / B, so |v| reads
// as momentum: the central electron's speed 3 stands for the momentum p0
// of the kinetic energy the user chooses, the field B for the field in
// tesla that bends that momentum on the central path's radius, and every
// path drawn is the path of an electron of momentum p0 |v| / 3. The
// picture's scale is fixed: one pixel stands for kMillimetresPerPixel.

#include "sim/beam_hits.h"
#include "sim/beam_run.h"
#include "sim/path_length.h"

#include <array>
#include <optional>

namespace quorastel {

// The electron's rest energy m c^2 and the speed of light (CODATA 2018).
inline constexpr double kElectronRestEnergy = 0.51099895; // MeV
inline constexpr double kSpeedOfLight = 299'792'458.0;    // m/s

// The central electron's kinetic energy: from 1 to 25 MeV, the range of
// medical linear accelerators' electron beams with some room, 6 MeV at the
// start, about the beam of a 6 MV X-ray machine.
inline constexpr double kMinEnergy = 1.0;  // MeV
inline constexpr double kMaxEnergy = 25.0; // MeV
inline constexpr double kStartupEnergy = 6.0;
// Clinical electron energies, for a chooser's list; any other in the range
// may be entered.
inline constexpr std::array<double, 7> kClinicalEnergies{4, 6, 9, 12, 15, 18, 20};

constexpr bool IsEnergyInRange(double energy)
{
    return energy >= kMinEnergy && energy <= kMaxEnergy;
}

// One pixel of the picture stands for 0.3 mm: the central path's radius at
// start-up, 300 / 2.011 = 149 pixels, is then 4.5 cm, as in a compact
// bending magnet.
inline constexpr double kMillimetresPerPixel = 0.3;

// An electron's energy and motion.
struct Kinematics
{
    double kineticEnergy = 0.0; // MeV
    double momentum = 0.0;      // MeV/c
    double beta = 0.0;          // speed / c
    double gamma = 1.0;         // total energy / rest energy
};

Kinematics KinematicsOfEnergy(double kineticEnergy);
Kinematics KinematicsOfMomentum(double momentum);

// The magnetic rigidity B rho = p / e of momentum `momentum` (MeV/c), in
// tesla metres.
double Rigidity(double momentum);

// The field in tesla for the model's field `field` (B) when the central
// electron has the kinetic energy `energy` (MeV).
double FieldInTesla(double field, double energy);

// The central path's radius in the field `field`, in centimetres; none
// without a field, where the path is straight.
std::optional<double> CentralRadius(double field);

// The dispersion b as momentum: the step between neighbouring electrons,
// b / 3 of the central momentum, and the whole spread, from -2b / 3 to
// +2b / 3, both as fractions of the central momentum.
double MomentumStep(double dispersion);
double MomentumSpread(double dispersion);

// The largest angle (in mrad, either way) at which an electron leaves the
// accelerator: the slowest one's, which with dispersion starts at the
// steepest angle.
double LargestStartAngle(double dispersion, double divergence);

// One electron of a run.
struct ElectronQuantities
{
    Kinematics kinematics;
    double startAngle = 0.0; // mrad, positive upwards on the screen
    // Where it lands in the target: millimetres from the target's middle
    // column, positive to the right; none if it does not end in the target.
    std::optional<double> landing;
    double pathLength = 0.0; // mm, from the accelerator's exit to where it stops
    double flightTime = 0.0; // ns, at its own speed
};

struct LinacQuantities
{
    double energy = kStartupEnergy;      // the central electron's kinetic energy, MeV
    double field = 0.0;                  // T
    std::optional<double> centralRadius; // cm
    double momentumStep = 0.0;           // a fraction of the central momentum
    double momentumSpread = 0.0;         // either way, a fraction of the central momentum
    double largestStartAngle = 0.0;      // mrad
    std::optional<double> spotWidth;     // mm, as TargetHits' width; none without hits
    std::array<ElectronQuantities, kParticleCount> electrons;
};

// The quantities of `run`, made with `settings` and watched by `lengths`,
// for a central electron of kinetic energy `energy` (MeV).
LinacQuantities LinacQuantitiesOf(double energy, const BeamSettings &settings, const BeamRun &run,
                                  const PathLengths &lengths);

} // namespace quorastel
