#pragma once

// The words of the linac view ("Linac-Größen"), which shows a run in the
// units of a real accelerator (sim/linac_quantities.h): the sliders' values
// in tesla, momentum and milliradians, the chooser of the central
// electron's energy, the table of the five electrons, the picture's scale,
// and all of it in words for a screen reader. For every front end, in the
// language that the caller passes.

#include "sim/linac_quantities.h"
#include "texts/translation.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorastel {

// The view's name, as the picture menu's entry that shows it: "Linac-Größen".
std::string LinacViewCaption(const Language &language);

// What the view shows, for a screen reader and the entry's tooltip.
std::string LinacViewDescription(const Language &language);

// The sliders' value labels in the view, and their words for the tooltip
// and a screen reader: the field in tesla for the central electron's
// energy ("B = 0,484 T"), the dispersion as the momentum step between
// neighbouring electrons and the whole spread ("Impuls: Schritt 8,0 %,
// ±16,0 %"), the divergence as the largest start angle ("bis ±157,4 mrad").
// `quantities` need not hold a run: only the settings' numbers are read.
std::string LinacFieldLabel(const LinacQuantities &quantities, const Language &language);
std::string LinacFieldText(const LinacQuantities &quantities, const Language &language);
std::string LinacDispersionLabel(const LinacQuantities &quantities, const Language &language);
std::string LinacDispersionText(const LinacQuantities &quantities, const Language &language);
std::string LinacDivergenceLabel(const LinacQuantities &quantities, const Language &language);
std::string LinacDivergenceText(const LinacQuantities &quantities, const Language &language);

// The chooser of the central electron's kinetic energy: its caption, one
// entry for each of kClinicalEnergies ("6 MeV", EnergyChoice), one for an
// energy of one's own, what a screen reader is told of it, the question
// that asks for that energy and the answer to an entry it cannot take.
std::string EnergyChooserCaption(const Language &language);
std::string EnergyChoice(double energy, const Language &language);
std::string OwnEnergyChoice(const Language &language);
std::string EnergyChooserDescription(const Language &language);
std::string EnergyEntryPrompt(const Language &language);
std::string EnergyEntryRefusal(std::string_view entry, const Language &language);

// An energy typed by the user: a number in MeV with a decimal comma or a
// point, in any language, with blanks around it and "MeV" after it if
// wished ("6,5", "6.5 MeV"); none unless it lies from kMinEnergy to
// kMaxEnergy.
std::optional<double> EnergyFromEntry(std::string_view entry);

// The table of the five electrons, one row each from particle 1 (the
// slowest) to particle 5.
enum class LinacColumn
{
    Electron,   // its number, 1 to 5
    Momentum,   // MeV/c
    Energy,     // kinetic energy, MeV
    StartAngle, // mrad, upwards positive
    Landing,    // mm across the target from its middle, positive to the right
    FlightTime, // ns, to the target or the picture's edge
};
inline constexpr int kLinacColumnCount = static_cast<int>(LinacColumn::FlightTime) + 1;

std::string LinacColumnHeading(LinacColumn column, const Language &language);
// The cell of electron `index` (0 to 4); the landing place of an electron
// that does not end in the target is a dash.
std::string LinacCell(LinacColumn column, int index, const LinacQuantities &quantities,
                      const Language &language);
// Under the table: which way the angles and the millimetres count.
std::string LinacTableNote(const Language &language);

// The picture's scale, "1 px = 0,3 mm"; the central path's radius,
// "Radius der mittleren Bahn: 4,5 cm"; the spot's width, "Fleckbreite
// 12,3 mm" (empty without a hit).
std::string LinacScale(const Language &language);
std::string CentralRadiusText(const LinacQuantities &quantities, const Language &language);
std::string SpotWidthInMillimetres(const LinacQuantities &quantities, const Language &language);

// Electron `index` (0 to 4) in one sentence for a screen reader, and the
// whole view: the field, the radius, the spot and each electron.
std::string LinacElectronDescription(int index, const LinacQuantities &quantities,
                                     const Language &language);
std::string LinacDescription(const LinacQuantities &quantities, const Language &language);

} // namespace quorastel
