// libFuzzer target for a link's settings: the input is split at its first
// '=' into a key and a value, any bytes. Every setting is either refused
// with a BeamOptionError whose message is one printable line, or sets its
// slider to a position inside the slider's range, the same that the window
// takes for the option "--" + key, and written into a link it reads back
// as that position.

#include "fuzz/printable_message.h"
#include "options/beam_options.h"
#include "options/link_settings.h"
#include "view/window_design.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quorastel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t equals = input.find('=');
    const std::string_view name = input.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : input.substr(equals + 1);
    LinkSetting setting{};
    try {
        setting = ReadLinkSetting(name, value);
    } catch (const BeamOptionError &error) {
        if (!IsPrintableMessage(error.what()))
            __builtin_trap();
        return 0;
    }
    const SliderRange range = RangeOf(setting.slider);
    if (setting.position < range.minimum || setting.position > range.maximum)
        __builtin_trap();

    // The window's reading of the same option.
    BeamSettings settings = StartupSettings();
    SetBeamOption("--" + std::string(name), value, settings);
    ControlPositions window = ControlsFromSettings(settings);
    if (PositionOf(window, setting.slider) != setting.position)
        __builtin_trap();

    // Written into a link and read again, the same position.
    ControlPositions controls = ControlsFromSettings(StartupSettings());
    PositionOf(controls, setting.slider) = setting.position;
    const std::string link = LinkOfControls(controls);
    const std::size_t start = link.find(std::string(name) + '=');
    const std::string_view written = std::string_view(link).substr(start + name.size() + 1);
    if (ReadLinkSetting(name, written.substr(0, written.find('&'))).position != setting.position)
        __builtin_trap();
    return 0;
}
