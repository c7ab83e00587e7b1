#include "texts/file_names.h"

#include "texts/control_texts.h"
#include "texts/motion_texts.h"
#include "texts/window_texts.h"
#include "view/controls.h"

#include <string_view>

namespace quorastel {

namespace {

constexpr std::string_view kPngSuffix = ".png";

// The suggested name without its ".png", where the translation kept it.
std::string StemOf(std::string name)
{
    if (name.ends_with(kPngSuffix))
        name.resize(name.size() - kPngSuffix.size());
    return name;
}

// A slider's value as the tracer's options take it: thousandths with a
// point, whatever the language's decimal separator.
std::string OptionValue(int position)
{
    return FixedDecimal(SliderValue(position), 3, ".");
}

// The name `suggested` with the settings before its ".png".
std::string WithSettings(const std::string &suggested, const PictureSettings &settings)
{
    return Fill("%1-field=%2-dispersion=%3-divergence=%4-target-top=%5%6.png",
                {StemOf(suggested), OptionValue(settings.fieldPosition),
                 OptionValue(settings.dispersionPosition), OptionValue(settings.divergencePosition),
                 std::to_string(settings.targetTopInPicture),
                 settings.coloursBySpeed ? "-colours" : ""});
}

} // namespace

std::string PictureFileName(const PictureSettings &settings, const Language &language)
{
    return WithSettings(language.translate(windowtext::kPictureFileName), settings);
}

std::string AnimationFileName(const PictureSettings &settings, const Language &language)
{
    return WithSettings(language.translate(kAnimationFileName), settings);
}

std::string MagnetFileName(const Language &language)
{
    return language.translate(windowtext::kMagnetFileName);
}

} // namespace quorastel
