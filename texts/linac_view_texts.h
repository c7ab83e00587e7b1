#pragma once

// Everything the linac view ("Linac-Größen") shows of a run, in words, for
// every front end alike: the sliders' value labels in real units with
// their words for a tooltip and a screen reader, the table of the five
// electrons with the scale, the central path's radius and the spot's width
// under it, and the entries of the energy chooser. Made from the run's
// quantities (texts/linac_texts.h has each phrase, and the whole in words
// for a screen reader, LinacDescription), so that the window and the page
// show the same.

#include "sim/linac_quantities.h"
#include "texts/linac_texts.h"
#include "texts/translation.h"
#include "view/controls.h"
#include "view/window_design.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorastel {

// The table of a run, which changes with it.
struct LinacViewTexts
{
    // A row for each electron, particle 1 (the slowest) first.
    std::array<std::array<std::string, kLinacColumnCount>, kParticleCount> cells;
    // Under the table, a line each: the central path's radius and the
    // spot's width (empty without a hit).
    std::string radius, spotWidth;
};

LinacViewTexts LinacViewTextsOf(const LinacQuantities &quantities, const Language &language);

// The table's headings, narrow enough for the side panel: a column's
// symbol ("p"), with its unit below it ("MeV/c", the same in every
// language; none for the electron's number), and under the table what each
// symbol stands for. A screen reader takes each column by its full heading
// (LinacColumnHeading).
std::string LinacColumnSymbol(LinacColumn column, const Language &language);
std::string_view LinacColumnUnit(LinacColumn column);
std::string LinacSymbolLegend(const Language &language);

// The page's energy entry: the words of the button that leaves it without
// an energy (its other button is the page's "OK").
std::string EnergyEntryCancel(const Language &language);

// The value label of `slider` in the linac view, and its words for the
// tooltip and a screen reader, with the sliders at `controls` (the largest
// start angle depends on the dispersion too) and a central electron of
// kinetic energy `energy` (MeV); none for the target's slider, whose row
// the view keeps.
std::optional<std::string> LinacSliderValueLabel(Slider slider, const ControlPositions &controls,
                                                 double energy, const Language &language);
std::optional<std::string> LinacSliderValueText(Slider slider, const ControlPositions &controls,
                                                double energy, const Language &language);

// The energies that the chooser lists, lowest first: the clinical ones, and
// `current` among them where it is none of them. An entry for an energy of
// one's own follows them (OwnEnergyChoice).
std::vector<double> EnergyChoices(double current);

} // namespace quorastel
