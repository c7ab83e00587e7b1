#pragma once

// The words of the controls, for every front end: the captions, what each
// control does, and a slider's value in physical terms, in the language
// that the caller passes (German() for the program's own words). Plain
// UTF-8 strings, so that the window, the exported picture and the browser
// edition say exactly the same.

#include "translation.h"
#include "window_design.h"

#include <string>
#include <string_view>

namespace quorastel {

// The German decimal separator.
inline constexpr std::string_view kDecimalComma = ",";

// `value` in fixed-point notation with `decimals` digits after the
// separator, correctly rounded, whatever the process's C locale.
std::string FixedDecimal(double value, int decimals, std::string_view decimalSeparator);

// The caption above the slider, such as "Magnetfeld B".
std::string SliderCaption(Slider slider, const Language &language);

// A short sentence: what the slider sets and over which range.
std::string SliderDescription(Slider slider, const Language &language);

// The value at slider position `position` in physical terms, such as
// "B = 2,011", "Dispersion b = 0,120 (4,0 %)" or, for the target, the row of
// the picture that its top lies on.
std::string SliderValueText(Slider slider, int position, const Language &language);

// The same, short enough to stand beside the caption: "B = 2,011", "4,0 %",
// "c = 0,050", "Zeile 492".
std::string SliderValueLabel(Slider slider, int position, const Language &language);

// The dispersion read-out over the picture: "monoenergetisch" for a beam
// without dispersion, otherwise the speed step between neighbouring particles
// as a percentage of the central speed with one decimal, such as
// "Geschwindigkeitsdispersion: 8,0 %".
std::string DispersionReadOut(double percent, const Language &language);

std::string CommandCaption(Command command, const Language &language);

// What the button does, for its tooltip and for assistive technology.
std::string CommandDescription(Command command, const Language &language);

// The key that gives the command (design::KeyOf), as the language's
// keyboards label it ("F5", "Strg+Q", "Esc"); the same on every front end.
std::string CommandShortcut(Command command, const Language &language);

// The tooltip: the description with its key, such as
// "Beendet das Programm. (Strg+Q)".
std::string CommandToolTip(Command command, const Language &language);

} // namespace quorastel
