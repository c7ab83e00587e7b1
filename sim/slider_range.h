#pragma once

#include "beam_controls.h"
#include "window_design.h"

namespace quorastel {

// What a slider holds and how far one key moves it: an arrow key by the
// small change, Page Up and Page Down by the large change.
struct SliderRange
{
    int minimum = 0;
    int maximum = 0;
    int startup = 0; // the position at start and after a reset
    int smallChange = 1;
    int largeChange = 1;
};

constexpr SliderRange RangeOf(Slider slider)
{
    switch (slider) {
    case Slider::Field:
        return {0, kFieldPositionMax, kFieldPositionStartup, 1, 10};
    case Slider::Dispersion:
        return {0, kDispersionPositionMax, kDispersionPositionStartup, 3, 3};
    case Slider::Divergence:
        return {0, kDivergencePositionMax, kDivergencePositionStartup, 1, 1};
    case Slider::TargetTop:
        return {kTargetPositionMin, kTargetPositionMax, kTargetPositionStartup, 1, 1};
    }
    return {};
}

} // namespace quorastel
