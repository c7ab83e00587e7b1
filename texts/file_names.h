#pragma once

// The names that saving suggests, in a language: the picture's carries the
// settings that made it, in the tracer's option names, so that a worksheet's
// files tell what they show and the tracer draws the same picture again.

#include "texts/translation.h"

#include <string>

namespace quorastel {

// What the picture on show was made with: the sliders' positions, the
// target's top row in the picture, and whether the paths are coloured by
// speed.
struct PictureSettings
{
    int fieldPosition = 0;
    int dispersionPosition = 0;
    int divergencePosition = 0;
    int targetTopInPicture = 0;
    bool coloursBySpeed = false;
};

// "Strahlengang-field=2.011-dispersion=0.040-divergence=0.050-target-top=492.png",
// with "-colours" before ".png" for paths coloured by speed: only letters,
// digits, '.', '-' and '=' besides the translated stem, on every system a
// valid name.
std::string PictureFileName(const PictureSettings &settings, const Language &language);

// The same for the animation of the motion with those settings:
// "Strahlengang-Animation-field=2.011-...-target-top=492.png".
std::string AnimationFileName(const PictureSettings &settings, const Language &language);

// "Magnetbild.png".
std::string MagnetFileName(const Language &language);

} // namespace quorastel
