// The settings in the page's address, read and written by options/, as the
// tracer's and the window's command lines read them.

#include "files/printable_text.h"
#include "options/beam_options.h"
#include "options/link_settings.h"
#include "web/module/boundary.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

using namespace quorastel;

extern "C" {

// The setting `name=value` of the address, `nameSize` and `valueSize`
// bytes: the slider it sets and the position (the target slider's in window
// coordinates), or slider -1 with the option's message and the setting as
// a note shows it.
EMSCRIPTEN_KEEPALIVE const boundary::PageLinkSetting *
qs_link_setting(const char *name, std::size_t nameSize, const char *value, std::size_t valueSize)
{
    static boundary::PageLinkSetting read;
    static std::string message;
    static std::string shown;
    const std::string_view key(name, nameSize);
    const std::string_view text(value, valueSize);
    try {
        const LinkSetting setting = ReadLinkSetting(key, text);
        read = {static_cast<int>(setting.slider), setting.position, nullptr, nullptr};
    } catch (const BeamOptionError &error) {
        message = error.what();
        shown = Printable(key) + "=" + Printable(text);
        read = {-1, 0, message.c_str(), shown.c_str()};
    }
    return &read;
}

// The settings at these positions of the sliders (the target's top in
// window coordinates) as the address carries them:
// "field=2.011&dispersion=0.040&divergence=0.050&target-top=492".
EMSCRIPTEN_KEEPALIVE const char *qs_link_settings(int field, int dispersion, int divergence,
                                                  int targetTop)
{
    static std::string link;
    link = LinkOfControls({field, dispersion, divergence, targetTop});
    return link.c_str();
}

} // extern "C"
