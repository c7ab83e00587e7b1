#include "texts/linac_view_texts.h"

#include <algorithm>
#include <iterator>

namespace quorastel {

namespace {

// The columns' symbols, in the order of LinacColumn.
constexpr Phrase kSymbols[] = {
    //: The table's first column: each electron's number.
    Translatable("LinacTable", "Nr."),
    //: The momentum's symbol in the table's heading.
    Translatable("LinacTable", "p"),
    //: The kinetic energy's symbol in the table's heading.
    Translatable("LinacTable", "E"),
    //: The start angle's symbol in the table's heading.
    Translatable("LinacTable", "α"),
    //: The landing place's symbol in the table's heading.
    Translatable("LinacTable", "x"),
    //: The time of flight's symbol in the table's heading.
    Translatable("LinacTable", "t"),
};
static_assert(std::size(kSymbols) == kLinacColumnCount);
constexpr std::string_view kUnits[] = {"", "MeV/c", "MeV", "mrad", "mm", "ns"};
static_assert(std::size(kUnits) == kLinacColumnCount);

//: Under the table: what the symbols of its headings stand for.
constexpr Phrase kSymbolLegend = Translatable(
    "LinacTable", "p Impuls, E kinetische Energie, α Startwinkel, x Auftreffort, t Flugzeit.");
//: The page's energy entry: the button that leaves it without an energy.
constexpr Phrase kCancel = Translatable("LinacTable", "Abbrechen");

// What the sliders' words read of a run's quantities: the settings'
// numbers alone.
LinacQuantities QuantitiesOfSettings(const ControlPositions &controls, double energy)
{
    const BeamSettings settings = SettingsFromControls(
        controls.field, controls.dispersion, controls.divergence, controls.targetWindowTop);
    LinacQuantities quantities;
    quantities.energy = energy;
    quantities.field = FieldInTesla(settings.field, energy);
    quantities.momentumStep = MomentumStep(settings.dispersion);
    quantities.momentumSpread = MomentumSpread(settings.dispersion);
    quantities.largestStartAngle = LargestStartAngle(settings.dispersion, settings.divergence);
    return quantities;
}

using QuantityText = std::string (*)(const LinacQuantities &, const Language &);

std::optional<std::string> SliderWords(Slider slider, const ControlPositions &controls,
                                       double energy, const Language &language,
                                       const std::array<QuantityText, 3> &texts)
{
    if (slider == Slider::TargetTop)
        return std::nullopt;
    return texts[static_cast<std::size_t>(slider)](QuantitiesOfSettings(controls, energy),
                                                   language);
}

} // namespace

LinacViewTexts LinacViewTextsOf(const LinacQuantities &quantities, const Language &language)
{
    LinacViewTexts texts;
    for (int row = 0; row < kParticleCount; ++row)
        for (int column = 0; column < kLinacColumnCount; ++column)
            texts.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                LinacCell(static_cast<LinacColumn>(column), row, quantities, language);
    texts.radius = CentralRadiusText(quantities, language);
    texts.spotWidth = SpotWidthInMillimetres(quantities, language);
    return texts;
}

std::string LinacColumnSymbol(LinacColumn column, const Language &language)
{
    return language.translate(kSymbols[static_cast<std::size_t>(column)]);
}

std::string_view LinacColumnUnit(LinacColumn column)
{
    return kUnits[static_cast<std::size_t>(column)];
}

std::string LinacSymbolLegend(const Language &language)
{
    return language.translate(kSymbolLegend);
}

std::string EnergyEntryCancel(const Language &language)
{
    return language.translate(kCancel);
}

std::optional<std::string> LinacSliderValueLabel(Slider slider, const ControlPositions &controls,
                                                 double energy, const Language &language)
{
    return SliderWords(slider, controls, energy, language,
                       {LinacFieldLabel, LinacDispersionLabel, LinacDivergenceLabel});
}

std::optional<std::string> LinacSliderValueText(Slider slider, const ControlPositions &controls,
                                                double energy, const Language &language)
{
    return SliderWords(slider, controls, energy, language,
                       {LinacFieldText, LinacDispersionText, LinacDivergenceText});
}

std::vector<double> EnergyChoices(double current)
{
    std::vector<double> energies(kClinicalEnergies.begin(), kClinicalEnergies.end());
    if (std::find(energies.begin(), energies.end(), current) == energies.end()) {
        energies.push_back(current);
        std::sort(energies.begin(), energies.end());
    }
    return energies;
}

} // namespace quorastel
