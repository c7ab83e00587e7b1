// The names that saving suggests carry the settings in the tracer's option
// names, written the tracer's way in every language.

#include "texts/file_names.h"

#include <gtest/gtest.h>

namespace quorastel {
namespace {

struct NameCase
{
    PictureSettings settings;
    const char *name;
};

TEST(FileNames, PictureNameCarriesTheSettings)
{
    // The first three settings are thousandths written with three decimals, so 2011 becomes 2.011.
    // The fourth is already a picture row and stays whole, and the last one adds "-colours" before
    // the extension.
    const NameCase cases[] = {
        {{2011, 0, 0, 492, false},
         "Strahlengang-field=2.011-dispersion=0.000-divergence=0.000-target-top=492.png"},
        {{0, 240, 200, 247, true},
         "Strahlengang-field=0.000-dispersion=0.240-divergence=0.200-target-top=247-colours.png"},
        {{3600, 40, 50, 552, false},
         "Strahlengang-field=3.600-dispersion=0.040-divergence=0.050-target-top=552.png"},
    };
    for (const NameCase &nameCase : cases)
        EXPECT_EQ(PictureFileName(nameCase.settings, German()), nameCase.name);
}

TEST(FileNames, TranslatedStemsKeepTheOptionsAsTheTracerTakesThem)
{
    TranslationTable table;
    // The German file name, extension included, is the key to look up. The settings go between the
    // translated stem and its extension.
    table.add("Window", "Strahlengang.png", "", "beam paths.png");
    table.add("Window", "Magnetbild.png", "", "magnet.png");
    // The separator is a comma on purpose: the names below must still be written with a point.
    const Language english{&table, ","};
    EXPECT_EQ(PictureFileName({2011, 120, 0, 492, false}, english),
              "beam paths-field=2.011-dispersion=0.120-divergence=0.000-target-top=492.png");
    EXPECT_EQ(MagnetFileName(english), "magnet.png");
    EXPECT_EQ(MagnetFileName(German()), "Magnetbild.png");
}

} // namespace
} // namespace quorastel
