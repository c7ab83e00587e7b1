#include "options/link_settings.h"

#include "files/printable_text.h"
#include "options/beam_options.h"
#include "options/setting_rows.h"

#include <string>

namespace quorastel {

namespace {

// The number that a slider's value label shows for `position`, as the
// option takes it: "2.011", "0.040", "492".
std::string ShownNumberText(Slider slider, int position)
{
    const ShownNumber shown = ShownNumberOf(slider);
    const int number = position + shown.offset;
    if (shown.divisor == 1)
        return std::to_string(number);
    std::string digits = std::to_string(number);
    const std::size_t decimals = std::to_string(shown.divisor).size() - 1;
    if (digits.size() <= decimals)
        digits = std::string(decimals + 1 - digits.size(), '0') + digits;
    const std::size_t point = digits.size() - decimals;
    return digits.substr(0, point) + "." + digits.substr(point);
}

} // namespace

int &PositionOf(ControlPositions &controls, Slider slider)
{
    switch (slider) {
    case Slider::Field:
        return controls.field;
    case Slider::Dispersion:
        return controls.dispersion;
    case Slider::Divergence:
        return controls.divergence;
    case Slider::TargetTop:
        break;
    }
    return controls.targetWindowTop;
}

int PositionOf(const ControlPositions &controls, Slider slider)
{
    return PositionOf(const_cast<ControlPositions &>(controls), slider);
}

LinkSetting ReadLinkSetting(std::string_view name, std::string_view value)
{
    const SettingRow *row = SettingNamed(name);
    if (!row)
        throw BeamOptionError("unknown setting " + Quoted(name));
    BeamSettings settings = StartupSettings();
    SetSetting(*row, "--" + std::string(name), value, settings);
    return {row->slider, PositionOf(ControlsFromSettings(settings), row->slider)};
}

std::string LinkOfControls(const ControlPositions &controls)
{
    std::string link;
    for (const SettingRow &row : kSettingRows) {
        if (!link.empty())
            link += '&';
        link += std::string(row.name) + '=' +
                ShownNumberText(row.slider, PositionOf(controls, row.slider));
    }
    return link;
}

} // namespace quorastel
