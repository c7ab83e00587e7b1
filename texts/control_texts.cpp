#include "control_texts.h"

#include "beam_controls.h"
#include "dispersion_percent.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace quorastel {

namespace {

std::string WithSeparator(std::string number, std::string_view decimalSeparator)
{
    if (const auto point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, decimalSeparator);
    return number;
}

// Slider values are whole thousandths, so three decimals show them exactly.
std::string Thousandths(int position, std::string_view decimalSeparator)
{
    return FixedDecimal(SliderValue(position), 3, decimalSeparator);
}

// The same without trailing zeros, such as "0,2" for 200.
std::string ShortThousandths(int position, std::string_view decimalSeparator)
{
    std::string number = FixedDecimal(SliderValue(position), 3, ".");
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    return WithSeparator(std::move(number), decimalSeparator);
}

std::string Percent(double percent, std::string_view decimalSeparator)
{
    return FixedDecimal(percent, 1, decimalSeparator) + " %";
}

} // namespace

// printf rounds the exact binary value correctly on every C library this
// program is built with, including the browser edition's, whose C++ library
// has no floating-point std::to_chars. It writes the C locale's decimal
// point, which may be any string; whatever stands between the whole digits
// and the last `decimals` digits is that point, and is replaced.
std::string FixedDecimal(double value, int decimals, std::string_view decimalSeparator)
{
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    if (decimals <= 0 || !std::isfinite(value))
        return text;
    const std::size_t fraction = text.size() - static_cast<std::size_t>(decimals);
    const std::size_t point = text.find_first_not_of("-0123456789");
    return text.substr(0, point).append(decimalSeparator).append(text, fraction);
}

std::string_view SliderCaption(Slider slider)
{
    switch (slider) {
    case Slider::Field:
        return "Magnetfeld B";
    case Slider::Dispersion:
        return "Dispersion der Geschwindigkeit";
    case Slider::Divergence:
        return "Divergenz des Strahlenbündels";
    case Slider::TargetTop:
        return "Position des Targets";
    }
    return {};
}

std::string SliderDescription(Slider slider, std::string_view decimalSeparator)
{
    const auto upTo = [decimalSeparator](int maximumPosition) {
        return "von 0 bis " + ShortThousandths(maximumPosition, decimalSeparator) + ".";
    };
    switch (slider) {
    case Slider::Field:
        return "Stellt die Stärke B des Magnetfelds ein, " + upTo(kFieldPositionMax);
    case Slider::Dispersion:
        return "Stellt den Geschwindigkeitsunterschied b benachbarter Teilchen ein, " +
               upTo(kDispersionPositionMax);
    case Slider::Divergence:
        return "Stellt den Unterschied c der Startrichtungen benachbarter Teilchen ein, " +
               upTo(kDivergencePositionMax);
    case Slider::TargetTop:
        return "Verschiebt das Target senkrecht: seine Oberkante liegt in Bildzeile " +
               std::to_string(kMinTargetTop) + " (oben) bis " + std::to_string(kMaxTargetTop) +
               " (unten).";
    }
    return {};
}

std::string SliderValueText(Slider slider, int position, std::string_view decimalSeparator)
{
    switch (slider) {
    case Slider::Field:
        return "B = " + Thousandths(position, decimalSeparator);
    case Slider::Dispersion:
        return "Dispersion b = " + Thousandths(position, decimalSeparator) + " (" +
               Percent(DispersionPercent(position), decimalSeparator) + ")";
    case Slider::Divergence:
        return "Divergenz c = " + Thousandths(position, decimalSeparator);
    case Slider::TargetTop:
        return "Oberkante des Targets in Bildzeile " + std::to_string(TargetTopInPicture(position));
    }
    return {};
}

std::string SliderValueLabel(Slider slider, int position, std::string_view decimalSeparator)
{
    switch (slider) {
    case Slider::Field:
        return "B = " + Thousandths(position, decimalSeparator);
    case Slider::Dispersion:
        return Percent(DispersionPercent(position), decimalSeparator);
    case Slider::Divergence:
        return "c = " + Thousandths(position, decimalSeparator);
    case Slider::TargetTop:
        return "Zeile " + std::to_string(TargetTopInPicture(position));
    }
    return {};
}

std::string DispersionReadOut(double percent, std::string_view decimalSeparator)
{
    if (percent == 0)
        return "monoenergetisch";
    return "Geschwindigkeitsdispersion: " + Percent(percent, decimalSeparator);
}

namespace {

struct CommandWords
{
    std::string_view caption;
    std::string_view description;
};

// In the order of the enumeration.
constexpr CommandWords kCommandWords[] = {
    {"Start", "Berechnet die Bahnen der fünf Teilchen und zeichnet sie."},
    {"Ende", "Beendet das Programm."},
    {"Info", "Zeigt die Erklärung des Umlenkmagneten."},
    {"Zurück", "Schließt die Erklärung und zeigt wieder die Bahnen."},
    {"Zurücksetzen", "Stellt alle vier Regler wieder auf ihre Anfangswerte."},
};

// The names that German keyboards print on the keys that differ from the
// keys' own names.
constexpr std::string_view kControlKeyLabel = "Strg+";
constexpr std::string_view kEscapeKeyLabel = "Esc";
static_assert(std::size(kCommandWords) == static_cast<std::size_t>(Command::Reset) + 1);

const CommandWords &WordsOf(Command command)
{
    return kCommandWords[static_cast<std::size_t>(command)];
}

} // namespace

std::string_view CommandCaption(Command command)
{
    return WordsOf(command).caption;
}

std::string_view CommandDescription(Command command)
{
    return WordsOf(command).description;
}

std::string CommandShortcut(Command command)
{
    const design::KeyStroke stroke = design::KeyOf(command);
    const std::string_view key = stroke.key == "Escape" ? kEscapeKeyLabel : stroke.key;
    return std::string(stroke.control ? kControlKeyLabel : "").append(key);
}

std::string CommandToolTip(Command command)
{
    return std::string(CommandDescription(command)) + " (" + CommandShortcut(command) + ")";
}

} // namespace quorastel
