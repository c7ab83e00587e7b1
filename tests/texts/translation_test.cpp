// Translating the words: templates filled in the translation's order,
// German wherever a translation is missing, and the language's decimal
// separator in every number.

#include "texts/control_texts.h"
#include "texts/translation.h"
#include "texts/window_texts.h"

#include <gtest/gtest.h>

using namespace quorastel;

namespace {

TEST(Fill, PutsEachArgumentWhereItsNumberStands)
{
    EXPECT_EQ(Fill("%1 × %2", {"720", "570"}), "720 × 570");
    EXPECT_EQ(Fill("%2 by %1", {"720", "570"}), "570 by 720");
    // A percent sign without a digit after it is plain text, with or without a space before it, so
    // a percentage needs no escaping. A number that has no argument stays as written, and one that
    // occurs twice is filled twice.
    EXPECT_EQ(Fill("%1 %", {"4,0"}), "4,0 %");
    EXPECT_EQ(Fill("%1%", {"4.0"}), "4.0%");
    EXPECT_EQ(Fill("100 % %3", {"a"}), "100 % %3"); // no third argument
    EXPECT_EQ(Fill("%", {}), "%");
    EXPECT_EQ(Fill("%1%1", {"x"}), "xx");
}

// A made-up language that writes numbers with a point and orders words
// its own way.
class TableLanguage : public testing::Test
{
protected:
    void SetUp() override
    {
        m_table.add("Controls",
                    "Dispersion b = %1: Geschwindigkeitsschritt %2 zwischen benachbarten "
                    "Elektronen, insgesamt ±%3",
                    "", "(%2 then ±%3) b is %1");
        m_table.add("Controls", "Schritt %1, ±%2", "", "±%2 around, %1 a step");
        m_table.add("Controls", "%1 %", "", "%1%");
        m_table.add("Controls", "Magnetfeld B", "", "Field B");
        m_table.add("FileMessages",
                    "Das Bild ist %3 × %4 Pixel groß; ein Magnetbild muss genau %1 × %2 Pixel "
                    "groß sein.",
                    "", "%4 rows of %3 pixels, not %2 of %1");
        m_table.add("Languages", "Deutsch", "name", "Tabellisch");
        m_table.add("Controls", "Zeile %1", "", ""); // unfinished
    }

    // The Language points into this fixture's table, so it must not outlive the test.
    Language language() const { return {&m_table, "."}; }

    TranslationTable m_table;
};

TEST_F(TableLanguage, TranslatesTemplatesWithTheLanguagesNumbers)
{
    EXPECT_EQ(SliderCaption(Slider::Field, language()), "Field B");
    EXPECT_EQ(SliderValueText(Slider::Dispersion, 120, language()), "(4.0% then ±8.0%) b is 0.120");
    EXPECT_EQ(SliderValueLabel(Slider::Dispersion, 240, language()), "±16.0% around, 8.0% a step");
    EXPECT_EQ(DispersionReadOut(4, language()), "Geschwindigkeitsdispersion: 4.0%");
    EXPECT_EQ(
        windowtext::PictureProblemText(PictureError("too small", 100, 50), 720, 570, language()),
        "50 rows of 100 pixels, not 570 of 720");
}

TEST_F(TableLanguage, KeepsTheGermanOfWhatItLacks)
{
    EXPECT_EQ(SliderCaption(Slider::Divergence, language()), "Divergenz des Strahlenbündels");
    // This template is in the table with an empty translation, which counts as missing. Position
    // 500 is picture row 492.
    EXPECT_EQ(SliderValueLabel(Slider::TargetTop, 500, language()), "Zeile 492");
    EXPECT_EQ(CommandToolTip(Command::End, language()), "Beendet das Programm. (Strg+Q)");
}

TEST_F(TableLanguage, TellsPhrasesOfTheSameWordsApartByName)
{
    // The context, the words and the name must all match: without "name", or under another
    // context, the German words come back.
    EXPECT_EQ(m_table.translate(Translatable("Languages", "Deutsch", "name")), "Tabellisch");
    EXPECT_EQ(m_table.translate(Translatable("Languages", "Deutsch")), "Deutsch");
    EXPECT_EQ(m_table.translate(Translatable("Other", "Magnetfeld B")), "Magnetfeld B");
}

TEST(German, IsTheSourceWithADecimalComma)
{
    // A null catalogue means that no lookup is needed.
    EXPECT_EQ(German().catalogue, nullptr);
    EXPECT_EQ(German().decimalSeparator, ",");
    EXPECT_EQ(CommandToolTip(Command::Reset, German()),
              "Stellt alle vier Regler wieder auf ihre Anfangswerte. (Strg+0)");
}

} // namespace
