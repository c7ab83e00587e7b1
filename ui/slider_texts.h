#pragma once

// The words that explain the sliders: what each one sets, for assistive
// technology, and its value in physical terms, for its tooltip.

#include <QLocale>
#include <QString>

namespace quorastel {

enum class SliderSetting
{
    Field,      // B
    Dispersion, // b
    Divergence, // c
    TargetTop,  // the target's top in the window
};

// A short German sentence: what the slider sets and over which range.
QString SliderDescription(SliderSetting setting, const QLocale &locale);

// The value at slider position `position`, such as "B = 2,011" in a German
// locale; the dispersion also as the read-out's percentage.
QString SliderValueText(SliderSetting setting, int position, const QLocale &locale);

} // namespace quorastel
