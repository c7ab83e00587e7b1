#include "sim/dispersion_percent.h"
#include "texts/control_texts.h"
#include "view/controls.h"

#include "tests/support/test_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

using namespace quorastel;
using quorastel::test::CurveWith;

namespace {

// The program's words with another decimal separator.
Language GermanWithPoint()
{
    // Without a catalogue the words stay German, so a difference from German() can come only from
    // the separator.
    return {nullptr, "."};
}

struct ValueCase
{
    // The text names the quantity in full and the label is its short form; for the field the two
    // are the same.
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
        // The step b * 100 / 3 % between neighbours, the whole spread twice
        // that either way: 0.12 * 100 / 3 = 4.0 %, +-8.0 %.
        {Slider::Dispersion, 0,
         "Dispersion b = 0,000: Geschwindigkeitsschritt 0,0 % zwischen benachbarten Elektronen, "
         "insgesamt ±0,0 %",
         "Schritt 0,0 %, ±0,0 %"},
        {Slider::Dispersion, 3,
         "Dispersion b = 0,003: Geschwindigkeitsschritt 0,1 % zwischen benachbarten Elektronen, "
         "insgesamt ±0,2 %",
         "Schritt 0,1 %, ±0,2 %"},
        {Slider::Dispersion, 120,
         "Dispersion b = 0,120: Geschwindigkeitsschritt 4,0 % zwischen benachbarten Elektronen, "
         "insgesamt ±8,0 %",
         "Schritt 4,0 %, ±8,0 %"},
        {Slider::Dispersion, kDispersionPositionMax,
         "Dispersion b = 0,240: Geschwindigkeitsschritt 8,0 % zwischen benachbarten Elektronen, "
         "insgesamt ±16,0 %",
         "Schritt 8,0 %, ±16,0 %"},
        // The outermost electrons start at vy = +-2c beside vx = 3:
        // atan(0.1 / 3) = 33.32 mrad = 1.9092 degrees; atan(0.4 / 3) =
        // 132.55 mrad = 7.5946 degrees.
        {Slider::Divergence, 0,
         "Divergenz c = 0,000: größter Startwinkel ±0,0 mrad (0,00°) ohne Dispersion", "±0,0 mrad"},
        {Slider::Divergence, 50,
         "Divergenz c = 0,050: größter Startwinkel ±33,3 mrad (1,91°) ohne Dispersion",
         "±33,3 mrad"},
        {Slider::Divergence, kDivergencePositionMax,
         "Divergenz c = 0,200: größter Startwinkel ±132,6 mrad (7,59°) ohne Dispersion",
         "±132,6 mrad"},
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
    // Position 1 is about 0.033 %, which rounds to 0,0 but is not zero, so the percentage is still
    // written; the single word is kept for exactly zero. Position 3 is the first to show 0,1.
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
    // A later setlocale call may overwrite the string it returned, so the name is copied before
    // the locale changes.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // Stops the test here if the locale is not installed, as the checks below would prove nothing
    // under a locale that writes a point.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        << "no German C locale: generate it with localedef -i de_DE -f UTF-8 de_DE.UTF-8 "
           "(./scripts/test does)";
    EXPECT_EQ(FixedDecimal(2.011, 3, "."), "2.011");
    EXPECT_EQ(FixedDecimal(0.05, 1, kDecimalComma), "0,1"); // 0.05 is a little above a half
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(ControlTexts, DescriptionsNameTheRanges)
{
    // The ends of a range drop their trailing zeros: 3,6 here, where the slider's own value reads
    // 3,600. The full stop in "bis 0,2." below checks the same for the divergence.
    EXPECT_EQ(SliderDescription(Slider::Field, German()),
              "Stellt die Stärke B des Magnetfelds ein, von 0 bis 3,6.");
    EXPECT_NE(SliderDescription(Slider::Divergence, German()).find("bis 0,2."), std::string::npos);
    EXPECT_NE(SliderDescription(Slider::TargetTop, German()).find("247 (oben) bis 552"),
              std::string::npos);
}

TEST(ControlTexts, HitsReadOutAndAnnounced)
{
    EXPECT_EQ(HitCountReadOut(3, German()), "Im Target: 3 von 5");
    EXPECT_EQ(HitCountReadOut(0, German()), "Im Target: 0 von 5");
    EXPECT_EQ(SpotWidthReadOut(41, German()), "Fleckbreite 41 px");
    EXPECT_EQ(SpotWidthReadOut(1, German()), "Fleckbreite 1 px");
    EXPECT_EQ(SpotWidthReadOut(std::nullopt, German()), "");
    EXPECT_EQ(HitAnnouncement(3, German()), "3 von 5 Elektronen im Target");
    EXPECT_EQ(HitCurvePlotLabel(hitcurveplot::Label::Caption, German()), "Treffer über B");
}

TEST(ControlTexts, HitCurveInWords)
{
    constexpr HitMask kOne = 0b00100;
    const struct
    {
        std::vector<HitMask> curve;
        const char *words;
    } cases[] = {
        {CurveWith({}), "Bei keinem B trifft ein Elektron das Target."},
        {CurveWith({{{1641, 2809}, kAllHit}, {{2811, 2811}, kAllHit}}),
         "Treffer bei B von 1,641 bis 2,809 und bei 2,811. "
         "Dort sind jeweils alle 5 Elektronen im Target."},
        {CurveWith({{{1600, 1700}, kOne}, {{1701, 2700}, kAllHit}, {{2701, 2800}, kOne}}),
         "Treffer bei B von 1,600 bis 2,800. Alle 5 Elektronen im Target bei B von 1,701 bis "
         "2,700."},
        {CurveWith({{{1000, 1000}, kOne}}),
         "Treffer bei B bei 1,000. Nie sind alle 5 Elektronen zugleich im Target."},
        // Beyond four bands, the rest are counted.
        {CurveWith({{{100, 100}, kOne},
                    {{200, 200}, kOne},
                    {{300, 300}, kOne},
                    {{400, 410}, kOne},
                    {{500, 500}, kOne},
                    {{600, 600}, kAllHit}}),
         "Treffer bei B bei 0,100, bei 0,200, bei 0,300, von 0,400 bis 0,410 und in 2 weiteren "
         "Bereichen. Alle 5 Elektronen im Target bei B bei 0,600."},
        {CurveWith({{{100, 100}, kOne},
                    {{200, 200}, kOne},
                    {{300, 300}, kOne},
                    {{400, 400}, kOne},
                    {{500, 500}, kOne}}),
         "Treffer bei B bei 0,100, bei 0,200, bei 0,300, bei 0,400 und in 1 weiteren Bereich. "
         "Nie sind alle 5 Elektronen zugleich im Target."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(HitCurveDescription(c.curve, German()), c.words);
    }
    Language point;
    point.decimalSeparator = ".";
    EXPECT_EQ(HitCurveDescription(CurveWith({{{1641, 2809}, kAllHit}}), point),
              "Treffer bei B von 1.641 bis 2.809. Dort sind jeweils alle 5 Elektronen im Target.");
}

} // namespace
