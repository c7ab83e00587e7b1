// The words of a lesson's controls: the screen's place and width, the
// crossings' cells, and the keys as a keyboard labels them, in German and
// in a language of its own.

#include "texts/lesson_view_texts.h"

#include <gtest/gtest.h>

using namespace quorastel;

TEST(LessonViewTexts, TheScreenInWords)
{
    ScreenCrossings crossings;
    crossings.at = {285, 285, 286, std::nullopt, 286};
    crossings.width = 2;
    const Screen row{ScreenOrientation::Horizontal, 361};
    const Screen column{ScreenOrientation::Vertical, 200};
    EXPECT_EQ(ScreenPositionText(row, German()), "Schirm auf Zeile 361");
    EXPECT_EQ(ScreenPositionText(column, German()), "Schirm auf Spalte 200");
    EXPECT_EQ(ScreenValueText(row, crossings, ScreenUnits::Pixels, German()),
              "Schirm auf Zeile 361, Breite 2 px");
    EXPECT_EQ(ScreenValueText(column, {}, ScreenUnits::Pixels, German()),
              "Schirm auf Spalte 200, von keiner Bahn gekreuzt");
    // A horizontal screen is crossed at columns, a vertical one at rows.
    EXPECT_EQ(CrossingsPlaceHeading(row, German()), "Spalte");
    EXPECT_EQ(CrossingsPlaceHeading(column, German()), "Zeile");
    EXPECT_EQ(CrossingCell(crossings.at[3]), "–");
    EXPECT_EQ(CrossingCell(crossings.at[4]), "286");
    EXPECT_EQ(ScreenWidthCell(std::nullopt, German()), "–");
    const CrossingsTable table = CrossingsTableOf(row, crossings, ScreenUnits::Pixels, German());
    EXPECT_EQ(table.placeHeading, "Spalte");
    EXPECT_EQ(table.cells, (std::array<std::string, 5>{"285", "285", "286", "–", "286"}));
    EXPECT_EQ(table.width, "2 px");
}

// In the linac view a pixel is 0.3 mm: column 285 is 85.5 mm from the
// picture's left edge, a beam 2 px wide 0.6 mm; where the screen stands
// stays a row or a column of the picture.
TEST(LessonViewTexts, TheScreenInMillimetres)
{
    ScreenCrossings crossings;
    crossings.at = {285, 1, 286, std::nullopt, 0};
    crossings.width = 2;
    const Screen row{ScreenOrientation::Horizontal, 361};
    const CrossingsTable table =
        CrossingsTableOf(row, crossings, ScreenUnits::Millimetres, German());
    EXPECT_EQ(table.placeHeading, "vom linken Rand");
    EXPECT_EQ(table.cells,
              (std::array<std::string, 5>{"85,5 mm", "0,3 mm", "85,8 mm", "–", "0,0 mm"}));
    EXPECT_EQ(table.width, "0,6 mm");
    EXPECT_EQ(ScreenValueText(row, crossings, ScreenUnits::Millimetres, German()),
              "Schirm auf Zeile 361, Breite 0,6 mm");
    const Screen column{ScreenOrientation::Vertical, 200};
    EXPECT_EQ(CrossingsTableOf(column, {}, ScreenUnits::Millimetres, German()).placeHeading,
              "vom oberen Rand");
    EXPECT_EQ(CrossingsTableOf(column, {}, ScreenUnits::Millimetres, German()).width, "–");

    TranslationTable words;
    words.add("LinacRecord", "vom linken Rand", "", "from the left edge");
    const Language other{&words, "."};
    const CrossingsTable english =
        CrossingsTableOf(row, crossings, ScreenUnits::Millimetres, other);
    EXPECT_EQ(english.placeHeading, "from the left edge");
    EXPECT_EQ(english.cells[2], "85.8 mm");
}

TEST(LessonViewTexts, KeysAsKeyboardsLabelThem)
{
    EXPECT_EQ(LessonEntryShortcut(LessonEntry::Screen, German()), "S");
    EXPECT_EQ(LessonEntryShortcut(LessonEntry::TurnScreen, German()), "Umschalt+S");
    EXPECT_EQ(LessonEntryShortcut(LessonEntry::TakeMeasurement, German()), "M");
    EXPECT_EQ(LessonEntryShortcut(LessonEntry::Print, German()), "Strg+P");
    EXPECT_EQ(LessonEntryShortcut(LessonEntry::Guide, German()), "");
    EXPECT_EQ(LessonEntryKey(LessonEntry::Guide), nullptr);
    EXPECT_EQ(CloseCardToolTip(German()), "Schließt die Aufgabenkarte. (Esc)");

    TranslationTable table;
    table.add("Keys", "Umschalt+%1", "", "Shift+%1");
    table.add("Keys", "Strg+%1", "", "Ctrl+%1");
    table.add("LessonView", "%1 px", "", "%1 pixels");
    const Language other{&table, "."};
    EXPECT_EQ(LessonEntryShortcut(LessonEntry::TurnScreen, other), "Shift+S");
    EXPECT_EQ(LessonEntryShortcut(LessonEntry::Print, other), "Ctrl+P");
    EXPECT_EQ(ScreenWidthCell(88, other), "88 pixels");
    EXPECT_EQ(GuideLanguage("de"), "de");
    EXPECT_EQ(GuideLanguage("fr"), "en");
}

// The printed settings line, as the page's print test reads it too.
TEST(LessonViewTexts, SettingsLine)
{
    EXPECT_EQ(SettingsLineText({2011, 240, 20, 500}, German()),
              "Magnetfeld B: B = 2,011   ·   Dispersion der Geschwindigkeit: Schritt 8,0 %, "
              "±16,0 %   ·   Divergenz des Strahlenbündels: ±13,3 mrad   ·   Position des "
              "Targets: Zeile 492");
}
