// The linac view's words: the numbers of sim's linac quantities in German,
// with the digits each shows, and an energy typed in either language.

#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "sim/linac_quantities.h"
#include "sim/path_length.h"
#include "tests/support/linac_runs.h"
#include "texts/linac_texts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace quorastel;
using quorastel::test::QuantitiesOfRun;

namespace {

const Language kPoint{nullptr, "."};

// The widest beam without a field: straight paths, whose numbers sim's
// tests work out by hand. Particle 1: p = 5.520629 MeV/c, T = 5.033229 MeV,
// -157.4169 mrad, 188.6105 mm in 0.631826 ns; particle 5: 7.579038 MeV/c,
// 7.085246 MeV, 114.4403 mrad, 187.4759 mm in 0.626772 ns. None lands in
// the target.
const LinacQuantities &Fanned()
{
    static const LinacQuantities quantities = QuantitiesOfRun(6, SettingsAt(0, 240, 200, 492));
    return quantities;
}

} // namespace

TEST(LinacTexts, SliderValuesInRealUnits)
{
    // B = 2.011 at 6 MeV: 0.483788 T; b = 0.24: momentum step 0.24 / 3 =
    // 8 %, spread +-16 %; the slowest, particle 1, starts steepest:
    // atan(0.4 / 2.52) = 157.4169 mrad = 9.0193 degrees.
    const LinacQuantities quantities =
        QuantitiesOfRun(6, SettingsAt(kFieldPositionStartup, 240, 200, kStartupTargetTop));
    EXPECT_EQ(LinacFieldLabel(quantities, German()), "B = 0,484 T");
    EXPECT_EQ(LinacFieldText(quantities, German()),
              "Magnetfeld B = 0,484 T für ein mittleres Elektron von 6 MeV");
    EXPECT_EQ(LinacDispersionLabel(quantities, German()), "Impuls: Schritt 8,0 %, ±16,0 %");
    EXPECT_EQ(LinacDispersionText(quantities, German()),
              "Impulsschritt 8,0 % zwischen benachbarten Elektronen, Impulsbreite insgesamt "
              "±16,0 %");
    EXPECT_EQ(LinacDivergenceLabel(quantities, German()), "bis ±157,4 mrad");
    EXPECT_EQ(LinacDivergenceText(quantities, German()), "Größter Startwinkel ±157,4 mrad (9,02°)");
    EXPECT_EQ(LinacFieldLabel(quantities, kPoint), "B = 0.484 T");
    // 20 MeV at B = 3.6: 0.0683961 T m * 3.6 / 0.09 m = 2.735844 T.
    EXPECT_EQ(LinacFieldLabel(QuantitiesOfRun(20, SettingsAt(3600, 0, 0, 492)), German()),
              "B = 2,736 T");
}

TEST(LinacTexts, TheTableOfTheFiveElectrons)
{
    const struct
    {
        LinacColumn column;
        int index;
        const char *cell;
    } cases[] = {
        {LinacColumn::Electron, 0, "1"},        {LinacColumn::Electron, 4, "5"},
        {LinacColumn::Momentum, 0, "5,521"},    {LinacColumn::Momentum, 4, "7,579"},
        {LinacColumn::Energy, 0, "5,033"},      {LinacColumn::Energy, 4, "7,085"},
        {LinacColumn::StartAngle, 0, "-157,4"}, {LinacColumn::StartAngle, 2, "0,0"},
        {LinacColumn::StartAngle, 4, "114,4"},  {LinacColumn::Landing, 0, "–"},
        {LinacColumn::FlightTime, 0, "0,632"},  {LinacColumn::FlightTime, 4, "0,627"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinacCell(c.column, c.index, Fanned(), German()), c.cell)
            << LinacColumnHeading(c.column, German()) << ", electron " << c.index + 1;
    EXPECT_EQ(LinacColumnHeading(LinacColumn::Landing, German()), "Auftreffort (mm)");
    EXPECT_NE(LinacTableNote(German()).find("nach rechts positiv"), std::string::npos);

    // Whatever the C locale, the language's separator.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(LinacCell(LinacColumn::Momentum, 0, Fanned(), kPoint), "5.521");
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// With b = 0.24 the five land in columns 262, 275, 286, 294 and 302 of the
// target's 238 to 334, whose middle is 286: (x - 286) * 0.3 mm = -7.2, -3.3,
// 0, 2.4, 4.8 mm; the spot is 41 columns, 12.3 mm; the central path's
// radius 9 / 2.011 = 4.475 cm.
TEST(LinacTexts, LandingPlacesSpotAndScale)
{
    const LinacQuantities dispersed =
        QuantitiesOfRun(6, SettingsAt(kFieldPositionStartup, 240, 0, kStartupTargetTop));
    EXPECT_EQ(LinacCell(LinacColumn::Landing, 0, dispersed, German()), "-7,2");
    EXPECT_EQ(LinacCell(LinacColumn::Landing, 2, dispersed, German()), "0,0");
    EXPECT_EQ(LinacCell(LinacColumn::Landing, 4, dispersed, German()), "4,8");
    EXPECT_EQ(SpotWidthInMillimetres(dispersed, German()), "Fleckbreite 12,3 mm");
    EXPECT_EQ(CentralRadiusText(dispersed, German()), "Radius der mittleren Bahn: 4,5 cm");
    EXPECT_EQ(LinacScale(German()), "1 px = 0,3 mm");
    EXPECT_EQ(LinacScale(kPoint), "1 px = 0.3 mm");

    EXPECT_EQ(SpotWidthInMillimetres(Fanned(), German()), "");
    EXPECT_EQ(CentralRadiusText(Fanned(), German()), "Ohne Feld: gerade Bahnen");
}

// b = 0.24, c = 0: p1 = 6.490916 * 2.52 / 3 = 5.452369 MeV/c, T1 =
// sqrt(5.452369^2 + 0.510999^2) - 0.510999 = 5.476262 - 0.510999 = 4.965 MeV.
TEST(LinacTexts, WhatAScreenReaderIsTold)
{
    const LinacQuantities dispersed =
        QuantitiesOfRun(6, SettingsAt(kFieldPositionStartup, 240, 0, kStartupTargetTop));
    const std::string first = LinacElectronDescription(0, dispersed, German());
    EXPECT_TRUE(first.starts_with("Elektron 1: Impuls 5,452 MeV/c, kinetische Energie 4,965 MeV"))
        << first;
    EXPECT_NE(first.find(", Startwinkel 0,0 mrad, im Target 7,2 mm links der Mitte, Flugzeit "),
              std::string::npos)
        << first;
    EXPECT_NE(LinacElectronDescription(2, dispersed, German()).find("in der Mitte des Targets"),
              std::string::npos);
    EXPECT_NE(LinacElectronDescription(4, dispersed, German()).find("im Target 4,8 mm rechts"),
              std::string::npos);
    EXPECT_NE(LinacElectronDescription(0, Fanned(), German()).find(", nicht im Target, "),
              std::string::npos);

    const std::string all = LinacDescription(dispersed, German());
    EXPECT_TRUE(all.starts_with("Magnetfeld B = 0,484 T für ein mittleres Elektron von 6 MeV. "
                                "Radius der mittleren Bahn: 4,5 cm. Fleckbreite 12,3 mm. "
                                "Elektron 1: "))
        << all;
    EXPECT_NE(all.find("Elektron 5: "), std::string::npos);
}

TEST(LinacTexts, EnergyChooser)
{
    EXPECT_EQ(EnergyChoice(6, German()), "6 MeV");
    EXPECT_EQ(EnergyChoice(6.5, German()), "6,5 MeV");
    EXPECT_EQ(EnergyChoice(6.25, kPoint), "6.25 MeV");
    EXPECT_EQ(EnergyEntryPrompt(German()),
              "Kinetische Energie des mittleren Elektrons in MeV, von 1 bis 25:");
    EXPECT_EQ(EnergyEntryRefusal("30", German()), "„30“ ist keine Energie von 1 bis 25 MeV.");

    const struct
    {
        const char *entry;
        std::optional<double> energy;
    } entries[] = {
        {"6", 6.0},
        {"6,5", 6.5},
        {"6.5", 6.5},
        {" 6.5 MeV ", 6.5},
        {"25mev", 25.0},
        {"1", 1.0},
        {"25", 25.0},
        {"6,51", 6.51},
        {"0,99", std::nullopt},
        {"25,01", std::nullopt},
        {"", std::nullopt},
        {"MeV", std::nullopt},
        {"abc", std::nullopt},
        {"6,5,1", std::nullopt},
        {"-6", std::nullopt},
        {"6e0", std::nullopt},
        {".5", std::nullopt},
        {"6.", std::nullopt},
        {"1 0", std::nullopt},
        {"0000000000000006", std::nullopt},
    };
    for (const auto &e : entries)
        EXPECT_EQ(EnergyFromEntry(e.entry), e.energy) << '"' << e.entry << '"';
}
