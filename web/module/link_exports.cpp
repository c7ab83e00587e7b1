// The settings in the page's address, read and written by options/, as the
// tracer's and the window's command lines read them.

#include "files/printable_text.h"
#include "options/beam_options.h"
#include "options/energy_setting.h"
#include "options/language_option.h"
#include "options/lesson_options.h"
#include "options/link_settings.h"
#include "web/module/boundary.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace quorastel;

namespace {

std::vector<std::string> LinesOf(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

extern "C" {

// The setting `name=value` of the address, `nameSize` and `valueSize`
// bytes: the slider it sets and the position (the target slider's in window
// coordinates), for `energy` the central electron's energy in hundredths of
// an MeV (the linac view's, options/energy_setting.h), or for `lang` one of
// the page's languages, the `languagesSize` bytes at `languages`, their
// codes one a line; or not taken, with the option's message and the
// setting as a note shows it. `experiment` names a prepared experiment, as
// --experiment does.
EMSCRIPTEN_KEEPALIVE const boundary::PageLinkSetting *
qs_link_setting(const char *name, std::size_t nameSize, const char *value, std::size_t valueSize,
                const char *languages, std::size_t languagesSize)
{
    static boundary::PageLinkSetting read;
    static std::string message;
    static std::string shown;
    const std::string_view key(name, nameSize);
    const std::string_view text(value, valueSize);
    try {
        if (key == "lang") {
            CheckLanguage(text, LinesOf({languages, languagesSize}));
            read = {1, -1, 0, 0, nullptr, nullptr, -1};
        } else if (key == kEnergySettingName) {
            read = {1, -1, 0, ReadEnergySetting(text), nullptr, nullptr, -1};
        } else if (key == kExperimentKey) {
            read = {1, -1, 0, 0, nullptr, nullptr, static_cast<int>(ExperimentNamed(text).id)};
        } else {
            const LinkSetting setting = ReadLinkSetting(key, text);
            read = {1, static_cast<int>(setting.slider), setting.position, 0, nullptr, nullptr, -1};
        }
    } catch (const BeamOptionError &error) {
        message = error.what();
        shown = Printable(key) + "=" + Printable(text);
        read = {0, -1, 0, 0, message.c_str(), shown.c_str(), -1};
    }
    return &read;
}

// The settings at these positions of the sliders (the target's top in
// window coordinates) as the address carries them:
// "field=2.011&dispersion=0.040&divergence=0.050&target-top=492", and
// while the linac view is on (`energy` hundredths of an MeV, 0 while off)
// its energy, "&energy=6".
EMSCRIPTEN_KEEPALIVE const char *qs_link_settings(int field, int dispersion, int divergence,
                                                  int targetTop, int energy)
{
    static std::string link;
    link = LinkOfControls({field, dispersion, divergence, targetTop});
    if (energy > 0)
        link += "&" + EnergyLinkSetting(energy);
    return link.c_str();
}

} // extern "C"
