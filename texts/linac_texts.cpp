#include "texts/linac_texts.h"

#include "texts/control_texts.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace quorastel {

namespace {

constexpr Phrase kCaption = Translatable("LinacView", "Linac-Größen");
constexpr Phrase kDescription =
    Translatable("LinacView", "Die Größen eines echten Beschleunigers zu diesem Lauf: das "
                              "Magnetfeld in Tesla sowie Impuls, Energie, Startwinkel, Auftreffort "
                              "und Flugzeit jedes der fünf Elektronen.");

//: The field slider's value in tesla, such as "0,484".
constexpr Phrase kFieldLabel = Translatable("LinacView", "B = %1 T");
//: %1 is the field in tesla, such as "0,484", %2 the central electron's
//: kinetic energy in MeV, such as "6".
constexpr Phrase kFieldText =
    Translatable("LinacView", "Magnetfeld B = %1 T für ein mittleres Elektron von %2 MeV");
//: Beside the dispersion slider: %1 is the momentum step between
//: neighbouring electrons, %2 the whole spread either way, such as "8,0 %"
//: and "16,0 %".
constexpr Phrase kDispersionLabel = Translatable("LinacView", "Impuls: Schritt %1, ±%2");
//: The same in the slider's tooltip.
constexpr Phrase kDispersionText =
    Translatable("LinacView", "Impulsschritt %1 zwischen benachbarten Elektronen, "
                              "Impulsbreite insgesamt ±%2");
//: Beside the divergence slider: the largest start angle in milliradians,
//: such as "157,4".
constexpr Phrase kDivergenceLabel = Translatable("LinacView", "bis ±%1 mrad");
//: The same in the slider's tooltip: %1 in milliradians, %2 in degrees.
constexpr Phrase kDivergenceText = Translatable("LinacView", "Größter Startwinkel ±%1 mrad (%2°)");

constexpr Phrase kEnergyCaption = Translatable("LinacView", "Energie des mittleren Elektrons");
//: An energy in the chooser's list, such as "6" or "6,5".
constexpr Phrase kEnergyChoice = Translatable("LinacView", "%1 MeV");
//: The chooser's last entry, which asks for an energy of one's own.
constexpr Phrase kOwnEnergy = Translatable("LinacView", "Andere Energie …");
//: %1 and %2 are the lowest and the highest energy, "1" and "25".
constexpr Phrase kEnergyChooserDescription =
    Translatable("LinacView", "Wählt die kinetische Energie des mittleren Elektrons: eine "
                              "klinische Energie oder eine eigene von %1 bis %2 MeV.");
//: %1 and %2 are the lowest and the highest energy, "1" and "25".
constexpr Phrase kEnergyPrompt =
    Translatable("LinacView", "Kinetische Energie des mittleren Elektrons in MeV, von %1 bis %2:");
//: %1 is what was typed, %2 and %3 the lowest and the highest energy.
constexpr Phrase kEnergyRefused =
    Translatable("LinacView", "„%1“ ist keine Energie von %2 bis %3 MeV.");

// The table's headings, in the order of LinacColumn.
constexpr Phrase kHeadings[] = {
    Translatable("LinacView", "Elektron"),
    Translatable("LinacView", "Impuls (MeV/c)"),
    Translatable("LinacView", "Kin. Energie (MeV)"),
    Translatable("LinacView", "Startwinkel (mrad)"),
    Translatable("LinacView", "Auftreffort (mm)"),
    Translatable("LinacView", "Flugzeit (ns)"),
};
static_assert(std::size(kHeadings) == kLinacColumnCount);
//: The landing place of an electron that does not end in the target.
constexpr Phrase kNotInTargetCell = Translatable("LinacView", "–");
constexpr Phrase kTableNote = Translatable(
    "LinacView", "Startwinkel nach oben positiv. Auftreffort quer über das Target, in Millimetern "
                 "von seiner Mitte, nach rechts positiv; – nicht im Target. Flugzeit bis zum "
                 "Target oder zum Bildrand.");

//: The picture's scale: %1 is the millimetres one pixel stands for, "0,3".
constexpr Phrase kScale = Translatable("LinacView", "1 px = %1 mm");
//: %1 is the radius in centimetres, such as "4,5".
constexpr Phrase kCentralRadius = Translatable("LinacView", "Radius der mittleren Bahn: %1 cm");
//: Instead of the radius, when there is no field.
constexpr Phrase kStraightPaths = Translatable("LinacView", "Ohne Feld: gerade Bahnen");
//: %1 is the width of the spot in the target in millimetres, such as "12,3".
constexpr Phrase kSpotWidth = Translatable("LinacView", "Fleckbreite %1 mm");

//: An electron for a screen reader: %1 is its number, 1 to 5, %2 its
//: momentum in MeV/c, %3 its kinetic energy in MeV, %4 its start angle in
//: milliradians, %5 where it lands (one of the four phrases that follow),
//: %6 its time of flight in nanoseconds.
constexpr Phrase kElectron = Translatable(
    "LinacView",
    "Elektron %1: Impuls %2 MeV/c, kinetische Energie %3 MeV, Startwinkel %4 mrad, %5, "
    "Flugzeit %6 ns.");
//: Where an electron lands: %1 millimetres right of the target's middle.
constexpr Phrase kLandsRight = Translatable("LinacView", "im Target %1 mm rechts der Mitte");
//: Where an electron lands: %1 millimetres left of the target's middle.
constexpr Phrase kLandsLeft = Translatable("LinacView", "im Target %1 mm links der Mitte");
constexpr Phrase kLandsInTheMiddle = Translatable("LinacView", "in der Mitte des Targets");
constexpr Phrase kMissesTheTarget = Translatable("LinacView", "nicht im Target");

// Digits after the decimal separator: a tenth of a milliradian or of a
// millimetre (a pixel is 0.3 mm), a thousandth of a tesla, an MeV or a
// nanosecond.
constexpr int kFieldDecimals = 3;
constexpr int kMomentumDecimals = 3;
constexpr int kEnergyDecimals = 3;
constexpr int kAngleDecimals = 1;
constexpr int kLengthDecimals = 1;
constexpr int kTimeDecimals = 3;

constexpr double kDegreesPerMilliradian = kDegreesPerRadian / 1000.0;

std::string Number(double value, int decimals, const Language &language)
{
    return FixedDecimal(value, decimals, language.decimalSeparator);
}

// To two decimals at most: "6", "6,5", "6,25".
std::string ShortNumber(double value, const Language &language)
{
    return ShortDecimal(value, 2, language.decimalSeparator);
}

const ElectronQuantities &ElectronAt(int index, const LinacQuantities &quantities)
{
    return quantities.electrons.at(static_cast<std::size_t>(index));
}

std::string LandingWords(const ElectronQuantities &electron, const Language &language)
{
    if (!electron.landing)
        return language.translate(kMissesTheTarget);
    const double landing = *electron.landing;
    if (landing == 0.0)
        return language.translate(kLandsInTheMiddle);
    return Fill(language.translate(landing > 0 ? kLandsRight : kLandsLeft),
                {Number(std::abs(landing), kLengthDecimals, language)});
}

// A number in `text` of digits with at most one decimal comma or point:
// whole and fraction as integers, so that the value is the correctly rounded
// quotient of two exact doubles, the same on every C library.
std::optional<double> DecimalNumber(std::string_view text)
{
    constexpr std::size_t kMostDigits = 15; // exact in a double, and so their power of ten
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::optional<std::size_t> separator;
    for (const char character : text) {
        if ((character == ',' || character == '.') && !separator && count > 0) {
            separator = count;
        } else if (character >= '0' && character <= '9' && count < kMostDigits) {
            digits = digits * 10 + static_cast<std::uint64_t>(character - '0');
            ++count;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || separator == count)
        return std::nullopt;
    double scale = 1.0;
    for (std::size_t i = separator.value_or(count); i < count; ++i)
        scale *= 10.0;
    return static_cast<double>(digits) / scale;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// `text` without "MeV" at its end, in any case.
std::string_view WithoutUnit(std::string_view text)
{
    constexpr std::string_view kUnit = "mev";
    if (text.size() < kUnit.size())
        return text;
    const std::string_view end = text.substr(text.size() - kUnit.size());
    for (std::size_t i = 0; i < kUnit.size(); ++i) {
        const char lower = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] + 32) : end[i];
        if (lower != kUnit[i])
            return text;
    }
    return text.substr(0, text.size() - kUnit.size());
}

} // namespace

std::string LinacViewCaption(const Language &language)
{
    return language.translate(kCaption);
}

std::string LinacViewDescription(const Language &language)
{
    return language.translate(kDescription);
}

std::string LinacFieldLabel(const LinacQuantities &quantities, const Language &language)
{
    return Fill(language.translate(kFieldLabel),
                {Number(quantities.field, kFieldDecimals, language)});
}

std::string LinacFieldText(const LinacQuantities &quantities, const Language &language)
{
    return Fill(language.translate(kFieldText), {Number(quantities.field, kFieldDecimals, language),
                                                 ShortNumber(quantities.energy, language)});
}

std::string LinacDispersionLabel(const LinacQuantities &quantities, const Language &language)
{
    return Fill(language.translate(kDispersionLabel),
                {PercentText(quantities.momentumStep * 100, language),
                 PercentText(quantities.momentumSpread * 100, language)});
}

std::string LinacDispersionText(const LinacQuantities &quantities, const Language &language)
{
    return Fill(language.translate(kDispersionText),
                {PercentText(quantities.momentumStep * 100, language),
                 PercentText(quantities.momentumSpread * 100, language)});
}

std::string LinacDivergenceLabel(const LinacQuantities &quantities, const Language &language)
{
    return Fill(language.translate(kDivergenceLabel),
                {Number(quantities.largestStartAngle, kAngleDecimals, language)});
}

std::string LinacDivergenceText(const LinacQuantities &quantities, const Language &language)
{
    return Fill(language.translate(kDivergenceText),
                {Number(quantities.largestStartAngle, kAngleDecimals, language),
                 Number(quantities.largestStartAngle * kDegreesPerMilliradian, 2, language)});
}

std::string EnergyChooserCaption(const Language &language)
{
    return language.translate(kEnergyCaption);
}

std::string EnergyChoice(double energy, const Language &language)
{
    return Fill(language.translate(kEnergyChoice), {ShortNumber(energy, language)});
}

std::string OwnEnergyChoice(const Language &language)
{
    return language.translate(kOwnEnergy);
}

std::string EnergyChooserDescription(const Language &language)
{
    return Fill(language.translate(kEnergyChooserDescription),
                {ShortNumber(kMinEnergy, language), ShortNumber(kMaxEnergy, language)});
}

std::string EnergyEntryPrompt(const Language &language)
{
    return Fill(language.translate(kEnergyPrompt),
                {ShortNumber(kMinEnergy, language), ShortNumber(kMaxEnergy, language)});
}

std::string EnergyEntryRefusal(std::string_view entry, const Language &language)
{
    return Fill(language.translate(kEnergyRefused),
                {entry, ShortNumber(kMinEnergy, language), ShortNumber(kMaxEnergy, language)});
}

std::optional<double> EnergyFromEntry(std::string_view entry)
{
    const std::optional<double> energy = DecimalNumber(Trimmed(WithoutUnit(Trimmed(entry))));
    if (!energy || !IsEnergyInRange(*energy))
        return std::nullopt;
    return energy;
}

std::string LinacColumnHeading(LinacColumn column, const Language &language)
{
    return language.translate(kHeadings[static_cast<std::size_t>(column)]);
}

std::string LinacCell(LinacColumn column, int index, const LinacQuantities &quantities,
                      const Language &language)
{
    const ElectronQuantities &electron = ElectronAt(index, quantities);
    switch (column) {
    case LinacColumn::Electron:
        return std::to_string(index + 1);
    case LinacColumn::Momentum:
        return Number(electron.kinematics.momentum, kMomentumDecimals, language);
    case LinacColumn::Energy:
        return Number(electron.kinematics.kineticEnergy, kEnergyDecimals, language);
    case LinacColumn::StartAngle:
        return Number(electron.startAngle, kAngleDecimals, language);
    case LinacColumn::Landing:
        if (!electron.landing)
            return language.translate(kNotInTargetCell);
        return Number(*electron.landing, kLengthDecimals, language);
    case LinacColumn::FlightTime:
        return Number(electron.flightTime, kTimeDecimals, language);
    }
    return {};
}

std::string LinacTableNote(const Language &language)
{
    return language.translate(kTableNote);
}

std::string LinacScale(const Language &language)
{
    return Fill(language.translate(kScale), {ShortNumber(kMillimetresPerPixel, language)});
}

std::string CentralRadiusText(const LinacQuantities &quantities, const Language &language)
{
    if (!quantities.centralRadius)
        return language.translate(kStraightPaths);
    return Fill(language.translate(kCentralRadius),
                {Number(*quantities.centralRadius, kLengthDecimals, language)});
}

std::string SpotWidthInMillimetres(const LinacQuantities &quantities, const Language &language)
{
    if (!quantities.spotWidth)
        return {};
    return Fill(language.translate(kSpotWidth),
                {Number(*quantities.spotWidth, kLengthDecimals, language)});
}

std::string LinacElectronDescription(int index, const LinacQuantities &quantities,
                                     const Language &language)
{
    const auto cell = [&](LinacColumn column) {
        return LinacCell(column, index, quantities, language);
    };
    return Fill(language.translate(kElectron),
                {cell(LinacColumn::Electron), cell(LinacColumn::Momentum),
                 cell(LinacColumn::Energy), cell(LinacColumn::StartAngle),
                 LandingWords(ElectronAt(index, quantities), language),
                 cell(LinacColumn::FlightTime)});
}

std::string LinacDescription(const LinacQuantities &quantities, const Language &language)
{
    std::vector<std::string> sentences{LinacFieldText(quantities, language) + ".",
                                       CentralRadiusText(quantities, language) + "."};
    if (quantities.spotWidth)
        sentences.push_back(SpotWidthInMillimetres(quantities, language) + ".");
    for (int i = 0; i < kParticleCount; ++i)
        sentences.push_back(LinacElectronDescription(i, quantities, language));
    std::string text;
    for (const std::string &sentence : sentences)
        text += (text.empty() ? "" : " ") + sentence;
    return text;
}

} // namespace quorastel
