#pragma once

#include "view/window_design.h"

#include <QFont>

namespace quorastel {

// The program's face, design::kFontFamilies, at `font`'s pixel height and
// weight: the window's controls and the exported picture ask for the same
// one, so that their texts look alike.
QFont ToQFont(design::Font font);

} // namespace quorastel
