// Every word the page shows, in the page's language, and the boxes the
// words need: the controls' captions, descriptions and values, the
// read-outs, the hits' words, the legend of the colours by speed, the
// picture menu's entries and the title.

#include "sim/dispersion_percent.h"
#include "texts/control_texts.h"
#include "texts/text_boxes.h"
#include "texts/window_texts.h"
#include "view/path_colours.h"
#include "view/window_design.h"
#include "web/module/boundary.h"
#include "web/module/page_language.h"
#include "web/module/returned.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

using namespace quorastel;
using namespace quorastel::module;

namespace {

Slider SliderAt(int number)
{
    return static_cast<Slider>(number >= 0 && number <= static_cast<int>(Slider::TargetTop) ? number
                                                                                            : 0);
}

Command CommandAt(int number)
{
    return static_cast<Command>(
        number >= 0 && number <= static_cast<int>(Command::SecondInfoPage) ? number : 0);
}

} // namespace

extern "C" {

// The language of every text from now on: `size` bytes at `phrases` hold
// its catalogue (SetPageLanguage); numbers take the `separatorSize` bytes
// at `decimalSeparator`.
EMSCRIPTEN_KEEPALIVE void qs_set_language(const char *phrases, std::size_t size,
                                          const char *decimalSeparator, std::size_t separatorSize)
{
    SetPageLanguage(phrases, size, std::string(decimalSeparator, separatorSize));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_caption(int slider)
{
    return Returned(SliderCaption(SliderAt(slider), PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_description(int slider)
{
    return Returned(SliderDescription(SliderAt(slider), PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_value_text(int slider, int position)
{
    return Returned(SliderValueText(SliderAt(slider), position, PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_slider_value_label(int slider, int position)
{
    return Returned(SliderValueLabel(SliderAt(slider), position, PageLanguage()));
}

// The read-out over the picture for a dispersion slider position.
EMSCRIPTEN_KEEPALIVE const char *qs_dispersion_read_out(int dispersionPosition)
{
    return Returned(DispersionReadOut(DispersionPercent(dispersionPosition), PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_command_caption(int command)
{
    return Returned(CommandCaption(CommandAt(command), PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_command_description(int command)
{
    return Returned(CommandDescription(CommandAt(command), PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_command_tool_tip(int command)
{
    return Returned(CommandToolTip(CommandAt(command), PageLanguage()));
}

// What Zurück says on the info page's second page, where it leads back to
// the first: 0 its description, 1 its tooltip.
EMSCRIPTEN_KEEPALIVE const char *qs_back_to_first_info_page(int which)
{
    return Returned(which == 0 ? BackToFirstInfoPageDescription(PageLanguage())
                               : BackToFirstInfoPageToolTip(PageLanguage()));
}

// The box of the way to the info page's second page, Button6, for words
// `needed` pixels wide, beside Zurück's box at (`left`, `top`, `width`,
// `height`).
EMSCRIPTEN_KEEPALIVE const design::Box *
qs_second_info_page_button_box(int needed, int left, int top, int width, int height)
{
    static design::Box box;
    box = SecondInfoPageButtonBox(needed, {left, top, width, height});
    return &box;
}

// The read-outs of a run's hits under the picture, "Im Target: 3 von 5" and
// "Fleckbreite 41 px" (empty for a spot width of 0, no hit), and what a
// screen reader says of them, "3 von 5 Elektronen im Target".
EMSCRIPTEN_KEEPALIVE const char *qs_hit_count_read_out(int hits)
{
    return Returned(HitCountReadOut(hits, PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_spot_width_read_out(int spotWidth)
{
    return Returned(
        SpotWidthReadOut(spotWidth > 0 ? std::optional(spotWidth) : std::nullopt, PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_hit_announcement(int hits)
{
    return Returned(HitAnnouncement(hits, PageLanguage()));
}

// The widest words that the hit read-outs show: 0 a run's hits (all of
// them), 1 a spot as wide as the target.
EMSCRIPTEN_KEEPALIVE const char *qs_widest_hit_read_out(int which)
{
    return Returned(WidestHitReadOuts(PageLanguage())[which == 0 ? 0 : 1]);
}

// The boxes of the words (FitTextBoxes) that need the widths `needed` at
// the design's fonts.
EMSCRIPTEN_KEEPALIVE const TextBoxes *qs_fit_text_boxes(const TextWidths *needed)
{
    static TextBoxes boxes;
    boxes = FitTextBoxes(*needed);
    return &boxes;
}

// The smallest size, in pixels, that a caption too long for the slider
// panel is set in; the same for the hit read-outs.
EMSCRIPTEN_KEEPALIVE int qs_smallest_caption_pixels()
{
    return kSmallestCaptionPixels;
}

EMSCRIPTEN_KEEPALIVE int qs_smallest_hit_read_out_pixels()
{
    return kSmallestHitReadOutPixels;
}

// The legend of the colours by speed for words `slowWidth` and `fastWidth`
// pixels wide (SpeedLegendFor).
EMSCRIPTEN_KEEPALIVE const boundary::PageSpeedLegend *qs_speed_legend(int slowWidth, int fastWidth)
{
    static boundary::PageSpeedLegend made;
    const SpeedLegend legend = SpeedLegendFor(slowWidth, fastWidth);
    made = {*ReturnedFills(legend.fills), legend.size.width, legend.size.height, legend.words};
    return &made;
}

// The legend's words: 0 for slow, 1 for fast.
EMSCRIPTEN_KEEPALIVE const char *qs_speed_legend_word(int which)
{
    return Returned(SpeedLegendText(PageLanguage())[which == 0 ? 0 : 1]);
}

// The picture menu's entry for the colours by speed, and its key.
EMSCRIPTEN_KEEPALIVE const char *qs_speed_colours_caption()
{
    return Returned(SpeedColoursCaption(PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_speed_colours_shortcut()
{
    return Returned(SpeedColoursShortcut(PageLanguage()));
}

// The words of the picture menu's file entries: 0 opens a magnet picture,
// 1 goes back to the built-in magnet, 2 saves the picture, 3 the magnet
// picture.
EMSCRIPTEN_KEEPALIVE const char *qs_file_menu_entry(int entry)
{
    const Phrase *const entries[] = {&windowtext::kOpenMagnet, &windowtext::kBuiltinMagnet,
                                     &windowtext::kSavePicture, &windowtext::kSaveMagnet};
    return Returned(PageLanguage().translate(*entries[entry >= 0 && entry < 4 ? entry : 0]));
}

// The title, with the name of a magnet of the user's own, `size` bytes of
// UTF-8 at `magnetName`, if there is one ("Quorastel – Ring.png").
EMSCRIPTEN_KEEPALIVE const char *qs_title(const char *magnetName, std::size_t size)
{
    std::string title = windowtext::kTitle;
    if (size > 0)
        title += windowtext::kTitleSeparator + std::string(magnetName, size);
    return Returned(title);
}

} // extern "C"
