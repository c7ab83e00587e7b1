#include "control_texts.h"

#include "beam_controls.h"
#include "dispersion_percent.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace quorastel {

namespace {

// The captions over the sliders, in the order of the enumeration.
constexpr Phrase kSliderCaptions[] = {
    Translatable("Controls", "Magnetfeld B"),
    Translatable("Controls", "Dispersion der Geschwindigkeit"),
    Translatable("Controls", "Divergenz des Strahlenbündels"),
    Translatable("Controls", "Position des Targets"),
};
static_assert(std::size(kSliderCaptions) == static_cast<std::size_t>(Slider::TargetTop) + 1);

// What each slider sets, for assistive technology.
constexpr Phrase kSliderDescriptions[] = {
    //: %1 is the largest field strength, such as "3,6".
    Translatable("Controls", "Stellt die Stärke B des Magnetfelds ein, von 0 bis %1."),
    //: %1 is the largest speed difference, such as "0,24".
    Translatable("Controls",
                 "Stellt den Geschwindigkeitsunterschied b benachbarter Teilchen ein, von 0 bis "
                 "%1."),
    //: %1 is the largest difference of direction, such as "0,2".
    Translatable("Controls",
                 "Stellt den Unterschied c der Startrichtungen benachbarter Teilchen ein, von 0 "
                 "bis %1."),
    //: %1 and %2 are the picture rows of the target's highest and lowest place.
    Translatable("Controls",
                 "Verschiebt das Target senkrecht: seine Oberkante liegt in Bildzeile %1 (oben) "
                 "bis %2 (unten)."),
};
static_assert(std::size(kSliderDescriptions) == std::size(kSliderCaptions));

//: A field strength, such as "B = 2,011"; in the slider's tooltip and beside it.
constexpr Phrase kFieldValue = Translatable("Controls", "B = %1");
//: %1 is the speed difference, such as "0,120", %2 the same as a percentage, "4,0 %".
constexpr Phrase kDispersionValue = Translatable("Controls", "Dispersion b = %1 (%2)");
//: %1 is the difference of direction, such as "0,050"; in the slider's tooltip.
constexpr Phrase kDivergenceValue = Translatable("Controls", "Divergenz c = %1");
//: The same beside the slider, where there is less room.
constexpr Phrase kDivergenceValueShort = Translatable("Controls", "c = %1");
//: %1 is the picture row of the target's top, such as "492"; in the slider's tooltip.
constexpr Phrase kTargetValue = Translatable("Controls", "Oberkante des Targets in Bildzeile %1");
//: The same beside the slider's caption, where there is less room.
constexpr Phrase kTargetValueShort = Translatable("Controls", "Zeile %1");
//: A percentage: %1 is its number, such as "4,0".
constexpr Phrase kPercent = Translatable("Controls", "%1 %");

//: The read-out over the picture while all particles are equally fast.
constexpr Phrase kMonoenergetic = Translatable("Controls", "monoenergetisch");
//: The read-out over the picture: %1 is a percentage, such as "8,0 %".
constexpr Phrase kDispersionReadOut = Translatable("Controls", "Geschwindigkeitsdispersion: %1");

struct CommandWords
{
    Phrase caption;
    Phrase description;
};

// In the order of the enumeration.
constexpr CommandWords kCommandWords[] = {
    {Translatable("Controls", "Start"),
     Translatable("Controls", "Berechnet die Bahnen der fünf Teilchen und zeichnet sie.")},
    {Translatable("Controls", "Ende"), Translatable("Controls", "Beendet das Programm.")},
    {Translatable("Controls", "Info"),
     Translatable("Controls", "Zeigt die Erklärung des Umlenkmagneten.")},
    {Translatable("Controls", "Zurück"),
     Translatable("Controls", "Schließt die Erklärung und zeigt wieder die Bahnen.")},
    {Translatable("Controls", "Zurücksetzen"),
     Translatable("Controls", "Stellt alle vier Regler wieder auf ihre Anfangswerte.")},
};
static_assert(std::size(kCommandWords) == static_cast<std::size_t>(Command::Reset) + 1);

// The names that keyboards print on the keys that differ from the keys'
// own names.
//: A key held with Ctrl, as the language's keyboards label Ctrl: %1 is the
//: key, such as "Q".
constexpr Phrase kControlKey = Translatable("Keys", "Strg+%1");
//: The Escape key, as the language's keyboards label it.
constexpr Phrase kEscapeKey = Translatable("Keys", "Esc");

//: A button's tooltip: %1 says what it does, %2 names its key.
constexpr Phrase kToolTip = Translatable("Controls", "%1 (%2)");

const CommandWords &WordsOf(Command command)
{
    return kCommandWords[static_cast<std::size_t>(command)];
}

std::string WithSeparator(std::string number, std::string_view decimalSeparator)
{
    if (const auto point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, decimalSeparator);
    return number;
}

// Slider values are whole thousandths, so three decimals show them exactly.
std::string Thousandths(int position, const Language &language)
{
    return FixedDecimal(SliderValue(position), 3, language.decimalSeparator);
}

// The same without trailing zeros, such as "0,2" for 200.
std::string ShortThousandths(int position, const Language &language)
{
    std::string number = FixedDecimal(SliderValue(position), 3, ".");
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    return WithSeparator(std::move(number), language.decimalSeparator);
}

std::string Percent(double percent, const Language &language)
{
    return Fill(language.translate(kPercent),
                {FixedDecimal(percent, 1, language.decimalSeparator)});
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

std::string SliderCaption(Slider slider, const Language &language)
{
    return language.translate(kSliderCaptions[static_cast<std::size_t>(slider)]);
}

std::string SliderDescription(Slider slider, const Language &language)
{
    const std::string description =
        language.translate(kSliderDescriptions[static_cast<std::size_t>(slider)]);
    switch (slider) {
    case Slider::Field:
        return Fill(description, {ShortThousandths(kFieldPositionMax, language)});
    case Slider::Dispersion:
        return Fill(description, {ShortThousandths(kDispersionPositionMax, language)});
    case Slider::Divergence:
        return Fill(description, {ShortThousandths(kDivergencePositionMax, language)});
    case Slider::TargetTop:
        return Fill(description, {std::to_string(kMinTargetTop), std::to_string(kMaxTargetTop)});
    }
    return {};
}

std::string SliderValueText(Slider slider, int position, const Language &language)
{
    switch (slider) {
    case Slider::Field:
        return Fill(language.translate(kFieldValue), {Thousandths(position, language)});
    case Slider::Dispersion:
        return Fill(
            language.translate(kDispersionValue),
            {Thousandths(position, language), Percent(DispersionPercent(position), language)});
    case Slider::Divergence:
        return Fill(language.translate(kDivergenceValue), {Thousandths(position, language)});
    case Slider::TargetTop:
        return Fill(language.translate(kTargetValue),
                    {std::to_string(TargetTopInPicture(position))});
    }
    return {};
}

std::string SliderValueLabel(Slider slider, int position, const Language &language)
{
    switch (slider) {
    case Slider::Field:
        return Fill(language.translate(kFieldValue), {Thousandths(position, language)});
    case Slider::Dispersion:
        return Percent(DispersionPercent(position), language);
    case Slider::Divergence:
        return Fill(language.translate(kDivergenceValueShort), {Thousandths(position, language)});
    case Slider::TargetTop:
        return Fill(language.translate(kTargetValueShort),
                    {std::to_string(TargetTopInPicture(position))});
    }
    return {};
}

std::string DispersionReadOut(double percent, const Language &language)
{
    if (percent == 0)
        return language.translate(kMonoenergetic);
    return Fill(language.translate(kDispersionReadOut), {Percent(percent, language)});
}

std::string CommandCaption(Command command, const Language &language)
{
    return language.translate(WordsOf(command).caption);
}

std::string CommandDescription(Command command, const Language &language)
{
    return language.translate(WordsOf(command).description);
}

std::string CommandShortcut(Command command, const Language &language)
{
    const design::KeyStroke stroke = design::KeyOf(command);
    const std::string key =
        stroke.key == "Escape" ? language.translate(kEscapeKey) : std::string(stroke.key);
    return stroke.control ? Fill(language.translate(kControlKey), {key}) : key;
}

std::string CommandToolTip(Command command, const Language &language)
{
    return Fill(language.translate(kToolTip),
                {CommandDescription(command, language), CommandShortcut(command, language)});
}

} // namespace quorastel
