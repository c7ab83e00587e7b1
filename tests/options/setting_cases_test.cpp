// One table of settings as a command line and a link give them: each value
// means the same slider position in the window (SetBeamOption, then the
// nearest position, as the window's command line sets its sliders) and in
// a link (ReadLinkSetting), or is refused by both with the same message.

#include "options/beam_options.h"
#include "options/energy_setting.h"
#include "options/language_option.h"
#include "options/link_settings.h"
#include "sim/linac_quantities.h"
#include "view/controls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace quorastel;

namespace {

struct SettingCase
{
    std::string_view name;
    std::string_view value;
    std::optional<int> position; // none: refused
    std::string_view message = {};
};

const SettingCase kCases[] = {
    {"field", "2.011", 2011},
    {"dispersion", "0.040", 40},
    {"divergence", "0.050", 50},
    {"target-top", "492", 500},
    {"field", "3.6", 3600},
    {"field", "0", 0},
    {"field", "-0", 0},
    {"dispersion", "-0.000", 0},
    {"divergence", ".1", 100},
    {"field", "2.0115", 2011}, // the nearest position of the double nearest 2.0115
    {"field", "2.0125", 2013},
    {"field", "3.6000000000000001", 3600}, // 3.6 itself, as a double
    {"target-top", "247", 255},
    {"target-top", "552", 560},
    {"field", "3.6004", std::nullopt,
     "--field \"3.6004\" is out of range: it must lie between 0 and 3.6"},
    {"field", "3.6000000000000005", std::nullopt,
     "--field \"3.6000000000000005\" is out of range: it must lie between 0 and 3.6"},
    {"dispersion", "0.2404", std::nullopt,
     "--dispersion \"0.2404\" is out of range: it must lie between 0 and 0.24"},
    {"divergence", "0.2004", std::nullopt,
     "--divergence \"0.2004\" is out of range: it must lie between 0 and 0.2"},
    {"field", "-0.001", std::nullopt,
     "--field \"-0.001\" is out of range: it must lie between 0 and 3.6"},
    {"field", std::string_view("2\0junk", 6), std::nullopt,
     "--field needs a decimal number such as 2.011, not \"2\\x00junk\""},
    {"field", "2,5", std::nullopt, "--field needs a decimal number such as 2.011, not \"2,5\""},
    {"field", "", std::nullopt, "--field needs a decimal number such as 2.011, not \"\""},
    {"dispersion", "1e-2", std::nullopt,
     "--dispersion needs a decimal number such as 2.011, not \"1e-2\""},
    {"target-top", "246.5", std::nullopt, "--target-top needs a whole number, not \"246.5\""},
    {"target-top", "600", std::nullopt,
     "--target-top \"600\" is out of range: it must lie between 247 and 552"},
    {"target-top", "99999999999", std::nullopt,
     "--target-top \"99999999999\" is out of range: it must lie between 247 and 552"},
};

// What the window makes of `--name value`: the slider's position, or the
// message.
std::optional<int> WindowPosition(const SettingCase &c, std::string &message)
{
    BeamSettings settings = StartupSettings();
    try {
        SetBeamOption("--" + std::string(c.name), c.value, settings);
    } catch (const BeamOptionError &error) {
        message = error.what();
        return std::nullopt;
    }
    const ControlPositions controls = ControlsFromSettings(settings);
    return c.name == "field"        ? controls.field
           : c.name == "dispersion" ? controls.dispersion
           : c.name == "divergence" ? controls.divergence
                                    : controls.targetWindowTop;
}

} // namespace

TEST(SettingCases, ALinkAndACommandLineMeanTheSame)
{
    for (const SettingCase &c : kCases) {
        const std::string label = std::string(c.name) + "=" + std::string(c.value);
        std::string windowMessage;
        EXPECT_EQ(WindowPosition(c, windowMessage), c.position) << label;
        EXPECT_EQ(windowMessage, c.message) << label;
        try {
            const LinkSetting link = ReadLinkSetting(c.name, c.value);
            EXPECT_EQ(std::optional(link.position), c.position) << label;
        } catch (const BeamOptionError &error) {
            EXPECT_EQ(error.what(), c.message) << label;
            EXPECT_FALSE(c.position) << label;
        }
    }
}

TEST(SettingCases, ALinkNamesEachSettingsSlider)
{
    EXPECT_EQ(ReadLinkSetting("field", "1").slider, Slider::Field);
    EXPECT_EQ(ReadLinkSetting("dispersion", "0").slider, Slider::Dispersion);
    EXPECT_EQ(ReadLinkSetting("divergence", "0").slider, Slider::Divergence);
    EXPECT_EQ(ReadLinkSetting("target-top", "300").slider, Slider::TargetTop);
    for (const std::string_view name : {"colour", "--field", "Field", "lang", ""}) {
        try {
            ReadLinkSetting(name, "1");
            ADD_FAILURE() << name << ": taken";
        } catch (const BeamOptionError &error) {
            EXPECT_EQ(error.what(), "unknown setting \"" + std::string(name) + "\"");
        }
    }
}

TEST(SettingCases, ALinkWritesTheNumbersThatItReads)
{
    const ControlPositions controls{2011, 40, 5, 300};
    EXPECT_EQ(LinkOfControls(controls),
              "field=2.011&dispersion=0.040&divergence=0.005&target-top=292");
    EXPECT_EQ(LinkOfControls({0, 240, 200, 560}),
              "field=0.000&dispersion=0.240&divergence=0.200&target-top=552");
    EXPECT_EQ(ReadLinkSetting("divergence", "0.005").position, 5);
    EXPECT_EQ(ReadLinkSetting("target-top", "292").position, 300);
}

TEST(SettingCases, ALinkAndTheWindowTakeTheSameLanguages)
{
    const std::vector<std::string> languages = {"de", "en"};
    for (const std::string_view code : {"de", "en"})
        EXPECT_NO_THROW(CheckLanguage(code, languages)) << code;
    for (const std::string_view code : {"fr", "EN", "en_GB", "en-GB", ""}) {
        try {
            CheckLanguage(code, languages);
            ADD_FAILURE() << code << ": taken";
        } catch (const BeamOptionError &error) {
            EXPECT_EQ(error.what(), "--lang takes de or en, not \"" + std::string(code) + "\"");
        }
    }
    EXPECT_EQ(Alternatives({"de", "en", "fr"}), "de, en or fr");
}

namespace {

// The central electron's energy as the tracer's --energy, the window's
// --energy and a link's energy= read it: the window and the page hold the
// nearest hundredth of an MeV (none: refused, by all three alike).
struct EnergyCase
{
    std::string_view value;
    std::optional<int> position;
    std::string_view message = {};
};

const EnergyCase kEnergyCases[] = {
    {"6", 600},
    {"1", 100},
    {"25", 2500},
    {"25.000", 2500},
    {"6.5", 650},
    {"6.25", 625},
    {"6.125", 613},  // between two hundredths, exactly: the upper one
    {"6.1249", 612}, // the tracer's 6.1249 MeV, the chooser's nearest 6.12
    {"0.99", std::nullopt, "--energy \"0.99\" is out of range: it must lie between 1 and 25"},
    {"25.001", std::nullopt, "--energy \"25.001\" is out of range: it must lie between 1 and 25"},
    {"-6", std::nullopt, "--energy \"-6\" is out of range: it must lie between 1 and 25"},
    {"0", std::nullopt, "--energy \"0\" is out of range: it must lie between 1 and 25"},
    {"6,5", std::nullopt, "--energy needs a decimal number such as 2.011, not \"6,5\""},
    {"6 MeV", std::nullopt, "--energy needs a decimal number such as 2.011, not \"6 MeV\""},
    {"1e1", std::nullopt, "--energy needs a decimal number such as 2.011, not \"1e1\""},
    {"", std::nullopt, "--energy needs a decimal number such as 2.011, not \"\""},
    {std::string_view("6\0", 2), std::nullopt,
     "--energy needs a decimal number such as 2.011, not \"6\\x00\""},
};

} // namespace

TEST(SettingCases, AnEnergyIsTakenAndRefusedAsTheTracerTakesIt)
{
    for (const EnergyCase &c : kEnergyCases) {
        const std::string label = "energy=" + std::string(c.value);
        std::string tracerMessage;
        try {
            const double tracer = EnergyOptionValue(c.value);
            EXPECT_TRUE(c.position) << label;
            EXPECT_NEAR(tracer * 100, c.position.value_or(0), 0.5) << label;
        } catch (const BeamOptionError &error) {
            tracerMessage = error.what();
        }
        EXPECT_EQ(tracerMessage, c.message) << label;
        try {
            EXPECT_EQ(std::optional(ReadEnergySetting(c.value)), c.position) << label;
        } catch (const BeamOptionError &error) {
            EXPECT_EQ(error.what(), c.message) << label;
            EXPECT_FALSE(c.position) << label;
        }
    }
}

TEST(SettingCases, ALinkWritesTheEnergyThatItReads)
{
    EXPECT_EQ(EnergyLinkSetting(600), "energy=6");
    EXPECT_EQ(EnergyLinkSetting(650), "energy=6.5");
    EXPECT_EQ(EnergyLinkSetting(625), "energy=6.25");
    EXPECT_EQ(EnergyLinkSetting(105), "energy=1.05");
    EXPECT_EQ(EnergyLinkSetting(2500), "energy=25");
    for (int position = EnergyPosition(kMinEnergy); position <= EnergyPosition(kMaxEnergy);
         ++position) {
        const std::string link = EnergyLinkSetting(position);
        ASSERT_EQ(ReadEnergySetting(std::string_view(link).substr(link.find('=') + 1)), position)
            << link;
    }
}
