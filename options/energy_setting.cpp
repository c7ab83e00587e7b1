#include "options/energy_setting.h"

#include "options/beam_options.h"

namespace quorastel {

int ReadEnergySetting(std::string_view value)
{
    return EnergyPosition(EnergyOptionValue(value));
}

std::string EnergyLinkSetting(int position)
{
    std::string number = std::to_string(position / kEnergyStepsPerMeV);
    if (const int hundredths = position % kEnergyStepsPerMeV; hundredths != 0) {
        std::string digits = std::to_string(kEnergyStepsPerMeV + hundredths).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        number += "." + digits;
    }
    return std::string(kEnergySettingName) + "=" + number;
}

} // namespace quorastel
