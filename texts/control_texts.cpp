#include "texts/control_texts.h"

#include "sim/dispersion_percent.h"
#include "view/controls.h"

#include <cmath>
#include <iterator>
#include <vector>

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
                 "Stellt den Geschwindigkeitsunterschied b benachbarter Elektronen ein, von 0 "
                 "bis %1."),
    //: %1 is the largest difference of direction, such as "0,2".
    Translatable("Controls",
                 "Stellt den Unterschied c der Startrichtungen benachbarter Elektronen ein, von 0 "
                 "bis %1."),
    //: %1 and %2 are the picture rows of the target's highest and lowest place.
    Translatable("Controls",
                 "Verschiebt das Target senkrecht: seine Oberkante liegt in Bildzeile %1 (oben) "
                 "bis %2 (unten)."),
};
static_assert(std::size(kSliderDescriptions) == std::size(kSliderCaptions));

//: A field strength, such as "B = 2,011"; in the slider's tooltip and beside it.
constexpr Phrase kFieldValue = Translatable("Controls", "B = %1");
//: The dispersion slider's value in its tooltip: %1 is the speed difference
//: b between neighbouring electrons, such as "0,120", %2 the same as a
//: percentage of the central speed, "4,0 %", and %3 how far the fastest and
//: the slowest electron lie from the central one, twice that, "8,0 %".
constexpr Phrase kDispersionValue = Translatable(
    "Controls", "Dispersion b = %1: Geschwindigkeitsschritt %2 zwischen benachbarten Elektronen, "
                "insgesamt ±%3");
//: The same beside the slider, where there is less room: %1 is the step
//: between neighbours, %2 the whole spread either way, such as "4,0 %" and
//: "8,0 %".
constexpr Phrase kDispersionValueShort = Translatable("Controls", "Schritt %1, ±%2");
//: The divergence slider's value in its tooltip: %1 is the difference c of
//: the start directions, such as "0,050", %2 the angle in milliradians at
//: which the outermost electrons start while all are equally fast, "33,3",
//: %3 the same in degrees, "1,91".
constexpr Phrase kDivergenceValue = Translatable(
    "Controls", "Divergenz c = %1: größter Startwinkel ±%2 mrad (%3°) ohne Dispersion");
//: The same beside the slider, where there is less room: the largest start
//: angle in milliradians, such as "33,3".
constexpr Phrase kDivergenceValueShort = Translatable("Controls", "±%1 mrad");
//: %1 is the picture row of the target's top, such as "492"; in the slider's tooltip.
constexpr Phrase kTargetValue = Translatable("Controls", "Oberkante des Targets in Bildzeile %1");
//: The same beside the slider's caption, where there is less room.
constexpr Phrase kTargetValueShort = Translatable("Controls", "Zeile %1");
//: A percentage: %1 is its number, such as "4,0".
constexpr Phrase kPercent = Translatable("Controls", "%1 %");

//: The read-out over the picture while all electrons are equally fast.
constexpr Phrase kMonoenergetic = Translatable("Controls", "monoenergetisch");
//: The read-out over the picture: %1 is a percentage, such as "8,0 %".
constexpr Phrase kDispersionReadOut = Translatable("Controls", "Geschwindigkeitsdispersion: %1");

//: Under the picture: how many of the five electrons the last run left in
//: the target. %1 is that number, %2 how many there are, 5.
constexpr Phrase kHitCount = Translatable("Hits", "Im Target: %1 von %2");
//: Under the picture: the width of the spot that the electrons make in the
//: target, from the leftmost to the rightmost, in pixels (%1).
constexpr Phrase kSpotWidth = Translatable("Hits", "Fleckbreite %1 px");
//: What a screen reader says of a run once the sliders rest: %1 electrons of
//: %2 (5) end in the target.
constexpr Phrase kHitAnnouncement = Translatable("Hits", "%1 von %2 Elektronen im Target");

//: The caption of the plot of the hits (vertical axis) over the field
//: strength B (horizontal axis).
constexpr Phrase kPlotCaption = Translatable("Hits", "Treffer über B");
//: The plot's horizontal axis: the field strength, named as on its slider.
constexpr Phrase kPlotFieldAxis = Translatable("Hits", "B");

//: The plot in words, for screen readers: the field strengths at which
//: electrons end in the target. %1 lists them, such as "von 1,641 bis 2,809
//: und bei 2,811".
constexpr Phrase kHitBands = Translatable("Hits", "Treffer bei B %1.");
//: No field strength brings any electron into the target.
constexpr Phrase kNoHits = Translatable("Hits", "Bei keinem B trifft ein Elektron das Target.");
//: After the list of field strengths with hits, when all %1 (5) electrons
//: hit at each of them.
constexpr Phrase kAllHitThere =
    Translatable("Hits", "Dort sind jeweils alle %1 Elektronen im Target.");
//: After the list of field strengths with hits: where all %1 (5) electrons
//: hit; %2 lists those field strengths as the list before.
constexpr Phrase kAllHitAt = Translatable("Hits", "Alle %1 Elektronen im Target bei B %2.");
//: After the list of field strengths with hits, when at none of them all
//: %1 (5) electrons hit at once.
constexpr Phrase kNeverAllHit =
    Translatable("Hits", "Nie sind alle %1 Elektronen zugleich im Target.");
//: In a list of field strengths: a band of them, from %1 to %2.
constexpr Phrase kBandFromTo = Translatable("Hits", "von %1 bis %2");
//: In a list of field strengths: a single one, %1.
constexpr Phrase kBandAt = Translatable("Hits", "bei %1");
//: At the end of a list of field strengths: %1 more bands, not named.
constexpr Phrase kMoreBands = Translatable("Hits", "in %1 weiteren Bereichen");
//: The same for a single band more.
constexpr Phrase kOneMoreBand = Translatable("Hits", "in 1 weiteren Bereich");
//: Between the items of a list, such as "bei 2,811, von 3,102 bis 3,140".
constexpr Phrase kListSeparator = Translatable("Hits", "%1, %2");
//: Before the last item of a list, such as "von 1,641 bis 2,809 und bei 2,811".
constexpr Phrase kListLast = Translatable("Hits", "%1 und %2");
//: After the rest of the plot's description: the field strengths at which
//: electrons end in the target only after circling once more through the
//: sectors; %1 lists them as the list before.
constexpr Phrase kLoopBands =
    Translatable("Hits", "Nach einer Schleife durch die Sektoren treffen Elektronen bei B %1.");
//: While the plot's curve is computed for new settings.
constexpr Phrase kHitCurvePending =
    Translatable("Hits", "Die Treffer werden für die neuen Einstellungen berechnet.");

//: An entry of the picture's menu, checked while the five paths are coloured
//: from the slowest electron to the fastest.
constexpr Phrase kSpeedColours = Translatable("Colours", "Farben nach Geschwindigkeit");
//: The legend of the colours by speed: the word before the slowest electron's.
constexpr Phrase kSlow = Translatable("Colours", "langsam");
//: The legend of the colours by speed: the word after the fastest electron's.
constexpr Phrase kFast = Translatable("Colours", "schnell");

// So many bands are named one by one; the rest are counted.
constexpr std::size_t kNamedBands = 4;

struct CommandWords
{
    Phrase caption;
    Phrase description;
};

// In the order of the enumeration.
constexpr CommandWords kCommandWords[] = {
    {Translatable("Controls", "Start"),
     Translatable("Controls", "Berechnet die Bahnen der fünf Elektronen und zeichnet sie.")},
    {Translatable("Controls", "Ende"), Translatable("Controls", "Beendet das Programm.")},
    {Translatable("Controls", "Info"),
     Translatable("Controls", "Zeigt die Erklärung des Umlenkmagneten.")},
    {Translatable("Controls", "Zurück"),
     Translatable("Controls", "Schließt die Erklärung und zeigt wieder die Bahnen.")},
    {Translatable("Controls", "Zurücksetzen"),
     Translatable("Controls", "Stellt alle vier Regler wieder auf ihre Anfangswerte.")},
    //: The button on the info page that shows its second page, named as
    //: that page's heading.
    {Translatable("Controls", "Im echten Beschleuniger"),
     Translatable("Controls",
                  "Zeigt die zweite Seite der Erklärung: der Umlenkmagnet in einem echten "
                  "Beschleuniger, mit seinen Zahlen.")},
};
static_assert(std::size(kCommandWords) == static_cast<std::size_t>(Command::SecondInfoPage) + 1);

//: What Zurück does on the info page's second page.
constexpr Phrase kBackToFirstInfoPage =
    Translatable("Controls", "Zeigt wieder die erste Seite der Erklärung.");

// The names that keyboards print on the keys that differ from the keys'
// own names.
//: A key held with Ctrl, as the language's keyboards label Ctrl: %1 is the
//: key, such as "Q".
constexpr Phrase kControlKey = Translatable("Keys", "Strg+%1");
//: A key held with Shift, as the language's keyboards label Shift: %1 is
//: the key, such as "S".
constexpr Phrase kShiftKey = Translatable("Keys", "Umschalt+%1");
//: The Escape key, as the language's keyboards label it.
constexpr Phrase kEscapeKey = Translatable("Keys", "Esc");
//: The Page Down key, as the language's keyboards label it.
constexpr Phrase kPageDownKey = Translatable("Keys", "Bild abwärts");
//: The space bar, as the language's keyboards label it.
constexpr Phrase kSpaceKey = Translatable("Keys", "Leertaste");

//: A button's tooltip: %1 says what it does, %2 names its key.
constexpr Phrase kToolTip = Translatable("Controls", "%1 (%2)");

const CommandWords &WordsOf(Command command)
{
    return kCommandWords[static_cast<std::size_t>(command)];
}

// The same without trailing zeros, such as "0,2" for 200.
std::string ShortThousandths(int position, const Language &language)
{
    return ShortDecimal(SliderValue(position), 3, language.decimalSeparator);
}

// The step between neighbours and the whole spread either way, which is
// twice the step: the outermost electrons are two steps from the central one.
std::array<std::string, 2> DispersionPercents(int position, const Language &language)
{
    const double step = DispersionPercent(position);
    return {PercentText(step, language), PercentText(2 * step, language)};
}

// The angle at which the outermost electrons start while all are equally
// fast: atan(2c / 3), in milliradians with one decimal or in degrees with
// two. The slider's value cannot know the dispersion, which makes the
// slowest start a little steeper.
std::string OutermostStartAngle(int position, const Language &language, double unitsPerRadian,
                                int decimals)
{
    const double angle = std::atan(2 * SliderValue(position) / kCentralSpeed) * unitsPerRadian;
    return FixedDecimal(angle, decimals, language.decimalSeparator);
}

constexpr double kMilliradiansPerRadian = 1000.0;

// "von 1,641 bis 2,809", or "bei 2,811" for a single position.
std::string BandWords(const FieldBand &band, const Language &language)
{
    if (band.first == band.last)
        return Fill(language.translate(kBandAt), {Thousandths(band.first, language)});
    return Fill(language.translate(kBandFromTo),
                {Thousandths(band.first, language), Thousandths(band.last, language)});
}

// "von 1,641 bis 2,809, bei 2,811 und von 3,102 bis 3,140", and beyond
// kNamedBands "… und in 9 weiteren Bereichen". `bands` is not empty.
std::string BandList(const std::vector<FieldBand> &bands, const Language &language)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i < bands.size() && i < kNamedBands; ++i)
        items.push_back(BandWords(bands[i], language));
    if (bands.size() == kNamedBands + 1)
        items.push_back(language.translate(kOneMoreBand));
    else if (bands.size() > kNamedBands)
        items.push_back(
            Fill(language.translate(kMoreBands), {std::to_string(bands.size() - kNamedBands)}));
    return ListOf(items, language);
}

} // namespace

// Slider values are whole thousandths, so three decimals show them exactly.
std::string Thousandths(int position, const Language &language)
{
    return FixedDecimal(SliderValue(position), 3, language.decimalSeparator);
}

std::string ListOf(std::span<const std::string> items, const Language &language)
{
    if (items.empty())
        return {};
    std::string list = items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        list = Fill(language.translate(i + 1 == items.size() ? kListLast : kListSeparator),
                    {list, items[i]});
    return list;
}

std::string ShortDecimal(double value, int decimals, std::string_view decimalSeparator)
{
    std::string number = FixedDecimal(value, decimals, ".");
    if (number.find('.') == std::string::npos)
        return number;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    if (const auto point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, decimalSeparator);
    return number;
}

std::string PercentText(double percent, const Language &language)
{
    return Fill(language.translate(kPercent),
                {FixedDecimal(percent, 1, language.decimalSeparator)});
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
    case Slider::Dispersion: {
        const std::array<std::string, 2> percents = DispersionPercents(position, language);
        return Fill(language.translate(kDispersionValue),
                    {Thousandths(position, language), percents[0], percents[1]});
    }
    case Slider::Divergence:
        return Fill(language.translate(kDivergenceValue),
                    {Thousandths(position, language),
                     OutermostStartAngle(position, language, kMilliradiansPerRadian, 1),
                     OutermostStartAngle(position, language, kDegreesPerRadian, 2)});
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
    case Slider::Dispersion: {
        const std::array<std::string, 2> percents = DispersionPercents(position, language);
        return Fill(language.translate(kDispersionValueShort), {percents[0], percents[1]});
    }
    case Slider::Divergence:
        return Fill(language.translate(kDivergenceValueShort),
                    {OutermostStartAngle(position, language, kMilliradiansPerRadian, 1)});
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
    return Fill(language.translate(kDispersionReadOut), {PercentText(percent, language)});
}

std::string HitCountReadOut(int hits, const Language &language)
{
    return Fill(language.translate(kHitCount),
                {std::to_string(hits), std::to_string(kParticleCount)});
}

std::string SpotWidthReadOut(std::optional<int> spotWidth, const Language &language)
{
    if (!spotWidth)
        return {};
    return Fill(language.translate(kSpotWidth), {std::to_string(*spotWidth)});
}

std::array<std::string, 2> WidestHitReadOuts(const Language &language)
{
    return {HitCountReadOut(kParticleCount, language), SpotWidthReadOut(kTargetWidth, language)};
}

std::string HitAnnouncement(int hits, const Language &language)
{
    return Fill(language.translate(kHitAnnouncement),
                {std::to_string(hits), std::to_string(kParticleCount)});
}

// The numbers on the axes are numbers in every language.
std::string HitCurvePlotLabel(hitcurveplot::Label label, const Language &language)
{
    using hitcurveplot::Label;
    switch (label) {
    case Label::Caption:
        return language.translate(kPlotCaption);
    case Label::MostHits:
        return std::to_string(kParticleCount);
    case Label::NoHits:
        return "0";
    case Label::FieldTick0:
    case Label::FieldTick1:
    case Label::FieldTick2:
    case Label::FieldTick3:
        return std::to_string(hitcurveplot::TickField(label));
    case Label::FieldAxis:
        return language.translate(kPlotFieldAxis);
    }
    return {};
}

std::string HitCurveDescription(std::span<const HitMask> curve, const Language &language)
{
    const std::vector<FieldBand> hits = FieldBands(curve, 1);
    if (hits.empty())
        return language.translate(kNoHits);
    const std::string words = Fill(language.translate(kHitBands), {BandList(hits, language)});
    const std::vector<FieldBand> allHit = FieldBands(curve, kParticleCount);
    const std::string all = std::to_string(kParticleCount);
    if (allHit.empty())
        return words + " " + Fill(language.translate(kNeverAllHit), {all});
    if (allHit == hits)
        return words + " " + Fill(language.translate(kAllHitThere), {all});
    return words + " " + Fill(language.translate(kAllHitAt), {all, BandList(allHit, language)});
}

std::string HitCurveDescription(std::span<const HitMask> curve, std::span<const HitMask> loops,
                                const Language &language)
{
    const std::string words = HitCurveDescription(curve, language);
    const std::vector<FieldBand> looped = FieldBands(loops, 1);
    if (looped.empty())
        return words;
    return words + " " + Fill(language.translate(kLoopBands), {BandList(looped, language)});
}

std::string HitCurvePending(const Language &language)
{
    return language.translate(kHitCurvePending);
}

std::string SpeedColoursCaption(const Language &language)
{
    return language.translate(kSpeedColours);
}

std::array<std::string, 2> SpeedLegendText(const Language &language)
{
    return {language.translate(kSlow), language.translate(kFast)};
}

std::string CommandCaption(Command command, const Language &language)
{
    return language.translate(WordsOf(command).caption);
}

std::string CommandDescription(Command command, const Language &language)
{
    return language.translate(WordsOf(command).description);
}

std::string ShortcutLabel(const design::KeyStroke &stroke, const Language &language)
{
    std::string key(stroke.key);
    if (stroke.key == "Escape")
        key = language.translate(kEscapeKey);
    else if (stroke.key == "PageDown")
        key = language.translate(kPageDownKey);
    else if (stroke.key == "Space")
        key = language.translate(kSpaceKey);
    if (stroke.shift)
        key = Fill(language.translate(kShiftKey), {key});
    return stroke.control ? Fill(language.translate(kControlKey), {key}) : key;
}

std::string ToolTipWithKey(std::string_view description, const design::KeyStroke &stroke,
                           const Language &language)
{
    return Fill(language.translate(kToolTip), {description, ShortcutLabel(stroke, language)});
}

std::string CommandShortcut(Command command, const Language &language)
{
    return ShortcutLabel(design::KeyOf(command), language);
}

std::string SpeedColoursShortcut(const Language &language)
{
    return ShortcutLabel(design::kSpeedColoursKey, language);
}

std::string CommandToolTip(Command command, const Language &language)
{
    return Fill(language.translate(kToolTip),
                {CommandDescription(command, language), CommandShortcut(command, language)});
}

std::string BackToFirstInfoPageDescription(const Language &language)
{
    return language.translate(kBackToFirstInfoPage);
}

std::string BackToFirstInfoPageToolTip(const Language &language)
{
    return Fill(language.translate(kToolTip), {BackToFirstInfoPageDescription(language),
                                               CommandShortcut(Command::Back, language)});
}

} // namespace quorastel
