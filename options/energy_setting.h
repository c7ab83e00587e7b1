#pragma once

// The central electron's kinetic energy as a setting beside the sliders'
// (sim/linac_quantities.h): the window's --energy and a page's link's
// energy=, which show the run in a real accelerator's units (the linac
// view), each value read as the tracer's --energy reads it. The window and
// the page hold it in hundredths of an MeV, the steps in which the energy
// chooser writes it, and take the nearest hundredth of a value between
// two, as a slider takes the position nearest its value.

#include <string>
#include <string_view>

namespace quorastel {

// The link's key; the option is "--" and the name, as the tracer's.
inline constexpr std::string_view kEnergySettingName = "energy";

inline constexpr int kEnergyStepsPerMeV = 100;

// The energy's position in hundredths of an MeV, and back. The energies
// are never negative.
constexpr int EnergyPosition(double energy)
{
    return static_cast<int>(energy * kEnergyStepsPerMeV + 0.5);
}

constexpr double EnergyAt(int position)
{
    return static_cast<double>(position) / kEnergyStepsPerMeV;
}

// The position of the energy that `value` gives, read as --energy reads it.
// Throws BeamOptionError with --energy's message.
int ReadEnergySetting(std::string_view value);

// The link's setting of the energy at `position`, which reads back to it:
// "energy=6", "energy=6.5", "energy=6.25".
std::string EnergyLinkSetting(int position);

} // namespace quorastel
