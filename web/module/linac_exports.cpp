// The linac view (texts/linac_view_texts.h): on or off and its energy, the
// last run in a real accelerator's units, the sliders' words in them, the
// energy chooser's entries and an energy typed into it, and the view's
// words in the page's language.

#include "options/energy_setting.h"
#include "texts/linac_texts.h"
#include "texts/linac_view_texts.h"
#include "view/controls.h"
#include "view/path_colours.h"
#include "web/module/boundary.h"
#include "web/module/linac_on_show.h"
#include "web/module/motion_on_show.h"
#include "web/module/page_language.h"
#include "web/module/paths_on_show.h"
#include "web/module/returned.h"

#include <emscripten/emscripten.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace quorastel;
using namespace quorastel::module;

namespace {

struct LinacOnShow
{
    int energy = 0; // hundredths of an MeV; 0 while the view is off
    PathLengths lengths;
};

LinacOnShow &TheLinacView()
{
    static LinacOnShow view;
    return view;
}

LinacQuantities QuantitiesOnShow()
{
    const LinacOnShow &view = TheLinacView();
    return LinacQuantitiesOf(EnergyAt(view.energy), SettingsOnShow(), LastRun(), view.lengths);
}

std::string_view TextOf(const char *text, std::size_t size)
{
    return {text, size};
}

// The slider of the page's number, none for a number that names none.
std::optional<Slider> SliderAt(int number)
{
    if (number < 0 || number > static_cast<int>(Slider::TargetTop))
        return std::nullopt;
    return static_cast<Slider>(number);
}

using SliderWords = std::optional<std::string> (*)(Slider, const ControlPositions &, double,
                                                   const Language &);

const char *ReturnedSliderWords(SliderWords words, int slider, const ControlPositions &controls,
                                double energy)
{
    const std::optional<Slider> which = SliderAt(slider);
    return Returned(which ? words(*which, controls, energy, PageLanguage()).value_or("") : "");
}

} // namespace

namespace quorastel::module {

bool LinacViewOnShow()
{
    return TheLinacView().energy != 0;
}

std::optional<LinacQuantities> LinacQuantitiesOnShow()
{
    if (!LinacViewOnShow())
        return std::nullopt;
    return QuantitiesOnShow();
}

PathLengths *LinacLengthsToWatch()
{
    LinacOnShow &view = TheLinacView();
    if (view.energy == 0)
        return nullptr;
    view.lengths = PathLengths();
    return &view.lengths;
}

} // namespace quorastel::module

extern "C" {

// The picture menu's entry that shows the view: 0 its words, 1 what it
// shows.
EMSCRIPTEN_KEEPALIVE const char *qs_linac_view_caption(int which)
{
    return Returned(which == 0 ? LinacViewCaption(PageLanguage())
                               : LinacViewDescription(PageLanguage()));
}

// The linac view from the next run on, for a central electron of `energy`
// hundredths of an MeV; off for 0. The beam in motion keeps time in the
// view's units from now on: the parts of the drawing surface that changed.
EMSCRIPTEN_KEEPALIVE const boundary::PageRects *qs_set_linac_view(int energy)
{
    TheLinacView().energy = energy;
    return MotionInUnitsOnShow();
}

// The table of the last run, which the view watched, at the view's energy.
EMSCRIPTEN_KEEPALIVE const boundary::PageLinacTable *qs_linac_table()
{
    static LinacViewTexts texts;
    static boundary::PageLinacTable table;
    texts = LinacViewTextsOf(QuantitiesOnShow(), PageLanguage());
    for (std::size_t row = 0; row < texts.cells.size(); ++row)
        for (std::size_t column = 0; column < texts.cells[row].size(); ++column)
            table.cells[row * texts.cells[row].size() + column] = texts.cells[row][column].c_str();
    table.radius = texts.radius.c_str();
    table.spotWidth = texts.spotWidth.c_str();
    return &table;
}

// The same in words for a screen reader.
EMSCRIPTEN_KEEPALIVE const char *qs_linac_description()
{
    return Returned(LinacDescription(QuantitiesOnShow(), PageLanguage()));
}

// The value label of slider `slider` in the view, and its words, with the
// sliders at these positions (the target's top in window coordinates) at
// the view's energy; empty for the target's slider, whose row stays.
EMSCRIPTEN_KEEPALIVE const char *qs_linac_slider_value_label(int slider, int field, int dispersion,
                                                             int divergence, int targetTop)
{
    return ReturnedSliderWords(LinacSliderValueLabel, slider,
                               {field, dispersion, divergence, targetTop},
                               EnergyAt(TheLinacView().energy));
}

EMSCRIPTEN_KEEPALIVE const char *qs_linac_slider_value_text(int slider, int field, int dispersion,
                                                            int divergence, int targetTop)
{
    return ReturnedSliderWords(LinacSliderValueText, slider,
                               {field, dispersion, divergence, targetTop},
                               EnergyAt(TheLinacView().energy));
}

// The widest value label of slider `slider` in the view at any energy and
// setting, as its words: the page measures it in its font.
EMSCRIPTEN_KEEPALIVE const char *qs_linac_widest_value_label(int slider, int which)
{
    const ControlPositions corner =
        which % 2 == 0 ? ControlPositions{0, 0, 0, kTargetPositionStartup}
                       : ControlPositions{kFieldPositionMax, kDispersionPositionMax,
                                          kDivergencePositionMax, kTargetPositionStartup};
    return ReturnedSliderWords(LinacSliderValueLabel, slider, corner,
                               which / 2 == 0 ? kMinEnergy : kMaxEnergy);
}

// The energies that the chooser lists with the energy `energy` (hundredths
// of an MeV) on show, and the words of one of them.
EMSCRIPTEN_KEEPALIVE const boundary::PageEnergyChoices *qs_energy_choices(int energy)
{
    static std::vector<int> positions;
    static boundary::PageEnergyChoices choices;
    positions.clear();
    for (const double choice : EnergyChoices(EnergyAt(energy)))
        positions.push_back(EnergyPosition(choice));
    choices = {positions.data(), static_cast<int>(positions.size())};
    return &choices;
}

EMSCRIPTEN_KEEPALIVE const char *qs_energy_choice(int energy)
{
    return Returned(EnergyChoice(EnergyAt(energy), PageLanguage()));
}

// The energy typed, `size` bytes at `entry`, in hundredths of an MeV; 0
// where the view cannot take it, with the words that refuse it.
EMSCRIPTEN_KEEPALIVE int qs_energy_from_entry(const char *entry, std::size_t size)
{
    const std::optional<double> energy = EnergyFromEntry(TextOf(entry, size));
    return energy ? EnergyPosition(*energy) : 0;
}

EMSCRIPTEN_KEEPALIVE const char *qs_energy_entry_refusal(const char *entry, std::size_t size)
{
    return Returned(EnergyEntryRefusal(TextOf(entry, size), PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const boundary::PageLinacWords *qs_linac_words()
{
    static std::vector<std::string> kept;
    static boundary::PageLinacWords words;
    const Language &language = PageLanguage();
    kept = {LinacViewCaption(language),     LinacViewDescription(language),
            EnergyChooserCaption(language), EnergyChooserDescription(language),
            OwnEnergyChoice(language),      EnergyEntryPrompt(language),
            EnergyEntryCancel(language),    LinacSymbolLegend(language),
            LinacTableNote(language),       LinacScale(language)};
    for (int column = 0; column < kLinacColumnCount; ++column) {
        const auto which = static_cast<LinacColumn>(column);
        kept.push_back(LinacColumnSymbol(which, language));
        kept.emplace_back(LinacColumnUnit(which));
        kept.push_back(LinacColumnHeading(which, language));
    }
    words = {kept[0].c_str(), kept[1].c_str(), kept[2].c_str(), kept[3].c_str(), kept[4].c_str(),
             kept[5].c_str(), kept[6].c_str(), kept[7].c_str(), kept[8].c_str(), kept[9].c_str()};
    for (std::size_t column = 0; column < words.symbols.size(); ++column) {
        words.symbols[column] = kept[10 + 3 * column].c_str();
        words.units[column] = kept[11 + 3 * column].c_str();
        words.headings[column] = kept[12 + 3 * column].c_str();
    }
    words.colours = PathColours(true);
    return &words;
}

} // extern "C"
