#include "beam_controls.h"
#include "control_texts.h"
#include "dispersion_percent.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace quorastel;

namespace {

// The program's words with another decimal separator.
Language GermanWithPoint()
{
    return {nullptr, "."};
}

struct ValueCase
{
    Slider slider;
    int position;
    const char *valueText;
    const char *valueLabel;
};

TEST(ControlTexts, SliderValuesInGerman)
{
    const ValueCase cases[] = {
        {Slider::Field, kFieldPositionStartup, "B = 2,011", "B = 2,011"},
        {Slider::Field, 0, "B = 0,000", "B = 0,000"},
        {Slider::Field, kFieldPositionMax, "B = 3,600", "B = 3,600"},
        {Slider::Dispersion, 0, "Dispersion b = 0,000 (0,0 %)", "0,0 %"},
        {Slider::Dispersion, 120, "Dispersion b = 0,120 (4,0 %)", "4,0 %"},
        {Slider::Dispersion, kDispersionPositionMax, "Dispersion b = 0,240 (8,0 %)", "8,0 %"},
        {Slider::Divergence, 50, "Divergenz c = 0,050", "c = 0,050"},
        // The target's top as the picture row that the tracer's --target-top takes.
        {Slider::TargetTop, kTargetPositionStartup, "Oberkante des Targets in Bildzeile 492",
         "Zeile 492"},
        {Slider::TargetTop, kTargetPositionMin, "Oberkante des Targets in Bildzeile 247",
         "Zeile 247"},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.valueText);
        EXPECT_EQ(SliderValueText(c.slider, c.position, German()), c.valueText);
        EXPECT_EQ(SliderValueLabel(c.slider, c.position, German()), c.valueLabel);
    }
    EXPECT_EQ(SliderValueLabel(Slider::Field, 2500, GermanWithPoint()), "B = 2.500");
}

TEST(ControlTexts, DispersionReadOut)
{
    EXPECT_EQ(DispersionReadOut(DispersionPercent(0), German()), "monoenergetisch");
    EXPECT_EQ(DispersionReadOut(DispersionPercent(1), German()),
              "Geschwindigkeitsdispersion: 0,0 %");
    EXPECT_EQ(DispersionReadOut(DispersionPercent(3), German()),
              "Geschwindigkeitsdispersion: 0,1 %");
    EXPECT_EQ(DispersionReadOut(DispersionPercent(240), GermanWithPoint()),
              "Geschwindigkeitsdispersion: 8.0 %");
}

// Whatever the process's C locale says, the separator is the one passed.
TEST(ControlTexts, NumbersIgnoreTheCLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        << "no German C locale: generate it with localedef -i de_DE -f UTF-8 de_DE.UTF-8 "
           "(./scripts/test does)";
    EXPECT_EQ(FixedDecimal(2.011, 3, "."), "2.011");
    EXPECT_EQ(FixedDecimal(0.05, 1, kDecimalComma), "0,1"); // 0.05 is a little above a half
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(ControlTexts, DescriptionsNameTheRanges)
{
    EXPECT_EQ(SliderDescription(Slider::Field, German()),
              "Stellt die Stärke B des Magnetfelds ein, von 0 bis 3,6.");
    EXPECT_NE(SliderDescription(Slider::Divergence, German()).find("bis 0,2."), std::string::npos);
    EXPECT_NE(SliderDescription(Slider::TargetTop, German()).find("247 (oben) bis 552"),
              std::string::npos);
}

} // namespace
