#pragma once

// The words of the controls, for every front end: the captions, what each
// control does, and a slider's value in physical terms, in the language
// that the caller passes (German() for the program's own words). Plain
// UTF-8 strings, so that the window, the exported picture and the browser
// edition say exactly the same.

#include "texts/translation.h"
#include "view/decimal_text.h"
#include "view/hit_curve_plot.h"
#include "view/window_design.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorastel {

// The German decimal separator.
inline constexpr std::string_view kDecimalComma = ",";

// Items in a list, as a sentence names them: "1, 2 und 4"; empty for none.
std::string ListOf(std::span<const std::string> items, const Language &language);

// The same without trailing zeros: "6", "6,5", "0,2".
std::string ShortDecimal(double value, int decimals, std::string_view decimalSeparator);

// The degrees in a radian, for angles shown in degrees too.
inline constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// A percentage with one decimal, such as "4,0 %".
std::string PercentText(double percent, const Language &language);

// The caption above the slider, such as "Magnetfeld B".
std::string SliderCaption(Slider slider, const Language &language);

// A short sentence: what the slider sets and over which range.
std::string SliderDescription(Slider slider, const Language &language);

// The value at slider position `position` in physical terms, such as
// "B = 2,011"; the dispersion's names the speed step between neighbouring
// electrons and the whole spread, twice that either way ("Dispersion b =
// 0,120: Geschwindigkeitsschritt 4,0 % zwischen benachbarten Elektronen,
// insgesamt ±8,0 %"), the divergence's the angle at which the outermost
// electrons start while all are equally fast, atan(2c / 3), and the
// target's the row of the picture that its top lies on.
std::string SliderValueText(Slider slider, int position, const Language &language);

// The same, short enough to stand beside the caption: "B = 2,011",
// "Schritt 4,0 %, ±8,0 %", "±33,3 mrad", "Zeile 492".
std::string SliderValueLabel(Slider slider, int position, const Language &language);

// The dispersion read-out over the picture: "monoenergetisch" for a beam
// without dispersion, otherwise the speed step between neighbouring electrons
// as a percentage of the central speed with one decimal, such as
// "Geschwindigkeitsdispersion: 8,0 %".
std::string DispersionReadOut(double percent, const Language &language);

// What the last run left in the target, read out under the picture: "Im
// Target: 3 von 5".
std::string HitCountReadOut(int hits, const Language &language);

// The width of the spot that the electrons in the target make there, from
// the leftmost column to the rightmost: "Fleckbreite 41 px"; empty without
// a hit.
std::string SpotWidthReadOut(std::optional<int> spotWidth, const Language &language);

// The widest words that each read-out shows, for the room they need: all
// electrons in the target, and a spot as wide as the target.
std::array<std::string, 2> WidestHitReadOuts(const Language &language);

// What a screen reader says of a run once the sliders rest: "3 von 5
// Elektronen im Target".
std::string HitAnnouncement(int hits, const Language &language);

// The words on the plot of the hits along the field slider: its caption,
// "Treffer über B", and the labels of its axes.
std::string HitCurvePlotLabel(hitcurveplot::Label label, const Language &language);

// The plot in words, for those who cannot see it: the bands of the field in
// which electrons end in the target, and those in which all of them do, such
// as "Treffer bei B von 1,641 bis 2,809 und bei 2,811. Dort sind jeweils
// alle 5 Elektronen im Target." `curve` holds the hits at every field slider
// position.
std::string HitCurveDescription(std::span<const HitMask> curve, const Language &language);

// The same, telling the hits that come after a loop (`loops`, which of
// them looped at each position, beam_loops.h) from the others: "... Nach
// einer Schleife durch die Sektoren treffen Elektronen bei B von 3,143 bis
// 3,153 und bei 3,480."
std::string HitCurveDescription(std::span<const HitMask> curve, std::span<const HitMask> loops,
                                const Language &language);

// The same while the plot's curve is being computed for new settings.
std::string HitCurvePending(const Language &language);

// The picture menu's entry that colours the paths by speed: "Farben nach
// Geschwindigkeit", and its key as the language's keyboards label it.
std::string SpeedColoursCaption(const Language &language);
std::string SpeedColoursShortcut(const Language &language);

// The legend's words for the slowest electron's colour and the fastest's:
// "langsam", "schnell".
std::array<std::string, 2> SpeedLegendText(const Language &language);

std::string CommandCaption(Command command, const Language &language);

// What the button does, for its tooltip and for assistive technology.
std::string CommandDescription(Command command, const Language &language);

// The key that gives the command (design::KeyOf), as the language's
// keyboards label it ("F5", "Strg+Q", "Esc"); the same on every front end.
std::string CommandShortcut(Command command, const Language &language);

// Any key of the design as the language's keyboards label it ("F",
// "Umschalt+S", "Strg+P", "Leertaste").
std::string ShortcutLabel(const design::KeyStroke &stroke, const Language &language);

// A tooltip: `description` with the key `stroke` after it.
std::string ToolTipWithKey(std::string_view description, const design::KeyStroke &stroke,
                           const Language &language);

// A slider's position as its number: whole thousandths with three
// decimals, "2,011".
std::string Thousandths(int position, const Language &language);

// The tooltip: the description with its key, such as
// "Beendet das Programm. (Strg+Q)".
std::string CommandToolTip(Command command, const Language &language);

// What Zurück does on the info page's second page, which is to show the
// first again, and its tooltip.
std::string BackToFirstInfoPageDescription(const Language &language);
std::string BackToFirstInfoPageToolTip(const Language &language);

} // namespace quorastel
