// The run in a real accelerator's units, against values worked out by hand
// from m c^2 = 0.51099895 MeV and c = 299,792,458 m/s: for kinetic energy T,
// p c = sqrt(T (T + 2 m c^2)), E = T + m c^2, beta = p c / E,
// gamma = E / m c^2, and B rho = p / e = p[MeV/c] / 299.792458 T m.

#include "sim/beam_run.h"
#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "sim/linac_quantities.h"
#include "sim/path_length.h"
#include "tests/support/linac_runs.h"

#include <gtest/gtest.h>

using namespace quorastel;
using quorastel::test::QuantitiesOfRun;

// 1 MeV:  1 * 2.0219979 = 2.0219979,        p c = 1.421970 MeV,
//         B rho = 4.74319 mT m, E = 1.51099895, beta = 0.941079, gamma = 2.956951;
// 6 MeV:  6 * 7.0219979 = 42.1319874,       p c = 6.490916 MeV,
//         B rho = 21.6514 mT m, E = 6.51099895, beta = 0.996915, gamma = 12.741707;
// 10 MeV: 10 * 11.0219979 = 110.219979,     p c = 10.498570 MeV,
//         B rho = 35.0195 mT m, E = 10.51099895, beta = 0.998818, gamma = 20.569512;
// 20 MeV: 20 * 21.0219979 = 420.439958,     p c = 20.504633 MeV,
//         B rho = 68.3961 mT m, E = 20.51099895, beta = 0.999690, gamma = 40.139024.
TEST(LinacQuantities, KinematicsAndRigidityOfClinicalEnergies)
{
    const struct
    {
        double energy, momentum, rigidity, beta, gamma;
    } cases[] = {
        {1, 1.421970, 0.00474319, 0.941079, 2.956951},
        {6, 6.490916, 0.0216514, 0.996915, 12.741707},
        {10, 10.498570, 0.0350195, 0.998818, 20.569512},
        {20, 20.504633, 0.0683961, 0.999690, 40.139024},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.energy << " MeV");
        const Kinematics electron = KinematicsOfEnergy(c.energy);
        EXPECT_EQ(electron.kineticEnergy, c.energy);
        EXPECT_NEAR(electron.momentum, c.momentum, 1e-6);
        EXPECT_NEAR(Rigidity(electron.momentum), c.rigidity, 1e-7);
        EXPECT_NEAR(electron.beta, c.beta, 1e-6);
        EXPECT_NEAR(electron.gamma, c.gamma, 1e-6);
        // And back from the momentum.
        const Kinematics back = KinematicsOfMomentum(electron.momentum);
        EXPECT_NEAR(back.kineticEnergy, c.energy, 1e-12);
        EXPECT_NEAR(back.beta, electron.beta, 1e-15);
        EXPECT_NEAR(back.gamma, electron.gamma, 1e-12);
    }
}

// B_T = B rho B / (300 px * 0.3 mm) = B rho B / 0.09 m:
//   6 MeV,  B = 2.011: 0.0216514 * 2.011 / 0.09 = 0.483788 T;
//   10 MeV, B = 2.011: 0.0350195 * 2.011 / 0.09 = 0.782491 T;
//   20 MeV, B = 3.6:   0.0683961 * 3.6 / 0.09   = 2.735844 T.
// The central path's radius is 300 / B pixels of 0.3 mm, 9 / B cm, whatever
// the energy: 9 / 2.011 = 4.475385 cm, 9 / 3.6 = 2.5 cm.
TEST(LinacQuantities, FieldInTeslaAndTheCentralRadius)
{
    EXPECT_NEAR(FieldInTesla(2.011, 6), 0.483788, 1e-6);
    EXPECT_NEAR(FieldInTesla(2.011, 10), 0.782491, 1e-6);
    EXPECT_NEAR(FieldInTesla(3.6, 20), 2.735844, 1e-6);
    EXPECT_EQ(FieldInTesla(0, 6), 0.0);
    EXPECT_NEAR(CentralRadius(2.011).value(), 4.475385, 1e-6);
    EXPECT_NEAR(CentralRadius(3.6).value(), 2.5, 1e-12);
    EXPECT_FALSE(CentralRadius(0).has_value());
}

// b = 0.24, c = 0.2 at 6 MeV, p0 = 6.490916 MeV/c: particle i starts with
// vx = 3 + (i - 3) 0.24, vy = (i - 3) 0.2, so
//   1: |v| = sqrt(2.52^2 + 0.4^2) = 2.551549, p = p0 |v| / 3 = 5.520629,
//      T = sqrt(p^2 + m^2) - m = 5.033229, angle = atan(-0.4 / 2.52) = -157.4169 mrad;
//   2: |v| = sqrt(2.76^2 + 0.2^2) = 2.767237, p = 5.987301, T = 5.498068, -72.3373 mrad;
//   3: |v| = 3,                               p = 6.490916, T = 6,         0;
//   4: |v| = sqrt(3.24^2 + 0.2^2) = 3.246167, p = 7.023532, T = 6.531098, 61.6502 mrad;
//   5: |v| = sqrt(3.48^2 + 0.4^2) = 3.502913, p = 7.579038, T = 7.085246, 114.4403 mrad.
// The momentum step is b / 3 = 0.08, the spread 2b / 3 = 0.16 either way;
// the steepest start is particle 1's.
TEST(LinacQuantities, FiveElectronsOfAFannedBeam)
{
    const LinacQuantities quantities =
        QuantitiesOfRun(6, SettingsAt(kFieldPositionStartup, 240, 200, kStartupTargetTop));
    const struct
    {
        double momentum, energy, angle;
    } electrons[] = {
        {5.520629, 5.033229, -157.4169}, // 1
        {5.987301, 5.498068, -72.3373},  // 2
        {6.490916, 6.0, 0.0},            // 3
        {7.023532, 6.531098, 61.6502},   // 4
        {7.579038, 7.085246, 114.4403},  // 5
    };
    for (std::size_t i = 0; i < kParticleCount; ++i) {
        SCOPED_TRACE(testing::Message() << "particle " << i + 1);
        const ElectronQuantities &electron = quantities.electrons[i];
        EXPECT_NEAR(electron.kinematics.momentum, electrons[i].momentum, 1e-6);
        EXPECT_NEAR(electron.kinematics.kineticEnergy, electrons[i].energy, 1e-6);
        EXPECT_NEAR(electron.startAngle, electrons[i].angle, 1e-4);
    }
    EXPECT_NEAR(quantities.momentumStep, 0.08, 1e-15);
    EXPECT_NEAR(quantities.momentumSpread, 0.16, 1e-15);
    EXPECT_NEAR(quantities.largestStartAngle, 157.4169, 1e-4);
    EXPECT_NEAR(quantities.field, 0.483788, 1e-6);
    EXPECT_EQ(quantities.energy, 6.0);
}

// Divergence alone: particles 1 and 5 both leave at atan(0.4 / 3) =
// 132.5515 mrad; dispersion alone starts every electron straight ahead.
TEST(LinacQuantities, LargestStartAngle)
{
    EXPECT_NEAR(LargestStartAngle(0, 0.2), 132.5515, 1e-4);
    EXPECT_NEAR(LargestStartAngle(0.24, 0.2), 157.4169, 1e-4);
    EXPECT_EQ(LargestStartAngle(0.24, 0), 0.0);
    EXPECT_EQ(MomentumStep(0), 0.0);
    EXPECT_NEAR(MomentumSpread(0.12), 0.08, 1e-15);
}

// Without a field, without dispersion and divergence, each electron flies
// 6.21 units = 621 px * 0.3 mm = 186.3 mm to the picture's edge (see
// PathLengths), in 186.3 / (0.996915 * 299.792458 mm/ns) = 0.623353 ns at
// 6 MeV and 186.3 / (0.941079 * 299.792458) = 0.6603375 ns at 1 MeV. None
// lands in the target.
TEST(LinacQuantities, PathLengthAndTimeOfFlightOfAStraightPath)
{
    for (const auto &[energy, flight] : {std::pair{6.0, 0.623353}, std::pair{1.0, 0.6603375}}) {
        const LinacQuantities quantities =
            QuantitiesOfRun(energy, SettingsAt(0, 0, 0, kStartupTargetTop));
        for (const ElectronQuantities &electron : quantities.electrons) {
            EXPECT_NEAR(electron.pathLength, 186.3, 1e-9);
            EXPECT_NEAR(electron.flightTime, flight, 1e-6);
            EXPECT_FALSE(electron.landing.has_value());
        }
        EXPECT_FALSE(quantities.spotWidth.has_value());
        EXPECT_FALSE(quantities.centralRadius.has_value());
        EXPECT_EQ(quantities.field, 0.0);
    }
}

// At start-up the five land together in column 286, the middle of the
// target's columns 238 to 334: 0 mm, a spot of one column, 0.3 mm. Moved
// down, the target catches the beam elsewhere: row 552 misses it.
TEST(LinacQuantities, LandingPlacesAcrossTheTarget)
{
    const LinacQuantities startup = QuantitiesOfRun(6, StartupSettings());
    for (const ElectronQuantities &electron : startup.electrons)
        EXPECT_EQ(electron.landing, 0.0);
    EXPECT_NEAR(startup.spotWidth.value(), 0.3, 1e-15);

    // With b = 0.24 the five land in columns 262, 275, 286, 294 and 302
    // (the run's figures): (x - 286) * 0.3 mm = -7.2, -3.3, 0, 2.4, 4.8 mm;
    // the spot is 302 - 262 + 1 = 41 columns, 12.3 mm.
    const BeamSettings dispersed = SettingsAt(kFieldPositionStartup, 240, 0, kStartupTargetTop);
    BeamRun run;
    PathLengths lengths;
    RunBeam(dispersed, BuiltinFieldPicture(), run, kNoStepLimit, lengths);
    const LinacQuantities quantities = LinacQuantitiesOf(6, dispersed, run, lengths);
    const double landings[] = {-7.2, -3.3, 0.0, 2.4, 4.8};
    for (std::size_t i = 0; i < kParticleCount; ++i) {
        ASSERT_EQ(run[i].stop, StopReason::Target) << "particle " << i + 1;
        EXPECT_NEAR(quantities.electrons[i].landing.value(), landings[i], 1e-12)
            << "particle " << i + 1 << " at column " << run[i].points.back().x;
    }
    EXPECT_NEAR(quantities.spotWidth.value(), 12.3, 1e-12);
}
