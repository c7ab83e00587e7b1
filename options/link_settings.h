#pragma once

// The settings as a page's link carries them after the hash,
// "field=2.011&dispersion=0.040&divergence=0.050&target-top=492": each key
// is a setting's name, its value read exactly as the option "--" + name
// reads it on the command line of the tracer and the window, so that a
// link and a command line mean the same run.

#include "view/controls.h"
#include "view/window_design.h"

#include <string>
#include <string_view>

namespace quorastel {

// Where a setting of a link puts its control.
struct LinkSetting
{
    Slider slider;
    int position; // the slider's, as the window sets it for the option's value
};

// The setting `name=value` of a link, as bytes (a NUL among them is a byte
// like any other). Throws BeamOptionError with the option's message for a
// value it cannot take, or naming a key that is no setting.
LinkSetting ReadLinkSetting(std::string_view name, std::string_view value);

// The position of `slider` among `controls`.
int &PositionOf(ControlPositions &controls, Slider slider);
int PositionOf(const ControlPositions &controls, Slider slider);

// The settings at these positions of the controls as a link carries them,
// each setting's number as its value label shows it.
std::string LinkOfControls(const ControlPositions &controls);

} // namespace quorastel
